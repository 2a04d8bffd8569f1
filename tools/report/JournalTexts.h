/*
 * Holds wording as compile-time constants, each with its Russian, English and Kazakh text in that
 * order, and one function that joins the legend into plain text. A caller picks a language with
 * in() and then fills the numbered places with arg, as JournalPage does, escaping the result for
 * HTML last. The three texts of a constant must therefore have the same numbered places, though
 * these may stand in a different order. Nothing here is escaped, so the same constant can serve
 * HTML and plain text alike.
 */
#pragma once

#include "ToolText.h"

#include <QString>

#include <array>

// The texts of the journal, the classes table, the score groups, the legend and the workbook:
// Russian, English, Kazakh.
namespace JournalTexts {

// The page.
inline constexpr ToolText Journal{u"Журнал: %1", u"Journal: %1", u"Журнал: %1"};
// %1 is the number of runs drawn and %2 the number there are. The Kazakh text has %2 first, which
// works because arg fills the lowest number and not the first place: with 2000 and then 3500
// given, each lands rightly in all three languages. The options are spelled out in the text, so
// renaming one means changing it here three times.
inline constexpr ToolText JournalCapped{
    u"В журнале показаны первые %1 из %2 прохождений. Сузьте выбор (--class, --since, --test) или "
    u"откройте книгу --xlsx: в ней все прохождения.",
    u"The journal shows the first %1 of %2 runs. Narrow the choice (--class, --since, --test) or open "
    u"the --xlsx workbook, which holds every run.",
    u"Журналда %2 тапсырудың алғашқы %1 тапсыруы көрсетілген. Таңдауды тарылтыңыз (--class, --since, "
    u"--test) немесе --xlsx кітабын ашыңыз: онда барлық тапсырулар бар."};
// The workbook's journal sheet, capped as the page's journal is.
inline constexpr ToolText JournalSheetCapped{
    u"На листе первые %1 из %2 прохождений. Сузьте выбор (--class, --since, --test); все прохождения — "
    u"на листе «%3».",
    u"The sheet shows the first %1 of %2 runs. Narrow the choice (--class, --since, --test); the sheet "
    u"\u201C%3\u201D holds every run.",
    u"Парақта %2 тапсырудың алғашқы %1 тапсыруы. Таңдауды тарылтыңыз (--class, --since, --test); барлық "
    u"тапсырулар «%3» парағында."};
// On the page this is the tooltip of the clock sign beside a pupil's name and not a text of its
// own, so it is kept short.
inline constexpr ToolText ByTime{u"время вышло", u"time ran out", u"уақыт бітті"};
// A column heading in the journal, in small letters like the others here that head a column.
inline constexpr ToolText Host{u"компьютер", u"computer", u"компьютер"};
inline constexpr ToolText Letter{u"литер", u"letter", u"литер"};
inline constexpr ToolText School{u"школа", u"school", u"мектеп"};
inline constexpr ToolText Percent{u"процент", u"percent", u"пайыз"};
inline constexpr ToolText Chosen{u"ответы", u"answers", u"жауаптар"};
// Heads the table that JournalPage::classes writes only when a test has at least two classes, so
// "side by side" is true wherever it is shown there.
inline constexpr ToolText Classes{u"Классы рядом", u"Classes side by side", u"Сыныптар қатар"};
// Stands in the class column of the closing row, where a class's name would be, and marks the
// figures of the whole test.
inline constexpr ToolText AllClasses{u"все", u"all", u"барлығы"};
inline constexpr ToolText Median{u"медиана", u"median", u"медиана"};
// Shortened in Russian and English, as it heads a narrow column of figures with one decimal.
inline constexpr ToolText Deviation{u"ст. откл.", u"SD", u"стандартты ауытқу"};
// Without a place for a number, for use where the figure stands apart from its name; the next
// constant has the figure within the text.
inline constexpr ToolText Sem{u"ошибка измерения", u"standard error", u"өлшеу қатесі"};
// %1 is followed by the word for questions because the error is counted in questions and not in
// percent, as the legend explains. With 2 it reads "standard error 2 questions".
inline constexpr ToolText SemWithRuns{u"ошибка измерения %1 вопр.", u"standard error %1 questions",
                                      u"өлшеу қатесі %1 сұрақ"};
// Stands once above all the charts of a test, so it speaks of every answer and not of a single
// question.
inline constexpr ToolText Groups{u"Как каждый ответ привлёк пятые части класса",
                                 u"How each answer drew the fifths of the class",
                                 u"Әр жауап сыныптың бестен бір бөліктерін қалай тартты"};
// The charts write only group sizes under the axis, so this note is what tells the reader which
// end is which. It holds as long as group 0, which is drawn leftmost, is the weakest.
inline constexpr ToolText GroupsAxis{u"от слабой пятой части к сильной", u"weakest fifth to strongest",
                                     u"әлсіз бөліктен күштіге"};
inline constexpr ToolText Group{u"группа", u"group", u"топ"};
inline constexpr ToolText GroupSize{u"в группе", u"group size", u"топтағы саны"};
// %1 is a number of runs. The page puts it in brackets both after a class's heading, where it
// counts the rows drawn, and under a chart, where it is the sum of the groups, so the text has no
// brackets and no capital letter of its own.
inline constexpr ToolText RestsOn{u"по %1 прохождениям", u"from %1 runs", u"%1 тапсыру бойынша"};
// Serves both as the heading on the page and as the first line of the plain text, which adds its
// own colon. The legend below it repeats in words what is set elsewhere, such as the colours of
// the journal cells in JournalPage's styles and the limits for flags, so a change to one of those
// must be carried into all three languages by hand.
inline constexpr ToolText LegendHeading{u"Что значат цифры", u"What the figures mean",
                                        u"Сандар нені білдіреді"};

// The legend: what each figure is, which values are good and what to do about a flag. The same
// words close the notes of --help.
inline constexpr std::array<ToolText, 10> Legend{{
    {u"Доля верных (0–1): часть прохождений с верным ответом. Лучше всего 0,3–0,9. Ниже 0,3 — "
     u"«трудный»: проверьте ключ и было ли это пройдено; выше 0,9 — «лёгкий»: вопрос почти ничего не "
     u"говорит о разнице между учениками.",
     u"Facility (0–1): the share of runs that answered correctly. Best between 0.3 and 0.9. Below 0.3 "
     u"it is \"hard\": check the key and whether the topic was taught; above 0.9 \"easy\": the question "
     u"tells the pupils hardly apart.",
     u"Дұрыс үлесі (0–1): дұрыс жауап берген тапсырулардың үлесі. Ең жақсысы 0,3–0,9. 0,3-тен төмен "
     u"болса — «қиын»: кілтті және тақырыптың өтілгенін тексеріңіз; 0,9-дан жоғары болса — «оңай»: "
     u"сұрақ оқушылардың айырмашылығы туралы аз айтады."},
    {u"Различение (−1…1): насколько верный ответ на вопрос идёт вместе с успехом в остальном тесте. "
     u"0,3 и выше — хорошо, 0,2–0,3 — терпимо. От 10 прохождений: ниже 0,2 — «слабо различает»: перепишите "
     u"вопрос или его "
     u"неверные ответы; ниже 0 — «различает наоборот»: сильные ошибаются чаще, проверьте ключ.",
     u"Discrimination (−1 to 1): how far a right answer to the question goes with doing well on the "
     u"rest of the test. 0.3 and above is good, 0.2–0.3 fair. From 10 runs on, below 0.2 it is \"weak\": "
     u"rewrite the "
     u"question or its wrong answers; below 0 \"negative\": the stronger pupils get it wrong more "
     u"often, check the key.",
     u"Айырымдылық (−1…1): сұраққа дұрыс жауап тесттің қалған бөлігіндегі табыспен қаншалықты қатар "
     u"жүретіні. 0,3 және жоғары — жақсы, 0,2–0,3 — шамалы. 10 тапсырудан бастап: 0,2-ден төмен — «нашар "
     u"айырады»: сұрақты "
     u"немесе қате жауаптарын қайта жазыңыз; 0-ден төмен — «керісінше айырады»: күшті оқушылар жиірек "
     u"қателеседі, кілтті тексеріңіз."},
    {u"KR-20 (до 1): насколько согласованно вопросы измеряют одно и то же. 0,7 и выше — хорошо для "
     u"классной работы; ниже 0,5 — сумма баллов мало что говорит: начните со слабо различающих "
     u"вопросов.",
     u"KR-20 (up to 1): how consistently the questions measure one thing. 0.7 and above is good for a "
     u"class test; below 0.5 the total says little: start with the weak questions.",
     u"KR-20 (1-ге дейін): сұрақтар бір нәрсені қаншалықты үйлесімді өлшейді. 0,7 және жоғары — "
     u"сыныптық жұмыс үшін жақсы; 0,5-тен төмен — жалпы балл аз нәрсе айтады: нашар айыратын "
     u"сұрақтардан бастаңыз."},
    {u"Ошибка измерения (в вопросах): на сколько сумма ученика может отойти от его истинного уровня; "
     u"при сумме 25 и ошибке 2 истинное значение около 23–27. Чем меньше, тем лучше; двум ученикам, чьи "
     u"суммы ближе, чем на две ошибки, не ставьте разные оценки только по тесту.",
     u"Standard error of measurement (in questions): how far a pupil's total may lie from their true "
     u"level; a total of 25 with an error of 2 means about 23–27. Smaller is better; do not grade two "
     u"pupils apart on the test alone when their totals lie closer than two errors.",
     u"Өлшеу қатесі (сұрақпен): оқушының жалпы балы шын деңгейінен қаншалықты ауытқуы мүмкін; балл 25, "
     u"қате 2 болса, шын мәні шамамен 23–27. Неғұрлым аз болса, соғұрлым жақсы; балдарының айырмасы екі "
     u"қатеден аз екі оқушыға тек тест бойынша әртүрлі баға қоймаңыз."},
    {u"«X никто не выбрал» (от 10 прохождений): неверный ответ X не отвлёк никого — перепишите "
     u"отвлекающий ответ, который никто не выбрал, правдоподобнее.",
     u"\"nobody chose X\" (from 10 runs): the wrong answer X drew nobody — rewrite the distractor "
     u"nobody chose into one that looks right.",
     u"«X ешкім таңдамады» (10 тапсырудан бастап): X қате жауабы ешкімді алаңдатпады — ешкім "
     u"таңдамаған алаңдатқыш жауапты сенімдірек етіп қайта жазыңыз."},
    {u"«Не дошли больше десятой части»: у стольких прохождений вышло время раньше, чем ученик дошёл до "
     u"вопроса; его цифры — по дошедшим. Дайте больше времени или поставьте вопрос раньше.",
     u"\"not reached by over a tenth\": that many runs ran out of time before the pupil came to the "
     u"question; its figures are over those that reached it. Give more time or put the question earlier.",
     u"«Оннан бірінен астамы жетпеді»: сонша тапсыруда оқушы сұраққа жеткенше уақыт бітті; оның сандары "
     u"жеткендер бойынша. Көбірек уақыт беріңіз немесе сұрақты ертерек қойыңыз."},
    {u"Пятые части: прохождения делятся на пять групп по сумме остальных вопросов, от слабой к "
     u"сильной. Доля выбравших верный ответ должна расти слева направо, каждый неверный — падать; "
     u"неверный ответ, который растёт, — тот отвлекающий ответ, на который стоит посмотреть.",
     u"Fifths: the runs fall into five groups by the total of the other questions, weakest to "
     u"strongest. The share choosing the right answer should rise from left to right and each wrong "
     u"answer fall; a wrong answer that rises is the distractor to look at.",
     u"Бестен бір бөліктер: тапсырулар қалған сұрақтардың жалпы балы бойынша әлсізден күштіге қарай "
     u"бес топқа бөлінеді. Дұрыс жауапты таңдағандар үлесі солдан оңға қарай өсуі, әр қате жауап "
     u"азаюы тиіс; өсетін қате жауап — назар аударатын алаңдатқыш жауап."},
    {u"Журнал: в клетке — выбранная буква; зелёная — верно, красная — неверно, жёлтая «-» — ничего "
     u"не выбрано, серая «.» — ученик не дошёл до вопроса, потому что вышло время (◔ у имени).",
     u"Journal: each cell holds the letter chosen; green is right, red wrong, yellow \"-\" nothing "
     u"chosen, grey \".\" a question the pupil never reached because the time ran out (◔ by the name).",
     u"Журнал: ұяшықта таңдалған әріп; жасыл — дұрыс, қызыл — қате, сары «-» — ештеңе таңдалмады, "
     u"сұр «.» — уақыт біткендіктен оқушы сұраққа жетпеді (◔ аты жанында)."},
    {u"Классы рядом: цвет от красного (низко) к зелёному (высоко) показывает, какой класс на каком "
     u"вопросе споткнулся.",
     u"Classes side by side: the colour from red (low) to green (high) shows which class stumbled on "
     u"which question.",
     u"Сыныптар қатар: қызылдан (төмен) жасылға (жоғары) дейінгі түс қай сыныптың қай сұрақта "
     u"сүрінгенін көрсетеді."},
    {u"Каждая цифра опирается на указанное рядом число прохождений: по пяти-десяти прохождениям "
     u"выводы делать рано.",
     u"Every figure rests on the number of runs given beside it: from five or ten runs it is too early "
     u"to draw conclusions.",
     u"Әр сан қасында көрсетілген тапсыру санына сүйенеді: бес-он тапсыру бойынша қорытынды жасауға "
     u"әлі ерте."},
}};

// The legend as the notes of --help: its heading, then a paragraph per line.
inline QString legend(ToolLanguage language)
{
    // Begins with an empty line to set the legend off from whatever text comes before it, then
    // gives the heading with a colon. The result looks like "What the figures mean:" with each
    // paragraph on a line of its own below, indented by two spaces. It is plain text and is not
    // escaped for HTML.
    QString text = QLatin1Char('\n') + LegendHeading.in(language) + QLatin1String(":\n");
    // Goes by the array's own length, so a paragraph added to Legend appears here and on the page
    // without further change. The size of 10 in the array's type must be raised along with it, or
    // the list does not compile.
    for (const ToolText &paragraph : Legend)
        text += QLatin1String("  ") + paragraph.in(language) + QLatin1Char('\n');
    return text;
}

// The workbook.
inline constexpr ToolText Questions{u"вопросов", u"questions", u"сұрақ саны"};
inline constexpr ToolText QuestionsSheet{u"Вопросы", u"Questions", u"Сұрақтар"};
// The limit on a sheet's name counts the filled text. "Journal " takes 8 of the 31 characters, so
// what goes into %1 has 23 left in English and 24 in Russian and Kazakh.
inline constexpr ToolText JournalSheet{u"Журнал %1", u"Journal %1", u"Журнал %1"};
// JournalSheetCapped leaves the name of the sheet with every run open as %3, so that its sentence
// need not repeat a sheet's name in each language.
inline constexpr ToolText RunsSheet{u"Прохождения", u"Runs", u"Тапсырулар"};
inline constexpr ToolText ClassesSheet{u"Классы", u"Classes", u"Сыныптар"};
// The same words open the legend's paragraph on the five groups in each language, so a reader can
// find the explanation by the sheet's name. Keep the two alike.
inline constexpr ToolText GroupsSheet{u"Пятые части", u"Fifths", u"Бестен бір бөліктер"};
inline constexpr ToolText TestsSheet{u"Тесты", u"Tests", u"Тесттер"};
// Begins with the term the legend explains first. %1 tells one such heading from the next: with 7
// it reads "facility 7".
inline constexpr ToolText Facility{u"доля верных %1", u"facility %1", u"дұрыс үлесі %1"};

} // namespace JournalTexts
