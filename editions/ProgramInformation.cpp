/*
 * Answers `--help` and `--version` of the pupil programs from texts kept here in three languages.
 * The command line is first reduced to a request; help is then joined from the usage line, the
 * paragraph of the edition and the part common to both, while the version is a single line. The
 * result is the exit status for runProgram, which asks before it creates the application, so
 * nothing here may depend on one.
 */
#include "ProgramInformation.h"

#include "InformationRequest.h"
#include "ProgramVersion.h"

#include <QString>

namespace {

// The texts stand in the order of ToolText's fields: Russian, English, Kazakh. All three have the
// same type, so a swapped pair would compile and show the wrong language. %1 is the program's
// name, and a translation must keep it.
constexpr ToolText Usage{u"использование: %1 [--help] [--version] [--lang ru|kk|en]\n",
                         u"Usage: %1 [--help] [--version] [--lang ru|kk|en]\n",
                         u"қолданылуы: %1 [--help] [--version] [--lang ru|kk|en]\n"};

// Adjacent literals are joined with nothing between them, so each piece carries its own space at
// the end. The closing line break is needed as well, because Rest is appended directly after this
// paragraph.
constexpr ToolText Timed{
    u"Тальмир с ограничением времени: школьный тест с выбором ответа на казахском и русском языках. "
    u"Ученик выбирает язык (Каз или Рус), открывает файл теста, регистрируется и отвечает на вопросы "
    u"в случайном порядке, пока идёт отсчёт минут; в конце он получает оценку от 2 до 5 и список "
    u"ошибок.\n",
    u"Talmir with a time limit: a classroom multiple-choice test in Kazakh and Russian. The pupil "
    u"chooses the language (Каз or Рус), opens a test file, registers and answers its questions in "
    u"a random order while the minutes count down, and at the end gets a grade from 2 to 5 and the "
    u"list of wrong answers.\n",
    u"Уақыт шектеулі Тальмир: қазақ және орыс тілдеріндегі жауап таңдайтын мектеп тесті. Оқушы тілді "
    u"таңдайды (Каз немесе Рус), тест файлын ашады, тіркеледі және минуттар кері саналып жатқанда "
    u"сұрақтарға кездейсоқ ретпен жауап береді; соңында 2-ден 5-ке дейінгі баға мен қателер тізімін "
    u"алады.\n"};
// Used for whichever edition is not Timed. Apart from the time limit it tells the same as the
// paragraph above, so a change in how a test runs usually touches six texts.
constexpr ToolText Untimed{
    u"Тальмир без ограничения времени: школьный тест с выбором ответа на казахском и русском "
    u"языках. Ученик выбирает язык (Каз или Рус), открывает файл теста, регистрируется и отвечает "
    u"на вопросы в случайном порядке; в конце он получает оценку от 2 до 5 и список ошибок.\n",
    u"Talmir without a time limit: a classroom multiple-choice test in Kazakh and Russian. The "
    u"pupil chooses the language (Каз or Рус), opens a test file, registers and answers its "
    u"questions in a random order, and at the end gets a grade from 2 to 5 and the list of wrong "
    u"answers.\n",
    u"Уақыт шектеусіз Тальмир: қазақ және орыс тілдеріндегі жауап таңдайтын мектеп тесті. Оқушы "
    u"тілді таңдайды (Каз немесе Рус), тест файлын ашады, тіркеледі және сұрақтарға кездейсоқ ретпен "
    u"жауап береді; соңында 2-ден 5-ке дейінгі баға мен қателер тізімін алады.\n"};

// The paths are plain words here, not taken from the code that opens the files, so moving a file
// means editing all three languages. The options listed must also match those in Usage. Option
// lines keep the indent and the gap of two or more spaces before the description, by which
// help2man tells an option from its explanation.
constexpr ToolText Rest{
    u"Параметры командной строки нужны только для этой справки; без них открывается окно.\n"
    u"  --help           эта справка\n"
    u"  --version        версия программы\n"
    u"  --lang ru|kk|en  язык справки\n"
    u"\n"
    u"Файлы:\n"
    u"  $XDG_DATA_HOME/talmir/drive_c/Protokol.txt (по умолчанию "
    u"~/.local/share/talmir/drive_c/Protokol.txt)\n"
    u"      файл протокола: по записи на каждый пройденный тест (его читает talmir-protocol)\n"
    u"  $XDG_DATA_HOME/talmir/results/КОМПЬЮТЕР-ПОЛЬЗОВАТЕЛЬ.jsonl\n"
    u"      журнал результатов для talmir-report, по одному на компьютер и учётную запись; папку "
    u"задают TALMIR_RESULTS_DIR или [results] folder= в ~/.config/talmir/talmir.conf\n"
    u"  $XDG_DATA_HOME/fonts/KZTINR*.ttf\n"
    u"      казахский экранный шрифт «KZ Times New Roman», его ставит команда Шрифт → Орнату из папки Шрифт "
    u"текущего каталога\n"
    u"  /usr/share/talmir\n"
    u"      примеры тестов и папка Шрифт; пункты меню запускают программу в этой папке\n",
    u"Its command line serves only this help; without options the window opens.\n"
    u"  --help           this help\n"
    u"  --version        the program's version\n"
    u"  --lang ru|kk|en  language of the help\n"
    u"\n"
    u"Files:\n"
    u"  $XDG_DATA_HOME/talmir/drive_c/Protokol.txt (by default ~/.local/share/talmir/drive_c/Protokol.txt)\n"
    u"      the protocol file: one record per finished test (talmir-protocol reads it)\n"
    u"  $XDG_DATA_HOME/talmir/results/HOST-ACCOUNT.jsonl\n"
    u"      the results log for talmir-report, one per computer and user account; TALMIR_RESULTS_DIR or "
    u"[results] folder= in ~/.config/talmir/talmir.conf set another folder\n"
    u"  $XDG_DATA_HOME/fonts/KZTINR*.ttf\n"
    u"      the Kazakh display font \"KZ Times New Roman\", installed by Шрифт → Орнату from the folder "
    u"Шрифт of the current directory\n"
    u"  /usr/share/talmir\n"
    u"      the sample tests and the folder Шрифт; the menu entries start the program there\n",
    u"Командалық жолдың параметрлері тек осы анықтама үшін; оларсыз терезе ашылады.\n"
    u"  --help           осы анықтама\n"
    u"  --version        бағдарлама нұсқасы\n"
    u"  --lang ru|kk|en  анықтама тілі\n"
    u"\n"
    u"Файлдар:\n"
    u"  $XDG_DATA_HOME/talmir/drive_c/Protokol.txt (әдепкіде "
    u"~/.local/share/talmir/drive_c/Protokol.txt)\n"
    u"      хаттама файлы: әр тапсырылған тестке бір жазба (оны talmir-protocol оқиды)\n"
    u"  $XDG_DATA_HOME/talmir/results/КОМПЬЮТЕР-ТІРКЕЛГІ.jsonl\n"
    u"      talmir-report үшін нәтижелер журналы, әр компьютер мен пайдаланушы тіркелгісіне біреу; "
    u"басқа қалтаны TALMIR_RESULTS_DIR немесе ~/.config/talmir/talmir.conf ішіндегі [results] "
    u"folder= береді\n"
    u"  $XDG_DATA_HOME/fonts/KZTINR*.ttf\n"
    u"      «KZ Times New Roman» қазақ экран қарпі, оны ағымдағы каталогтың Шрифт қалтасынан "
    u"Шрифт → Орнату командасы орнатады\n"
    u"  /usr/share/talmir\n"
    u"      тест үлгілері мен Шрифт қалтасы; мәзір пункттері бағдарламаны осы қалтада іске қосады\n"};

} // namespace

std::optional<int> answerInformationRequest(Edition edition, int argc, char **argv)
{
    const InformationRequest request = informationRequest(argc, argv);
    const QString program = programName(edition);
    const ToolLanguage language = request.language;
    // Help is tested first, so `--version --help` prints only the help. The name is filled into
    // Usage alone before the other parts are added; a percent sign in those would be printed as it
    // stands.
    if (request.help)
        return printInformation(Usage.in(language).arg(program) +
                                (edition == Edition::Timed ? Timed : Untimed).in(language) +
                                Rest.in(language));
    // The number is put together first, as 1, 0 and 0 give "1.0.0", and then placed in the version
    // line. The chosen language plays no part here.
    if (request.version)
        return printInformation(versionLine(program, QStringLiteral("%1.%2.%3")
                                                         .arg(ProgramVersion::Major)
                                                         .arg(ProgramVersion::Minor)
                                                         .arg(ProgramVersion::Revision)));
    // Not the same as 0: a successful answer is an optional that holds 0, and runProgram tests
    // whether there is a value, not what it is.
    return std::nullopt;
}
