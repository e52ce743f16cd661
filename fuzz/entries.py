#!/usr/bin/env python3
"""Writes each entry of the given packages as a file of its own into the folder: the seeds of the xmdx reader."""
import hashlib
import pathlib
import sys
import zipfile

folder = pathlib.Path(sys.argv[1])
for package in sys.argv[2:]:
    with zipfile.ZipFile(package) as archive:
        for entry in archive.namelist():
            bytes = archive.read(entry)
            (folder / hashlib.sha1(bytes).hexdigest()).write_bytes(bytes)
