#include "Form1.h"

#include "Dialog.h"
#include "FileMatch.h"
#include "FontInstall.h"
#include "KazakhFontFiles.h"
#include "KazakhTexts.h"
#include "MessageBox.h"
#include "ProcessStarter.h"
#include "Resultat.h"
#include "RussianTexts.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

void Form1::mnuRus_Click()
{
    m_engine.chooseRussian();
    Command3->show();
    // Also the windows not yet created: they are created here, so that they open in Russian.
    applyTexts(RussianTexts);
    dialog().applyTexts(RussianTexts);
    resultat().applyTexts(RussianTexts);
}

void Form1::mnuKaz_Click()
{
    Command3->show();
    if (!IsFile(KazakhFontFiles::InstalledPattern))
        m_services.messages.show(this, KazakhFontMissing.toString());
}

const InterfaceTexts &Form1::texts() const
{
    return m_engine.state().russianChosen() ? RussianTexts : KazakhTexts;
}

void Form1::applyTexts(const InterfaceTexts &texts)
{
    Label2->setText(texts.heading.toString());
    Command3->setText(texts.registration.toString());
    Command2->setText(texts.finish.toString());
    Command1->setText(texts.next.toString());
    Text1->setAccessibleName(texts.questionBoxName.toString());
}

void Form1::mnuUstanov_Click()
{
    // The copy runs on its own and nobody looks at its outcome; with nothing to copy nothing starts.
    // The font's copies come from the folder "Шрифт" of the current directory.
    const QStringList fonts = FileMatch::ordinaryFiles(
        QDir::current().filePath(KazakhFontFiles::SourceFolder), KazakhFontFiles::SourcePattern);
    if (fonts.isEmpty())
        return;
    // The sources are relative paths: the copy starts in the program's current directory.
    m_services.processes.startDetached(
        fontInstallCommand(KazakhFontFiles::SourceFolder, KazakhFontFiles::SourcePattern, fonts));
}

bool Form1::IsFile(const QString &windowsPattern)
{
    return FileMatch::windowsPatternMatches(windowsPattern);
}
