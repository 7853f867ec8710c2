#!/usr/bin/env python3
"""The manual pages as Windows has them: the scdoc source on standard input with
its Linux paths and shell forms replaced by Windows ones, on standard output.
Fails when a passage it replaces is no longer in the page, so that the Windows
manual never keeps a Linux path unnoticed.

    windows-manual.py Disassembler|x19list < PAGE.1.scd > PAGE.windows.scd
"""
import sys

REPLACEMENTS = {
    "Disassembler": [
        (
            "_$XDG_CONFIG_HOME/Disassembler/Disassembler.INI_\n"
            "\totherwise (_~/.config/Disassembler/Disassembler.INI_ when\n"
            "\t*XDG_CONFIG_HOME* is not set), created when the window first closes,\n"
            "\tstarting from a read-only profile beside the executable.",
            "_%APPDATA%\\\\Disassembler\\\\Disassembler.INI_\n"
            "\totherwise, as for an installation under _Program Files_ (for example\n"
            "\t_C:\\\\Users\\\\NAME\\\\AppData\\\\Roaming\\\\Disassembler\\\\Disassembler.INI_),\n"
            "\tcreated when the window first closes, starting from a read-only\n"
            "\tprofile beside the executable.",
        ),
    ],
    "x19list": [
        (
            "_FILE_ is the compiler output file; *-* reads standard input. A pipe or FIFO\n"
            "given by its name (_/dev/stdin_, a process substitution such as\n"
            "_<(git show HEAD~1:fw.x19)_) is read as standard input is, in every mode; a\n"
            "FIFO that has no writer within two seconds is \"no data (an empty pipe)\".",
            "_FILE_ is the compiler output file; *-* reads standard input, for example\n"
            "*type alt.x19 | x19list - all* in a command prompt.",
        ),
    ],
}

page = sys.argv[1]
text = sys.stdin.read()
for old, new in REPLACEMENTS[page]:
    if old not in text:
        sys.exit(f"windows-manual.py: {page}: the passage to replace is gone: {old.splitlines()[0]!r}")
    text = text.replace(old, new)
sys.stdout.write(text)
