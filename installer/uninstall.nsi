; SPDX-License-Identifier: MIT
; The uninstaller of Kalkulacka, uninstall.exe, which the installer puts
; beside kalkulacka.exe.
; makensis -DVERSION=1.0.2 -DICON=kalkulacka.ico -DRUNNING_MUTEX=name [-DWIN64]
;          -DOUTPUT=uninstall.exe uninstall.nsi
; A program of its own rather than one NSIS writes with WriteUninstaller:
; those copy themselves to the temporary folder, start the copy and end at
; once with exit code 0, whatever the copy then does. This one runs where it
; is started, so its exit code is the uninstall's: 0 when Kalkulacka is
; removed; 1 when Kalkulacka is removed but something is left (the shortcut,
; the Add/Remove Programs entry, or the uninstaller's own file and folder,
; named in its details); 2 when it runs or an uninstall is already going on
; (nothing is changed) or the user cancels; 3 when no private folder could be
; made (nothing is changed). /S uninstalls without a question.
;
; An uninstall removes all of Kalkulacka or nothing: Kalkulacka is looked for
; again right before the first deletion, and its program file goes first;
; the shortcut and the Add/Remove Programs entry only once it is gone.
;
; A running program cannot delete its own file. So, last, the uninstaller
; copies itself into a private folder (private.nsh) and starts the copy
; there, with that folder as its working folder, handing it two inheritable
; handles: to its own process, and to its own file, opened for reading with
; no one else allowed to write it. The copy waits, without a time limit, for
; the process to end; then it deletes that very file (after checking that
; the file at its path is still the one the handle holds) and the install
; folder if that is then empty. The copy and its folder go when Windows next
; starts. If no copy can be started, or it cannot wait, the uninstaller's
; file and the folder stay: nothing is left to the next start of Windows by
; a path that a later install may by then own.
; The copy's command line (not for users):
;   uninstall.exe /S /remove-after=PROCESS /file-handle=FILE /file=PATH [/wait=MS]
; /wait= gives the copy a time limit (tests); on reaching it, the file and
; the folder stay. The uninstaller passes
; its own /wait= on to its copy.
Unicode true
!ifdef WIN64
  Target amd64-unicode
!endif
SetCompressor lzma
ManifestDPIAware false
RequestExecutionLevel admin

!include FileFunc.nsh
!include nsDialogs.nsh
!include running.nsh
!include private.nsh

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

Var Wait  ; /wait=, passed on to the copy

Function .onInit
  !insertmacro PrivatePluginsFolder
!ifdef WIN64
  SetRegView 64
!endif
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/wait=" $Wait
  ClearErrors
  ${GetOptions} $R0 "/remove-after=" $R1
  IfErrors uninstall
    ${GetOptions} $R0 "/file-handle=" $R2
    ${GetOptions} $R0 "/file=" $R3
    Call RemoveAfter
  uninstall:
  ; What it removes is what lies beside it, whatever /D= says.
  StrCpy $INSTDIR $EXEDIR
  !insertmacro WhileKalkulackaRuns
FunctionEnd

; RemoveAfter, the copy's one task: once the process $R1 (a handle) has
; ended, deletes the file $R3 if it is still the file the handle $R2 holds,
; and its folder if that is then empty; then leaves its own file and folder
; (a private folder, which no later install owns) to be deleted when Windows
; next starts, and ends: exit code 0 once the file is deleted, 1 if it was
; not (then the file and the folder stay).
Function RemoveAfter
  StrCmp $Wait "" 0 +2
    StrCpy $Wait -1  ; INFINITE
  ${GetParent} "$R3" $R4
  StrCpy $R5 1
  System::Call 'kernel32::WaitForSingleObject(p R1, i $Wait) i .r0'
  System::Call 'kernel32::CloseHandle(p R1)'
  StrCmp $0 0 ended  ; WAIT_OBJECT_0
    ; Still running at the time limit, or no wait: the file stays.
    System::Call 'kernel32::CloseHandle(p R2)'
    Goto own
  ended:
  ; The file at the path, not through a link at it: DELETE and
  ; FILE_READ_ATTRIBUTES, sharing as the held handle does.
  System::Call 'kernel32::CreateFileW(w R3, i 0x00010080, i 5, p 0, i 3, i 0x00200000, p 0) p .r1'
  IntCmp $1 -1 compared
  System::Alloc 52
  Pop $2
  System::Alloc 52
  Pop $3
  ; The same file: volume serial number and file index.
  System::Call 'kernel32::GetFileInformationByHandle(p R2, p r2) i .r4'
  IntCmp $4 0 free
  System::Call 'kernel32::GetFileInformationByHandle(p r1, p r3) i .r5'
  IntCmp $5 0 free
  System::Call '*$2(i, l, l, l, i .r6, i, i, i, i .r7, i .r8)'
  System::Call '*$3(i, l, l, l, i .r9, i, i, i, i .R6, i .R7)'
  StrCmp $6 $9 0 free
  StrCmp $7 $R6 0 free
  StrCmp $8 $R7 0 free
  ; FileDispositionInfo: deleted once the handles are closed.
  System::Call 'kernel32::SetFileInformationByHandle(p r1, i 4, *i 1, i 1) i .r4'
  IntCmp $4 0 free
    StrCpy $R5 0
  free:
  System::Free $2
  System::Free $3
  System::Call 'kernel32::CloseHandle(p r1)'
  compared:
  System::Call 'kernel32::CloseHandle(p R2)'
  RMDir "$R4"  ; only if empty
  own:
  Delete /REBOOTOK "$EXEPATH"
  RMDir /REBOOTOK "$EXEDIR"
  SetErrorLevel $R5
  Quit
