; SPDX-License-Identifier: MIT
; Private folders: what runs elevated (the plug-ins NSIS unpacks, the
; uninstaller's copy) runs only from a folder made new for it, under Program
; Files, that only Administrators and SYSTEM may write.
;
; NSIS would unpack its plug-ins into a folder of its own in $TEMP. $TEMP is
; the user's temporary folder, which the same user's programs that run
; without elevation can write, or for SYSTEM the system's, in which every
; user may make folders; and should NSIS find no temporary folder it can
; write, it takes one below it that it first makes (%TEMP%\Low). A folder
; there can be renamed away by anyone who may delete in its parent. So
; before its first plug-in call each of our programs makes its own folder
; in Program Files, where only administrators may make anything, and sets
; $PLUGINSDIR to it: NSIS then neither makes nor removes one of its own,
; but unpacks into ours and removes it when it ends.

!ifdef WIN64
  !define PROGRAM_FILES "$PROGRAMFILES64"
!else
  !define PROGRAM_FILES "$PROGRAMFILES"
!endif
; Full control for SYSTEM and Administrators, inherited by what the folder
; holds; nothing inherited from the parent, nothing for anyone else.
!define PRIVATE_RIGHTS "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)"
; The names tried: Kalkulacka-1.tmp, Kalkulacka-2.tmp, ... up to this many.
!define PRIVATE_TRIES 100
!if ${NSIS_PTR_SIZE} > 4
  !define SECURITY_ATTRIBUTES_INHERIT "(i 24, i 0, p 0, i 1, i 0)"
  !define SECURITY_ATTRIBUTES_OF_SD "(i 24, i 0, p r0, i 0, i 0)"
  !define STARTUPINFO_SIZE 104
!else
  !define SECURITY_ATTRIBUTES_INHERIT "(i 12, p 0, i 1)"
  !define SECURITY_ATTRIBUTES_OF_SD "(i 12, p r0, i 0)"
  !define STARTUPINFO_SIZE 68
!endif

; PrivatePluginsFolder, first in .onInit, before any plug-in call: claims
; ${PROGRAM_FILES}\Kalkulacka-N.tmp in one step, makes it $PLUGINSDIR and
; gives it PRIVATE_RIGHTS. No plug-in can run yet, and NSIS's
; CreateDirectory succeeds on a folder that is already there, so the claim
; takes three of NSIS's own steps: Windows makes a file of a new name in
; Program Files (GetTempFileName never opens an existing one), a folder is
; made under that name with ".d" added (no other run can use the name while
; the file exists), and that folder is renamed to the first Kalkulacka-N.tmp
; that names nothing (a rename fails when its target exists, so two runs
; never share one). Before that, what killed runs left is swept away
; (SweepLeftovers). If no folder can be made, ends with exit code 3, nothing
; changed. Uses $0-$3 and $5-$9.
!macro PrivatePluginsFolder
  ClearErrors
  GetTempFileName $3 "${PROGRAM_FILES}"
  IfErrors private_plugins_no_claim
  StrCmp $3 "" private_plugins_no_claim
  !insertmacro SweepLeftovers
  ClearErrors
  CreateDirectory "$3.d"
  IfErrors private_plugins_failed
  StrCpy $0 0
  private_plugins_next:
    IntOp $0 $0 + 1
    IntCmp $0 ${PRIVATE_TRIES} 0 0 private_plugins_failed
    StrCpy $1 "${PROGRAM_FILES}\Kalkulacka-$0.tmp"
    ClearErrors
    Rename "$3.d" "$1"
    IfErrors private_plugins_next
  Delete "$3"
  UnsafeStrCpy $PLUGINSDIR "$1"
  ; Its rights, now that the System plug-in can run: the folder's own, not
  ; Program Files', and given to what it already holds.
  System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "${PRIVATE_RIGHTS}", i 1, *p .r0, p 0) i .r2'
  IntCmp $2 0 private_plugins_failed
  System::Call 'advapi32::GetSecurityDescriptorDacl(p r0, *i 0, *p .r5, *i 0) i .r2'
  IntCmp $2 0 private_plugins_failed
  ; SE_FILE_OBJECT; DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION
  System::Call 'advapi32::SetNamedSecurityInfoW(w r1, i 1, i 0x80000004, p 0, p 0, p r5, p 0) i .r2'
  System::Call 'kernel32::LocalFree(p r0)'
  IntCmp $2 0 private_plugins_done
  private_plugins_failed:
    RMDir "$3.d"
    Delete "$3"
  private_plugins_no_claim:
    MessageBox MB_OK|MB_ICONSTOP "Could not make a private folder in ${PROGRAM_FILES}. Nothing was changed." /SD IDOK
    SetErrorLevel 3
    Quit
  private_plugins_done:
