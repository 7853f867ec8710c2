#!/usr/bin/env python3
"""Checks that a man page source and a program's --help tell the same options and areas.

usage: check-manpage.py PROGRAM PAGE.scd

Every long option that `PROGRAM --help` shows must appear in the page, and every
long option of the page must still be in --help. Rows of an area table in --help
(" 7  Name ...") must each be named in the page. Whoever adds or removes an option
updates the page with it.
"""
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])--[a-z][a-z0-9-]*")
AREA_ROW = re.compile(r"^\s?\d{1,2}  (\S+)")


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
    if not help_options:
        faults.append(f"{program} --help shows no long option")
    for fault in faults:
        print(fault, file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
