#pragma once

#include <QStringView>

// Texts that are the same whatever the interface language.
namespace CommonTexts {

inline constexpr QStringView ApplicationTitle = u"Тальмир";
inline constexpr QStringView MainCaption = u"Тест";

// Menus are drawn in the system menu font, so the Kazakh Ғ is written as the Latin F.
inline constexpr QStringView MenuFile = u"Файл";
inline constexpr QStringView MenuOpen = u"АШУ/Открыть";
inline constexpr QStringView MenuExit = u"ШЫFУ/Выход";
inline constexpr QStringView MenuLanguage = u"Язык";
inline constexpr QStringView MenuRussian = u"Рус";
inline constexpr QStringView MenuKazakh = u"Каз";
inline constexpr QStringView MenuFont = u"Шрифт";
inline constexpr QStringView MenuInstallFont = u"Орнату";
inline constexpr QStringView MenuHelp = u"?";
inline constexpr QStringView MenuAbout = u"БАFДАРЛАМА";

// The class-letter caption of the registration window and the OK buttons read the same in both
// languages.
inline constexpr QStringView LetterLabel = u"Литер";
inline constexpr QStringView Ok = u"OK";

inline constexpr QStringView TrailerWarning = u"Удалите пробелы в конце текста данных";

// The About box is in English in both languages, its two descriptive labels aside.
inline constexpr QStringView AboutCaptionPrefix = u"About ";
inline constexpr QStringView VersionPrefix = u"Version ";
inline constexpr QStringView VersionDesignCaption = u"Версия";
inline constexpr QStringView SysInfoButton = u"&System Info...";
inline constexpr QStringView SysInfoUnavailable = u"System Information Is Unavailable At This Time";
inline constexpr QStringView AboutDescription =
    u"Программа тестирования учащихся: вопросы идут в случайном порядке, итог каждого теста "
    u"записывается в протокол.";
inline constexpr QStringView AboutDisclaimer =
    u"Программа предоставляется без гарантий; её оценка не заменяет суждения учителя.";

} // namespace CommonTexts
