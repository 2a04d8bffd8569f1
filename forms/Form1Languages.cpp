#include "Form1.h"

#include "Dialog.h"
#include "FileMatch.h"
#include "KazakhTexts.h"
#include "MessageBox.h"
#include "ProcessStarter.h"
#include "Resultat.h"
#include "RussianTexts.h"
#include "WindowsPaths.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Where the Kazakh display font is looked for, and where its copy comes from: the folder "Шрифт"
// of the current directory.
const QString FontCheckPattern = QStringLiteral("C:\\Windows\\Fonts\\KZTINR*.ttf");
const QString FontSourceFolder = QStringLiteral("Шрифт");
constexpr QStringView FontSourcePattern = u"KZTINR*.TTF";

} // namespace

void Form1::mnuRus_Click()
{
    m_engine.state().RussianMode = -1;
    Label2->setText(RussianTexts::Heading.toString());
    Command3->show();
    Command3->setText(RussianTexts::Registration.toString());
    Command2->setText(RussianTexts::Finish.toString());
    Command1->setText(RussianTexts::Next.toString());
    Text1->setAccessibleName(RussianTexts::QuestionBoxName.toString());

    Dialog &registration = dialog();
    registration.Label1[0]->setText(RussianTexts::ClassLabel.toString());
    registration.Label2->setText(RussianTexts::NameLabel.toString());
    registration.Label3->setText(RussianTexts::SchoolLabel.toString());
    registration.setWindowTitle(RussianTexts::RegistrationCaption.toString());
    registration.nameTextBoxes();

    Resultat &results = resultat();
    results.Label1[0]->setText(RussianTexts::ClassLabel.toString());
    results.Label1[1]->setText(RussianTexts::NameLabel.toString());
    results.Label1[2]->setText(RussianTexts::SchoolLabel.toString());
    results.Label2[0]->setText(RussianTexts::QuestionCountLabel.toString());
    results.Label3->setText(RussianTexts::CorrectCountLabel.toString());
    results.Label4->setText(RussianTexts::GradeLabel.toString());
    results.Frame1->setTitle(RussianTexts::PupilFrame.toString());
    results.Frame2->setTitle(RussianTexts::ResultFrame.toString());
    results.setWindowTitle(RussianTexts::ResultsCaption.toString());
    results.Frame3->setTitle(RussianTexts::WrongAnswersFrame.toString());
}

void Form1::mnuKaz_Click()
{
    Command3->show();
    if (!IsFile(FontCheckPattern))
        m_services.messages.show(this, KazakhTexts::FontMissing.toString());
}

void Form1::mnuUstanov_Click()
{
    // The copy runs on its own and nobody looks at its outcome; with nothing to copy nothing starts.
    const QStringList fonts =
        FileMatch::ordinaryFiles(QDir::current().filePath(FontSourceFolder), FontSourcePattern);
    if (fonts.isEmpty())
        return;
    // install(1) creates the font folder when it is missing. The sources are relative paths: the
    // copy starts in the program's current directory.
    QStringList arguments = {QStringLiteral("-D"), QStringLiteral("-m"), QStringLiteral("0644"),
                             QStringLiteral("-t"), WindowsPaths::fontFolder()};
    for (const QString &font : fonts)
        arguments.append(FontSourceFolder + u'/' + font);
    m_services.processes.startDetached(QStringLiteral("install"), arguments);
}

bool Form1::IsFile(const QString &windowsPattern)
{
    // Only the last component holds wildcards; the folders before it go through the drive mapping.
    QString path = windowsPattern;
    path.replace(u'/', u'\\');
    const qsizetype cut = path.lastIndexOf(u'\\');
    const QString folder = WindowsPaths::toLocal(path.left(cut + 1));
    return !FileMatch::ordinaryFiles(folder, QStringView(path).mid(cut + 1)).isEmpty();
}
