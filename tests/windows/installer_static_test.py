#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""installer_static_test.py INSTALLER_FOLDER

What Wine cannot show of the installer's scripts, read from the scripts:
- each program's first act is to make its private plug-ins folder, and no
  plug-in is called before that folder is $PLUGINSDIR; the folder is claimed
  in one step, by renaming one made under a name Windows made new;
- nothing comes from or runs from the temporary folder or a search: no $TEMP,
  GetTempFileName but in Program Files, InitPluginsDir, CopyFiles, Exec*,
  nsExec, ExecShell; the installer is not solid (a solid one unpacks all of
  itself into the temporary folder before its first instruction);
- folders are made only by the two private-folder macros and the installer's
  install-folder function, and the rights they give, read as SDDL, are full
  control for SYSTEM and Administrators only, protected from inheritance
  (the install folder's also reading and running for Users, and owned by
  Administrators), given before the first file is written;
- each File's result is tested, the program's first, and no file is ever
  skipped silently; nothing is left to the next start of Windows by a path
  a later install may own (only the copy's own file and private folder);
- the uninstall mutex: only "not found" counts as no uninstall, looked for
  again when the install's section starts; the uninstaller's CreateMutexW
  is tested, and one already there means busy;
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
    first = next((i for i, line in enumerate(lines) if line == start or line.startswith(start + " ")), None)
    if first is None:
        return []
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
# The claim: a file Windows makes new, a folder named after it, renamed to
# the final name (which fails if that exists), the rename's result tested.
claim = [line for line in macro[:set_at] if re.match(r"(GetTempFileName|CreateDirectory|Rename|IfErrors)\b", line)]
made_file = next((line for line in claim if line.startswith("GetTempFileName")), "")
temporary = made_file.split()[1] if made_file else None
renamed = [i for i, line in enumerate(claim) if line == f'Rename "{temporary}.d" "$1"']
check(made_file == f'GetTempFileName {temporary} "${{PROGRAM_FILES}}"' and f'CreateDirectory "{temporary}.d"' in claim
      and len(renamed) == 1 and claim[renamed[0] + 1].startswith("IfErrors")
      and not [line for line in claim if line.startswith("CreateDirectory") and "$1" in line],
      f"private.nsh: the plug-ins folder is claimed in one step, a folder under a new name renamed to its own: {claim}")
sweep = block(scripts["private.nsh"], "!macro SweepLeftovers", "!macroend")
moved = [line for line in sweep if line.startswith("Rename")]
removed = [line for line in sweep if line.startswith("RMDir")]
check(len(moved) == 1 and len(removed) == 1 and moved[0].split()[2] == removed[0].split()[2]
      and sweep[sweep.index(moved[0]) + 1].startswith("IfErrors"),
      f"private.nsh: a leftover is deleted only once renamed away: {moved} {removed}")

# Nothing from the temporary folder or a search.
forbidden = re.compile(r'\$TEMP\b|GetTempFileName(?! \$\w+ "\$\{PROGRAM_FILES\}"$)|InitPluginsDir|\bCopyFiles\b|'
                       r"\bExec(Wait|Shell|ShellWait)?\b|nsExec::|/SOLID", re.I)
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
        check(len(makers) == 2 and "CreateDirectoryW" in makers[0] and makers[1] == 'SetOutPath "$INSTDIR"',
              f"kalkulacka.nsi: no folder made but the install folder, with its rights, then made the output folder: {makers}")
    else:
        check(not makers, f"{name}: makes no folder of its own: {makers}")
rights = re.search(r'!define PRIVATE_RIGHTS "([^"]*)"', scripts["private.nsh"]).group(1)
sddl = re.fullmatch(r"D:(?P<flags>[A-Z]*)(?P<aces>(\([^)]*\))+)", rights)
check(sddl is not None and sddl["flags"] == "P", f"the private rights {rights}: a protected DACL, nothing inherited from the parent")
aces = sorted(tuple(ace.split(";")) for ace in re.findall(r"\(([^)]*)\)", rights))
check(aces == [("A", "OICI", "FA", "", "", "BA"), ("A", "OICI", "FA", "", "", "SY")],
      f"the private rights {rights}: full control, inherited by what the folder holds, for Administrators and SYSTEM only")
check(scripts["private.nsh"].count("${PRIVATE_RIGHTS}") == 2, "private.nsh: both macros give the private rights")

# The install folder: its rights, given (made with them, or set on the folder
# and so on what it holds) before the first file is written.
rights = (re.findall(r'!define INSTALL_RIGHTS "([^"]*)"', scripts["kalkulacka.nsi"]) + [""])[0]
sddl = re.fullmatch(r"O:(?P<owner>\w+)D:(?P<flags>[A-Z]*)(?P<aces>(\([^)]*\))+)", rights)
check(sddl is not None and sddl["owner"] == "BA" and sddl["flags"] == "P",
      f"the install rights {rights}: owned by Administrators, a protected DACL")
aces = sorted(tuple(ace.split(";")) for ace in re.findall(r"\(([^)]*)\)", rights))
# FILE_GENERIC_READ | FILE_GENERIC_EXECUTE, and none of the rights to write,
# delete, change rights or owner.
read_and_run, writing = 0x1200A9, 0x000D0156 | 0x40000000 | 0x10000000
check(aces == [("A", "OICI", "0x1200a9", "", "", "BU"), ("A", "OICI", "FA", "", "", "BA"), ("A", "OICI", "FA", "", "", "SY")]
      and read_and_run & writing == 0,
      f"the install rights {rights}: full control for Administrators and SYSTEM, reading and running for Users, inherited by the files")
install_folder = block(scripts["kalkulacka.nsi"], "Function InstallFolder", "FunctionEnd")
made = [line for line in install_folder if "CreateDirectoryW" in line or "SetNamedSecurityInfoW" in line]
check(len(made) == 2 and all("INSTALL_RIGHTS" in " ".join(install_folder[:install_folder.index(line)]) for line in made)
      and "0x80000005" in made[1],
      f"kalkulacka.nsi: the install folder made with its rights, or given them with its owner: {made}")
allowed = block(scripts["kalkulacka.nsi"], "Function InstallFolderAllowed", "FunctionEnd")
check('StrCmp $1 "${PROGRAM_FILES}" 0 refused' in allowed and any("GetFullPathNameW" in line for line in allowed),
      "kalkulacka.nsi: a folder is allowed only directly in Program Files, its path made full first")
section = block(scripts["kalkulacka.nsi"], 'Section "Kalkulacka"', "SectionEnd")
files = [i for i, line in enumerate(section) if line.startswith("File ")]
first_call = next((i for i, line in enumerate(section) if line == "Call InstallFolder"), len(section))
check(files and first_call < files[0] and section[0] == "!insertmacro WhileUninstalling",
      "kalkulacka.nsi: the section looks again for an uninstall, then makes the install folder, before the first file")
check(files and "/oname=kalkulacka.exe" in section[files[0]], "kalkulacka.nsi: the program's file is written first")
check(files and "SetOverwrite try" in section[:files[0]] and "AllowSkipFiles off" in list(code_lines(scripts["kalkulacka.nsi"])),
      "kalkulacka.nsi: a file that cannot be written is never skipped without the script knowing")
check(all(section[i - 1] == "ClearErrors" and section[i + 1].startswith("IfErrors 0 ") for i in files),
      f"kalkulacka.nsi: each File's result is tested: {[section[i] for i in files]}")

# Nothing left to the next start of Windows but the copy's own file and folder.
for name, text in scripts.items():
    later = [line for line in code_lines(text) if "/REBOOTOK" in line]
    expected = ['Delete /REBOOTOK "$EXEPATH"', 'RMDir /REBOOTOK "$EXEDIR"'] if name == "uninstall.nsi" else []
    check(later == expected, f"{name}: nothing else left to the next start of Windows: {later}")

# The uninstall mutex.
waiting = block(scripts["running.nsh"], "!macro WhileUninstalling", "!macroend")
opened = next((i for i, line in enumerate(waiting) if "OpenMutexW" in line), None)
check(opened is not None and waiting[opened + 3].startswith("StrCmp $1 2 ") and "busy" not in waiting[opened + 3],
      "running.nsh: only \"not found\" counts as no uninstall")
uninstall_section = block(scripts["uninstall.nsi"], 'Section "-Remove Kalkulacka"', "SectionEnd")
created = next((i for i, line in enumerate(uninstall_section) if "CreateMutexW" in line), None)
check(created is not None and "?e" in uninstall_section[created] and "StrCmp $0 0 uninstalling" in uninstall_section[created:created + 5]
      and any(line.startswith("StrCmp $1 183") for line in uninstall_section[created:created + 6]),
      "uninstall.nsi: the uninstall mutex made, and one already there counts as busy")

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
                      r"WaitForSingleObject|OpenMutexW|CreateMutexW|GetFullPathNameW|GetFileAttributesW|"
                      r"GetSecurityDescriptorOwner)\(")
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
