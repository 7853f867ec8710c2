; The Windows installer of the Disassembler window and x19list (NSIS 3, MUI2).
;
; Installs both programs, for all users under Program Files or for the current
; user alone under %LOCALAPPDATA%\Programs (MultiUser.nsh: the page offers the
; choice to an administrator; /AllUsers and /CurrentUser choose on the command
; line, /S installs silently), with Qt's German translation for the window's
; dialogs (translations\qtbase_de.qm beside it, where it looks), a Start menu
; entry for the window, the .x19 file type opening in the window, the manual
; pages, the README and the licence as text files, and an uninstaller in
; Add/Remove Programs. The registry entries go to HKLM for all users and to HKCU
; for one user.
;
; The uninstaller removes what was installed and nothing else: the window's
; profile (Disassembler.INI beside the executable, or in %APPDATA%\Disassembler)
; stays, and with it the program's folder if the profile lies there.
;
; Neither replaces nor removes a program that is running: both first look
; whether Disassembler.exe or x19list.exe in the folder is in use (a running
; program's file cannot be opened for writing) and ask to close it; silent (/S),
; or cancelled, they change nothing and end with exit status 2. A file that
; could not be written or removed all the same is named, the uninstall entry
; stays, and they end with exit status 2 instead of reporting success.
;
; tools/build-windows-installer compiles it, passing (makensis -D...):
;   VERSION   the project version, four numbers (x.y.z.w)
;   PUBLISHER the project's publisher (DISASSEMBLER_PUBLISHER), as the programs' version
;             resources and the Debian package name it
;   STAGE     the folder that holds the files to install
;   LICENSES_NSH  the macro INSTALLED_LICENSES, which names the files of the
;             folder Lizenzen (the parts of others' notices and licences)
;   ICON      the installer's icon (.ico)
;   OUTFILE   the installer to write
;   SIGN      (optional) the signing command (tools/sign-windows), run on the
;             installer and the uninstaller as they are written

!ifdef VERSION & PUBLISHER & STAGE & ICON & OUTFILE & LICENSES_NSH
!else
  !error "VERSION, PUBLISHER, STAGE, LICENSES_NSH, ICON and OUTFILE must be defined (tools/build-windows-installer)"
!endif

!ifdef SIGN
  !finalize '"${SIGN}" "%1"'
  !uninstfinalize '"${SIGN}" "%1"'
!endif

; The programs are 64-bit: so is the installer (and its registry view and Program Files).
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define PRODUCT "Disassembler"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Disassembler"
!define PROGID "Disassembler.x19"
!define UNINSTALLER "Uninstall.exe"
!define SHORTCUT "$SMPROGRAMS\Disassembler.lnk"
; The manuals in the Start menu, beside the window.
!define MANUAL_SHORTCUT "$SMPROGRAMS\Disassembler Handbuch.lnk"
!define X19LIST_MANUAL_SHORTCUT "$SMPROGRAMS\x19list Handbuch.lnk"
; The user's own search path, which the option "x19list im Suchpfad" extends by the install folder.
!define USER_ENVIRONMENT "Environment"
; WM_SETTINGCHANGE "Environment" to every window: new consoles see the changed PATH.
!define NOTIFY_ENVIRONMENT 'SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000'
; SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, NULL, NULL): the shell takes up the changed file type.
!define NOTIFY_ASSOCIATIONS "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
; A second install goes where the first went, in the same mode.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include WinMessages.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; No "run now" box on the last page: started from an elevated installer, the
; window would run as administrator and leave its profile where a plain user
; cannot write it.
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; German first: the program speaks German, and the installer does so where the
; system's language is neither of the two.
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "English"

LangString FileTypeName ${LANG_GERMAN} "KD358-Compilerausgabe"
LangString FileTypeName ${LANG_ENGLISH} "KD358 compiler output"
LangString ShortcutComment ${LANG_GERMAN} "Listet die Anwendersoftware einer KD358-Compilerausgabe"
LangString ShortcutComment ${LANG_ENGLISH} "Lists the user software of a KD358 compiler output file"
LangString AllUsersNeedsAdmin ${LANG_GERMAN} "$(^Name) ist für alle Benutzer installiert. Nur ein Administrator kann es entfernen."
LangString AllUsersNeedsAdmin ${LANG_ENGLISH} "$(^Name) is installed for all users. Only an administrator can remove it."
LangString ProgramSection ${LANG_GERMAN} "Disassembler und x19list"
LangString ProgramSection ${LANG_ENGLISH} "Disassembler and x19list"
LangString PathSection ${LANG_GERMAN} "x19list zum Suchpfad (PATH) hinzufügen"
LangString PathSection ${LANG_ENGLISH} "Add x19list to the search path (PATH)"
LangString PathSectionText ${LANG_GERMAN} "Jede neue Eingabeaufforderung findet x19list (für diesen Benutzer)."
LangString PathSectionText ${LANG_ENGLISH} "Every new command prompt finds x19list (for this user)."
LangString ManualName ${LANG_GERMAN} "Disassembler Handbuch"
LangString ManualName ${LANG_ENGLISH} "Disassembler manual"
LangString ProgramRunning ${LANG_GERMAN} "$R0 in $INSTDIR läuft noch.$\r$\n$\r$\nBitte schließen Sie es und wählen Sie dann „Wiederholen“. „Abbrechen“ lässt alles, wie es ist."
LangString ProgramRunning ${LANG_ENGLISH} "$R0 in $INSTDIR is still running.$\r$\n$\r$\nPlease close it, then choose Retry. Cancel leaves everything as it is."
LangString NotReplaced ${LANG_GERMAN} "Nicht alle Dateien in $INSTDIR konnten ersetzt werden. Die Installation ist nicht vollständig; bitte schließen Sie $(^Name) und installieren Sie erneut."
LangString NotReplaced ${LANG_ENGLISH} "Not every file in $INSTDIR could be replaced. The installation is incomplete; please close $(^Name) and install again."
LangString NotRemoved ${LANG_GERMAN} "$R0 in $INSTDIR konnte nicht entfernt werden. $(^Name) bleibt in der Systemsteuerung eingetragen; bitte schließen Sie es und deinstallieren Sie erneut."
LangString NotRemoved ${LANG_ENGLISH} "$R0 in $INSTDIR could not be removed. $(^Name) stays listed in the Control Panel; please close it and uninstall again."

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
!macro VERSION_KEYS LANGUAGE DESCRIPTION
  VIAddVersionKey /LANG=${LANGUAGE} "ProductName" "${PRODUCT}"
  VIAddVersionKey /LANG=${LANGUAGE} "CompanyName" "${PUBLISHER}"
  VIAddVersionKey /LANG=${LANGUAGE} "LegalCopyright" "© ${PUBLISHER}"
  VIAddVersionKey /LANG=${LANGUAGE} "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=${LANGUAGE} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANGUAGE} "ProductVersion" "${VERSION}"
!macroend
!insertmacro VERSION_KEYS ${LANG_GERMAN} "Installation von ${PRODUCT} ${VERSION}"
!insertmacro VERSION_KEYS ${LANG_ENGLISH} "${PRODUCT} ${VERSION} Setup"

; The files the uninstaller removes by name: nothing else in the folder is touched.
; ACTION is the macro that installs or removes one of them.
!macro INSTALLED_FILES ACTION
  !insertmacro ${ACTION} "Disassembler.exe"
  !insertmacro ${ACTION} "x19list.exe"
  !insertmacro ${ACTION} "Disassembler.txt"
  !insertmacro ${ACTION} "x19list.txt"
  !insertmacro ${ACTION} "README.txt"
  !insertmacro ${ACTION} "LICENSE.txt"
!macroend
!macro INSTALL_FILE NAME
  File "${STAGE}/${NAME}"
!macroend
!macro REMOVE_FILE NAME
  Delete "$INSTDIR\${NAME}"
!macroend
; Qt's translations, in the folder "translations" beside the window.
!define TRANSLATIONS "translations"
!macro INSTALLED_TRANSLATIONS ACTION
  !insertmacro ${ACTION} "${TRANSLATIONS}\qtbase_de.qm"
!macroend
; The notices and licence texts of the parts of others, in the folder "Lizenzen".
!define LICENSES "Lizenzen"
!include "${LICENSES_NSH}"


; PATH_WITHOUT: $R0 is the user's search path without the install folder (in any case).
!macro PATH_WITHOUT PREFIX
  Function ${PREFIX}PathWithout
    ReadRegStr $R0 HKCU "${USER_ENVIRONMENT}" "Path"
    StrCpy $R0 ";$R0;"
    ${WordReplace} $R0 ";$INSTDIR;" ";" "+" $R0
    ${WordReplace} $R0 ";$INSTDIR\;" ";" "+" $R0
    StrCpy $R0 $R0 "" 1
    StrCpy $R0 $R0 -1
  FunctionEnd
!macroend
!insertmacro PATH_WITHOUT ""
!insertmacro PATH_WITHOUT "un."

; $R0: the first of the programs in $INSTDIR that is in use, else empty. A
; running program's file cannot be opened for writing; opening it changes nothing.
!macro FIND_RUNNING PREFIX
  Function ${PREFIX}FindRunning
    StrCpy $R0 ""
    ${ForEach} $R1 0 1 + 1
      ${If} $R1 == 0
        StrCpy $R2 "Disassembler.exe"
      ${Else}
        StrCpy $R2 "x19list.exe"
      ${EndIf}
      ${If} $R0 == ""
      ${AndIf} ${FileExists} "$INSTDIR\$R2"
        ClearErrors
        FileOpen $R3 "$INSTDIR\$R2" a
        ${If} ${Errors}
          StrCpy $R0 $R2
        ${Else}
          FileClose $R3
        ${EndIf}
      ${EndIf}
    ${Next}
  FunctionEnd

  ; Asks to close a running program until none runs; cancelled (or silent), ends
  ; with exit status 2 before anything changed.
  Function ${PREFIX}WaitUntilClosed
    ${Do}
      Call ${PREFIX}FindRunning
      ${If} $R0 == ""
        Return
      ${EndIf}
      DetailPrint "$(ProgramRunning)"
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY +2
      ${ExitDo}
    ${Loop}
    SetErrorLevel 2
    Abort
  FunctionEnd
!macroend
!insertmacro FIND_RUNNING ""
!insertmacro FIND_RUNNING "un."

Function un.onInit
  ; The folder this uninstaller removes: its own, or the one _?= names.
  ; MultiUser.nsh sets $INSTDIR from the registry of the mode it picks, which
  ; would be the other install's folder where there are two.
  StrCpy $0 $INSTDIR
  StrCpy $1 $0 "" -1
  ${If} $1 == "\"
    StrCpy $0 $0 -1
  ${EndIf}
  !insertmacro MULTIUSER_UNINIT
  ; The mode is that of the install whose folder this is: an uninstaller of a
  ; per-user install run by an administrator, without /CurrentUser, must not
  ; remove the all-users install's entries.
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 == $0
    Call un.MultiUser.InstallMode.CurrentUser
  ${ElseIf} $2 == $0
    ${If} $MultiUser.Privileges != "Admin"
    ${AndIf} $MultiUser.Privileges != "Power"
      MessageBox MB_OK|MB_ICONSTOP "$(AllUsersNeedsAdmin)" /SD IDOK
      Quit
    ${EndIf}
    Call un.MultiUser.InstallMode.AllUsers
  ${EndIf}
  StrCpy $INSTDIR $0
FunctionEnd

Section "!$(ProgramSection)" SectionProgram
  SectionIn RO
  Call WaitUntilClosed
  ClearErrors
  SetOutPath "$INSTDIR\${TRANSLATIONS}"
  !insertmacro INSTALLED_TRANSLATIONS INSTALL_FILE
  SetOutPath "$INSTDIR\${LICENSES}"
  !insertmacro INSTALLED_LICENSES INSTALL_FILE
  SetOutPath "$INSTDIR"
  !insertmacro INSTALLED_FILES INSTALL_FILE
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  ${If} ${Errors}
    DetailPrint "$(NotReplaced)"
    MessageBox MB_OK|MB_ICONSTOP "$(NotReplaced)" /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}

  ; SHCTX is HKLM for all users, HKCU for one (MultiUser's SetShellVarContext).
  CreateShortcut "${MANUAL_SHORTCUT}" "$INSTDIR\Disassembler.txt"
  CreateShortcut "${X19LIST_MANUAL_SHORTCUT}" "$INSTDIR\x19list.txt"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\Disassembler.exe" "" "$INSTDIR\Disassembler.exe" 0 \
    SW_SHOWNORMAL "" "$(ShortcutComment)"

  WriteRegStr SHCTX "Software\Classes\.x19" "" "${PROGID}"
  WriteRegStr SHCTX "Software\Classes\.x19\OpenWithProgids" "${PROGID}" ""
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "$(FileTypeName)"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\Disassembler.exe,0"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\Disassembler.exe" "%1"'
  System::Call '${NOTIFY_ASSOCIATIONS}'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Disassembler.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; $MultiUser.InstallMode is AllUsers or CurrentUser, the uninstaller's own option.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; $R0: the first installed file that is still there, else empty.
!macro STILL_THERE NAME
  ${If} $R0 == ""
  ${AndIf} ${FileExists} "$INSTDIR\${NAME}"
    StrCpy $R0 "${NAME}"
  ${EndIf}
!macroend

; For the user who installs: the install folder at the end of their own search path, once.
Section /o "$(PathSection)" SectionPath
  Call PathWithout
  ${If} $R0 == ""
    StrCpy $R0 "$INSTDIR"
  ${Else}
    StrCpy $R0 "$R0;$INSTDIR"
  ${EndIf}
  WriteRegExpandStr HKCU "${USER_ENVIRONMENT}" "Path" $R0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "AddedToPath" 1
  ${NOTIFY_ENVIRONMENT}
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionPath} "$(PathSectionText)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; After the sections, whose indexes it uses.
Function .onInit
  !insertmacro MULTIUSER_INIT
  ; /AddToPath selects the option to add x19list to the search path (silent installs too).
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AddToPath" $R1
  ${IfNot} ${Errors}
    SectionSetFlags ${SectionPath} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.WaitUntilClosed
  !insertmacro INSTALLED_FILES REMOVE_FILE
  !insertmacro INSTALLED_TRANSLATIONS REMOVE_FILE
  !insertmacro INSTALLED_LICENSES REMOVE_FILE
  ; A file left (in use after all) keeps the uninstaller and the entry, so that it can be run again.
  StrCpy $R0 ""
  !insertmacro INSTALLED_FILES STILL_THERE
  !insertmacro INSTALLED_TRANSLATIONS STILL_THERE
  !insertmacro INSTALLED_LICENSES STILL_THERE
  ${If} $R0 != ""
    DetailPrint "$(NotRemoved)"
    MessageBox MB_OK|MB_ICONSTOP "$(NotRemoved)" /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Not /r: a file of the user's keeps the translations folder, and a profile
  ; beside the executables the program's folder.
  RMDir "$INSTDIR\${TRANSLATIONS}"
  RMDir "$INSTDIR\${LICENSES}"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  Delete "${MANUAL_SHORTCUT}"
  Delete "${X19LIST_MANUAL_SHORTCUT}"
  ; The search path loses the install folder; a path left empty goes.
  ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "AddedToPath"
  ${If} $0 == 1
    Call un.PathWithout
    ${If} $R0 == ""
      DeleteRegValue HKCU "${USER_ENVIRONMENT}" "Path"
    ${Else}
      WriteRegExpandStr HKCU "${USER_ENVIRONMENT}" "Path" $R0
    ${EndIf}
    ${NOTIFY_ENVIRONMENT}
  ${EndIf}

  ; The file type: this program's class, and .x19 only where it still names it.
  DeleteRegKey SHCTX "Software\Classes\${PROGID}"
  ReadRegStr $0 SHCTX "Software\Classes\.x19" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue SHCTX "Software\Classes\.x19" ""
  ${EndIf}
  DeleteRegValue SHCTX "Software\Classes\.x19\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.x19\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.x19"
  System::Call '${NOTIFY_ASSOCIATIONS}'

  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
