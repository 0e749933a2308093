; The Windows installer of Kicktalk and Rosterpad, made by scripts/windows/package.sh:
;   makensis -INPUTCHARSET UTF8 -DVERSION=… -DSIZE_KB=… -DMAKER=… -DCOPYRIGHT=… -DICON=… -DWIZARD=…
;     -DFILES=… -DOUTFILE=… installer.nsi
; MAKER and COPYRIGHT are the maker's name and the copyright line of the licence.
; A per-user install: no administrator prompt, the programs under the user's own programs
; folder, the Start-menu shortcuts and the uninstall entry in the user's part of the registry.
; Uninstalling removes exactly the files it installed, so rosters, settings and recovery files
; stay, even rosters saved into the programs' folder.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kicktalk"
!define KICKTALK_LINK "$SMPROGRAMS\Kicktalk 実況コンソール.lnk"
!define ROSTERPAD_LINK "$SMPROGRAMS\Rosterpad メンバー表.lnk"
; Both programs, as the uninstall list and the installer's pages name them.
!define PRODUCT "Kicktalk と Rosterpad"

Name "Kicktalk ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Kicktalk"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
; In full-width kana like the rest; the buttons are made wide enough below.
UninstallButtonText "アンインストール(&U)"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "Kicktalk"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} のセットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "CompanyName" "${MAKER}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD}"
!define MUI_CUSTOMFUNCTION_GUIINIT FitButtons
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.FitButtons

!define MUI_WELCOMEPAGE_TITLE "Kicktalk ${VERSION} のセットアップ"
!define MUI_WELCOMEPAGE_TEXT "サッカーの試合を日本語で文字実況するための二つのプログラムを入れます。$\r$\n$\r$\n\
Kicktalk 実況コンソール$\r$\n\
　選手の横のボタンで実況の一行を作り、クリップボードに写します。$\r$\n$\r$\n\
Rosterpad メンバー表$\r$\n\
　Kicktalk が読み込むメンバー表を作ります。$\r$\n$\r$\n\
管理者の権限は要りません。アンインストールしても、メンバー表や設定は残ります。$\r$\n$\r$\n\
続けるには「次へ」を押してください。"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\kicktalk.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Kicktalk 実況コンソールを起動する"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "README.txt を開く"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.FitLocationLabel
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

; NSIS's buttons and labels are sized for Latin text: Japanese captions only just fit them in
; ＭＳ Ｐゴシック and are cut in wider Japanese fonts. The functions below measure the texts in
; the control's own font and make the controls as wide as they need.
!define DT_SINGLELINE 0x20
!define DT_CALCRECT 0x400
!define SWP_NOZORDER 0x4
!define SWP_NOACTIVATE 0x10

; $R0 a control, $R1 a text: gives in $R2 the width of the text in the control's font.
!macro TEXT_WIDTH_FUNCTION UN
  Function ${UN}TextWidth
    System::Call "user32::GetDC(p R0) p.r0"
    SendMessage $R0 ${WM_GETFONT} 0 0 $1
    System::Call "gdi32::SelectObject(p r0, p r1) p.r1"
    System::Call "*(i 0, i 0, i 0, i 0) p.r2"
    System::Call "user32::DrawTextW(p r0, w R1, i -1, p r2, i ${DT_CALCRECT}|${DT_SINGLELINE})"
    System::Call "*$2(i, i, i .R2, i)"
    System::Free $2
    System::Call "gdi32::SelectObject(p r0, p r1)"
    System::Call "user32::ReleaseDC(p R0, p r0)"
  FunctionEnd
!macroend

; $R0 a control: gives its place in its parent's client area, $R3 left, $R4 top, $R5 right,
; $R6 bottom.
!macro CONTROL_PLACE_FUNCTION UN
  Function ${UN}ControlPlace
    System::Call "*(i, i, i, i) p.r0"
    System::Call "user32::GetWindowRect(p R0, p r0)"
    System::Call "user32::GetParent(p R0) p.r1"
    System::Call "user32::MapWindowPoints(p 0, p r1, p r0, i 2)"
    System::Call "*$0(i .R3, i .R4, i .R5, i .R6)"
    System::Free $0
  FunctionEnd
!macroend

; $R0 a control: moves it to the place left $R3, top $R4, width $R5, height $R6.
!macro MOVE_CONTROL_FUNCTION UN
  Function ${UN}MoveControl
    System::Call "user32::SetWindowPos(p R0, p 0, i R3, i R4, i R5, i R6, \
      i ${SWP_NOZORDER}|${SWP_NOACTIVATE})"
  FunctionEnd
!macroend

!macro WIDEST_TEXT UN TEXT
  StrCpy $R1 "${TEXT}"
  Call ${UN}TextWidth
  ${If} $R2 > $R7
    StrCpy $R7 $R2
  ${EndIf}
!macroend

