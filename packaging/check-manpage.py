#!/usr/bin/env python3
"""Checks that a man page source and a program's --help tell the same options and areas.

usage: check-manpage.py PROGRAM PAGE.scd

Every long option that `PROGRAM --help` shows must appear in the page, and every
long option of the page must still be in --help. Rows of an area table in --help
(" 7  Name ...") must each be named in the page. Where --help begins with
"usage: NAME ...", its usage forms (a wrapped form joined) must be the page's
SYNOPSIS lines without their markup, in the same order; "--" shown as an option in
one must be in the other, and say the same. Whoever adds or removes an option updates the page
with it.
"""
import os
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])--[a-z][a-z0-9-]*")
AREA_ROW = re.compile(r"^\s?\d{1,2}  (\S+)")
END_OF_OPTIONS_HELP = re.compile(r"^  --\s", re.M)
END_OF_OPTIONS_PAGE = re.compile(r"^\*--\*$", re.M)


def help_forms(help_text, name):
    """The usage forms at the top of --help, each wrapped form joined into one line."""
    lines = help_text.split("\n\n", 1)[0].splitlines()
    if not lines or not lines[0].startswith(f"usage: {name} "):
        return None
    forms = []
    for line in lines:
        text = line.removeprefix("usage:").strip()
        if text.startswith(f"{name} ") or not forms:
            forms.append(text)
        else:
            forms[-1] += " " + text
    return forms


def page_forms(page, name):
    """The SYNOPSIS lines of the page, without scdoc's bold and underline marks."""
    synopsis = page.split("# SYNOPSIS", 1)[-1].split("\n# ", 1)[0]
    return [re.sub(r"[*_]", "", line).strip() for line in synopsis.splitlines()
            if line.startswith(f"*{name}*")]


def synopsis_faults(help_text, page, name, page_path):
    faults = []
    forms = help_forms(help_text, name)
    if forms is not None and forms != page_forms(page, name):
        faults.append(f"the usage forms of --help are not the SYNOPSIS of {page_path}:\n  " +
                      "\n  ".join(forms) + "\nagainst\n  " + "\n  ".join(page_forms(page, name)))
    if bool(END_OF_OPTIONS_HELP.search(help_text)) != bool(END_OF_OPTIONS_PAGE.search(page)):
        faults.append(f"-- is an option in only one of --help and {page_path}")
    elif END_OF_OPTIONS_HELP.search(help_text):
        said = [end_of_options_help(help_text), end_of_options_page(page)]
        if said[0] != said[1]:
            faults.append(f"-- says \"{said[0]}\" in --help but \"{said[1]}\" in {page_path}")
    return faults


def plain(text):
    """Words alone: no markup, one space between them, lower case, no full stop at the end."""
    return " ".join(re.sub(r"[*_]", "", text).split()).lower().rstrip(".")


def end_of_options_help(help_text):
    """What --help says of --: its entry and the lines indented under it."""
    lines = help_text[END_OF_OPTIONS_HELP.search(help_text).start():].splitlines()
    said = [lines[0].strip().removeprefix("--")]
    for line in lines[1:]:
        if not line.startswith("    ") or not line.strip():
            break
        said.append(line)
    return plain(" ".join(said))


def end_of_options_page(page):
    """What the page says of --: the paragraph indented under *--*."""
    lines = page[END_OF_OPTIONS_PAGE.search(page).end():].lstrip("\n").splitlines()
    said = []
    for line in lines:
        if not line.startswith("\t"):
            break
        said.append(line)
    return plain(" ".join(said))


def main():
    program, page_path = sys.argv[1], sys.argv[2]
    run = subprocess.run([program, "--help"], capture_output=True, timeout=60)
    if run.returncode != 0:
        sys.exit(f"{program} --help ended with status {run.returncode}")
    help_text = run.stdout.decode("utf-8", "replace")
    with open(page_path, encoding="utf-8") as page_file:
        page = page_file.read()
    help_options = set(OPTION.findall(help_text))
    page_options = set(OPTION.findall(page))
    areas = [m.group(1) for line in help_text.splitlines() if (m := AREA_ROW.match(line))]
    faults = [f"{o} is in --help but not in {page_path}" for o in sorted(help_options - page_options)]
    faults += [f"{o} is in {page_path} but not in --help" for o in sorted(page_options - help_options)]
    faults += [f"area {a} is in --help but not in {page_path}" for a in areas
               if not re.search(rf"(?<!\w){re.escape(a)}(?!\w)", page)]
    faults += synopsis_faults(help_text, page, os.path.basename(program), page_path)
    if not help_options:
        faults.append(f"{program} --help shows no long option")
    for fault in faults:
        print(fault, file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
