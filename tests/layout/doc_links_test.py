"""Each relative link of the README and of doc/*.md leads to a file or folder of the tree."""
import os
import re
import sys

LINK = re.compile(r"\]\(([^)\s]+)\)")


def broken_links(root):
    pages = [os.path.join(root, "README.md")]
    doc = os.path.join(root, "doc")
    pages += sorted(os.path.join(doc, name) for name in os.listdir(doc) if name.endswith(".md"))
    broken = []
    for page in pages:
        with open(page, encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                for target in LINK.findall(line):
                    if re.match(r"[a-z]+:", target) or target.startswith("#"):
                        continue
                    path = os.path.join(os.path.dirname(page), target.split("#")[0])
                    if not os.path.exists(path):
                        broken.append(f"{os.path.relpath(page, root)}:{number}: {target}")
    return broken


def main():
    broken = broken_links(sys.argv[1])
    for link in broken:
        print(f"no such file: {link}")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
