/*
 * Keeps the checker's wording as compile-time constants, in Russian, English and, for some texts,
 * Kazakh. A caller picks the language with in() and fills the numbered places with arg(), as
 * checkTestFileFor does. The places go by number and not by position, so each language may order
 * its words freely, but all versions of one text must give a number the same meaning. The groups
 * run from what stops a file loading, through likely mistakes and plain notes, to the frame of the
 * report. Limits written out as figures must be changed by hand in each language.
 */
#pragma once

#include "CountText.h"
#include "ToolText.h"

// Every text the checker prints, in Russian (the default) and English; the remarks that talmir-teacher
// shows beside a question are in Kazakh too.
namespace CheckTexts {

// Why a file does not load.
inline constexpr ToolText CannotOpen{u"файл не открывается: %1", u"the file cannot be opened: %1",
                                     u"файл ашылмайды: %1"};
// %1 is the size limit, not the size of the file, so the wording follows the limit when that
// changes.
inline constexpr ToolText TooLarge{
    u"файл больше %1 МБ: столько не займёт ни один тест, и программа не станет его читать",
    u"the file is larger than %1 MB, more than any test takes, and the program will not read it",
    u"файл %1 МБ-тан үлкен: ешбір тест мұнша орын алмайды, сондықтан бағдарлама оны оқымайды"};
inline constexpr ToolText CannotDecode{u"текст файла не раскодировался из кодировки Windows-1251",
                                       u"the text of the file could not be decoded from Windows-1251",
                                       u"файл мәтіні Windows-1251 кодтауынан декодталмады"};
// %1 is the line where reading stopped. The limits 32767 and 99 are part of the wording, and 99
// stands in TooManyQuestions too, so a new limit means editing both texts.
inline constexpr ToolText TooManyLines{
    u"в файле больше 32767 строк: чтение остановилось на строке %1; в один тест входит не больше 99 вопросов",
    u"the file has more than 32767 lines: reading stopped at line %1; at most 99 questions fit one test",
    u"файлда 32767-ден көп жол бар: оқу %1-жолда тоқтады; бір тестке 99-дан көп сұрақ сыймайды"};
inline constexpr ToolText NoQuestion{u"в файле нет ни одного вопроса (вопрос занимает 7 строк)",
                                     u"the file holds no question (a question takes 7 lines)",
                                     u"файлда бірде-бір сұрақ жоқ (сұрақ 7 жол алады)"};
// The Russian puts the noun before the number ("вопросов 101"), so one form serves for every count
// and no CountedNoun is needed.
inline constexpr ToolText TooManyQuestions{u"вопросов %1, а программа принимает не больше 99",
                                           u"%1 questions; the program takes at most 99",
                                           u"сұрақ саны %1, ал бағдарлама 99-дан көп қабылдамайды"};

// What loads but is most likely a mistake.
inline constexpr ToolText KeyNotOneToFive{
    u"номер правильного ответа «%1» читается как %2, а не как целое число от 1 до 5",
    u"the answer key \"%1\" reads as %2, not as a whole number from 1 to 5",
    u"дұрыс жауаптың нөмірі «%1» 1-ден 5-ке дейінгі бүтін сан емес, %2 болып оқылады"};
// The mark «н» stays Cyrillic in the English text as well, because it is the very letter the test
// file holds.
inline constexpr ToolText KeyPointsAtMissingAnswer{
    u"номер правильного ответа %1 указывает на ответ %2, отмеченный «н» (такого ответа нет)",
    u"the answer key %1 points at answer %2, which is marked \"н\" (no such answer)",
    u"дұрыс жауаптың нөмірі %1 «н» деп белгіленген %2 жауабын көрсетеді (мұндай жауап жоқ)"};
// %1 is the answer as the file has it. Only the single small Cyrillic letter means "no answer", so
// a capital "Н" or a Latin "H" would be shown to the pupil as an answer.
inline constexpr ToolText NoAnswerVariant{
    u"«%1» похоже на «н», но программа покажет это как ответ: «нет ответа» — одна строчная русская буква н",
    u"\"%1\" looks like \"н\" but will be shown as an answer: \"no answer\" is a single small Cyrillic н",
    u"«%1» «н» әрпіне ұқсайды, бірақ бағдарлама оны жауап ретінде көрсетеді: «жауап жоқ» — бір кіші орыс н "
    u"әрпі"};
inline constexpr ToolText EmptyQuestion{u"пустой текст вопроса", u"the question text is empty",
                                        u"сұрақтың мәтіні бос"};
// %1 is the number of the answer. An empty answer is not the same as a missing one, which is
// marked «н».
inline constexpr ToolText EmptyAnswer{u"пустой ответ %1", u"answer %1 is empty", u"%1 жауабы бос"};
// The three places are the thresholds for the grades 3, 4 and 5, in that order. Equal neighbours
// are in order: 50, 50, 80 fits the rule in the text, while 60, 50, 80 breaks it.
inline constexpr ToolText ThresholdsOutOfOrder{
    u"пороги оценок идут не по порядку: %1, %2, %3 (нужно: на 3 ≤ на 4 ≤ на 5)",
    u"the grade thresholds are out of order: %1, %2, %3 (expected: for 3 ≤ for 4 ≤ for 5)",
    u"баға шектері ретімен емес: %1, %2, %3 (керегі: 3-ке ≤ 4-ке ≤ 5-ке)"};
// Both ends belong to the range: 0 and 99 are allowed.
inline constexpr ToolText ThresholdOutOfRange{
    u"порог %1 вне пределов 0..99", u"the threshold %1 is outside 0..99", u"%1 шегі 0..99 аралығынан тыс"};
// %1 is the whole line, %2 the part that is read and %3 its value: "100" cut to its first two
// characters gives "100", "10" and 10. The quoted line comes from the file and may itself hold a
// "%2", so pass all three to one arg() call; chained calls would fill that in as a place.
inline constexpr ToolText TrailerLineTooLong{
    u"строка «%1» длиннее двух знаков: программа читает только «%2», то есть %3",
    u"the line \"%1\" is longer than two characters: the program reads only \"%2\", that is %3",
    u"«%1» жолы екі таңбадан ұзын: бағдарлама тек «%2» бөлігін, яғни %3 санын оқиды"};
// The quoted message stays Russian in every language, because it must match what the user sees on
// the screen. WarningShown quotes it too, so change both together.
inline constexpr ToolText TrailerWarning{
    u"третий порог читается как 0: при загрузке программа покажет «Удалите пробелы в конце текста данных»",
    u"the third threshold reads as 0: the program will show \"Удалите пробелы в конце текста данных\" on "
    u"loading",
    u"үшінші шек 0 болып оқылады: жүктегенде бағдарлама «Удалите пробелы в конце текста данных» деп "
    u"көрсетеді"};
// Zero has a text apart from MinutesBelowOneStep because there is no step to wait for: the first
// press ends the test, while a time of 0.5 ends it at the next press after the count has dropped
// to 0.
inline constexpr ToolText NoMinutes{
    u"время читается как 0 минут: тест закончится при первом же нажатии кнопки",
    u"the time limit reads as 0 minutes: the test ends at the first press of Next",
    u"уақыт 0 минут болып оқылады: тест батырманың алғашқы басылуында аяқталады"};
// Only two characters count, so a fraction can only read as 0.1 to 0.9 (".5"): either way the count
// is held at 0 from its first minute step on.
inline constexpr ToolText MinutesBelowOneStep{
    u"время читается как %1 мин.: отсчёт остановится на 0 уже на первом шаге (меньше чем через минуту "
    u"после открытия окна), и тест закончится при следующем нажатии кнопки",
    u"the time limit reads as %1 minutes: the count stops at 0 at its first step (less than a minute after "
    u"the window opens), and the test ends at the next press of Next",
    u"уақыт %1 минут болып оқылады: есеп алғашқы қадамында-ақ 0-де тоқтайды (терезе ашылғаннан кейін бір "
    u"минутқа жетпей), ал тест батырманың келесі басылуында аяқталады"};
inline constexpr ToolText LineAfterTrailer{
    u"пустая строка в конце файла сдвигает окончание с порогами",
    u"an empty line at the end of the file shifts the trailer",
    u"файл соңындағы бос жол шектер жазылған соңғы бөлікті ығыстырады"};
// Neither place has a noun beside it, so the arguments must bring their own, as in "5 lines"; a
// bare number would leave the sentence incomplete. Lines below has the forms for that.
inline constexpr ToolText TrailerMisplaced{
    u"после последнего полного вопроса: %1, а окончание с порогами занимает %2: оно сдвинуто",
    u"the last whole question is followed by %1, but the trailer takes %2: it is shifted",
    u"соңғы толық сұрақтан кейін %1 бар, ал шектер бөлігі %2 алады: ол ығысқан"};
// Russian needs three forms, as in 1 строка, 2 строки, 5 строк (and 11 строк, but 21 строка).
// English needs two, and Kazakh one, since its noun stays singular after a number.
inline constexpr CountedNoun Lines{u"строка", u"строки", u"строк", u"line", u"lines", u"жол"};

// The text says "here", so it makes sense only when shown with the place of the bad bytes. The
// damage is not local, though: one broken sequence changes how the whole file is read.
inline constexpr ToolText BrokenUtf8{
    u"файл почти весь в UTF-8, но здесь байты не по правилам UTF-8, поэтому программа прочтёт весь файл "
    u"как Windows-1251 и русские буквы покажутся искажёнными",
    u"most of the file is UTF-8, but the bytes here are not, so the program reads the whole file as "
    u"Windows-1251 and its Cyrillic will look garbled",
    u"файлдың көбі UTF-8, бірақ мұндағы байттар UTF-8 ережесіне сай емес, сондықтан бағдарлама бүкіл файлды "
    u"Windows-1251 деп оқиды да, орыс әріптері бұрмаланып көрінеді"};

// Loads as intended.
inline constexpr ToolText EditionByName{
    u"проверено как тест %1: так говорит начало имени файла «%2» (другое задаёт --edition)",
    u"checked for the %1 edition, as the file name's start \"%2\" says (--edition sets another)",
    u"%1 тест ретінде тексерілді: файл атының басы «%2» солай дейді (басқасын --edition береді)"};
inline constexpr ToolText LineFeedsOnly{
    u"строки разделены только переводом строки (LF); программа это понимает",
    u"the lines end in line feeds (LF) only; the program understands that",
    u"жолдар тек жол ауыстыру таңбасымен (LF) бөлінген; бағдарлама мұны түсінеді"};
// For a file that is UTF-8 throughout; one that breaks the encoding somewhere gets BrokenUtf8
// instead.
inline constexpr ToolText Utf8{u"файл в кодировке UTF-8, а не Windows-1251; программа это понимает",
                               u"the file is in UTF-8, not Windows-1251; the program understands that",
                               u"файл Windows-1251 емес, UTF-8 кодтауында; бағдарлама мұны түсінеді"};

// The command line.
inline constexpr ToolText NoFile{u"не задан файл теста", u"no test file given"};

// The report.
inline constexpr ToolText OutOfMemory{u"%1: не хватает памяти для проверки\n",
                                      u"%1: out of memory while checking\n"};
inline constexpr ToolText Loads{u"загружается", u"loads"};
inline constexpr ToolText DoesNotLoad{u"не загружается", u"does not load"};
// This and UntimedEdition are put into the middle of EditionByName ("checked for the timed
// edition"), so they stay in lower case, must fit that sentence, and have a Kazakh version as it
// does.
inline constexpr ToolText TimedEdition{u"с таймером", u"timed", u"уақыты шектелген"};
inline constexpr ToolText UntimedEdition{u"без таймера", u"untimed", u"уақыты шектелмеген"};
inline constexpr ToolText Counts{u"строк %1, вопросов %2; пороги на 3, 4, 5: %3, %4, %5",
                                 u"%1 lines, %2 questions; thresholds for 3, 4, 5: %3, %4, %5"};
// Begins with a semicolon because it continues the line of Counts: "...thresholds for 3, 4, 5: 50,
// 70, 90; minutes: 20".
inline constexpr ToolText Minutes{u"; минут: %1", u"; minutes: %1"};
inline constexpr ToolText WarningShown{
    u"при загрузке появится сообщение «Удалите пробелы в конце текста данных»",
    u"loading shows the message \"Удалите пробелы в конце текста данных\""};
// Ends in a colon and a space, so the text after it is joined on with no separator.
inline constexpr ToolText LinePrefix{u"строка %1: ", u"line %1: "};
inline constexpr ToolText ErrorLabel{u"ошибка", u"error"};
inline constexpr ToolText WarningLabel{u"предупреждение", u"warning"};
inline constexpr ToolText NoteLabel{u"примечание", u"note"};
// Repeats in prose what the code decides elsewhere: the name beginnings and the timed default of
// checkTestFileFor, the options and the exit statuses. A change to one of those must be made here
// in both languages. The text ends in its own line feed, as OutOfMemory does and the other texts
// do not.
inline constexpr ToolText Usage{
    u"использование: talmir-check [--edition timed|untimed] [--json] [--lang ru|en] [--] ФАЙЛ...\n"
    u"Проверяет файлы тестов так, как их загрузит программа: без --edition — по началу имени файла "
    u"(talmir23_ "
    u"— без таймера, talmir2005_ — с таймером), иначе с таймером.\n"
    u"«--» завершает параметры: всё, что после него, — файлы, даже «-rf.txt».\n"
    u"Код выхода: 0 — всё в порядке, 1 — загружается, но есть замечания, 2 — не загружается или вывод не "
    u"записан, 64 — неверный "
    u"вызов.\n",
    u"Usage: talmir-check [--edition timed|untimed] [--json] [--lang ru|en] [--] FILE...\n"
    u"Checks test files as the program would load them: without --edition in the edition that the file name "
    u"begins with (talmir23_ untimed, talmir2005_ timed), else timed.\n"
    u"\"--\" ends the options: every argument after it is a file, even \"-rf.txt\".\n"
    u"Exit status: 0 all is well, 1 loads but something looks wrong, 2 does not load or the output was not "
    u"written, 64 bad usage.\n"};

} // namespace CheckTexts
