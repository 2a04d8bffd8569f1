/*
 * Holds the command line help as one compile-time constant with a complete text for each language.
 * The option names are the same in all of them; only the words around them are translated.
 */
#pragma once

#include "ToolText.h"

// What `talmir-teacher --help` prints (and its manual page says).
namespace TeacherHelp {

// The texts stand in the order Russian, English, Kazakh, as in TeacherTexts.h. Adjacent literals
// join into one string and only a comma ends a language, so a comma lost or added would run two
// languages together or shift the later ones. A change to an option has to be made in all three.
inline constexpr ToolText Help{
    u"использование: talmir-teacher [ФАЙЛ] [--help] [--version] [--lang ru|kk|en]\n"
    u"Рабочее место учителя Тальмира: окно со вкладками. Первая — редактор тестов: вопросы и окончание с "
    u"порогами оценок, замечания загрузчика программы при каждой правке, отмена каждой правки; он открывает "
    u"и "
    u"сохраняет файлы тестов, Aiken и GIFT. ФАЙЛ — тест, который открыть.\n"
    u"  --help           эта справка\n"
    u"  --version        версия программы\n"
    u"  --lang ru|kk|en  язык справки (язык окна берётся из системы или из меню Язык)\n",
    u"Usage: talmir-teacher [FILE] [--help] [--version] [--lang ru|kk|en]\n"
    u"The Talmir teacher's desk: a window of tabs. The first is the test editor: the questions and the "
    u"trailer with the grade thresholds, the remarks of the program's own loader at every change, every "
    u"change undoable; it opens and saves test files, Aiken and GIFT. FILE is a test to open.\n"
    u"  --help           this help\n"
    u"  --version        the program's version\n"
    u"  --lang ru|kk|en  language of the help (the window's comes from the system or the Language menu)\n",
    u"қолданылуы: talmir-teacher [ФАЙЛ] [--help] [--version] [--lang ru|kk|en]\n"
    u"Тальмир мұғалімінің жұмыс орны: қойындылары бар терезе. Біріншісі — тест редакторы: сұрақтар мен баға "
    u"шектері бар соңғы жолдар, әр өзгерістен кейін бағдарлама жүктеушісінің ескертулері, әр өзгерісті "
    u"болдырмауға болады; ол тест файлдарын, Aiken мен GIFT файлдарын ашады және сақтайды. ФАЙЛ — ашылатын "
    u"тест.\n"
    u"  --help           осы анықтама\n"
    u"  --version        бағдарлама нұсқасы\n"
    u"  --lang ru|kk|en  анықтаманың тілі (терезенің тілі жүйеден немесе Тіл мәзірінен алынады)\n"};

} // namespace TeacherHelp
