/*
 * Holds the report's wording as constants that carry their three languages side by side, so that
 * the code printing them picks one by language and fills the numbered place markers. The order
 * within an entry is by position, Russian, English, Kazakh, and differs from the ru|kk|en order of
 * the --lang option. Two functions choose among texts: one for a report without tests, one for the
 * reason a log line was skipped. A marker has to stay the same in all three languages, because the
 * caller fills it without knowing which was picked.
 */
#pragma once

#include "LogLineReader.h"
#include "ToolText.h"

// Every text that talmir-report prints or puts on its page: Russian, English, Kazakh.
namespace ReportTexts {

// Printed ahead of Help for a help request, and handed to writeMistake when the arguments are
// wrong. It has no place marker, so it is used without arg(). An option added to runReportCommand
// needs its place here and in Help, in each language.
inline constexpr ToolText Usage{
    u"использование: talmir-report [ПУТЬ...] [--test ИМЯ-ИЛИ-ХЕШ] [--class ТЕКСТ] [--since ГГГГ-ММ-ДД] "
    u"[--json [--runs]] [--csv ФАЙЛ] [--html ФАЙЛ] [--xlsx ФАЙЛ] [--title ТЕКСТ] [--lang ru|kk|en]\n",
    u"Usage: talmir-report [PATH...] [--test NAME-OR-HASH] [--class TEXT] [--since YYYY-MM-DD] "
    u"[--json [--runs]] [--csv FILE] [--html FILE] [--xlsx FILE] [--title TEXT] [--lang ru|kk|en]\n",
    u"қолданылуы: talmir-report [ЖОЛ...] [--test АТЫ-НЕМЕСЕ-ХЕШ] [--class МӘТІН] [--since ЖЖЖЖ-АА-КК] "
    u"[--json [--runs]] [--csv ФАЙЛ] [--html ФАЙЛ] [--xlsx ФАЙЛ] [--title ТЕКСТ] [--lang ru|kk|en]\n"};
// %1 takes the configured results folder, the one runWithOptions reads when no path is given. The
// letter А in the class example is Cyrillic in the English text too; a Latin A looks the same but
// is another character.
inline constexpr ToolText Help{
    u"Разбор вопросов по журналам результатов: по каждому тесту — прохождения, оценки, KR-20, а по "
    u"каждому вопросу — доля верных ответов, различение и выбранные ответы. ПУТЬ — файл журнала "
    u"(*.jsonl) или папка с ними, «-» — стандартный ввод; без ПУТИ читается папка результатов %1.\n"
    u"  --test ИМЯ    только тесты, в имени файла которых есть ИМЯ, или тест с этим началом хеша\n"
    u"  --class ТЕКСТ только этот класс: «9А» — класс 9, литер А; «9» — все девятые\n"
    u"  --since ДАТА  только тесты, законченные с этой даты (ГГГГ-ММ-ДД)\n"
    u"  --json        всё одним объектом JSON; с --runs и каждое прохождение\n"
    u"  --csv ФАЙЛ    строка на вопрос, CSV в UTF-8 для программ и скриптов\n"
    u"  --html ФАЙЛ   страница с журналом и диаграммами для браузера и печати\n"
    u"  --xlsx ФАЙЛ   книга .xlsx, чтобы открыть в электронной таблице: вопросы, журнал, прохождения, "
    u"классы\n"
    u"  --title ТЕКСТ заголовок вверху страницы и книги: класс, предмет, учитель\n"
    u"  --lang ru|kk|en  язык сообщений, таблицы и страницы\n"
    u"Код выхода: 0 — всё прочитано, 1 — часть строк пропущена, 2 — ничего не прочитано или вывод не "
    u"записан, 64 — неверный вызов.\n",
    u"Item analysis from the results logs: per test the runs, the grades and KR-20; per question the "
    u"facility, the discrimination and the answers chosen. PATH is a log file (*.jsonl) or a folder "
    u"of them, \"-\" standard input; without PATH the results folder %1 is read.\n"
    u"  --test NAME   only the tests whose file name holds NAME, or the one of that hash prefix\n"
    u"  --class TEXT  only that class: \"9А\" is class 9, letter А; \"9\" every ninth class\n"
    u"  --since DATE  only tests finished from that date on (YYYY-MM-DD)\n"
    u"  --json        everything as one JSON object; with --runs every run too\n"
    u"  --csv FILE    one row per question, CSV in UTF-8 for programs and scripts\n"
    u"  --html FILE   a page with the journal and charts, for a browser and for printing\n"
    u"  --xlsx FILE   an .xlsx workbook to open in a spreadsheet: questions, journal, runs, classes\n"
    u"  --title TEXT  a heading at the top of the page and the workbook: class, subject, teacher\n"
    u"  --lang ru|kk|en  language of the messages, the table and the page\n"
    u"Exit status: 0 all read, 1 some lines were skipped, 2 nothing could be read or an output was not "
    u"written, 64 bad usage.\n",
    u"Нәтижелер журналы бойынша сұрақтарды талдау: әр тест үшін тапсыру саны, бағалар, KR-20, ал әр "
    u"сұрақ үшін дұрыс жауап үлесі, айырымдылық және таңдалған жауаптар. ЖОЛ — журнал файлы (*.jsonl) "
    u"немесе солар жатқан бума, «-» — стандартты кіріс; ЖОЛ берілмесе, %1 нәтижелер бумасы оқылады.\n"
    u"  --test АТЫ    тек файл атауында АТЫ бар тесттер немесе осы хеш басы бар тест\n"
    u"  --class МӘТІН тек осы сынып: «9А» — 9-сынып, А литері; «9» — барлық 9-сыныптар\n"
    u"  --since КҮН   тек осы күннен бастап аяқталған тесттер (ЖЖЖЖ-АА-КК)\n"
    u"  --json        бәрі бір JSON нысаны ретінде; --runs болса, әр тапсыру да\n"
    u"  --csv ФАЙЛ    әр сұраққа бір жол, бағдарламалар мен скрипттерге арналған UTF-8 CSV\n"
    u"  --html ФАЙЛ   журналы мен диаграммалары бар бет, браузер мен басып шығаруға арналған\n"
    u"  --xlsx ФАЙЛ   электрондық кестеде ашуға арналған .xlsx кітабы: сұрақтар, журнал, тапсырулар, "
    u"сыныптар\n"
    u"  --title МӘТІН беттің және кітаптың басындағы тақырып: сынып, пән, мұғалім\n"
    u"  --lang ru|kk|en  хабарлардың, кестенің және беттің тілі\n"
    u"Шығу коды: 0 — бәрі оқылды, 1 — кейбір жолдар өткізіп жіберілді, 2 — ештеңе оқылмады немесе "
    u"шығыс жазылмады, 64 — қате шақыру.\n"};

// %1 is the path as the user gave it. A folder with neither logs nor "tests" gets this at once;
// one with "tests" alone gets it only after all paths were looked at and none gave a log.
inline constexpr ToolText NoLogs{u"%1: нет ни одного журнала *.jsonl\n", u"%1: no *.jsonl log in it\n",
                                 u"%1: ішінде бірде-бір *.jsonl журналы жоқ\n"};
// Reaches the terminal even when only files were asked for: without --json, runWithOptions prints
// the terminal report whenever the list of tests is empty.
inline constexpr ToolText NoRuns{u"Ни одного пройденного теста.\n", u"No finished test.\n",
                                 u"Бірде-бір тапсырылған тест жоқ.\n"};
inline constexpr ToolText NoMatchingRuns{u"Нет прохождений по этим условиям\n",
                                         u"No runs meet these conditions\n",
                                         u"Бұл шарттар бойынша тапсыру жоқ\n"};
// What a report without a test says: with a filter, that nothing met it.
inline ToolText noRuns(bool filtered)
{
    // runWithOptions sets `filtered` when the filter does not take every run, so an empty log read
    // without conditions is not blamed on them.
    return filtered ? NoMatchingRuns : NoRuns;
}

// The reason stands inside a longer message about the skipped line, hence no capital, full stop or
// line end. Where there is a %1 it takes the key or value at fault: "grade" under MissingKey
// gives: the key "grade" is missing. NotJson, NotAnObject and TooLong have no marker, and arg() on
// them would only make Qt warn of a missing one.
inline ToolText fault(LogLineFault::Kind kind)
{
    // There is no default label, so a compiler that checks switches over enums can point out a
    // kind added without a text.
    switch (kind) {
    case LogLineFault::NotJson:
        return {u"не JSON в UTF-8", u"not JSON in UTF-8", u"UTF-8 кодындағы JSON емес"};
    case LogLineFault::NotAnObject:
        return {u"не объект JSON", u"not a JSON object", u"JSON нысаны емес"};
    case LogLineFault::MissingKey:
        return {u"нет ключа «%1»", u"the key \"%1\" is missing", u"«%1» кілті жоқ"};
    case LogLineFault::BadValue:
        return {u"недопустимое значение «%1»", u"\"%1\" has a value it cannot have", u"«%1» мәні жарамсыз"};
    case LogLineFault::DuplicateKey:
        return {u"ключ «%1» дважды", u"the key \"%1\" appears twice", u"«%1» кілті екі рет бар"};
    case LogLineFault::BadVersion:
        return {u"неизвестная версия «%1»", u"unknown version \"%1\"", u"белгісіз «%1» нұсқасы"};
    case LogLineFault::AnswerMissing:
        return {u"ответы не по одному на каждый вопрос теста («%1»)",
                u"the answers are not one per question of the test (\"%1\")",
                u"жауаптар тесттің әр сұрағына біреуден емес («%1»)"};
    case LogLineFault::TotalsDisagree:
        return {u"«%1» не сходится с ответами", u"\"%1\" does not agree with the answers",
                u"«%1» жауаптармен сәйкес келмейді"};
    // Leaves the switch for the return below it, which also gives the function a result after the
    // last case.
    case LogLineFault::TooLong:
        break;
    }
    return {u"строка слишком длинная", u"the line is too long", u"жол тым ұзын"};
}

// The terminal table and the page.
inline constexpr ToolText TestHeading{u"Тест %1", u"Test %1", u"Тест %1"};
inline constexpr ToolText Runs{u"прохождений", u"runs", u"тапсыру саны"};
// Runs whose start was logged and whose finish never came (a window closed, a crash).
inline constexpr ToolText StartedNotFinished{u"начали и не закончили", u"started, not finished",
                                             u"бастап, аяқтамағандар"};
inline constexpr ToolText MeanPercent{u"средний процент", u"mean percent", u"орташа пайыз"};
// The lower-case label; GradeChart is the capitalised form for the page.
inline constexpr ToolText Grades{u"оценки", u"grades", u"бағалар"};
inline constexpr ToolText Kr20{u"KR-20", u"KR-20", u"KR-20"};
// The share of grades 3 to 5 and of 4 and 5, as a school counts them.
inline constexpr ToolText SuccessRate{u"успеваемость, %", u"success rate, %", u"үлгерім, %"};
// Grades 5, 4, 3 and 2 make a success rate of 75 and a quality rate of 50.
inline constexpr ToolText QualityRate{u"качество знаний, %", u"quality rate, %", u"білім сапасы, %"};
inline constexpr ToolText NoValue{u"—", u"—", u"—"};
// A log line holds a test's hash, name and answer letters but no question wording, which has to
// come from a stored copy in a "tests" folder.
inline constexpr ToolText NoCopy{u"(копии теста нет)", u"(no copy of the test)", u"(тест көшірмесі жоқ)"};
inline constexpr ToolText Number{u"№", u"No.", u"№"};
inline constexpr ToolText Right{u"верный", u"right", u"дұрыс"};
// Over the runs that reached the question, not all runs: if 18 of 20 reached it and 9 were right,
// the share is a half.
inline constexpr ToolText Facility{u"доля верных", u"facility", u"дұрыс үлесі"};
inline constexpr ToolText Discrimination{u"различение", u"discrimination", u"айырымдылық"};
inline constexpr ToolText Nothing{u"нет ответа", u"none", u"жауапсыз"};
// Kept apart from Nothing by the rule of reachedAnswers: if time ended a run whose answers are A,
// none, C, none, none, it reached three questions. The second is without an answer, the last two
// are not reached. In a run that time did not end, each question counts as reached.
inline constexpr ToolText NotReached{u"не дошли", u"not reached", u"жетпеді"};
inline constexpr ToolText Flags{u"отметки", u"flags", u"белгілер"};
inline constexpr ToolText Question{u"вопрос", u"question", u"сұрақ"};
inline constexpr ToolText TestName{u"тест", u"test", u"тест"};

inline constexpr ToolText Hard{u"трудный", u"hard", u"қиын"};
inline constexpr ToolText Easy{u"лёгкий", u"easy", u"оңай"};
inline constexpr ToolText Weak{u"слабо различает", u"weak", u"нашар айырады"};
// A negative figure means that pupils with better results got the question right less often than
// the others, which a wrongly marked right answer can cause.
inline constexpr ToolText Negative{u"различает наоборот: проверьте ключ", u"negative: check the key",
                                   u"керісінше айырады: кілтті тексеріңіз"};
// %1 takes the answer nobody chose, as in "nobody chose D".
inline constexpr ToolText Unused{u"%1 никто не выбрал", u"nobody chose %1", u"%1 ешкім таңдамады"};
// Worded as over a tenth: of 30 runs, 3 that did not reach the question are not enough and 4 are.
inline constexpr ToolText Unreached{u"не дошли больше десятой части", u"not reached by over a tenth",
                                    u"оннан бірінен астамы жетпеді"};

// The page alone.
inline constexpr ToolText PageTitle{u"Разбор вопросов", u"Item analysis", u"Сұрақтарды талдау"};
inline constexpr ToolText GradeChart{u"Оценки", u"Grades", u"Бағалар"};
inline constexpr ToolText FacilityChart{u"Доля верных ответов по вопросам", u"Facility per question",
                                        u"Сұрақтар бойынша дұрыс жауап үлесі"};
inline constexpr ToolText ChoiceTable{u"Какие ответы выбирали", u"The answers chosen",
                                      u"Қай жауаптар таңдалды"};
// %1 is a column's heading and %2 the least number of runs; %2 stands twice, and one argument
// fills both. The quoted flags repeat the wording of Weak, Negative, Unused and Unreached by hand,
// so a change there has to be made here too. The two minimums count different runs: were %2 10, a
// question reached by 4 of 12 runs would have too few for "weak", yet could be marked as not
// reached, since that one goes by all 12.
inline constexpr ToolText FiguresNote{
    u"Доля верных и различение вопроса считаются по прохождениям, дошедшим до него (столбец «%1»); "
    u"«слабо различает», «различает наоборот» и «никто не выбрал» ставятся от %2 таких прохождений, "
    u"«не дошли больше десятой части» — от %2 прохождений теста.",
    u"A question's facility and discrimination are over the runs that reached it (the column \"%1\"); "
    u"\"weak\", \"negative\" and \"nobody chose\" are set from %2 such runs on, \"not reached by over a "
    u"tenth\" from %2 runs of the test on.",
    u"Сұрақтың дұрыс үлесі мен айырымдылығы оған жеткен тапсырулар бойынша есептеледі («%1» бағаны); "
    u"«нашар айырады», «керісінше айырады» және «ешкім таңдамады» осындай %2 тапсырудан бастап, "
    u"«оннан бірінен астамы жетпеді» тесттің %2 тапсыруынан бастап қойылады."};
inline constexpr ToolText Pupil{u"ученик", u"pupil", u"оқушы"};
inline constexpr ToolText PupilClass{u"класс", u"class", u"сынып"};
inline constexpr ToolText Finished{u"окончание", u"finished", u"аяқталуы"};
// One run's grade, in the singular; Grades labels those of a whole test.
inline constexpr ToolText Grade{u"оценка", u"grade", u"баға"};

} // namespace ReportTexts
