/*
 * Holds the wording of the test editor as constants, each with its Russian, English and Kazakh
 * form in that order. The code picks one with in(language) and fills the numbered places with
 * arg(), so the three forms must use the same places, though their order in the sentence may
 * differ. EditorTab keeps pointers to the menu texts and reads them again when the language
 * changes, which works because these constants live as long as the program. Some texts are pieces
 * to be joined, and their closing colon and space belong to them.
 */
#pragma once

#include "CountText.h"
#include "ToolText.h"

// The test editor's texts: Russian, English, Kazakh (real letters). %1, %2 ... as QString::arg.
namespace EditorTexts {

inline constexpr ToolText TabTitle{u"Тест", u"Test", u"Тест"};

// Menus and commands.
inline constexpr ToolText FileMenu{u"&Файл", u"&File", u"&Файл"};
// The & stands before the letter that opens the menu with Alt. It may fall inside a word, as in
// the Kazakh form, to keep the letters of the menu bar apart.
inline constexpr ToolText EditMenu{u"&Правка", u"&Edit", u"Т&үзету"};
inline constexpr ToolText QuestionMenu{u"&Вопрос", u"&Question", u"&Сұрақ"};
inline constexpr ToolText NewTest{u"&Новый тест", u"&New test", u"&Жаңа тест"};
// The … tells that the command asks something before it acts. Save has none, since for a test with
// a file it normally writes straight away.
inline constexpr ToolText OpenTest{u"&Открыть…", u"&Open…", u"&Ашу…"};
// The title of a submenu, so EditorTab sets it by itself and not with the commands in m_texts.
inline constexpr ToolText RecentMenu{u"&Недавние", u"&Recent", u"&Соңғылар"};
inline constexpr ToolText SaveTest{u"&Сохранить", u"&Save", u"&Сақтау"};
inline constexpr ToolText SaveTestAs{u"Сохранить &как…", u"Save &as…", u"Басқаша с&ақтау…"};
inline constexpr ToolText TryAsPupil{u"&Пройти как ученик", u"&Try as a pupil", u"&Оқушы ретінде өту"};
inline constexpr ToolText ResultsFolder{u"Папка &результатов…", u"&Results folder…", u"&Нәтижелер қалтасы…"};
inline constexpr ToolText Quit{u"В&ыход", u"&Quit", u"&Шығу"};
// retitle() adds a colon and the name of the step: "&Undo" and "typing" show as "Undo: typing".
// With nothing to undo, the word stands alone.
inline constexpr ToolText Undo{u"&Отменить", u"&Undo", u"&Болдырмау"};
inline constexpr ToolText Redo{u"&Вернуть", u"&Redo", u"&Қайтару"};
// This text and those for duplicating, deleting and moving serve twice: as the command in the menu
// and as the name of its undo step. A new wording must read well in both places. Within the
// Question menu the marked letters differ in each language, in English A, D, L, U and W.
inline constexpr ToolText AddQuestion{u"&Добавить вопрос", u"&Add question", u"Сұрақ &қосу"};
inline constexpr ToolText DuplicateQuestion{u"&Копировать вопрос", u"&Duplicate question",
                                            u"Сұрақтың &көшірмесі"};
inline constexpr ToolText DeleteQuestion{u"&Удалить вопрос", u"De&lete question", u"Сұрақты ө&шіру"};
inline constexpr ToolText MoveUp{u"Переместить в&верх", u"Move &up", u"Жоғары &жылжыту"};
inline constexpr ToolText MoveDown{u"Переместить в&низ", u"Move do&wn", u"Төмен ж&ылжыту"};
// %1 is the answer's letter. One text serves the five commands, and EditorTab fills it anew at
// each change of language.
inline constexpr ToolText RightAnswerIs{u"Правильный ответ %1", u"Right answer %1", u"Дұрыс жауап %1"};

// The undo steps, as Edit → Undo names them.
inline constexpr ToolText TypingStep{u"ввод текста", u"typing", u"мәтін енгізу"};
// Step names such as this one start with a small letter because they follow "Undo: ". The name is
// handed to the document as finished text, so a step keeps the language in which it was made.
inline constexpr ToolText RightAnswerStep{u"выбор правильного ответа", u"choice of the right answer",
                                          u"дұрыс жауапты таңдау"};
// Quotes the wording of NoSuchAnswer, so that the teacher recognises the switch; change the two
// together.
inline constexpr ToolText NoAnswerStep{u"«нет такого ответа»", u"\"no such answer\"", u"«мұндай жауап жоқ»"};
inline constexpr ToolText TrailerStep{u"изменение оценок и времени", u"grades and time",
                                      u"бағалар мен уақыт"};
inline constexpr ToolText EncodingStep{u"кодировка", u"encoding", u"кодтау"};

// The question and its answers.
inline constexpr ToolText QuestionLabel{u"Вопрос", u"Question", u"Сұрақ"};
// In Kazakh the letter comes before the noun. A text joined in code from "Answer" and a letter
// could not do that.
inline constexpr ToolText AnswerLabel{u"Ответ %1", u"Answer %1", u"%1 жауабы"};
inline constexpr ToolText RightAnswerLabel{u"Ответ %1 правильный", u"Answer %1 is right", u"%1 жауабы дұрыс"};
inline constexpr ToolText NoSuchAnswer{u"нет такого ответа", u"no such answer", u"мұндай жауап жоқ"};
inline constexpr ToolText QuestionList{u"Вопросы", u"Questions", u"Сұрақтар"};
inline constexpr ToolText RemarkList{u"Замечания", u"Remarks", u"Ескертулер"};
// Stands in the remark list as a row of its own when the check has found nothing. It promises that
// the test will load, so it must not appear beside a remark.
inline constexpr ToolText NoRemarks{u"Замечаний нет: программа загрузит тест.",
                                    u"No remarks: the program will load the test.",
                                    u"Ескерту жоқ: бағдарлама тестті жүктейді."};
// A test gets into this state when its only question is deleted.
inline constexpr ToolText NoQuestionYet{u"В тесте ещё нет вопросов: добавьте первый.",
                                        u"The test has no question yet: add the first.",
                                        u"Тестте әзірге сұрақ жоқ: біріншісін қосыңыз."};
// Put directly before the remark's message, hence the space at the end. The number counts from 1:
// the question at index 2 is shown as "Question 3: ".
inline constexpr ToolText AtQuestion{u"Вопрос %1: ", u"Question %1: ", u"%1-сұрақ: "};
// For remarks on the trailer's fields. A remark on the test as a whole gets neither prefix.
inline constexpr ToolText AtTrailer{u"Оценки и время: ", u"Grades and time: ", u"Бағалар мен уақыт: "};

// The trailer.
inline constexpr ToolText TrailerBox{u"Оценки и время", u"Grades and time", u"Бағалар мен уақыт"};
inline constexpr ToolText EditionLabel{u"Программа", u"Program", u"Бағдарлама"};
// The program's name is the same in the three languages, and only the description after it is
// translated.
inline constexpr ToolText TimedEdition{u"talmir2005, с ограничением времени", u"talmir2005, timed",
                                       u"talmir2005, уақыты шектеулі"};
inline constexpr ToolText UntimedEdition{u"talmir23, без ограничения времени", u"talmir23, untimed",
                                         u"talmir23, уақыт шектеуінсіз"};
inline constexpr ToolText MinutesLabel{u"Минут на тест", u"Minutes for the test", u"Тестке минут"};
// A 3 and a 4 from their value on, a 5 only above its value, as the grading sentence counts them.
inline constexpr ToolText ThresholdLabel{u"%1 — от, %", u"%1 from, %", u"%1 — бастап, %"};
// The last % is a percent sign: arg() replaces a % only when a number follows it. With the default
// threshold of 85, 17 right of 20 is exactly 85% and still a 4, while 18 of 20 is 90% and a 5.
inline constexpr ToolText AboveThresholdLabel{u"%1 — больше, %", u"%1 above, %", u"%1 — жоғары, %"};
inline constexpr ToolText ThresholdName{u"Процент для оценки %1", u"Percent for the grade %1",
                                        u"%1 бағасына пайыз"};
// Names four of the placement characters as examples. The two rows are read in pairs, ± for ұ, µ
// for ө, ‰ for ү and є for ә, so a character moved in one row must move in the other.
inline constexpr ToolText KazakhPlacementSwitch{
    u"Казахские буквы в раскладке шрифта KZ (±, µ, ‰, є — это ұ, ө, ү, ә)",
    u"Kazakh letters in the KZ font's placement (± µ ‰ є are ұ ө ү ә)",
    u"Қазақ әріптері KZ қаріпінің орнында (± µ ‰ є — бұл ұ ө ү ә)"};
inline constexpr ToolText WrittenInCodePage{u"Файл пишется в кодировке Windows-1251.",
                                            u"The file is written in code page 1251.",
                                            u"Файл Windows-1251 кодтауында жазылады."};
// %1 is the name of the format. Such a file has no place for the edition, the minutes or the
// thresholds, so a test saved only this way loses them.
inline constexpr ToolText WrittenAsBank{
    u"Файл пишется в формате %1 (UTF-8): в нём хранятся только вопросы, без оценок и времени.",
    u"The file is written in %1 (UTF-8): it keeps only the questions, no grades or time.",
    u"Файл %1 пішімінде (UTF-8) жазылады: онда тек сұрақтар сақталады, бағалар мен уақыт жоқ."};
inline constexpr ToolText WrittenInUtf8{
    u"Файл пишется в UTF-8: его читает эта программа, но не программа, которая читает только Windows-1251.",
    u"The file is written in UTF-8: this program reads it, a program that reads only Windows-1251 does not.",
    u"Файл UTF-8 кодтауында жазылады: оны осы бағдарлама оқиды, тек Windows-1251 оқитын бағдарлама "
    u"оқымайды."};

// The grading sentence.
// "для 1 вопроса: ", "для 21 вопроса: ", "для 5 вопросов: "; "for 1 question: ", "for 21 questions: ".
inline constexpr ToolText ForQuestionCount{u"для %1: ", u"for %1: ", u"%1 үшін: "};
// The forms for 1, 2 and 5 in Russian, for one and several in English, and one for Kazakh, where
// the noun does not change after a number. After "для" Russian needs the genitive, so the forms
// for 2 and 5 are the same here: "для 2 вопросов", "для 5 вопросов".
inline constexpr CountedNoun QuestionsAfterFor{u"вопроса",  u"вопросов",  u"вопросов",
                                               u"question", u"questions", u"сұрақ"};
// This form says what is counted; GradeFrom leaves the word out for the grades that follow. For 20
// questions and thresholds of 50, 70 and 85 the counts are 10 right for a 3, 14 for a 4 and 18 for
// a 5, because 17 is not above 85%.
inline constexpr ToolText GradeFromRight{u"%1 — от %2 верных", u"%1 from %2 right",
                                         u"%1 — %2 дұрыстан бастап"};
inline constexpr ToolText GradeFrom{u"%1 — от %2", u"%1 from %2", u"%1 — %2 бастап"};
// For a grade that no number of right answers gives, such as a 5 whose threshold is 100: no result
// lies above it.
inline constexpr ToolText GradeNever{u"%1 — никогда", u"%1 never", u"%1 — ешқашан"};
// Without questions there is no count to work out for any grade.
inline constexpr ToolText NoQuestionsToGrade{u"в тесте нет вопросов", u"the test has no question",
                                             u"тестте сұрақ жоқ"};

// Remarks of the editor itself.
inline constexpr ToolText NotInCodePage{
    u"в кодировке Windows-1251 нет «%1»: сохраните тест в UTF-8, talmir2005 и talmir23 его читают",
    u"Windows-1251 has no «%1»: save the test as UTF-8: talmir2005 and talmir23 read it",
    u"Windows-1251 кодтауында «%1» жоқ: тестті UTF-8 кодтауында сақтаңыз, talmir2005 пен talmir23 оны оқиды"};
// %1 is the text as the program would get it back from the file, so the teacher can compare it
// with what was typed.
inline constexpr ToolText ReadsBackAs{u"программа прочтёт этот текст как «%1»",
                                      u"the program will read this text as \"%1\"",
                                      u"бағдарлама бұл мәтінді «%1» деп оқиды"};
// In the file «н» is the mark of an answer that does not exist. A teacher who types that one
// letter as a real answer would therefore see it vanish from the question.
inline constexpr ToolText AnswerReadsAsNoAnswer{u"ответ «н» программа прочтёт как «нет такого ответа»",
                                                u"the program reads the answer \"н\" as \"no such answer\"",
                                                u"«н» жауабын бағдарлама «мұндай жауап жоқ» деп оқиды"};

// Opening.
inline constexpr ToolText AtLine{u"строка %1: ", u"line %1: ", u"%1-жол: "};
// A note after opening, not an error: the rest of the file is in the editor. The line number comes
// from AtLine, put in front.
inline constexpr ToolText LinesLeftOut{u"строки до оценок не составляют вопроса и не вошли в редактор",
                                       u"the lines before the grades make no question and were left out",
                                       u"бағаларға дейінгі жолдар сұрақ құрамайды, редакторға енбеді"};
// The file counts the right answer from 1 to 5, the editor from 0 to 4. A key such as 7 names no
// answer and becomes -1, which leaves the question without a right answer until the teacher
// chooses one.
inline constexpr ToolText KeyNamesNoAnswer{
    u"номер правильного ответа «%1» не от 1 до 5: выберите правильный ответ",
    u"the answer key \"%1\" is not 1 to 5: choose the right answer",
    u"дұрыс жауаптың нөмірі «%1» 1-ден 5-ке дейін емес: дұрыс жауапты таңдаңыз"};
// Three is the least because only the answers D and E can be switched off; five is the number of
// places a question has.
inline constexpr ToolText AnswerCountLeftOut{u"вопрос с %1 ответами пропущен (нужно от 3 до 5)",
                                             u"a question with %1 answers is left out (3 to 5 are needed)",
                                             u"%1 жауабы бар сұрақ өткізілді (3-тен 5-ке дейін керек)"};
// Ends in a colon because the list of notes follows it. The test is open at this point, unlike
// with CannotOpen.
inline constexpr ToolText OpenedWithNotes{u"Файл «%1» открыт, но не всё из него вошло в редактор:",
                                          u"\"%1\" is open, but not all of it came over:",
                                          u"«%1» ашылды, бірақ бәрі редакторға енбеді:"};
// %2 is the reason, one of the texts below or another. They begin with a small letter and have no
// full stop because they end this sentence: "was not opened: there is no such file".
inline constexpr ToolText CannotOpen{u"Файл «%1» не открыт: %2", u"\"%1\" was not opened: %2",
                                     u"«%1» ашылмады: %2"};
inline constexpr ToolText NoSuchFile{u"такого файла нет", u"there is no such file", u"мұндай файл жоқ"};
inline constexpr ToolText NotAFile{u"это не обычный файл", u"it is not an ordinary file",
                                   u"бұл кәдімгі файл емес"};
inline constexpr ToolText FileTooLarge{u"файл больше %1 МБ", u"the file is larger than %1 MB",
                                       u"файл %1 МБ-тан үлкен"};
// The limit is written out in the three languages, unlike the size in FileTooLarge, which comes in
// as %1. If the limit changes, these words must change too.
inline constexpr ToolText TooManyLines{u"в файле больше 32767 строк", u"the file has more than 32767 lines",
                                       u"файлда 32767 жолдан көп"};
inline constexpr ToolText CannotDecode{u"текст файла не раскодировался",
                                       u"the text of the file could not be decoded",
                                       u"файл мәтіні декодталмады"};
// A filter of Qt's file dialog: the patterns in the brackets choose the files, the words before
// them are only shown. Translate the words and keep the patterns alike.
inline constexpr ToolText OpenFilter{u"Тесты и вопросы (*.txt *.gift *.aiken)",
                                     u"Tests and questions (*.txt *.gift *.aiken)",
                                     u"Тесттер мен сұрақтар (*.txt *.gift *.aiken)"};
inline constexpr ToolText AllFiles{u"Все файлы (*)", u"All files (*)", u"Барлық файлдар (*)"};

// Saving.
inline constexpr ToolText TestFileFilter{u"Тест Тальмира (*.txt)", u"Talmir test (*.txt)",
                                         u"Тальмир тесті (*.txt)"};
// Has the same *.txt as the test file, so the extension does not tell these two formats apart when
// saving; the filter chosen in the dialog does.
inline constexpr ToolText AikenFilter{u"Moodle Aiken (*.txt)", u"Moodle Aiken (*.txt)",
                                      u"Moodle Aiken (*.txt)"};
inline constexpr ToolText GiftFilter{u"Moodle GIFT (*.gift)", u"Moodle GIFT (*.gift)",
                                     u"Moodle GIFT (*.gift)"};
// A message and not a question: an error in the test leaves nothing to confirm. %1 is the list of
// reasons, on lines of its own.
inline constexpr ToolText SaveRefused{u"Тест не сохранён: программа его не загрузит.\n%1",
                                      u"The test was not saved: the program would not load it.\n%1",
                                      u"Тест сақталмады: бағдарлама оны жүктемейді.\n%1"};
// For remarks that do not stop the program from loading the test, so the teacher decides. The
// question stands last, next to the buttons that answer it.
inline constexpr ToolText SaveWithWarnings{
    u"Программа загрузит тест, но в нём есть замечания:\n%1\nВсё равно сохранить?",
    u"The program will load the test, but it has remarks:\n%1\nSave it anyway?",
    u"Бағдарлама тестті жүктейді, бірақ ескертулер бар:\n%1\nСонда да сақтау керек пе?"};
// Yes changes the encoding of the whole file, not just of the letters listed in %1, hence the
// warning about programs that read only Windows-1251.
inline constexpr ToolText OfferUtf8{
    u"В кодировке Windows-1251 нет некоторых букв теста:\n%1\nСохранить тест в UTF-8? Эта программа его "
    u"прочтёт, программа, которая читает только Windows-1251, — нет.",
    u"Code page 1251 lacks some letters of the test:\n%1\nSave the test in UTF-8? This program reads it; "
    u"a program that reads only Windows-1251 does not.",
    u"Windows-1251 кодтауында тесттің кейбір әріптері жоқ:\n%1\nТестті UTF-8 кодтауында сақтау керек пе? Бұл "
    u"бағдарлама оны оқиды, тек Windows-1251 оқитын бағдарлама оқымайды."};
// The comparison is with the hash that EditorFile keeps from opening or from its own last save, so
// the editor's own saves do not raise this question.
inline constexpr ToolText ChangedOnDisk{
    u"Файл «%1» изменился на диске после того, как был открыт. Заменить его?",
    u"\"%1\" has changed on disk since it was opened. Replace it?",
    u"«%1» файлы ашылғаннан кейін дискіде өзгерді. Оны ауыстыру керек пе?"};
// Here Yes is the choice that keeps everything, and No replaces the file and loses what is listed.
// The text explains No for that reason; wording and buttons must not be turned round separately.
// %1 stands twice, and one arg() fills both places.
inline constexpr ToolText SaveWouldLose{
    u"В файле «%1» есть то, чего нет в редакторе:\n%2\nСохранение в этот файл всё это удалит. Сохранить тест "
    u"в новый файл? («Нет» — заменить «%1» и потерять перечисленное.)",
    u"\"%1\" holds what the editor does not:\n%2\nSaving into this file would lose all of it. Save the test "
    u"into a new file? (No replaces \"%1\" and loses the above.)",
    u"«%1» файлында редакторда жоқ нәрселер бар:\n%2\nОсы файлға сақтау олардың бәрін өшіреді. Тестті жаңа "
    u"файлға сақтау керек пе? («Жоқ» — «%1» файлын ауыстырып, аталғанды жоғалту.)"};
// One line of the list in SaveWouldLose: what is lost, then the details, then the lines of the
// file. LostPartOnLine is the same for a single line, since the noun changes its form in each
// language.
inline constexpr ToolText LostPart{u"— %1: %2 (строки %3)", u"— %1: %2 (lines %3)", u"— %1: %2 (%3-жолдар)"};
inline constexpr ToolText LostPartOnLine{u"— %1: %2 (строка %3)", u"— %1: %2 (line %3)",
                                         u"— %1: %2 (%3-жол)"};
// This and the texts after it name the kinds of loss for %1 of LostPart. They start with a small
// letter, as they follow a dash, and show the file's own mark in brackets, so that the teacher can
// find the place in the file.
inline constexpr ToolText LostQuestions{u"вопросы, которые редактор не открыл",
                                        u"questions the editor did not open", u"редактор ашпаған сұрақтар"};
inline constexpr ToolText LostCategories{u"категории ($CATEGORY)", u"categories ($CATEGORY)",
                                         u"санаттар ($CATEGORY)"};
inline constexpr ToolText LostComments{u"комментарии (//)", u"comments (//)", u"түсініктемелер (//)"};
inline constexpr ToolText LostTitles{u"названия вопросов (::…::)", u"question titles (::…::)",
                                     u"сұрақ атаулары (::…::)"};
inline constexpr ToolText LostFeedback{u"отзывы к ответам (#)", u"answer feedback (#)",
                                       u"жауаптарға пікірлер (#)"};
inline constexpr ToolText LostFormatMarks{u"пометки формата ([html], [markdown] …)",
                                          u"format marks ([html], [markdown] …)",
                                          u"пішім белгілері ([html], [markdown] …)"};
// The one kind that is replaced and not simply dropped: where the answers stood amid the sentence,
// the question's text gets "_____".
inline constexpr ToolText LostMissingWords{u"ответы посреди текста вопроса (станут «_____»)",
                                           u"answers amid a question's text (they become \"_____\")",
                                           u"сұрақ мәтінінің ортасындағы жауаптар («_____» болады)"};
inline constexpr ToolText CannotSave{u"Файл «%1» не сохранён: %2", u"\"%1\" was not saved: %2",
                                     u"«%1» сақталмады: %2"};
// Speaks of a file already written, unlike SaveRefused: the other questions are in it. %1 says
// which were left out, those where no answer is chosen as right.
inline constexpr ToolText QuestionsLeftOut{u"Не записаны вопросы без правильного ответа: %1",
                                           u"Questions without a right answer were not written: %1",
                                           u"Дұрыс жауабы жоқ сұрақтар жазылмады: %1"};
// Besides yes and no the teacher can cancel; mayDiscardChanges() then returns false and the test
// stays open as it is.
inline constexpr ToolText UnsavedChanges{u"В тесте есть несохранённые изменения. Сохранить их?",
                                         u"The test has unsaved changes. Save them?",
                                         u"Тестте сақталмаған өзгерістер бар. Оларды сақтау керек пе?"};
// The number stands in the text, while insertQuestion() compares with MaxQuestionCount; the two
// must agree.
inline constexpr ToolText AtMostQuestions{u"В тесте уже 99 вопросов: больше программа не примет.",
                                          u"The test already has 99 questions, the most the program takes.",
                                          u"Тестте 99 сұрақ бар: бағдарлама бұдан көп қабылдамайды."};
// Takes the place of the file name while the test has no path. With unsaved changes the tab shows
// "Untitled *".
inline constexpr ToolText Untitled{u"Без названия", u"Untitled", u"Атаусыз"};
// Before a try as a pupil, when the Kazakh display font is not installed and cannot be.
inline constexpr ToolText FontNotFound{
    u"Казахский экранный шрифт не установлен, и папки «Шрифт» с ним нет ни в одной из папок: %1. "
    u"Программа ученика покажет казахские буквы, когда шрифт будет установлен.",
    u"The Kazakh display font is not installed, and none of these folders has a folder \"Шрифт\" "
    u"holding it: %1. The pupil's program shows Kazakh letters once the font is installed.",
    u"Қазақ экрандық қарпі орнатылмаған, «Шрифт» бумасы мына бумалардың ешқайсысында жоқ: %1. "
    u"Оқушы бағдарламасы қазақ әріптерін қаріп орнатылғанда көрсетеді."};
// %1 is the font file, %2 the folder it was to go to and %3 the reason. It is a message only:
// tryAsPupil() goes on to start the program, so the text says what will be missing and not that
// the try has failed.
inline constexpr ToolText FontNotCopied{
    u"Казахский экранный шрифт не установлен: %1 не скопирован в %2: %3. Программа ученика "
    u"покажет казахские буквы, когда шрифт будет установлен.",
    u"The Kazakh display font is not installed: %1 was not copied into %2: %3. The pupil's "
    u"program shows Kazakh letters once the font is installed.",
    u"Қазақ экрандық қарпі орнатылмады: %1 файлы %2 бумасына көшірілмеді: %3. Оқушы "
    u"бағдарламасы қазақ әріптерін қаріп орнатылғанда көрсетеді."};
// Used both when the program is not found and when it is found but does not start, so it gives the
// name and no reason.
inline constexpr ToolText CannotStart{u"Программа «%1» не запустилась.", u"The program \"%1\" did not start.",
                                      u"«%1» бағдарламасы іске қосылмады."};

// How pupils did.
inline constexpr ToolText EarlierMark{u"(ранее)", u"(earlier)", u"(бұрын)"};
// The short mark beside the figures; ChangedSinceRuns says the same in a full sentence.
inline constexpr ToolText ChangedMark{u"(изменён)", u"(changed)", u"(өзгерді)"};
// Facility is the share of pupils who answered the question right, discrimination how well it
// separates strong pupils from weak ones. The five places come in the same order in each language.
inline constexpr ToolText Figures{
    u"Ученики: прохождений %1; решаемость %2; различение %3; не дошли %4; выбрали: %5",
    u"Pupils: %1 runs; facility %2; discrimination %3; not reached %4; chosen: %5",
    u"Оқушылар: %1 өту; шешілуі %2; айыру %3; жетпеді %4; таңдады: %5"};
inline constexpr ToolText Flags{u"Отметки: %1", u"Flags: %1", u"Белгілер: %1"};
// An earlier version is known by its file name alone, as its contents have another hash. A
// different test saved under the same name would count as one too, so the text says what was
// compared.
inline constexpr ToolText FromEarlierVersion{
    u"Это цифры прежней версии теста (то же имя файла, другое содержимое).",
    u"These figures are of an earlier version of the test (same file name, other contents).",
    u"Бұл тесттің бұрынғы нұсқасының көрсеткіштері (файл аты сол, мазмұны басқа)."};
inline constexpr ToolText ChangedSinceRuns{u"Вопрос изменён после этих прохождений.",
                                           u"The question has changed since these runs.",
                                           u"Сұрақ осы өтулерден кейін өзгерді."};
// The title of the folder dialog. It is separate from ResultsFolder because a title needs neither
// the & of a menu command nor the … after it.
inline constexpr ToolText ChooseResultsFolder{u"Папка результатов", u"Results folder", u"Нәтижелер қалтасы"};

} // namespace EditorTexts
