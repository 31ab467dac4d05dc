; SPDX-License-Identifier: MIT
; The Windows installer of Kalkulacka: kalkulacka-setup.exe.
; makensis -DVERSION=1.0.1 -DPROGRAM=kalkulacka.exe -DUNINSTALLER=uninstall.exe
;          -DICON=kalkulacka.ico -DRUNNING_MUTEX=name [-DWIN64]
;          -DOUTPUT=kalkulacka-setup.exe kalkulacka.nsi
; Installs kalkulacka.exe under Program Files with a Start-menu shortcut, an
; entry in Add/Remove Programs and the uninstaller (uninstall.nsi), which
; removes exactly what the installer put in place; /S installs silently.
; While Kalkulacka runs (its mutex RUNNING_MUTEX exists), an install over it
; replaces nothing: interactively the user is asked to close it (Retry,
; Cancel); silently, or on Cancel, it ends with exit code 2. The plug-ins
; it runs elevated come from a private folder (private.nsh); if none can be
; made, it ends with exit code 3, nothing changed.
Unicode true
!ifdef WIN64
  Target amd64-unicode
!endif
SetCompressor /SOLID lzma
ManifestDPIAware false
RequestExecutionLevel admin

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

Page directory
Page instfiles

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
  File "/oname=uninstall.exe" "${UNINSTALLER}"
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
