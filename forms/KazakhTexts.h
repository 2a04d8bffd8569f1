#pragma once

#include <QStringView>

// The Kazakh interface: the captions stored with the windows. They are written in the placement of
// the display font "KZ Times New Roman", which draws Kazakh letters at code page 1251 characters:
// ә as є, ғ as ѓ, қ as ќ, Қ as Ќ, ң as њ, ө as µ, ұ as ±, ү as ‰.
// Not formatted: clang-format aligns the comments by bytes, which the Cyrillic literals throw out.
// clang-format off
namespace KazakhTexts {

// Main window
inline constexpr QStringView Heading = u"С±раќ";             // Label2: question
inline constexpr QStringView Registration = u"Т і р к е л у"; // Command3
inline constexpr QStringView Finish = u"Соњы";               // Command2: end
inline constexpr QStringView Next = u"Келесі с±раќ";         // Command1: next question

// Registration window
inline constexpr QStringView RegistrationCaption = u"Тіркелу";
inline constexpr QStringView ClassLabel = u"Сыныбы";          // class; also in the results window
inline constexpr QStringView NameLabel = u"Аты - жµні";       // full name; also in the results window
inline constexpr QStringView SchoolNumberLabel = u"Мектеп №"; // school number

// Results window
inline constexpr QStringView ResultsCaption = u"Ќортынды";                  // result
inline constexpr QStringView PupilFrame = u"Оќушы туралы мєлімет";          // about the pupil
inline constexpr QStringView SchoolLabel = u"Мектебі";                      // school
inline constexpr QStringView ResultFrame = u"Тестіњ ќортындысы";            // result of the test
inline constexpr QStringView QuestionCountLabel = u"С±рќтардыњ жалпы саны"; // total number of questions
inline constexpr QStringView CorrectCountLabel = u"Д±рыс жауаптар саны";    // number of correct answers
inline constexpr QStringView GradeLabel = u"Алѓан баѓасы";                  // grade received
inline constexpr QStringView WrongAnswersFrame = u"Ќате жіберілген с±раќтар"; // questions answered wrongly

// The font check finds no Kazakh display font.
inline constexpr QStringView FontMissing = u"Ќазаќ шрифті жоќ";

// The protocol record could not be written; the path and the system's reason follow on a new line.
inline constexpr QStringView ProtocolNotWritten = u"Хаттама жазылмады";
// The same for the results log.
inline constexpr QStringView ResultsLogNotWritten = u"Нєтижелер журналы жазылмады";

// A run-time error escaped a menu, button or timer handler; the error's own words follow.
inline constexpr QStringView HandlerFailed = u"Баѓдарлама ќатесі";

// Names that a screen reader speaks, in real Unicode Kazakh letters.
inline constexpr QStringView QuestionBoxName = u"Сұрақ мәтіні";

} // namespace KazakhTexts
// clang-format on
