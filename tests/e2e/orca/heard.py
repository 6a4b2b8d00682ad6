"""What Orca spoke, read from its debug log: each utterance split at its
line ends, with Orca's own echo of the keys typed left out (the key's name,
and the terminal's echo of the line being typed, which Orca speaks as text
where the echo of keys typed fast reaches it as one insertion), and the
counts from the main menu to the quick calculation's last result.

Usage: heard.py ORCA_DEBUG_LOG HEARD_LINES_OUT
Prints the counts; the lines heard go to HEARD_LINES_OUT, one a line.
"""
import re
import sys

# An utterance: the text between the quotes, its continuation lines indented
# as the log indents them, up to the voice Orca gives it.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*\[?\{", re.S)
CONTINUATION = re.compile(r"\n {18}")
# A key pressed, as the log names it: a character, or a key's name.
KEY_PRESSED = re.compile(r"type=ATSPI_KEY_PRESSED_EVENT\n(?:\s+\w+=.*\n)*?\s+event_string=\((.*?)\)\n")
KEY_CHARACTERS = {"space": " "}


def heard_lines(log):
    lines = []
    # What was typed of the line since the last Return.
    typing = ""
    for match in sorted(
        list(UTTERANCE.finditer(log)) + list(KEY_PRESSED.finditer(log)), key=lambda m: m.start()
    ):
        if match.re is KEY_PRESSED:
            key = KEY_CHARACTERS.get(match.group(1), match.group(1))
            if key == "Return":
                typing = ""
            elif len(key) == 1:
                typing += key
            continue
        # Orca logs that it presents a key on one of the lines just before
        # its echo of it.
        before = log[max(0, match.start() - 600) : match.start()].split("\n")[-4:]
        if any("Presenting keyboard event" in line for line in before):
            continue
        text = CONTINUATION.sub("\n", match.group(1))
        if typing and text.strip() and text.strip() in typing:
            continue
        lines += [line.strip() for line in text.split("\n") if line.strip()]
    return lines


def main():
    with open(sys.argv[1], encoding="utf-8", errors="replace") as log_file:
        log = log_file.read()
    lines = heard_lines(log)
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    first = next((i for i, line in enumerate(lines) if line.startswith("M E N U")), None)
    last = next(
        (i for i, line in enumerate(lines) if line.startswith("Support Order with Partial Custody")),
        None,
    )
    if first is None or last is None or last < first:
        print("from the main menu to the last result: not heard")
        return
    span = lines[first : last + 1]
    words = sum(len(line.split()) for line in span)
    print(f"from the main menu to the last result: {len(span)} lines, {words} words")


main()
