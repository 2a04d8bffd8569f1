#pragma once

#include <QStringView>

// The Kazakh interface: the captions stored with the windows. They are written in the placement of
// the display font "KZ Times New Roman", which draws Kazakh letters at code page 1251 characters:
// ә as є, ғ as ѓ, қ as ќ, Қ as Ќ, ң as њ, ө as µ, ұ as ±, ү as ‰.
namespace KazakhTexts {

// Main window
inline constexpr QStringView Heading = u"С±раќ";             // Label2: question
inline constexpr QStringView Registration = u"Т і р к е л у"; // Command3
inline constexpr QStringView Finish = u"Соњы";               // Command2: end
inline constexpr QStringView Next = u"Келесі с±раќ";         // Command1: next question

// The protocol record could not be written; the path and the system's reason follow on a new line.
inline constexpr QStringView ProtocolNotWritten = u"Хаттама жазылмады";

// Names that a screen reader speaks, in real Unicode Kazakh letters.
inline constexpr QStringView QuestionBoxName = u"Сұрақ мәтіні";

} // namespace KazakhTexts
