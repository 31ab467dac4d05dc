#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""installer_static_test.py INSTALLER_FOLDER

What Wine cannot show of the installer's scripts, read from the scripts:
- each program's first act is to make its private plug-ins folder, and no
  plug-in is called before that folder is $PLUGINSDIR;
- nothing comes from or runs from the temporary folder or a search: no $TEMP,
  GetTempFileName, InitPluginsDir, CopyFiles, Exec*, nsExec, ExecShell;
- folders are made only by the two private-folder macros, and the rights they
  give, read as SDDL, are full control for SYSTEM and Administrators only,
  protected from inheritance;
- the copy is started with its program named (no search) and its private
  folder as working folder;
- the result of every system call that can fail is tested before the next
  call.
"""
import re
import sys
from pathlib import Path

folder = Path(sys.argv[1])
scripts = {name: (folder / name).read_text() for name in ("kalkulacka.nsi", "uninstall.nsi", "running.nsh", "private.nsh")}
failures = []
checks = 0


def check(condition, what):
    global checks
    checks += 1
    if condition:
        print(f"ok   {what}")
    else:
        print(f"FAIL {what}")
        failures.append(what)


def code_lines(text):
    """The script's lines without comments, stripped."""
    for line in text.splitlines():
        line = line.strip()
        if line and not line.startswith((";", "#")):
            yield line.split(" ;")[0].strip()


def block(text, start, end):
    """The lines from the one starting with START to the next one starting with END."""
    lines = list(code_lines(text))
    first = next(i for i, line in enumerate(lines) if line.startswith(start))
    last = next(i for i in range(first + 1, len(lines)) if lines[i].startswith(end))
    return lines[first + 1:last]


# Each program first makes its plug-ins folder.
for name in ("kalkulacka.nsi", "uninstall.nsi"):
    on_init = block(scripts[name], "Function .onInit", "FunctionEnd")
    check(on_init[0] == "!insertmacro PrivatePluginsFolder", f"{name}: .onInit first makes the private plug-ins folder")
    before = [line for line in code_lines(scripts[name].split("Function .onInit")[0]) if "::" in line]
    check(not before, f"{name}: no plug-in call outside the functions and sections before .onInit: {before}")
macro = block(scripts["private.nsh"], "!macro PrivatePluginsFolder", "!macroend")
set_at = next(i for i, line in enumerate(macro) if line.startswith("UnsafeStrCpy $PLUGINSDIR"))
check(not [line for line in macro[:set_at] if "::" in line], "private.nsh: no plug-in call before $PLUGINSDIR is the private folder")
check(any(line.startswith("IfFileExists") for line in macro[:set_at]), "private.nsh: an existing folder or file is never the plug-ins folder")

# Nothing from the temporary folder or a search.
forbidden = re.compile(r"\$TEMP\b|GetTempFileName|InitPluginsDir|\bCopyFiles\b|\bExec(Wait|Shell|ShellWait)?\b|nsExec::", re.I)
for name, text in scripts.items():
    found = [line for line in code_lines(text) if forbidden.search(line)]
    check(not found, f"{name}: no temporary folder, search or Exec: {found}")

# Folders only through the two macros, with the one set of rights.
for name, text in scripts.items():
    lines = list(code_lines(text))
    makers = [line for line in lines if re.match(r"(CreateDirectory|SetOutPath)\b", line) or "CreateDirectoryW" in line]
    if name == "private.nsh":
        check(len(makers) == 2, f"private.nsh: one CreateDirectory and one CreateDirectoryW, in the two macros: {makers}")
    elif name == "kalkulacka.nsi":
        check(makers == ['SetOutPath "$INSTDIR"'], f"kalkulacka.nsi: no folder made but the install folder: {makers}")
    else:
        check(not makers, f"{name}: makes no folder of its own: {makers}")
rights = re.search(r'!define PRIVATE_RIGHTS "([^"]*)"', scripts["private.nsh"]).group(1)
sddl = re.fullmatch(r"D:(?P<flags>[A-Z]*)(?P<aces>(\([^)]*\))+)", rights)
check(sddl is not None and sddl["flags"] == "P", f"the private rights {rights}: a protected DACL, nothing inherited from the parent")
aces = sorted(tuple(ace.split(";")) for ace in re.findall(r"\(([^)]*)\)", rights))
check(aces == [("A", "OICI", "FA", "", "", "BA"), ("A", "OICI", "FA", "", "", "SY")],
      f"the private rights {rights}: full control, inherited by what the folder holds, for Administrators and SYSTEM only")
check(scripts["private.nsh"].count("${PRIVATE_RIGHTS}") == 2, "private.nsh: both macros give the private rights")

# The copy: named, in its private folder, with that folder as working folder.
start_copy = block(scripts["uninstall.nsi"], "Function StartCopy", "FunctionEnd")
made = re.match(r"!insertmacro MakePrivateFolder (\$\w+)", start_copy[0])
create = [line for line in start_copy if "CreateProcessW" in line]
arguments = re.search(r"CreateProcessW\(([^)]*)\)", create[0]).group(1).split(", ") if create else []
copy_path = next((line.split('"')[1] for line in start_copy if line.startswith("StrCpy $R2")), "")
check(made is not None and len(arguments) == 10 and arguments[0] == "w R2" and copy_path.startswith(made.group(1) + "\\")
      and arguments[7] == "w " + made.group(1)[1:],
      f"uninstall.nsi: the copy is started by its path in its private folder, which is its working folder: {arguments}")

# Every system call that can fail: its result tested before the next call.
can_fail = re.compile(r"::(CreateDirectoryW|CopyFileW|CreateProcessW|DuplicateHandle|CreateFileW|"
                      r"ConvertStringSecurityDescriptorToSecurityDescriptorW|GetSecurityDescriptorDacl|"
                      r"SetNamedSecurityInfoW|SetFileInformationByHandle|GetFileInformationByHandle|"
                      r"WaitForSingleObject|OpenMutexW)\(")
for name, text in scripts.items():
    lines = list(code_lines(text))
    for i, line in enumerate(lines):
        if not can_fail.search(line):
            continue
        result = re.search(r"\) [ip] \.([rR]\d)", line)
        register = "$" + result.group(1)[1:] if result and result.group(1)[0] == "r" else "$R" + result.group(1)[1:] if result else None
        following = []
        for later in lines[i + 1:]:
            if "System::Call" in later and can_fail.search(later):
                break
            following.append(later)
        tested = register is not None and any(re.match(r"(IntCmp|StrCmp)\b", later) and register in later.split()[1:2]
                                              for later in following)
        check(tested, f"{name}: the result of {can_fail.search(line).group(1)} is tested: {line}")

print(f"all {checks} checks held\nPASS" if not failures else f"{len(failures)} of {checks} checks failed")
sys.exit(1 if failures else 0)
