; The Windows installer of Kicktalk and Rosterpad, made by scripts/windows/package.sh:
;   makensis -INPUTCHARSET UTF8 -DVERSION=… -DDIST=… -DICON=… -DFILES=… -DOUTFILE=… installer.nsi
; A per-user install: no administrator prompt, the programs under the user's own programs
; folder, the Start-menu shortcuts and the uninstall entry in the user's part of the registry.
; Uninstalling removes exactly the files it installed, so rosters, settings and recovery files
; stay, even rosters saved into the programs' folder.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kicktalk"
!define KICKTALK_LINK "$SMPROGRAMS\Kicktalk 実況コンソール.lnk"
!define ROSTERPAD_LINK "$SMPROGRAMS\Rosterpad メンバー表.lnk"

Name "Kicktalk ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Kicktalk"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "Kicktalk"
VIAddVersionKey /LANG=1041 "FileDescription" "Kicktalk と Rosterpad のセットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "CompanyName" "Kicktalk developers"
VIAddVersionKey /LANG=1041 "LegalCopyright" "Kicktalk developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\kicktalk.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Kicktalk 実況コンソールを起動する"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

; The portable folder's files: the File commands (Install) and the Delete and RMDir commands
; (Uninstall), one list written by package.sh.
Section "Install"
  !define INSTALL_FILES
  !include "${FILES}"
  !undef INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "${KICKTALK_LINK}" "$INSTDIR\kicktalk.exe"
  CreateShortcut "${ROSTERPAD_LINK}" "$INSTDIR\rosterpad.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Kicktalk 実況コンソール ${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Kicktalk developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kicktalk.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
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