FunctionEnd

; StartCopy: copies the uninstaller into a private folder and starts the
; copy there (see above); sets the error flag if no copy runs, leaving no
; copy behind.
Function StartCopy
  !insertmacro MakePrivateFolder $R1
  StrCmp $R1 "" failed
  StrCpy $R2 "$R1\uninstall.exe"
  StrCpy $R3 0
  StrCpy $R4 -1
  System::Call 'kernel32::CopyFileW(w "$EXEPATH", w R2, i 1) i .r0'
  IntCmp $0 0 failed
  ; This process, to wait for (SYNCHRONIZE), and this file, for reading
  ; with no one else allowed to write it; both inheritable.
  System::Call 'kernel32::GetCurrentProcess() p .r1'
  System::Call 'kernel32::DuplicateHandle(p r1, p r1, p r1, *p .R3, i 0x00100000, i 1, i 0) i .r0'
  IntCmp $0 0 failed
  System::Call '*${SECURITY_ATTRIBUTES_INHERIT} p .r2'
  System::Call 'kernel32::CreateFileW(w "$EXEPATH", i 0x80000000, i 5, p r2, i 3, i 0, p 0) p .R4'
  System::Free $2
  IntCmp $R4 -1 failed
  StrCpy $R5 '"$R2" /S /remove-after=$R3 /file-handle=$R4 /file="$EXEPATH"'
  StrCmp $Wait "" +2
    StrCpy $R5 "$R5 /wait=$Wait"
  ; STARTUPINFOW (68 bytes, 104 on 64-bit) and PROCESS_INFORMATION, zeroed.
  System::Alloc 128
  Pop $R6
  System::Call '*$R6(i ${STARTUPINFO_SIZE})'
  System::Alloc 32
  Pop $R7
  ; No search for the program; the copy's folder is its working folder.
  System::Call 'kernel32::CreateProcessW(w R2, w R5, p 0, p 0, i 1, i 0, p 0, w R1, p R6, p R7) i .r0'
  System::Call '*$R7(p .r1, p .r2)'
  System::Free $R6
  System::Free $R7
  IntCmp $0 0 failed
  System::Call 'kernel32::CloseHandle(p r1)'
  System::Call 'kernel32::CloseHandle(p r2)'
  System::Call 'kernel32::CloseHandle(p R3)'
  System::Call 'kernel32::CloseHandle(p R4)'
  ClearErrors
  Return
  failed:
    StrCmp $R3 0 +2
      System::Call 'kernel32::CloseHandle(p R3)'
    IntCmp $R4 -1 +2
      System::Call 'kernel32::CloseHandle(p R4)'
    StrCmp $R1 "" +3
      Delete "$R2"
      RMDir "$R1"
    SetErrors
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
  ; From here until its copy is done, an install waits (running.nsh). One
  ; that is already there (an uninstall going on, or an object of another
  ; kind under the name) means busy, as for an install.
  make_mutex:
  System::Call '*${SECURITY_ATTRIBUTES_INHERIT} p .r2'
  System::Call 'kernel32::CreateMutexW(p r2, i 0, w "${UNINSTALLING_MUTEX}") p .r0 ?e'
  Pop $1
  System::Free $2
  StrCmp $0 0 uninstalling
  StrCmp $1 183 0 mutex_made  ; ERROR_ALREADY_EXISTS
    System::Call 'kernel32::CloseHandle(p r0)'
  uninstalling:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${UNINSTALLING_TEXT}" /SD IDCANCEL IDRETRY make_mutex
    SetErrorLevel 2
    Quit
  mutex_made:
  ; Kalkulacka may have been started while the question was open: then as
  ; at the start. The program file goes first; if it cannot (in use), nothing
  ; has changed, and the uninstall asks again or ends with exit code 2.
  remove_program:
  !insertmacro WhileKalkulackaRuns
  ClearErrors
  Delete "$INSTDIR\kalkulacka.exe"
  IfErrors 0 program_removed
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${RUNNING_TEXT}" /SD IDCANCEL IDRETRY remove_program
    SetErrorLevel 2
    Quit
  program_removed:
  ClearErrors
  Delete "$SMPROGRAMS\Kalkulacka.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  IfErrors 0 +3
    DetailPrint "Could not remove the shortcut or the Add/Remove Programs entry."
    SetErrorLevel 1
  Call StartCopy
  IfErrors 0 +3
    DetailPrint "Could not remove $EXEPATH: delete the folder $INSTDIR."
    SetErrorLevel 1
SectionEnd
