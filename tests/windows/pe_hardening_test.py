#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""pe_hardening_test.py PROGRAM.exe FORBIDDEN_TEXT...

What the PE headers of a Windows program built here promise: it may load at
any address (dynamic base, with relocations kept; high-entropy addresses for a
64-bit image), its data never executes (NX compatible), its stack frames carry
a canary (the stack protector's report is linked in), and the file holds no
link time and none of the FORBIDDEN_TEXT (the build's paths), so that the same
sources give the same bytes.
"""
import struct
import sys

IMAGE_FILE_RELOCS_STRIPPED = 0x0001
IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA = 0x0020
IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE = 0x0040
IMAGE_DLLCHARACTERISTICS_NX_COMPAT = 0x0100
PE32_PLUS = 0x20B
BASE_RELOCATION_DIRECTORY = 5
STACK_PROTECTOR_REPORT = b"*** stack smashing detected ***"


def main():
    program, forbidden = sys.argv[1], sys.argv[2:]
    data = open(program, "rb").read()
    (pe_offset,) = struct.unpack_from("<I", data, 0x3C)
    assert data[pe_offset:pe_offset + 4] == b"PE\0\0", "not a PE file"
    machine, _, time_stamp, _, _, optional_size, characteristics = struct.unpack_from(
        "<HHIIIHH", data, pe_offset + 4)
    optional = pe_offset + 24
    (magic,) = struct.unpack_from("<H", data, optional)
    (dll_characteristics,) = struct.unpack_from("<H", data, optional + 70)
    # The data directories follow the fixed fields, whose size depends on the
    # width of the image's addresses.
    directories = optional + (112 if magic == PE32_PLUS else 96)
    relocation_rva, relocation_size = struct.unpack_from(
        "<II", data, directories + 8 * BASE_RELOCATION_DIRECTORY)
    print(f"machine {machine:04x}, {'PE32+' if magic == PE32_PLUS else 'PE32'}, "
          f"DllCharacteristics {dll_characteristics:04x}, Characteristics {characteristics:04x}, "
          f"TimeDateStamp {time_stamp}, base relocations {relocation_size} bytes")

    checks = [
        ("dynamic base (ASLR)", dll_characteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE),
        # Without relocations the loader cannot move the image after all.
        ("relocations kept", not characteristics & IMAGE_FILE_RELOCS_STRIPPED
         and relocation_rva != 0 and relocation_size > 0),
        ("NX compatible (DEP)", dll_characteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT),
        ("stack protector linked in", STACK_PROTECTOR_REPORT in data),
        ("no link time stamp", time_stamp == 0),
    ]
    if magic == PE32_PLUS:
        checks.append(("high-entropy addresses",
                       dll_characteristics & IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA))
    for text in forbidden:
        checks.append((f"no {text} in the file", text.encode() not in data
                       and text.encode("utf-16-le") not in data))

    failed = 0
    for name, held in checks:
        print(("ok   " if held else "FAIL ") + name)
        failed += not held
    if failed:
        return 1
    print(f"all {len(checks)} checks held")
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
