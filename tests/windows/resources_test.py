#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What Windows shows about kalkulacka.exe, read back from the file itself.

Usage: resources_test.py PROGRAM.exe VERSION
Walks the PE file's resource tree and checks the version information (the
numbers, the names and the copyright line of the MIT licence) and the
manifest (common controls 6, asInvoker, Windows Vista to 10, no DPI
awareness, placeholder identity). Exits non-zero on the first difference.
"""

import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_VERSION = 16
RT_MANIFEST = 24
COPYRIGHT = "Copyright (c) 2026 The Kalkulacka developers, MIT License"
SUPPORTED_OS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}": "Windows Vista",
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10",
}

failures = []


def check(what, expected, actual):
    if expected == actual:
        print(f"ok   {what}: {actual!r}")
    else:
        print(f"FAIL {what}: expected {expected!r}, got {actual!r}")
        failures.append(what)


def resources(image):
    """Yields (type, name, data) for each resource of the PE image."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    assert image[pe:pe + 4] == b"PE\0\0", "no PE signature"
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    resource_rva = struct.unpack_from("<I", image, directories + 2 * 8)[0]
    assert resource_rva, "no resource directory"
    table = optional + optional_size

    def offset(rva):
        for index in range(sections):
            size, address, raw_size, raw = struct.unpack_from("<8xIIII", image, table + 40 * index)
            if address <= rva < address + max(size, raw_size):
                return rva - address + raw
        raise ValueError(f"RVA {rva:#x} in no section")

    base = offset(resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<12xHH", image, base + directory)
        for index in range(named + numbered):
            key, target = struct.unpack_from("<II", image, base + directory + 16 + 8 * index)
            yield key, target

    for type_key, type_target in entries(0):
        for name_key, name_target in entries(type_target & 0x7FFFFFFF):
            for _, language_target in entries(name_target & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", image, base + language_target)
                yield type_key, name_key, image[offset(rva):offset(rva) + size]


def version_blocks(data, start=0, end=None):
    """Yields (key, value bytes, value type, children start, block end) of VS_VERSIONINFO blocks."""
    end = len(data) if end is None else end
    position = start
    while position + 6 <= end:
        length, value_length, value_type = struct.unpack_from("<HHH", data, position)
        if length == 0:
            break
        key_end = position + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[position + 6:key_end].decode("utf-16-le")
        value_start = (key_end + 2 + 3) & ~3
        value_size = value_length * 2 if value_type == 1 else value_length
        children = (value_start + value_size + 3) & ~3
        yield key, data[value_start:value_start + value_size], value_type, children, position + length
        position = (position + length + 3) & ~3


def check_version(data, version):
    (key, value, _, children, end), = list(version_blocks(data))[:1]
    check("version resource", "VS_VERSION_INFO", key)
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", value)
    assert signature == 0xFEEF04BD, "no VS_FIXEDFILEINFO"
    numbers = tuple(int(part) for part in version.split(".")) + (0,)

    def dotted(ms, ls):
        return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)

    check("file version", numbers, dotted(file_ms, file_ls))
    check("product version", numbers, dotted(product_ms, product_ls))
    file_os, file_type = struct.unpack_from("<II", value, 32)
    check("file type (application for 32-bit Windows NT)", (0x40004, 1), (file_os, file_type))

    strings = {}
    translations = []
    for block, block_value, _, block_children, block_end in version_blocks(data, children, end):
        if block == "StringFileInfo":
            for table, _, _, table_children, table_end in version_blocks(data, block_children, block_end):
                for name, text, _, _, _ in version_blocks(data, table_children, table_end):
                    strings[(table, name)] = text.decode("utf-16-le").rstrip("\0")
        elif block == "VarFileInfo":
            for _, pairs, _, _, _ in version_blocks(data, block_children, block_end):
                translations += [f"{language:04X}{code_page:04X}" for language, code_page in
                                 struct.iter_unpack("<HH", pairs)]
    check("translations", ["041B04B0"], translations)
    table = translations[0] if translations else ""
    check("ProductName", "Kalkulacka", strings.get((table, "ProductName")))
    check("FileVersion", version, strings.get((table, "FileVersion")))
    check("ProductVersion", version, strings.get((table, "ProductVersion")))
    check("LegalCopyright", COPYRIGHT, strings.get((table, "LegalCopyright")))
    check("OriginalFilename", "kalkulacka.exe", strings.get((table, "OriginalFilename")))
    description = strings.get((table, "FileDescription"), "")
    check("FileDescription names the program", True, description.startswith("Kalkulacka"))


def check_manifest(data):
    namespaces = {
        "v1": "urn:schemas-microsoft-com:asm.v1",
        "v3": "urn:schemas-microsoft-com:asm.v3",
        "compatibility": "urn:schemas-microsoft-com:compatibility.v1",
    }
    root = ElementTree.fromstring(data)
    identity = root.find("v1:assemblyIdentity", namespaces)
    check("manifest identity (placeholder)", "CompanyName.ProductName.AppName", identity.get("name"))
    check("manifest description (placeholder)", "Your application description.",
          root.findtext("v1:description", namespaces=namespaces))
    controls = root.find("v1:dependency/v1:dependentAssembly/v1:assemblyIdentity", namespaces)
    check("common controls", ("Microsoft.Windows.Common-Controls", "6.0.0.0"),
          (controls.get("name"), controls.get("version")))
    level = root.find("v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel", namespaces)
    check("execution level", ("asInvoker", "false"), (level.get("level"), level.get("uiAccess")))
    systems = [element.get("Id") for element in
               root.findall("compatibility:compatibility/compatibility:application/compatibility:supportedOS",
                            namespaces)]
    check("supported systems", list(SUPPORTED_OS.values()), [SUPPORTED_OS.get(system, system) for system in systems])
    check("no DPI awareness", False, b"dpiAware" in data)


def main():
    program, version = sys.argv[1:3]
    with open(program, "rb") as file:
        image = file.read()
    found = {}
    for type_id, name, data in resources(image):
        found.setdefault(type_id, []).append((name, data))
    check("one version resource, number 1", [1], [name for name, _ in found.get(RT_VERSION, [])])
    check("one manifest, number 1", [1], [name for name, _ in found.get(RT_MANIFEST, [])])
    if found.get(RT_VERSION):
        check_version(found[RT_VERSION][0][1], version)
    if found.get(RT_MANIFEST):
        check_manifest(found[RT_MANIFEST][0][1])
    if failures:
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
