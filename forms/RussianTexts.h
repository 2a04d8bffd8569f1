#pragma once

#include <QStringView>

// The Russian interface, set by the Russian language command.
namespace RussianTexts {

// Main window
inline constexpr QStringView Heading = u"Вопрос";
inline constexpr QStringView Registration = u"Регистрация";
inline constexpr QStringView Finish = u"Конец";
inline constexpr QStringView Next = u"Дальше";

inline constexpr QStringView ProtocolNotWritten = u"Протокол не записан";

inline constexpr QStringView QuestionBoxName = u"Текст вопроса";

} // namespace RussianTexts
