/*
 * Holds the command's wording in three languages as compile-time constants, each a ToolText with
 * the Russian, English and Kazakh text in that order. Columns is walked in array order to make the
 * headings, while protocolRow and writeProtocolCells list their thirteen values by position, so a
 * column added, moved or dropped has to change in all three places. The damage function turns the
 * kind of a damage into a message, and the %1 in a message fits the detail that the record parser
 * throws with that kind. A text's placeholders must be the same in its three languages, or a value
 * would be lost in one of them.
 */
#pragma once

#include "ProtocolEntry.h"
#include "ToolText.h"

// Every text that talmir-protocol prints. Russian is the default, as in talmir-check; Kazakh in real
// Kazakh letters.
namespace ProtocolTexts {

// Option names and the language codes stay the same in all three texts, as they are typed
// literally; only the names of the values are translated. A new option has to be added three times
// here and three times in Help.
inline constexpr ToolText Usage{
    u"использование: talmir-protocol [--csv] [--xlsx ФАЙЛ] [--since ГГГГ-ММ-ДД] [--lang ru|kk|en] [--] "
    u"[ФАЙЛ...]\n",
    u"Usage: talmir-protocol [--csv] [--xlsx FILE] [--since YYYY-MM-DD] [--lang ru|kk|en] [--] [FILE...]\n",
    u"қолданылуы: talmir-protocol [--csv] [--xlsx ФАЙЛ] [--since ЖЖЖЖ-АА-КК] [--lang ru|kk|en] [--] "
    u"[ФАЙЛ...]\n"};
// %1 is the program's own protocol file, read when no file is named. The options are aligned with
// spaces, so a longer option name means shifting the whole column in each language.
inline constexpr ToolText Help{
    u"Показывает записи файлов протокола, по строке на пройденный тест; без ФАЙЛА читает протокол "
    u"программы %1.\n"
    u"  --csv            CSV в UTF-8 для программ и скриптов\n"
    u"  --xlsx ФАЙЛ      книга .xlsx, чтобы открыть в электронной таблице (даты как даты)\n"
    u"  --since ДАТА     только записи с этой даты (ГГГГ-ММ-ДД)\n"
    u"  --lang ru|kk|en  язык заголовков и сообщений\n"
    u"  --               конец параметров: всё, что после него, — файлы, даже «-rf.txt»\n"
    u"Код выхода: 0 — прочитаны все записи, 1 — часть пропущена, 2 — ни один файл не прочитан или вывод не "
    u"записан, "
    u"64 — неверный вызов.\n",
    u"Prints the records of protocol files, one row per finished test; without FILE it reads the "
    u"program's protocol file %1.\n"
    u"  --csv            CSV in UTF-8 for programs and scripts\n"
    u"  --xlsx FILE      an .xlsx workbook to open in a spreadsheet (dates as dates)\n"
    u"  --since DATE     only the records from that date on (YYYY-MM-DD)\n"
    u"  --lang ru|kk|en  language of the headers and messages\n"
    u"  --               ends the options: every argument after it is a file, even \"-rf.txt\"\n"
    u"Exit status: 0 all records read, 1 some were skipped, 2 no file could be read or the output was not "
    u"written, 64 bad usage.\n",
    u"Хаттама файлдарының жазбаларын көрсетеді, әр тапсырылған тестке бір жол; ФАЙЛ берілмесе, бағдарламаның "
    u"%1 хаттамасын оқиды.\n"
    u"  --csv            бағдарламалар мен скрипттерге арналған UTF-8 кодтауындағы CSV\n"
    u"  --xlsx ФАЙЛ      электрондық кестеде ашуға арналған .xlsx кітабы (күндер күн ретінде)\n"
    u"  --since КҮН      тек осы күннен бергі жазбалар (ЖЖЖЖ-АА-КК)\n"
    u"  --lang ru|kk|en  тақырыптар мен хабарлардың тілі\n"
    u"  --               параметрлердің соңы: одан кейінгінің бәрі файл, тіпті «-rf.txt»\n"
    u"Шығу коды: 0 — барлық жазба оқылды, 1 — кейбірі өткізіліп жіберілді, 2 — бірде-бір файл оқылмады "
    u"немесе шығыс жазылмады, 64 — қате шақыру.\n"};
// A fragment without program name, placeholder or line end, unlike the message below, which is
// complete as it stands.
inline constexpr ToolText CannotDecode{u"текст не раскодировался из кодировки Windows-1251",
                                       u"the text could not be decoded from Windows-1251",
                                       u"мәтін Windows-1251 кодтауынан ашылмады"};
inline constexpr ToolText OutOfMemory{u"talmir-protocol: не хватает памяти\n",
                                      u"talmir-protocol: out of memory\n",
                                      u"talmir-protocol: жад жетпейді\n"};
inline constexpr ToolText Sheet{u"Протокол", u"Protocol", u"Хаттама"};

// The columns of the table, in order, and the file column that several files add.
inline constexpr ToolText Columns[] = {
    {u"дата", u"date", u"күні"},           {u"начало", u"start", u"басы"},
    {u"конец", u"end", u"соңы"},           {u"минут", u"minutes", u"минут"},
    {u"класс", u"class", u"сынып"},        {u"литер", u"letter", u"литер"},
    {u"школа", u"school", u"мектеп"},      {u"ФИО", u"name", u"аты-жөні"},
    {u"вопросов", u"questions", u"сұрақ"}, {u"правильных", u"correct", u"дұрыс"},
    {u"процент", u"percent", u"пайыз"},    {u"оценка", u"grade", u"баға"},
    {u"строка", u"line", u"жол"},
};
// Kept out of Columns because protocolRow and writeProtocolCells yield no value for it: inside the
// array it would leave the headings one longer than the rows.
inline constexpr ToolText FileColumn{u"файл", u"file", u"файл"};

// Kinds whose detail the parser leaves empty, such as UnknownLanguage, have messages without %1.
inline ToolText damage(DamageKind kind)
{
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // added without a message.
    switch (kind) {
    // The detail is the number of lines the parser was given: five lines read as "5 of 8". The 8
    // is written out in each language and has to follow ProtocolRecordLines.
    case DamageKind::CutShort:
        return {u"запись оборвана: строк %1 из 8", u"record cut short: %1 of 8 lines",
                u"жазба үзілген: 8 жолдың %1 жолы ғана бар"};
    case DamageKind::UnknownLanguage:
        return {u"строка даты начинается не с русской и не с казахской надписи",
                u"the date line starts with neither the Russian nor the Kazakh label",
                u"күн жолы орысша да, қазақша да жазумен басталмайды"};
    // The detail is the label looked for, in the language of the record and not of the message: a
    // Kazakh record names a Kazakh label even in English output.
    case DamageKind::MissingLabel:
        return {u"нет надписи «%1»", u"the label \"%1\" is missing", u"«%1» жазуы жоқ"};
    // The parser expects month, day and year, so "22-12-2026" ends here: it has the right form,
    // but there is no month 22.
    case DamageKind::NotADate:
        return {u"«%1» — не дата", u"\"%1\" is not a date", u"«%1» — күн емес"};
    // "24:00:00" has the right form but no such hour, and "9:30:00" is one digit short; both are
    // refused.
    case DamageKind::NotATime:
        return {u"«%1» — не время суток", u"\"%1\" is not a time of day", u"«%1» — тәулік уақыты емес"};
    // Covers negative numbers and numbers too large for an int as well as text that is no number.
    case DamageKind::NotACount:
        return {u"«%1» — не число", u"\"%1\" is not a count", u"«%1» — сан емес"};
    case DamageKind::MoreCorrectThanQuestions:
        return {u"правильных ответов больше, чем вопросов", u"more correct answers than questions",
                u"дұрыс жауаптар сұрақтардан көп"};
    case DamageKind::NotAGrade:
        return {u"«%1» — не оценка от 2 до 5", u"\"%1\" is not a grade from 2 to 5",
                u"«%1» — 2-ден 5-ке дейінгі баға емес"};
    // The detail is the character's code in at least four hexadecimal digits, such as U+001B. The
    // parser looks for these characters before it counts lines, so a short record that holds one
    // gets this message and not the one for a record cut short.
    case DamageKind::ControlCharacter:
        return {u"управляющий символ %1 — программа таких не пишет: запись подделана?",
                u"control character %1, which the program never writes: a forged record?",
                u"%1 басқару таңбасы — бағдарлама ондайды жазбайды: жазба қолдан жасалған ба?"};
    // Leaves the switch for the return below, which gives the function a result on every path.
    case DamageKind::TextOutsideRecords:
        break;
    }
    return {u"текст вне записей", u"text outside any record", u"жазбалардан тыс мәтін"};
}

} // namespace ProtocolTexts
