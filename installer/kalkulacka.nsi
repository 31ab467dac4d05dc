; SPDX-License-Identifier: MIT
; The Windows installer of Kalkulacka: kalkulacka-setup.exe.
; makensis -DVERSION=1.0.2 -DPROGRAM=kalkulacka.exe -DUNINSTALLER=uninstall.exe
;          -DICON=kalkulacka.ico -DRUNNING_MUTEX=name [-DWIN64]
;          -DOUTPUT=kalkulacka-setup.exe kalkulacka.nsi
; Installs kalkulacka.exe in a folder of its own in Program Files with a
; Start-menu shortcut, an entry in Add/Remove Programs and the uninstaller
; (uninstall.nsi), which removes exactly what the installer put in place;
; /S installs silently.
; While Kalkulacka runs (its mutex RUNNING_MUTEX exists), an install over it
; replaces nothing: interactively the user is asked to close it (Retry,
; Cancel); silently, or on Cancel, it ends with exit code 2. The plug-ins
; it runs elevated come from a private folder (private.nsh); if none can be
; made, it ends with exit code 3, nothing changed.
;
; The install folder is one only Administrators and SYSTEM may write, made
; so before any file goes in (InstallFolder, below); a folder where that
; cannot be made so is refused (exit code 4, nothing changed). The program's
; file is written first: if it cannot be (another program holds it open),
; the user may Retry or Cancel; on Cancel, and silently, nothing else is
; changed and the install ends with exit code 2.
Unicode true
!ifdef WIN64
  Target amd64-unicode
!endif
SetCompressor lzma
ManifestDPIAware false
RequestExecutionLevel admin
; A file that cannot be written is never skipped: each File's result is
; tested (SetOverwrite try, below), so the only answer is the script's.
AllowSkipFiles off

!include FileFunc.nsh
!include running.nsh
!include private.nsh

Name "Kalkulacka"
OutFile "${OUTPUT}"
Icon "${ICON}"
!ifdef WIN64
  InstallDir "$PROGRAMFILES64\Kalkulacka"
!else
  InstallDir "$PROGRAMFILES\Kalkulacka"
!endif
ShowInstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Kalkulacka"
VIAddVersionKey /LANG=0 "FileDescription" "Kalkulacka setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT License"

Page directory "" "" DirectoryLeave
Page instfiles

; The install folder's rights: full control for SYSTEM and Administrators,
; reading and running (FILE_GENERIC_READ | FILE_GENERIC_EXECUTE) for Users,
; inherited by the files it holds; owned by Administrators; nothing from
; the folder above it.
!define INSTALL_RIGHTS "O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"
!define FILE_IN_USE_TEXT "Kalkulacka's program file cannot be written: another program (Kalkulacka itself, a virus scanner, a backup) holds it open. Close it, then choose Retry; Cancel changes nothing."
!define UNINSTALLER_IN_USE_TEXT "Kalkulacka's uninstaller cannot be written: another program holds it open. Close it, then choose Retry; on Cancel the new Kalkulacka stays with the earlier uninstaller."
!define FOLDER_REFUSED_TEXT "Kalkulacka installs only into a folder of its own directly in ${PROGRAM_FILES}, new or empty or holding an earlier Kalkulacka: only there can no other user of the computer change its files."

Function .onInit
  !insertmacro PrivatePluginsFolder
  !insertmacro WhileUninstalling
!ifdef WIN64
  SetRegView 64
!endif
  ; Over an older install: asked before anything else shows.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "UninstallString"
  StrCmp $0 "" +2
    Call WhileKalkulackaRunsOverAnInstall
FunctionEnd

; InstallFolderAllowed: $INSTDIR, made a full path, names a folder directly
; in Program Files, the only place where each folder above it is one no user
; but an administrator may rename or replace (rights on the install folder
; alone would not stop a user who may rename a folder above it); if it is
; there, it is a folder, not a link, and holds nothing but Kalkulacka's two
; files, so that giving it its rights takes none from another program's
; files. Sets the error flag if not. Uses $0-$6.
Function InstallFolderAllowed
  System::Call 'kernel32::GetFullPathNameW(w "$INSTDIR", i ${NSIS_MAX_STRLEN}, w .r0, p 0) i .r1'
  IntCmp $1 0 refused
  IntCmp $1 ${NSIS_MAX_STRLEN} refused 0 refused
  ${GetParent} "$0" $1
  StrCmp $1 "${PROGRAM_FILES}" 0 refused
  ${GetFileName} "$0" $1
  StrCmp $1 "" refused
  StrCpy $INSTDIR "$0"
  System::Call 'kernel32::GetFileAttributesW(w r0) i .r2 ?e'
  Pop $3
  IntCmp $2 -1 0 existing existing
    StrCmp $3 2 allowed  ; ERROR_FILE_NOT_FOUND
    Goto refused
  existing:
  ; FILE_ATTRIBUTE_DIRECTORY, and no FILE_ATTRIBUTE_REPARSE_POINT
  IntOp $2 $2 & 0x410
  IntCmp $2 0x10 0 refused refused
  ClearErrors
  FindFirst $5 $6 "$0\*"
  IfErrors refused
  next_name:
    StrCmp $6 "" names_read
    StrCmp $6 "." name_allowed
    StrCmp $6 ".." name_allowed
    StrCmp $6 "kalkulacka.exe" name_allowed
    StrCmp $6 "uninstall.exe" name_allowed
      FindClose $5
      Goto refused
    name_allowed:
    FindNext $5 $6
    Goto next_name
  names_read:
  FindClose $5
  allowed:
    ClearErrors
    Return
  refused:
    SetErrors