!macroend

; SweepLeftovers, within PrivatePluginsFolder, once the file $3 is made: a
; run that was killed leaves its Kalkulacka-N.tmp behind, and a hundred of
; them would stop every later run. Each one last written about an hour or
; more before $3 was made (the high words of their file times 9 or more
; apart: 2^32 * 9 * 100 ns is 64 minutes) is renamed away to a name of this
; run's own ($3 with ".old-N" added; on Windows the rename fails while a
; program in it runs or a file in it is open), then deleted. Only
; administrators could have made them. Uses $5-$9.
!define LEFTOVER_AGE_HIGH 9
!macro SweepLeftovers
  ClearErrors
  GetFileTime "$3" $5 $6
  IfErrors sweep_done
  IntOp $5 $5 - ${LEFTOVER_AGE_HIGH}
  StrCpy $6 0
  sweep_next:
    IntOp $6 $6 + 1
    IntCmp $6 ${PRIVATE_TRIES} 0 0 sweep_done
    StrCpy $7 "${PROGRAM_FILES}\Kalkulacka-$6.tmp"
    IfFileExists "$7\*.*" 0 sweep_next
    ClearErrors
    GetFileTime "$7" $8 $9
    IfErrors sweep_next
    IntCmpU $8 $5 0 0 sweep_next
    ClearErrors
    Rename "$7" "$3.old-$6"
    IfErrors sweep_next
    RMDir /r "$3.old-$6"
    Goto sweep_next
  sweep_done:
!macroend

; MakePrivateFolder OUT: makes ${PROGRAM_FILES}\Kalkulacka-N.tmp with
; PRIVATE_RIGHTS from the start (CreateDirectoryW with them, which fails on
; any folder or file that is already there: then the next N); OUT is its
; path, or "" if none could be made. Uses $0-$4.
!macro MakePrivateFolder OUT
  !ifndef MAKE_PRIVATE_FOLDER_ID
    !define MAKE_PRIVATE_FOLDER_ID 0
  !endif
  !define /redef /math MAKE_PRIVATE_FOLDER_ID ${MAKE_PRIVATE_FOLDER_ID} + 1
  StrCpy ${OUT} ""
  System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "${PRIVATE_RIGHTS}", i 1, *p .r0, p 0) i .r2'
  IntCmp $2 0 make_private_done_${MAKE_PRIVATE_FOLDER_ID}
  System::Call '*${SECURITY_ATTRIBUTES_OF_SD} p .r3'
  StrCpy $1 0
  make_private_next_${MAKE_PRIVATE_FOLDER_ID}:
    IntOp $1 $1 + 1
    IntCmp $1 ${PRIVATE_TRIES} 0 0 make_private_free_${MAKE_PRIVATE_FOLDER_ID}
    System::Call 'kernel32::CreateDirectoryW(w "${PROGRAM_FILES}\Kalkulacka-$1.tmp", p r3) i .r2 ?e'
    Pop $4  ; the last error
    IntCmp $2 0 0 make_private_made_${MAKE_PRIVATE_FOLDER_ID} make_private_made_${MAKE_PRIVATE_FOLDER_ID}
    StrCmp $4 183 make_private_next_${MAKE_PRIVATE_FOLDER_ID}  ; ERROR_ALREADY_EXISTS
    Goto make_private_free_${MAKE_PRIVATE_FOLDER_ID}
  make_private_made_${MAKE_PRIVATE_FOLDER_ID}:
    StrCpy ${OUT} "${PROGRAM_FILES}\Kalkulacka-$1.tmp"
  make_private_free_${MAKE_PRIVATE_FOLDER_ID}:
    System::Free $3
    System::Call 'kernel32::LocalFree(p r0)'
  make_private_done_${MAKE_PRIVATE_FOLDER_ID}:
!macroend
