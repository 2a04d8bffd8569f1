/*
 * Keeps the tool's wording apart from its logic, each text with Russian first, English second and,
 * for some, Kazakh third. The caller picks a language with in() and fills the placeholders with
 * arg(), so a number such as %1 must mean the same in every language even where the word order
 * differs. Several texts are fragments to be joined: prefixes end in a blank, and reasons start in
 * lower case and have no full stop.
 */
#pragma once

#include "CountText.h"
#include "ToolText.h"

// Every text talmir-convert prints, in Russian (the default) and English.
namespace ConvertTexts {

// Where a message points.
inline constexpr ToolText LinePrefix{u"строка %1: ", u"line %1: "};
// Two line numbers, because a question seldom sits on the same line in both files: %1 counts lines
// in the result, %2 in the input.
inline constexpr ToolText ResultQuestionLinePrefix{u"строка %1 результата (вопрос со строки %2): ",
                                                   u"line %1 of the result (the question from line %2): "};
inline constexpr ToolText ResultLinePrefix{u"строка %1 результата: ", u"line %1 of the result: "};
inline constexpr ToolText Skipped{u"вопрос пропущен: ", u"question skipped: "};

// What was taken without being asked for.
inline constexpr ToolText ThresholdsTaken{u"пороги оценок %1, %2, %3 — %4 (другие задаёт --thresholds)",
                                          u"grade thresholds %1, %2, %3: %4 (--thresholds sets others)"};
// %2 says where the number came from, as in "time limit 40 minutes: the default".
inline constexpr ToolText MinutesTaken{u"время на тест %1 мин — %2 (другое задаёт --minutes)",
                                       u"time limit %1 minutes: %2 (--minutes sets another)"};
// This and the next text fit after the colon of the two above, hence no capital and no full stop.
inline constexpr ToolText ByDefault{u"по умолчанию", u"the default"};
inline constexpr ToolText FromInputFile{u"из исходного файла", u"taken from the input file"};
inline constexpr ToolText WrittenAsUtf8{
    u"файл записан в UTF-8: эта программа его читает, а программа, которая читает только Windows-1251, "
    u"покажет его буквы искажёнными (для неё — --encoding cp1251)",
    u"written in UTF-8: this program reads it, but a program that reads only Windows-1251 shows its letters "
    u"garbled (--encoding cp1251 for one)"};

// The placeholders stand in reverse: the count is passed first and the destination second, so "12
// questions" and "out.txt" give "written to out.txt: 12 questions".
inline constexpr ToolText Written{u"записано в %2: %1", u"written to %2: %1"};
// Russian counts with three forms, English with two: 1 or 21 вопрос, 2 or 22 вопроса, 5 or 12
// вопросов. The order of the words matters.
inline constexpr CountedNoun Questions{u"вопрос", u"вопроса", u"вопросов", u"question", u"questions"};
inline constexpr CountedNoun Answers{u"ответ", u"ответа", u"ответов", u"answer", u"answers"};
// Takes the place of the file name in Written when no -o is given.
inline constexpr ToolText StandardOutput{u"стандартный вывод", u"standard output"};

// Why nothing is written.
inline constexpr ToolText CannotRead{u"не читается файл %1: %2", u"cannot read %1: %2"};
inline constexpr ToolText CannotWrite{u"не записывается файл %1: %2", u"cannot write %1: %2"};
// Printed before anything is converted, so it warns of what could be lost and not of what was.
inline constexpr ToolText OutputIsInput{
    u"не записывается файл %1: это читаемый файл, и то, что не вошло в результат, пропало бы; "
    u"укажите в -o другой файл",
    u"cannot write %1: it is the file being read, and what the result does not hold would be lost; "
    u"name another file with -o"};
// Has only the reason to fill in; CannotWrite speaks of a file and needs its name.
inline constexpr ToolText StandardOutputNotWritten{u"стандартный вывод не записан: %1",
                                                   u"standard output not written: %1"};
inline constexpr ToolText CannotDecode{u"ничего не записано: файл не удалось раскодировать",
                                       u"nothing written: the file could not be decoded"};
inline constexpr ToolText InputDoesNotLoad{u"ничего не записано: программа не загрузит исходный файл:",
                                           u"nothing written: the program would not load the input file:"};
// No blank stands between %1 and the bracket, so one that is wanted there has to come in with %1.
inline constexpr ToolText LackingCharacter{u"знак %1(%2) не входит в кодовую страницу Windows-1251",
                                           u"the character %1(%2) is not in the Windows-1251 code page"};
// "These characters" points back at LackingCharacter lines, so it makes sense only after them.
inline constexpr ToolText LackingRefused{
    u"ничего не записано: исправьте эти знаки или запишите файл в UTF-8 (--encoding utf-8) — его читает эта "
    u"программа, но не программа, которая читает только Windows-1251",
    u"nothing written: mend these characters, or write UTF-8 (--encoding utf-8), which this program reads "
    u"but a program that reads only Windows-1251 does not"};
inline constexpr ToolText NoQuestionLeft{u"ничего не записано: не осталось ни одного вопроса",
                                         u"nothing written: no question is left"};
inline constexpr ToolText ResultRefused{
    u"ничего не записано: результат (%1) программа не загрузит или talmir-check находит в нём ошибки:",
    u"nothing written: the result (%1) would not load, or talmir-check finds fault with it:"};
inline constexpr ToolText CodePageToTerminal{
    u"ничего не записано: результат в кодировке Windows-1251 не выводится на терминал; задайте -o ФАЙЛ",
    u"nothing written: a result in Windows-1251 is not printed to a terminal; give -o FILE"};

// Why a question is skipped. Each follows "line N: question skipped: ". The Kazakh words are for
// talmir-teacher, which lists them when it opens an Aiken or GIFT file.
inline constexpr ToolText NoAnswers{u"у вопроса нет ответов", u"the question has no answers",
                                    u"сұрақтың жауаптары жоқ"};
// The B after ANSWER is Latin, the В after Ответ and Жауап Cyrillic. They look alike but are
// different characters, so copy them rather than retype them.
inline constexpr ToolText NoKeyLine{
    u"после ответов нет строки с правильным ответом: ожидалась строка вида «ANSWER: B» (или «Ответ: В», "
    u"«Жауап: В»)",
    u"no line after the answers names the right answer: expected a line such as \"ANSWER: B\" (or "
    u"\"Ответ: В\", \"Жауап: В\")",
    u"жауаптардан кейін дұрыс жауапты атайтын жол жоқ: «ANSWER: B» (немесе «Ответ: В», «Жауап: В») сияқты "
    u"жол күтілді"};
inline constexpr ToolText KeyWithoutQuestion{u"строка ANSWER: без вопроса перед ней",
                                             u"an ANSWER: line with no question before it",
                                             u"алдында сұрағы жоқ ANSWER: жолы"};
// %1 is the letter from the key line, such as E for a question with answers A to C.
inline constexpr ToolText KeyNamesNoAnswer{
    u"в строке ANSWER: буква «%1», а такого ответа у вопроса нет",
    u"the ANSWER: line names «%1», but the question has no such answer",
    u"ANSWER: жолында «%1» әрпі тұр, бірақ сұрақта ондай жауап жоқ"};
// Answers lettered A, B, D would be told of "D". The Cyrillic row has Д in fourth place, not D.
inline constexpr ToolText AnswerLetterOutOfOrder{
    u"буква ответа «%1» не по порядку: ответы обозначают по порядку буквами A, B, C, D, E или А, В, С, Д, Е",
    u"the answer letter «%1» is out of order: answers are lettered A, B, C, D, E or А, В, С, Д, Е in turn",
    u"«%1» жауап әрпі ретімен емес: жауаптар A, B, C, D, E немесе А, В, С, Д, Е әріптерімен ретімен "
    u"белгіленеді"};
// Arises only when a block starts with "::". An escaped "\:\:" does not close the title, so the
// reader cannot tell where the question starts.
inline constexpr ToolText GiftTitleNotClosed{u"название «::» не закрыто вторым «::»",
                                             u"the title's \"::\" is not closed by a second \"::\"",
                                             u"«::» атауы екінші «::» белгісімен жабылмаған"};
// Also the reason for a plain paragraph between questions, and for a text whose only brace is
// escaped as "\{".
inline constexpr ToolText GiftNoAnswers{u"нет ответов в фигурных скобках { }", u"no answers in braces { }",
                                        u"{ } жақшаларында жауаптар жоқ"};
// The closing brace is sought only within the block, and a blank line ends a block. Answers split
// by a blank line therefore give two messages: this one for the first half, and GiftNoAnswers for
// the second, if that holds no "{".
inline constexpr ToolText GiftNotClosed{u"фигурная скобка { не закрыта", u"the brace { is not closed",
                                        u"{ жақшасы жабылмаған"};
// Raised by an unescaped "{" after the first "}", before any answer is read: "{=a ~b} and {=c ~d}"
// is skipped whole.
inline constexpr ToolText GiftSeveralAnswerBlocks{u"больше одной пары скобок с ответами",
                                                  u"more than one pair of braces with answers",
                                                  u"жауаптары бар жақшалар бірден көп"};
// Braces that hold nothing but blanks count as empty.
inline constexpr ToolText GiftEssay{u"эссе (пустые скобки { })", u"an essay (empty braces { })",
                                    u"эссе (бос { } жақшалар)"};
// Decided by "#" as the first character inside the braces, blanks aside, so a "=" further on does
// not matter.
inline constexpr ToolText GiftNumerical{u"числовой вопрос ({#...})", u"a numerical question ({#...})",
                                        u"сандық сұрақ ({#...})"};
// Case is ignored and feedback may follow: "{true}" and "{F#Not so}" both end here.
inline constexpr ToolText GiftTrueFalse{u"вопрос «верно или неверно» ({T} или {F})",
                                        u"a true/false question ({T} or {F})",
                                        u"«дұрыс па, бұрыс па» сұрағы ({T} немесе {F})"};
// Needs "=" and an unescaped "->" in every answer, so "{=a -> b ~c}" is still an ordinary choice.
// It is tested before GiftShortAnswer, which would otherwise claim these questions, as all their
// answers have "=".
inline constexpr ToolText GiftMatching{u"вопрос на сопоставление (->)", u"a matching question (->)",
                                       u"сәйкестендіру сұрағы (->)"};
// Tested before the right answers are counted: "{~%50%a ~%50%b ~c}" has no "=", and
// GiftNoRightAnswer would hide the real reason.
inline constexpr ToolText GiftWeights{u"ответы с весами в процентах (%...%)",
                                      u"answers with percent weights (%...%)",
                                      u"пайыздық салмағы бар жауаптар (%...%)"};
// A single answer such as "{=Paris}" falls here too, and so does "{=a =b}", because this is tested
// before GiftSeveralRight.
inline constexpr ToolText GiftShortAnswer{u"вопрос с кратким ответом (все ответы с =)",
                                          u"a short-answer question (every answer with =)",
                                          u"қысқа жауапты сұрақ (барлық жауап = белгісімен)"};
inline constexpr ToolText GiftNoRightAnswer{u"нет правильного ответа (=)", u"no right answer (=)",
                                            u"дұрыс жауап жоқ (=)"};
// Left for a mixture such as "{=a =b ~c}", with two or more "=" and at least one "~".
inline constexpr ToolText GiftSeveralRight{u"несколько правильных ответов (=)", u"several right answers (=)",
                                           u"бірнеше дұрыс жауап (=)"};
// Covers braces without any "=" or "~", as in "{yes}", and text before the first mark, as in "{a
// =b ~c}".
inline constexpr ToolText GiftNotChoice{u"в скобках не ответы вида =правильный ~неправильный",
                                        u"the braces do not hold answers like =right ~wrong",
                                        u"жақшаларда =дұрыс ~бұрыс түріндегі жауаптар емес"};
// %1 takes the number and its noun together, as in "2 answers, but the program always shows...".
inline constexpr ToolText TooFewAnswers{
    u"у вопроса %1, а программа всегда показывает А, В и С: нужно от 3 до 5",
    u"%1, but the program always shows А, В and С: 3 to 5 are needed"};
inline constexpr ToolText TooManyAnswers{
    u"у вопроса %1, а программа показывает не больше пяти (А, В, С, D, E)",
    u"%1, but the program shows at most five (А, В, С, D, E)"};
inline constexpr ToolText AnswerReadsAsNoAnswer{
    u"ответ %1 — «н», а в файле теста «н» значит «такого ответа нет»: ответ пропал бы",
    u"answer %1 reads \"н\", which in a test file means \"no such answer\": the answer would vanish"};
inline constexpr ToolText KeyNotOneToFive{u"номер правильного ответа «%1» — не целое число от 1 до 5",
                                          u"the answer key \"%1\" is not a whole number from 1 to 5"};
// Here the key is a number in range but its answer is absent: with answers 4 and 5 marked "н", a
// key of 4 gets this.
inline constexpr ToolText KeyPointsAtNoAnswer{u"правильный ответ %1 отмечен «н» (такого ответа нет)",
                                              u"the right answer %1 is marked \"н\" (no such answer)"};
// A to Z gives 26 letters, so a question with 27 answers is the first to be refused.
inline constexpr ToolText TooManyForAiken{u"у вопроса %1, а в формате Aiken ответы обозначают буквами A–Z",
                                          u"%1, but Aiken letters its answers A to Z"};
// The GIFT reader keeps a block such as "{=a ~b}" as a question with an empty text and does not
// give this reason itself.
inline constexpr ToolText EmptyQuestion{u"пустой текст вопроса", u"the question text is empty"};

// What in a question that was kept needs a look. Each follows "line N: ".
inline constexpr ToolText UnknownHtmlReference{u"ссылки на знак %1 нет в HTML: она оставлена как есть",
                                               u"HTML has no character reference %1: it is kept as typed",
                                               u"HTML-де %1 таңба сілтемесі жоқ: ол жазылғандай қалдырылды"};
// For example, "Р°" is the bytes D0 B0 in Windows-1251, and the same two bytes are "а" in UTF-8:
// %1 would be "а" and %2 "Р°".
inline constexpr ToolText ResultReadsOtherwise{
    u"в кодировке Windows-1251 байты этой строки складываются в UTF-8, и программа прочтёт «%1» вместо «%2»; "
    u"ничего не записано: запишите файл в UTF-8 (--encoding utf-8)",
    u"in Windows-1251 the bytes of this line happen to form UTF-8, and the program would read \"%1\" for "
    u"\"%2\"; nothing written: write UTF-8 (--encoding utf-8)"};

// The command line.
inline constexpr ToolText NoInput{u"не задан файл с вопросами", u"no file of questions given"};
inline constexpr ToolText SecondInput{u"второй файл «%1»: переводится один файл за раз",
                                      u"a second file \"%1\": one file is converted at a time"};
// Ends with its own line break, so it is printed without adding one. It serves both the help and
// the report of a mistake, and it repeats the options that readOptions takes, so the two have to
// change together, in both languages.
inline constexpr ToolText Usage{
    u"использование: talmir-convert [--from aiken|gift|talmir] [--to talmir|aiken|gift] [--edition "
    u"timed|untimed]\n"
    u"    [--thresholds T3,T4,T5] [--minutes M] [--encoding cp1251|utf-8] [-o ФАЙЛ] [--lang ru|en] [--] "
    u"ВХОД\n"
    u"Переводит вопросы из форматов Moodle (Aiken, GIFT) в файл теста программы и обратно.\n"
    u"Формат входа угадывается, если не задан; по умолчанию результат — файл теста (--to talmir) на "
    u"стандартный вывод.\n"
    u"Код выхода: 0 — все вопросы переведены, 1 — часть пропущена, 2 — ничего не записано, 64 — неверный "
    u"вызов.\n",
    u"Usage: talmir-convert [--from aiken|gift|talmir] [--to talmir|aiken|gift] [--edition timed|untimed]\n"
    u"    [--thresholds T3,T4,T5] [--minutes M] [--encoding cp1251|utf-8] [-o FILE] [--lang ru|en] [--] IN\n"
    u"Converts questions from Moodle's formats (Aiken, GIFT) into the program's test file and back.\n"
    u"The input format is guessed unless given; the result is a test file (--to talmir) on standard output "
    u"unless told.\n"
    u"Exit status: 0 every question converted, 1 some skipped, 2 nothing written, 64 bad usage.\n"};

} // namespace ConvertTexts
