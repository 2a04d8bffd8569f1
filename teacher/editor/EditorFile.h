#pragma once

#include "BankLosses.h"
#include "Conversion.h"
#include "TeacherServices.h"
#include "ToolText.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class TestDocument;
struct TestCheck;

// The file behind the editor's test: which file it is and in what format, opening it, saving it
// (Save, Save as, what the save asks first), the recent files and the disk stamp that shows a file
// changed by someone else. The test itself is the TestDocument; every question and message goes
// through the dialogs, parented to `dialogParent`.
class EditorFile final : public QObject
{
    Q_OBJECT

public:
    EditorFile(TeacherServices &services, TestDocument &document, QWidget *dialogParent);

    void setLanguage(ToolLanguage language) { m_language = language; }

    // The file's absolute path, empty for a new test; its format; its SHA-256 as it was opened or
    // last saved, in hex, empty for a new test.
    const QString &path() const { return m_path; }
    QuestionFormat format() const { return m_format; }
    QByteArray diskHash() const { return m_diskHash.toHex(); }

    // A new test of one question, once unsaved work is saved or given up.
    void startNew();
    // Asks which file, then opens it, once unsaved work is saved or given up.
    void openChosen();
    // Opens `path`; false, having said why, when it does not open (the test open stays as it was).
    bool open(const QString &path);
    bool save();
    // Proposes `proposed` (the file's own format unless given) and a name for it.
    bool saveAs(std::optional<QuestionFormat> proposed = std::nullopt);
    // Asks about unsaved changes; false when the teacher cancelled.
    bool mayDiscardChanges();

    // The files last opened or saved, the latest first.
    QStringList recent() const;

signals:
    // Another test is about to replace the document's (a file opened, or a new test).
    void replacing();
    // The test was written to path().
    void written();
    void recentChanged();

private:
    bool isOpenFile(const QString &path) const;
    bool writeTo(const QString &path, QuestionFormat format);
    // Whether the test file may be written as it stands; the check of what would be written.
    bool confirmTestFile(TestCheck &check);
    // Where the open and save dialogs start.
    QString chooserFolder() const;
    void rememberRecent(const QString &path);

    TeacherServices &m_services;
    TestDocument &m_document;
    QWidget *m_dialogParent;
    ToolLanguage m_language = ToolLanguage::Russian;
    QString m_path;
    QuestionFormat m_format = QuestionFormat::TestFile;
    BankLosses m_losses;   // what saving into the opened bank would lose
    QByteArray m_diskHash; // of the file as it was opened or last saved, to see it changed on disk
};