; The Back, Next and Cancel buttons all as wide as the widest text any page gives one of them,
; with a margin of the button's height; their spacing and Cancel's right edge stay.
!macro FIT_BUTTONS_FUNCTION UN
  Function ${UN}FitButtons
    GetDlgItem $R0 $HWNDPARENT 1
    StrCpy $R7 0
    !insertmacro WIDEST_TEXT "${UN}" "$(^BackBtn)"
    !insertmacro WIDEST_TEXT "${UN}" "$(^NextBtn)"
    !insertmacro WIDEST_TEXT "${UN}" "$(^InstallBtn)"
    !insertmacro WIDEST_TEXT "${UN}" "$(^UninstallBtn)"
    !insertmacro WIDEST_TEXT "${UN}" "$(^CloseBtn)"
    !insertmacro WIDEST_TEXT "${UN}" "$(^CancelBtn)"
    !insertmacro WIDEST_TEXT "${UN}" "$(MUI_BUTTONTEXT_FINISH)"
    GetDlgItem $R0 $HWNDPARENT 3
    Call ${UN}ControlPlace
    StrCpy $R8 $R5 ; Back's right edge
    GetDlgItem $R0 $HWNDPARENT 1
    Call ${UN}ControlPlace
    IntOp $R9 $R6 - $R4
    IntOp $R7 $R7 + $R9
    IntOp $R9 $R5 - $R3
    ${If} $R7 <= $R9
      Return
    ${EndIf}
    IntOp $R8 $R3 - $R8 ; the gap between Back and Next
    StrCpy $R9 $R5 ; Next's right edge
    GetDlgItem $R0 $HWNDPARENT 2
    Call ${UN}ControlPlace
    IntOp $R9 $R3 - $R9 ; the gap between Next and Cancel
    IntOp $R3 $R5 - $R7
    StrCpy $R5 $R7
    IntOp $R6 $R6 - $R4
    Call ${UN}MoveControl
    IntOp $R3 $R3 - $R9
    IntOp $R3 $R3 - $R7
    GetDlgItem $R0 $HWNDPARENT 1
    Call ${UN}MoveControl
    IntOp $R3 $R3 - $R8
    IntOp $R3 $R3 - $R7
    GetDlgItem $R0 $HWNDPARENT 3
    Call ${UN}MoveControl
  FunctionEnd
!macroend

!insertmacro TEXT_WIDTH_FUNCTION ""
!insertmacro TEXT_WIDTH_FUNCTION "un."
!insertmacro CONTROL_PLACE_FUNCTION ""
!insertmacro CONTROL_PLACE_FUNCTION "un."
!insertmacro MOVE_CONTROL_FUNCTION ""
!insertmacro MOVE_CONTROL_FUNCTION "un."
!insertmacro FIT_BUTTONS_FUNCTION ""
!insertmacro FIT_BUTTONS_FUNCTION "un."

; The confirmation page's "アンインストール元:" as wide as its text, the folder box beside it
; narrower by as much.
Function un.FitLocationLabel
  StrCpy $R0 $mui.UnConfirmPage.DirectoryText
  System::Call "user32::GetWindowTextW(p R0, w .R1, i ${NSIS_MAX_STRLEN})"
  Call un.TextWidth
  Call un.ControlPlace
  IntOp $R7 $R5 - $R3
  IntOp $R7 $R2 - $R7
  ${If} $R7 <= 0
    Return
  ${EndIf}
  StrCpy $R5 $R2
  IntOp $R6 $R6 - $R4
  Call un.MoveControl
  StrCpy $R0 $mui.UnConfirmPage.Directory
  Call un.ControlPlace
  IntOp $R3 $R3 + $R7
  IntOp $R5 $R5 - $R3
  IntOp $R6 $R6 - $R4
  Call un.MoveControl
FunctionEnd

; While it runs, each program holds a mutex named Local\Kicktalk.running.<its application name>
; (common/files/running_mark_windows.cpp). Windows keeps a running program's files in use, so setup
; and uninstall wait for both to be closed; silently, they stop at once with status 2.
!define RUNNING_MARK "Local\Kicktalk.running."
!define SYNCHRONIZE 0x100000
!macro WAIT_FOR_CLOSED_PROGRAM NAME EXE TITLE
  ${Do}
    System::Call "kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w '${RUNNING_MARK}${NAME}') p.r0"
    ${If} $0 P= 0
      ${ExitDo}
    ${EndIf}
    System::Call "kernel32::CloseHandle(p r0)"
    ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${TITLE}（${EXE}）が起動しています。閉じてから「再試行」を押してください。" \
        /SD IDCANCEL IDCANCEL`
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${Loop}
!macroend
!macro WAIT_FOR_CLOSED_PROGRAMS_FUNCTION UN
  Function ${UN}WaitForClosedPrograms
    !insertmacro WAIT_FOR_CLOSED_PROGRAM Kicktalk kicktalk.exe "Kicktalk 実況コンソール"
    !insertmacro WAIT_FOR_CLOSED_PROGRAM Rosterpad rosterpad.exe "Rosterpad メンバー表"
  FunctionEnd
!macroend
!insertmacro WAIT_FOR_CLOSED_PROGRAMS_FUNCTION ""
!insertmacro WAIT_FOR_CLOSED_PROGRAMS_FUNCTION "un."

; The portable folder's files: the File commands (Install) and the Delete and RMDir commands
; (Uninstall), one list written by package.sh.
Section "Install"
  Call WaitForClosedPrograms
  !define INSTALL_FILES
  !include "${FILES}"
  !undef INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; A shortcut starts its program in the output folder of the moment.
  SetOutPath "$INSTDIR"
  CreateShortcut "${KICKTALK_LINK}" "$INSTDIR\kicktalk.exe"
  CreateShortcut "${ROSTERPAD_LINK}" "$INSTDIR\rosterpad.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kicktalk.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  Call un.WaitForClosedPrograms
  Delete "${KICKTALK_LINK}"
  Delete "${ROSTERPAD_LINK}"
  !define UNINSTALL_FILES
  !include "${FILES}"
  !undef UNINSTALL_FILES
  Delete "$INSTDIR\uninstall.exe"
  ; Only when nothing of the user's is left in it.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
