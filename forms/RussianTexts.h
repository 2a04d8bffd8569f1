#pragma once

#include <QStringView>

// The Russian interface, set by the Russian language command.
namespace RussianTexts {

// Main window
inline constexpr QStringView Heading = u"Вопрос";
inline constexpr QStringView Registration = u"Регистрация";
inline constexpr QStringView Finish = u"Конец";
inline constexpr QStringView Next = u"Дальше";

// Registration window
inline constexpr QStringView RegistrationCaption = u"Введите ваши данные";
inline constexpr QStringView ClassLabel = u"Класс";
inline constexpr QStringView NameLabel = u"ФИО";
inline constexpr QStringView SchoolLabel = u"Школа №"; // school number and school alike

// Results window; the caption keeps its trailing blank and the pupil frame its Latin first C.
inline constexpr QStringView ResultsCaption = u"Результат ";
inline constexpr QStringView PupilFrame = u"Cведение о ученике";
inline constexpr QStringView ResultFrame = u"Результат теста";
inline constexpr QStringView QuestionCountLabel = u"Общ.кол.вопросов";
inline constexpr QStringView CorrectCountLabel = u"Правильных ответов";
inline constexpr QStringView GradeLabel = u"Оценка";
inline constexpr QStringView WrongAnswersFrame = u"Допущены ошибки в следующих вопросах";

inline constexpr QStringView ProtocolNotWritten = u"Протокол не записан";
inline constexpr QStringView ResultsLogNotWritten = u"Журнал результатов не записан";

inline constexpr QStringView HandlerFailed = u"Ошибка программы";

inline constexpr QStringView QuestionBoxName = u"Текст вопроса";

} // namespace RussianTexts
