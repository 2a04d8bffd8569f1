/*
 * Holds the tab's wording as constants with three texts each, in the order Russian, English,
 * Kazakh. The code that shows a text picks one with in(language) and fills its numbered places
 * with arg(). The numbers must mean the same in all three languages, though their order in the
 * sentence may differ.
 */
#pragma once

#include "ToolText.h"

// The texts of the tab "the lab's results, live". The figures' own words (facility, flags, ...)
// come from talmir-report's texts, so that the tab and the report say the same.
namespace LabTexts {

inline constexpr ToolText TabTitle{u"Результаты класса", u"Lab results", u"Сынып нәтижелері"};

inline constexpr ToolText Folder{u"Папка:", u"Folder:", u"Бума:"};
inline constexpr ToolText ChooseFolder{u"Другая папка…", u"Other folder…", u"Басқа бума…"};
inline constexpr ToolText ChooseFolderCaption{u"Папка результатов", u"Results folder", u"Нәтижелер бумасы"};
inline constexpr ToolText Test{u"Тест:", u"Test:", u"Тест:"};
// The text of entry 0 in the test box. The entry is recognised by having no data, so the wording
// can change freely.
inline constexpr ToolText AllTests{u"все тесты", u"every test", u"барлық тест"};
inline constexpr ToolText Class{u"Класс:", u"Class:", u"Сынып:"};
// Shown as the placeholder of the empty class box. Its length also sets the least width of the
// box: "every class" has 11 characters, so room is kept for 12.
inline constexpr ToolText AllClasses{u"все классы", u"every class", u"барлық сынып"};
inline constexpr ToolText Since{u"С даты:", u"Since:", u"Күннен бастап:"};

inline constexpr ToolText Now{u"Сейчас", u"Now", u"Қазір"};
inline constexpr ToolText Journal{u"Журнал", u"Journal", u"Журнал"};
inline constexpr ToolText Questions{u"Вопросы", u"Questions", u"Сұрақтар"};
inline constexpr ToolText Classes{u"Классы", u"Classes", u"Сыныптар"};

// The three dots mark the buttons that ask for a file name first. OpenInBrowser has none, as it
// asks nothing.
inline constexpr ToolText ExportPage{u"Страница…", u"Page…", u"Бет…"};
inline constexpr ToolText ExportWorkbook{u"Книга Excel…", u"Workbook…", u"Excel кітабы…"};
inline constexpr ToolText ExportCsv{u"CSV…", u"CSV…", u"CSV…"};
inline constexpr ToolText Heading{u"Заголовок:", u"Heading:", u"Тақырып:"};
inline constexpr ToolText HeadingHint{u"класс, предмет, учитель: вверху страницы и книги",
                                      u"class, subject, teacher: at the top of the page and the workbook",
                                      u"сынып, пән, мұғалім: беттің және кітаптың басында"};
inline constexpr ToolText OpenInBrowser{u"Открыть в браузере", u"Open in the browser", u"Браузерде ашу"};
inline constexpr ToolText SavePageCaption{u"Сохранить страницу отчёта", u"Save the report's page",
                                          u"Есеп бетін сақтау"};
inline constexpr ToolText SaveWorkbookCaption{u"Сохранить книгу Excel", u"Save the workbook",
                                              u"Excel кітабын сақтау"};
inline constexpr ToolText SaveCsvCaption{u"Сохранить CSV", u"Save the CSV", u"CSV сақтау"};
// %1 is the path and %2 the reason. Used both for an export and for the page meant for the
// browser.
inline constexpr ToolText NotSaved{u"%1 не записан: %2", u"%1 was not written: %2", u"%1 жазылмады: %2"};
// Stays under the status line until the export ends and Exported or NotSaved takes its place.
inline constexpr ToolText Exporting{u"Записывается %1…", u"Writing %1…", u"%1 жазылып жатыр…"};
inline constexpr ToolText Exported{u"%1 записан.", u"%1 written.", u"%1 жазылды."};
inline constexpr ToolText NotOpened{u"Браузер не открылся.", u"The browser did not open.",
                                    u"Браузер ашылмады."};

// The Now view.
inline constexpr ToolText Account{u"учётная запись", u"account", u"тіркелгі"};
inline constexpr ToolText State{u"состояние", u"state", u"күйі"};
inline constexpr ToolText FinishedWithGrade{u"закончил в %1, оценка %2", u"finished at %1, grade %2",
                                            u"%1-де аяқтады, бағасы %2"};
inline constexpr ToolText FinishedByTime{u"время вышло в %1, оценка %2", u"time ran out at %1, grade %2",
                                         u"уақыты %1-де бітті, бағасы %2"};
// A start without an end reads as this or as DidNotFinish depending on the clock, which is why the
// tab refreshes the Now view even when no new line comes.
inline constexpr ToolText WorkingSince{u"работает с %1", u"working since %1", u"%1-ден бері жұмыс істеуде"};
inline constexpr ToolText DidNotFinish{u"не закончил (начал в %1)", u"did not finish (started at %1)",
                                       u"аяқтамады (%1-де бастады)"};
inline constexpr ToolText LastLineAt{u"последняя запись %1", u"last line %1", u"соңғы жазба %1"};
inline constexpr ToolText Writing{u"пишет строку…", u"writing a line…", u"жол жазып жатыр…"};
inline constexpr ToolText LogUnreachable{u"не читается: %1", u"cannot be read: %1", u"оқылмайды: %1"};

// The Questions, Journal and Classes views.
inline constexpr ToolText LatestTest{u"%1 (последний пройденный)", u"%1 (the latest taken)",
                                     u"%1 (соңғы тапсырылған)"};
inline constexpr ToolText NoRunsShown{u"Нет прохождений по этим условиям.", u"No run meets these filters.",
                                      u"Бұл шарттарға сай тапсыру жоқ."};
// %5 is the counts of the grades joined by slashes, so "1/4/6/3" means one run with grade 2 and
// three with grade 5; the counts must come in the order the label names. The percent signs after
// %6 and %7 have no digit behind them, so arg() leaves them as they are.
inline constexpr ToolText TestSummary{
    u"%1: прохождений %2, средний процент %3, KR-20 %4, оценки 2/3/4/5: %5, успеваемость %6 %, качество "
    u"знаний %7 %",
    u"%1: %2 runs, mean percent %3, KR-20 %4, grades 2/3/4/5: %5, success rate %6 %, quality rate %7 %",
    u"%1: тапсыру саны %2, орташа пайыз %3, KR-20 %4, бағалар 2/3/4/5: %5, үлгерім %6 %, білім сапасы %7 %"};
// %1 is the number of runs found and %2 the most that the journal lists.
inline constexpr ToolText JournalTooLarge{
    u"Прохождений %1, в журнале помещается %2: выберите класс или дату.",
    u"%1 runs, the journal holds %2: choose a class or a date.",
    u"Тапсыру саны %1, журналға %2 сыяды: сыныпты немесе күнді таңдаңыз."};

// The status line.
inline constexpr ToolText Status{u"Компьютеров: %1 · прохождений: %2", u"Computers: %1 · runs: %2",
                                 u"Компьютер: %1 · тапсыру: %2"};
// Begins with its own separator because it is appended to Status, and only when at least one line
// was skipped.
inline constexpr ToolText SkippedLines{u" · пропущено строк: %1", u" · lines skipped: %1",
                                       u" · өткізілген жол: %1"};
// Stands on a line of its own above Status. The 2 s is written into all three texts, so it has to
// be changed by hand together with LabScanWorker::PollMs, which is 2000 ms.
inline constexpr ToolText FolderUnreachable{
    u"Папка недоступна (%1): попытка каждые 2 с, прочитанное остаётся на экране.",
    u"The folder cannot be reached (%1): trying again every 2 s, what was read stays shown.",
    u"Бума қолжетімсіз (%1): әр 2 с сайын қайта тексеріледі, оқылғаны экранда қалады."};

} // namespace LabTexts
