#pragma once

#include "InterfaceTexts.h"

// The Russian interface, set by the Russian language command. The results caption keeps its
// trailing blank and the pupil frame its Latin first C; the school number and the school share
// one caption.
inline constexpr InterfaceTexts RussianTexts{
    .heading = u"Вопрос",
    .registration = u"Регистрация",
    .finish = u"Конец",
    .next = u"Дальше",
    .questionBoxName = u"Текст вопроса",

    .registrationCaption = u"Введите ваши данные",
    .classLabel = u"Класс",
    .nameLabel = u"ФИО",
    .schoolNumberLabel = u"Школа №",

    .resultsCaption = u"Результат ",
    .pupilFrame = u"Cведение о ученике",
    .schoolLabel = u"Школа №",
    .resultFrame = u"Результат теста",
    .questionCountLabel = u"Общ.кол.вопросов",
    .correctCountLabel = u"Правильных ответов",
    .gradeLabel = u"Оценка",
    .wrongAnswersFrame = u"Допущены ошибки в следующих вопросах",

    .protocolNotWritten = u"Протокол не записан",
    .resultsLogNotWritten = u"Журнал результатов не записан",
    .testCopyNotStored = u"Копия теста не сохранена",
    .handlerFailed = u"Ошибка программы",
    .timeOver = u"Время вышло",
};
