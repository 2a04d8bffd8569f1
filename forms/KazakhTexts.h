#pragma once

#include "InterfaceTexts.h"

// The Kazakh interface, the one the windows are built with. The texts of its windows are written in
// the placement of the display font "KZ Times New Roman", which draws Kazakh letters at code page
// 1251 characters: ә as є, ғ as ѓ, қ as ќ, Қ as Ќ, ң as њ, ө as µ, ұ as ±, ү as ‰.
// Not formatted: clang-format aligns the comments by bytes, which the Cyrillic literals throw out.
// clang-format off
inline constexpr InterfaceTexts KazakhTexts{
    .heading = u"С±раќ",             // question
    .registration = u"Т і р к е л у",
    .finish = u"Соњы",               // end
    .next = u"Келесі с±раќ",         // next question
    .questionBoxName = u"Сұрақ мәтіні",

    .registrationCaption = u"Тіркелу",
    .classLabel = u"Сыныбы",
    .nameLabel = u"Аты - жµні",      // full name
    .schoolNumberLabel = u"Мектеп №",

    .resultsCaption = u"Ќортынды",                   // result
    .pupilFrame = u"Оќушы туралы мєлімет",           // about the pupil
    .schoolLabel = u"Мектебі",                       // school
    .resultFrame = u"Тестіњ ќортындысы",             // result of the test
    .questionCountLabel = u"С±рќтардыњ жалпы саны",  // total number of questions
    .correctCountLabel = u"Д±рыс жауаптар саны",     // number of correct answers
    .gradeLabel = u"Алѓан баѓасы",                   // grade received
    .wrongAnswersFrame = u"Ќате жіберілген с±раќтар", // questions answered wrongly

    .protocolNotWritten = u"Хаттама жазылмады",
    .resultsLogNotWritten = u"Нәтижелер журналы жазылмады",
    .testCopyNotStored = u"Тесттің көшірмесі сақталмады",
    .handlerFailed = u"Бағдарлама қатесі",
    .timeOver = u"Уақыт бітті",
};

// The font check finds no Kazakh display font; said in Kazakh whatever the interface language.
inline constexpr QStringView KazakhFontMissing = u"Ќазаќ шрифті жоќ";
// clang-format on
