#!/usr/bin/env python3
"""Writes each entry of the given packages into the folder as a file of its own: the seeds of the entry readers.
With --named each file begins with the entry's name on a line of its own."""
import hashlib
import pathlib
import sys

import zipfile

arguments = sys.argv[1:]
named = arguments[0] == "--named"
folder = pathlib.Path(arguments[1 if named else 0])
for package in arguments[2 if named else 1:]:
    with zipfile.ZipFile(package) as archive:
        for entry in archive.namelist():
            data = archive.read(entry)
            if named:
                data = entry.encode() + b"\n" + data
            (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)
