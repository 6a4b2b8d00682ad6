#!/usr/bin/env python3
"""The linear presenter holds no text of any screen: no string literal of the
screens, the main loop, the menus, the exit dialog or the window layer's
prompts and messages appears in its sources."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
# The screens, the main loop, the main menu and exit dialog, the form's
# accept prompt and the window layer's messages.
screen_sources = [*root.glob("screens/*.cpp"),
                  *(root / "app" / name for name in ("main_loop.cpp", "main_menu.cpp",
                                                     "exit_dialog.cpp")),
                  root / "platform/window/form.cpp", root / "platform/window/window.cpp"]
presenter = sorted((root / "platform/terminal/linear").rglob("*.[ch]*"))
literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')

texts = set()
for source in screen_sources:
    for match in literal.finditer(source.read_text()):
        text = match.group(1).replace("\\n", " ").replace('\\"', '"').strip()
        # Words of the screens, not a format or a name of a file.
        if len(re.findall(r"[A-Za-z]", text)) >= 4 and not text.endswith(".h"):
            texts.add(text)
if len(texts) < 50:
    sys.exit(f"only {len(texts)} screen texts found: the sources moved?")

found = []
for source in presenter:
    code = source.read_text()
    found += [f"{source.name}: {text!r}" for text in texts if text in code]
if not presenter:
    sys.exit("no presenter sources found")
if found:
    sys.exit("screen text in the linear presenter:\n" + "\n".join(found))
print(f"{len(texts)} screen texts, none in {len(presenter)} presenter sources")
