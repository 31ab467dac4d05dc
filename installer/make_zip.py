#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""make_zip.py OUTPUT.zip NAME=FILE...

Writes a zip archive holding each FILE as NAME, in the order given. The
archive's bytes depend only on the files' contents: every entry has the same
time (SOURCE_DATE_EPOCH if set, in UTC, else now), the same attributes (an
ordinary file for Windows) and no extra fields. Text files (NAME ending in
.txt) get Windows line ends.
"""
import os
import sys
import time
import zipfile

FILE_ATTRIBUTE_ARCHIVE = 0x20
DOS_EARLIEST = (1980, 1, 1, 0, 0, 0)


def entry_time():
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    moment = time.gmtime(int(epoch)) if epoch else time.gmtime()
    # A zip entry's time is a DOS time: 1980 at the earliest, even seconds.
    return max(DOS_EARLIEST, tuple(moment[:6]))


def main():
    output, members = sys.argv[1], sys.argv[2:]
    stamp = entry_time()
    temporary = output + ".part"
    with zipfile.ZipFile(temporary, "w") as archive:
        for member in members:
            name, path = member.split("=", 1)
            data = open(path, "rb").read()
            if name.endswith(".txt"):
                data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.create_system = 0  # MS-DOS: the attributes are Windows'
            info.external_attr = FILE_ATTRIBUTE_ARCHIVE
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compresslevel=9)
    os.replace(temporary, output)


if __name__ == "__main__":
    main()
