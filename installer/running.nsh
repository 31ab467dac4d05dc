; SPDX-License-Identifier: MIT
; What the installer and the uninstaller share: the Add/Remove Programs key,
; the publisher, and the wait for a running Kalkulacka.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalkulacka"
!define PUBLISHER "The Kalkulacka developers"
!define RUNNING_TEXT "Kalkulacka is running. Close it, then choose Retry."

; WhileKalkulackaRuns: asks to close Kalkulacka while it runs, until it is
; closed (Retry) or the user gives up (Cancel, and the only answer when
; silent): then ends with exit code 2, nothing changed. The mutex is opened,
; never created; one this user may not open (another user's) also counts.
; Uses $0 and $1.
!macro WhileKalkulackaRuns
  !ifndef WHILE_RUNS_ID
    !define WHILE_RUNS_ID 0
  !endif
  !define /redef /math WHILE_RUNS_ID ${WHILE_RUNS_ID} + 1
  while_runs_retry_${WHILE_RUNS_ID}:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0 ?e'
    Pop $1
    StrCmp $0 0 0 while_runs_running_${WHILE_RUNS_ID}
    StrCmp $1 5 while_runs_running_${WHILE_RUNS_ID} while_runs_done_${WHILE_RUNS_ID}  ; ERROR_ACCESS_DENIED
  while_runs_running_${WHILE_RUNS_ID}:
    StrCmp $0 0 +2
      System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${RUNNING_TEXT}" /SD IDCANCEL IDRETRY while_runs_retry_${WHILE_RUNS_ID}
    SetErrorLevel 2
    Quit
  while_runs_done_${WHILE_RUNS_ID}:
!macroend

; While an uninstall runs, and until its copy has deleted the uninstaller's
; file, the mutex UNINSTALLING_MUTEX exists (the uninstaller makes it, its
; copy inherits it). An install waits for it to go: 30 s, then it asks
; (Retry, Cancel; silently Cancel): on Cancel it ends with exit code 2,
; nothing changed. So a new install's files are never the old uninstall's.
; Only "not found" means no uninstall runs: any other failure to open it
; (another user's, or an object of another kind under the name) counts as
; one running. Uses $0-$2.
!define UNINSTALLING_MUTEX "Global\Kalkulacka.Uninstalling"
!define UNINSTALLING_TEXT "Kalkulacka is being uninstalled. Wait for the uninstall to end, then choose Retry."
!define UNINSTALLING_WAIT 300  ; times 100 ms
!macro WhileUninstalling
  !ifndef WHILE_UNINSTALLING_ID
    !define WHILE_UNINSTALLING_ID 0
  !endif
  !define /redef /math WHILE_UNINSTALLING_ID ${WHILE_UNINSTALLING_ID} + 1
  StrCpy $2 0
  while_uninstalling_retry_${WHILE_UNINSTALLING_ID}:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${UNINSTALLING_MUTEX}") p .r0 ?e'
    Pop $1
    StrCmp $0 0 0 while_uninstalling_busy_${WHILE_UNINSTALLING_ID}
    StrCmp $1 2 while_uninstalling_done_${WHILE_UNINSTALLING_ID}  ; ERROR_FILE_NOT_FOUND
  while_uninstalling_busy_${WHILE_UNINSTALLING_ID}:
    StrCmp $0 0 +2
      System::Call 'kernel32::CloseHandle(p r0)'
    IntOp $2 $2 + 1
    IntCmp $2 ${UNINSTALLING_WAIT} while_uninstalling_ask_${WHILE_UNINSTALLING_ID} 0 while_uninstalling_ask_${WHILE_UNINSTALLING_ID}
    Sleep 100
    Goto while_uninstalling_retry_${WHILE_UNINSTALLING_ID}
  while_uninstalling_ask_${WHILE_UNINSTALLING_ID}:
    StrCpy $2 0
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${UNINSTALLING_TEXT}" /SD IDCANCEL IDRETRY while_uninstalling_retry_${WHILE_UNINSTALLING_ID}
    SetErrorLevel 2
    Quit
  while_uninstalling_done_${WHILE_UNINSTALLING_ID}:
!macroend
