; SPDX-License-Identifier: MIT
; What the installer and the uninstaller share: the Add/Remove Programs key,
; the publisher, and the wait for a running Kalkulacka.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalkulacka"
!define PUBLISHER "The Kalkulacka developers"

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
