; SPDX-License-Identifier: MIT
; The Windows installer of Kalkulacka: kalkulacka-setup.exe.
; makensis -DVERSION=1.0.0 -DPROGRAM=kalkulacka.exe -DICON=kalkulacka.ico
;          -DRUNNING_MUTEX=name [-DWIN64] -DOUTPUT=kalkulacka-setup.exe kalkulacka.nsi
; Installs kalkulacka.exe under Program Files with a Start-menu shortcut and
; an entry in Add/Remove Programs; /S installs and uninstalls silently. The
; uninstaller removes exactly what the installer put in place.
; While Kalkulacka runs (its mutex RUNNING_MUTEX exists), neither replaces
; nor removes anything: interactively the user is asked to close it (Retry,
; Cancel); silently, or on Cancel, they end with exit code 2.
Unicode true
!ifdef WIN64
  Target amd64-unicode
!endif
SetCompressor /SOLID lzma
ManifestDPIAware false
RequestExecutionLevel admin

!include FileFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalkulacka"
!define PUBLISHER "The Kalkulacka developers"

Name "Kalkulacka"
OutFile "${OUTPUT}"
Icon "${ICON}"
UninstallIcon "${ICON}"
!ifdef WIN64
  InstallDir "$PROGRAMFILES64\Kalkulacka"
!else
  InstallDir "$PROGRAMFILES\Kalkulacka"
!endif
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Kalkulacka"
VIAddVersionKey /LANG=0 "FileDescription" "Kalkulacka setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT License"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; WhileKalkulackaRuns: asks to close Kalkulacka while it runs, until it is
; closed (Retry) or the user gives up (Cancel, and the only answer when
; silent): then ends with exit code 2, nothing changed. The mutex is opened,
; never created; one this user may not open (another user's) also counts.
!macro WhileKalkulackaRuns
  retry:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0 ?e'
    Pop $1
    StrCmp $0 0 0 running
    StrCmp $1 5 running done  ; ERROR_ACCESS_DENIED
  running:
    StrCmp $0 0 +2
      System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Kalkulacka is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
  done:
!macroend

Function .onInit
!ifdef WIN64
  SetRegView 64
!endif
  ; Over an older install: asked before anything else shows.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "UninstallString"
  StrCmp $0 "" +2
    Call WhileKalkulackaRunsOverAnInstall
FunctionEnd

Function un.onInit
!ifdef WIN64
  SetRegView 64
!endif
  !insertmacro WhileKalkulackaRuns
FunctionEnd

; Over an installed Kalkulacka (the one registered, and again in the folder
; chosen, before any file is written) the program must not run; a new
; install may go ahead.
Function WhileKalkulackaRunsOverAnInstall
  !insertmacro WhileKalkulackaRuns
FunctionEnd

Section "Kalkulacka"
  IfFileExists "$INSTDIR\kalkulacka.exe" 0 +2
    Call WhileKalkulackaRunsOverAnInstall
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=kalkulacka.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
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

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Kalkulacka.lnk"
  Delete "$INSTDIR\kalkulacka.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
