#pragma once

#include <QStringView>

// The fixed texts of one protocol record. The writer puts them into the file and the teacher's
// protocol reader recognises records by them, so both take them from here.

// First line of every record, the same in both languages: 21 hyphens with one blank between each pair.
inline constexpr QStringView ProtocolSeparator = u"- - - - - - - - - - - - - - - - - - - - -";

// The labels of lines 2 to 8, in the order they stand in a record.
struct ProtocolLabels
{
    QStringView date;          // line 2, before the date
    QStringView startTime;     // line 3, before the start time
    QStringView endTime;       // line 3, before the end time
    QStringView pupilClass;    // line 4, before class number and letter
    QStringView school;        // line 4, before the school number
    QStringView pupilName;     // line 5
    QStringView questionCount; // line 6
    QStringView correctCount;  // line 7
    QStringView grade;         // line 8
};

// Kazakh labels, written in the Kazakh display font's placement (see KazakhPlacement.h).
inline constexpr ProtocolLabels KazakhProtocolLabels{
    .date = u"_¤ткізілген к‰ні",
    .startTime = u"Тестілеу басталѓан уаќыт",
    .endTime = u"Тестілеу аяќталѓан уаќыт",
    .pupilClass = u"Сынып",
    .school = u"Мектеп №",
    .pupilName = u"Аты- жµні",
    .questionCount = u"Жалпы с±раќтар саны",
    .correctCount = u"Д±рыс жауаптар саны",
    .grade = u"Баѓасы",
};

inline constexpr ProtocolLabels RussianProtocolLabels{
    .date = u"Дата проведения",
    .startTime = u"Время начала теста",
    .endTime = u"Время окончания теста",
    .pupilClass = u"Класс",
    .school = u"Школа №",
    .pupilName = u"ФИО",
    .questionCount = u"Общее колич.вопросов",
    .correctCount = u"Кол.правильных ответов",
    .grade = u"Оценка",
};

inline constexpr const ProtocolLabels &protocolLabels(bool russian)
{
    return russian ? RussianProtocolLabels : KazakhProtocolLabels;
}
