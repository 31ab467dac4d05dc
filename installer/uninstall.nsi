; SPDX-License-Identifier: MIT
; The uninstaller of Kalkulacka, uninstall.exe, which the installer puts
; beside kalkulacka.exe.
; makensis -DVERSION=1.0.0 -DICON=kalkulacka.ico -DRUNNING_MUTEX=name [-DWIN64]
;          -DOUTPUT=uninstall.exe uninstall.nsi
; A program of its own rather than one NSIS writes with WriteUninstaller:
; those copy themselves to the temporary folder, start the copy and end at
; once with exit code 0, whatever the copy then does. This one runs where it
; is started, so its exit code is the uninstall's: 0 when Kalkulacka is
; removed; 2 when it runs (nothing is changed) or the user cancels. /S
; uninstalls without a question.
; A running program cannot delete its own file: a copy of it in the
; temporary folder, started last, waits for it to end, then deletes
; uninstall.exe and the emptied folder (as the copy an NSIS uninstaller runs
; from is, it is deleted when Windows next starts).
Unicode true
!ifdef WIN64
  Target amd64-unicode
!endif
SetCompressor /SOLID lzma
ManifestDPIAware false
RequestExecutionLevel admin

!include FileFunc.nsh
!include nsDialogs.nsh
!include running.nsh

Name "Kalkulacka"
Caption "Kalkulacka Uninstall"
OutFile "${OUTPUT}"
Icon "${ICON}"
ShowInstDetails show
InstallButtonText "Uninstall"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Kalkulacka"
VIAddVersionKey /LANG=0 "FileDescription" "Kalkulacka uninstaller"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT License"

Page custom Confirm
Page instfiles

Function .onInit
!ifdef WIN64
  SetRegView 64
!endif
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/remove-after=" $1
  IfErrors uninstall
    ${GetOptions} $0 "/folder=" $2
    Call RemoveAfter
  uninstall:
  ; What it removes is what lies beside it, whatever /D= says.
  StrCpy $INSTDIR $EXEDIR
  !insertmacro WhileKalkulackaRuns
FunctionEnd

; RemoveAfter, the copy's one task: once the process $1 has ended (a minute
; at most), deletes uninstall.exe and the folder $2 if empty; then ends.
Function RemoveAfter
  System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i r1) p .r3'  ; SYNCHRONIZE
  StrCmp $3 0 ended
    System::Call 'kernel32::WaitForSingleObject(p r3, i 60000)'
    System::Call 'kernel32::CloseHandle(p r3)'
  ended:
  StrCmp $2 "" +3  ; no folder given: nothing of it to delete
    Delete "$2\uninstall.exe"
    RMDir "$2"
  Delete /REBOOTOK "$EXEPATH"
  Quit
FunctionEnd

Function Confirm
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 24u "Kalkulacka will be uninstalled from the following folder. Click Uninstall to continue."
  Pop $0
  ${NSD_CreateText} 0 30u 100% 12u "$INSTDIR"
  Pop $0
  SendMessage $0 ${EM_SETREADONLY} 1 0
  nsDialogs::Show
FunctionEnd

Section "-Remove Kalkulacka"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Kalkulacka.lnk"
  Delete "$INSTDIR\kalkulacka.exe"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; Itself and the folder, by its copy once it has ended; should the copy
  ; not start, when Windows next starts.
  GetTempFileName $0
  StrCpy $1 "$0.exe"
  Rename "$0" "$1"
  ClearErrors
  CopyFiles /SILENT "$EXEPATH" "$1"
  System::Call 'kernel32::GetCurrentProcessId() i .r2'
  IfErrors later
  Exec '"$1" /S /remove-after=$2 /folder="$INSTDIR"'
  IfErrors 0 done
  later:
    Delete /REBOOTOK "$EXEPATH"
    RMDir /REBOOTOK "$INSTDIR"
  done:
SectionEnd
