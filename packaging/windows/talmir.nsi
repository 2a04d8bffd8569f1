; The Windows installer of Тальмир, made by scripts/windows-package.sh:
;   makensis -DVERSION=1.0.0 -DSTAGE=<folder of the files> -DOUTPUT=<setup.exe> talmir.nsi
; A technician installs a whole lab silently with "Talmir-<version>-setup.exe /S" (and takes it off
; again with "Uninstall.exe /S"). The programs go under Program Files with the sample tests and the
; font folder "Шрифт" beside them, where the pupil programs look for it (their Start-menu entries
; start them in that folder). The Kazakh display font is installed for every account, and
; C:\Protokol.txt is made with the right for every account to append to it: a pupil's account may
; not make a file in the root of C:.
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"

Name "Тальмир ${VERSION}"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\Talmir"
InstallDirRegKey HKLM "Software\Talmir" "InstallDir"
BrandingText "Тальмир ${VERSION}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Talmir"
!define FONTS_KEY "Software\Microsoft\Windows NT\CurrentVersion\Fonts"

; The installer speaks the system's language (Russian where it has none of the three) and, run by
; hand, offers the others first: a technician may set up a Kazakh class on a Russian Windows. The
; uninstaller speaks the language the installer was run in. Debian's NSIS has no Kazakh: ours lies
; beside this file.
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "Software\Talmir"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"
!define MUI_LANGDLL_WINDOWTITLE "Тальмир"
!define MUI_LANGDLL_INFO "Орнату тілін таңдаңыз.$\r$\nВыберите язык установки.$\r$\nChoose the installer's language."

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGEEX "." "Kazakh"
!insertmacro MUI_LANGUAGE "English"

; The Start-menu entries, in the installer's language.
LangString Folder ${LANG_RUSSIAN} "Тальмир"
LangString Folder ${LANG_KAZAKH} "Тальмир"
LangString Folder ${LANG_ENGLISH} "Talmir"
LangString Timed ${LANG_RUSSIAN} "Тальмир — тест с ограничением времени"
LangString Timed ${LANG_KAZAKH} "Тальмир — уақыты шектеулі тест"
LangString Timed ${LANG_ENGLISH} "Talmir — test with a time limit"
LangString Untimed ${LANG_RUSSIAN} "Тальмир — тест без ограничения времени"
LangString Untimed ${LANG_KAZAKH} "Тальмир — уақыты шектеусіз тест"
LangString Untimed ${LANG_ENGLISH} "Talmir — test without a time limit"
LangString Teacher ${LANG_RUSSIAN} "Тальмир — учитель"
LangString Teacher ${LANG_KAZAKH} "Тальмир — мұғалім"
LangString Teacher ${LANG_ENGLISH} "Talmir — teacher"
LangString Remove ${LANG_RUSSIAN} "Удалить Тальмир"
LangString Remove ${LANG_KAZAKH} "Тальмирді жою"
LangString Remove ${LANG_ENGLISH} "Uninstall Talmir"
LangString Needs64 ${LANG_RUSSIAN} "Тальмиру нужна 64-разрядная Windows."
LangString Needs64 ${LANG_KAZAKH} "Тальмирге 64 биттік Windows керек."
LangString Needs64 ${LANG_ENGLISH} "Talmir needs 64-bit Windows."

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "$(Needs64)" /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "Talmir"
    ; The Start-menu entries for every account of the computer.
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "${STAGE}\*.exe"
    File "${STAGE}\*.txt"
    SetOutPath "$INSTDIR\Шрифт"
    File "${STAGE}\Шрифт\*.*"

    ; The font for every account, registered so that the programs find it without a restart.
    SetOutPath "$FONTS"
    File "${STAGE}\Шрифт\KZTINR.ttf"
    File "${STAGE}\Шрифт\KZTINRB.ttf"
    WriteRegStr HKLM "${FONTS_KEY}" "KZ Times New Roman (TrueType)" "KZTINR.ttf"
    WriteRegStr HKLM "${FONTS_KEY}" "KZ Times New Roman Bold (TrueType)" "KZTINRB.ttf"
    System::Call 'gdi32::AddFontResourceW(w "$FONTS\KZTINR.ttf")'
    System::Call 'gdi32::AddFontResourceW(w "$FONTS\KZTINRB.ttf")'
    SendMessage ${HWND_BROADCAST} ${WM_FONTCHANGE} 0 0 /TIMEOUT=1000

    ; The protocol file, kept when it is there, and every account's right to append to it (the
    ; Users group, by its SID, which is the same in every language of Windows).
    IfFileExists "C:\Protokol.txt" +3
    FileOpen $0 "C:\Protokol.txt" w
    FileClose $0
    nsExec::Exec '"$SYSDIR\icacls.exe" "C:\Protokol.txt" /grant *S-1-5-32-545:(R,AD)'
    Pop $0

    ; The programs start in their own folder, beside the sample tests and "Шрифт".
    SetOutPath "$INSTDIR"
    ; Installed again in another language, the entries of the first install go.
    ReadRegStr $0 HKLM "Software\Talmir" "StartMenuFolder"
    ${If} $0 != ""
    ${AndIf} $0 != "$(Folder)"
        RMDir /r "$SMPROGRAMS\$0"
    ${EndIf}
    CreateDirectory "$SMPROGRAMS\$(Folder)"
    CreateShortcut "$SMPROGRAMS\$(Folder)\$(Timed).lnk" "$INSTDIR\talmir2005.exe"
    CreateShortcut "$SMPROGRAMS\$(Folder)\$(Untimed).lnk" "$INSTDIR\talmir23.exe"
    CreateShortcut "$SMPROGRAMS\$(Folder)\$(Teacher).lnk" "$INSTDIR\talmir-teacher.exe"
    CreateShortcut "$SMPROGRAMS\$(Folder)\$(Remove).lnk" "$INSTDIR\Uninstall.exe"
    WriteRegStr HKLM "Software\Talmir" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "Software\Talmir" "StartMenuFolder" "$(Folder)"
    ; The uninstaller's language, for a silent install too.
    WriteRegStr HKLM "${MUI_LANGDLL_REGISTRY_KEY}" "${MUI_LANGDLL_REGISTRY_VALUENAME}" "$LANGUAGE"

    WriteUninstaller "$INSTDIR\Uninstall.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Тальмир"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Тальмир"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Everything installed goes; C:\Protokol.txt stays, since it holds the pupils' records.
Section "Uninstall"
    SetShellVarContext all
    ReadRegStr $0 HKLM "Software\Talmir" "StartMenuFolder"
    StrCmp $0 "" +2
    RMDir /r "$SMPROGRAMS\$0"
    System::Call 'gdi32::RemoveFontResourceW(w "$FONTS\KZTINR.ttf")'
    System::Call 'gdi32::RemoveFontResourceW(w "$FONTS\KZTINRB.ttf")'
    Delete "$FONTS\KZTINR.ttf"
    Delete "$FONTS\KZTINRB.ttf"
    DeleteRegValue HKLM "${FONTS_KEY}" "KZ Times New Roman (TrueType)"
    DeleteRegValue HKLM "${FONTS_KEY}" "KZ Times New Roman Bold (TrueType)"
    RMDir /r "$INSTDIR\Шрифт"
    Delete "$INSTDIR\*.exe"
    Delete "$INSTDIR\*.txt"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "Software\Talmir"
SectionEnd