FunctionEnd

Function DirectoryLeave
  Call InstallFolderAllowed
  IfErrors 0 +3
    MessageBox MB_OK|MB_ICONEXCLAMATION "${FOLDER_REFUSED_TEXT}"
    Abort
FunctionEnd

; InstallFolder, before any file is written: the install folder, allowed
; (above), with INSTALL_RIGHTS: made with them from the start
; (CreateDirectoryW, which fails on anything already there), or, when it is
; there, given them (its files too, as they inherit them). Otherwise ends
; with exit code 4, nothing changed. $R9 is 1 when the folder was made new.
; Uses $0-$6.
Function InstallFolder
  StrCpy $R9 0
  Call InstallFolderAllowed
  IfErrors refused
  System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "${INSTALL_RIGHTS}", i 1, *p .r0, p 0) i .r2'
  IntCmp $2 0 refused
  IfFileExists "$INSTDIR\*.*" existing
    System::Call '*${SECURITY_ATTRIBUTES_OF_SD} p .r3'
    System::Call 'kernel32::CreateDirectoryW(w "$INSTDIR", p r3) i .r2'
    System::Free $3
    System::Call 'kernel32::LocalFree(p r0)'
    IntCmp $2 0 refused
    StrCpy $R9 1
    Return
  existing:
  System::Call 'advapi32::GetSecurityDescriptorOwner(p r0, *p .r4, *i 0) i .r2'
  IntCmp $2 0 refused_free
  System::Call 'advapi32::GetSecurityDescriptorDacl(p r0, *i 0, *p .r3, *i 0) i .r2'
  IntCmp $2 0 refused_free
  ; SE_FILE_OBJECT; OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION
  ; | PROTECTED_DACL_SECURITY_INFORMATION
  System::Call 'advapi32::SetNamedSecurityInfoW(w "$INSTDIR", i 1, i 0x80000005, p r4, p 0, p r3, p 0) i .r2'
  System::Call 'kernel32::LocalFree(p r0)'
  IntCmp $2 0 0 refused refused
  Return
  refused_free:
    System::Call 'kernel32::LocalFree(p r0)'
  refused:
    MessageBox MB_OK|MB_ICONSTOP "${FOLDER_REFUSED_TEXT}$\r$\nNothing was changed." /SD IDOK
    SetErrorLevel 4
    Quit
FunctionEnd

; Over an installed Kalkulacka (the one registered, and again in the folder
; chosen, before any file is written) the program must not run; a new
; install may go ahead.
Function WhileKalkulackaRunsOverAnInstall
  !insertmacro WhileKalkulackaRuns
FunctionEnd

Section "Kalkulacka"
  ; An uninstall may have started since .onInit looked.
  !insertmacro WhileUninstalling
  IfFileExists "$INSTDIR\kalkulacka.exe" 0 +2
    Call WhileKalkulackaRunsOverAnInstall
  Call InstallFolder
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  ; A file that cannot be written sets the error flag, with no question.
  SetOverwrite try
  ; The program first: if it cannot be written, nothing else has changed.
  write_program:
    ClearErrors
    File "/oname=kalkulacka.exe" "${PROGRAM}"
    IfErrors 0 program_written
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${FILE_IN_USE_TEXT}" /SD IDCANCEL IDRETRY write_program
    IntCmp $R9 1 0 +2 +2
      RMDir "$INSTDIR"  ; made by this install, and empty
    SetErrorLevel 2
    Quit
  program_written:
  ; Then the uninstaller: if it cannot be written, the program is new but the
  ; earlier uninstaller (which removes it as well) and its entry stay.
  write_uninstaller:
    ClearErrors
    File "/oname=uninstall.exe" "${UNINSTALLER}"
    IfErrors 0 uninstaller_written
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${UNINSTALLER_IN_USE_TEXT}" /SD IDCANCEL IDRETRY write_uninstaller
    DetailPrint "Could not write $INSTDIR\uninstall.exe: the new program is installed, with the earlier uninstaller and Add/Remove Programs entry."
    SetErrorLevel 1
    Quit
  uninstaller_written:
  CreateShortcut "$SMPROGRAMS\Kalkulacka.lnk" "$INSTDIR\kalkulacka.exe" "" "$INSTDIR\kalkulacka.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Kalkulacka"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kalkulacka.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd
