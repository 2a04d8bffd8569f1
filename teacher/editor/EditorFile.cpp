/*
 * Ties the test document to a file on disk: its path, its format, what the editor could not take
 * in from a question bank, and a hash of the bytes last read or written. Opening a file or
 * starting a new test replaces this state together with the document. Saves of either sort end in
 * writeTo(), which asks its questions before it touches the disk and takes over the new path,
 * format and hash only once the write has succeeded. A refusal or failure therefore comes back as
 * false with the document still unsaved.
 */
#include "EditorFile.h"

#include "EditorTexts.h"
#include "QuestionFileComposer.h"
#include "TestDocument.h"
#include "TestFileReading.h"
#include "TestRemarks.h"
#include "WholeFileWrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using Severity = CheckProblem::Severity;

namespace {

const QString RecentKey = QStringLiteral("editor/recent");
const QString LastFolderKey = QStringLiteral("editor/lastFolder");
constexpr int RecentCount = 8;

QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The hash of the file at `path` now, or an empty one when it cannot be read.
QByteArray hashOnDisk(const QString &path)
{
    // The reason is dropped, so its language does not matter: the caller only compares hashes.
    QString reason;
    const std::optional<QByteArray> bytes = readFileForEditor(path, ToolLanguage::English, reason);
    return bytes ? hashOf(*bytes) : QByteArray();
}

EditorTest newTestWithOneQuestion()
{
    EditorTest test;
    test.questions.append(EditorQuestion{});
    return test;
}

} // namespace

EditorFile::EditorFile(TeacherServices &services, TestDocument &document, QWidget *dialogParent)
    : m_services(services), m_document(document), m_dialogParent(dialogParent)
{
}

// True when the caller may replace the document. After a Yes that depends on save(): a cancelled
// file dialog or a failed write gives false, so the changes are not thrown away.
bool EditorFile::mayDiscardChanges()
{
    if (!m_document.isModified())
        return true;
    switch (m_services.dialogs.ask(m_dialogParent, EditorTexts::UnsavedChanges.in(m_language), true)) {
    case TeacherDialogs::Answer::Yes:
        return save();
    case TeacherDialogs::Answer::No:
        return true;
    case TeacherDialogs::Answer::Cancel:
        break;
    }
    return false;
}

void EditorFile::startNew()
{
    if (!mayDiscardChanges())
        return;
    // With no path, save() goes on to saveAs(), and the empty hash turns off the question about a
    // file changed on disk. All of it is set before replacing() and reset(), so that whatever
    // reacts to them finds this object already describing the new test.
    m_path.clear();
    m_format = QuestionFormat::TestFile;
    m_losses = {};
    m_diskHash.clear();
    emit replacing();
    m_document.reset(newTestWithOneQuestion());
}

void EditorFile::openChosen()
{
    if (!mayDiscardChanges())
        return;
    // The caption drops the "&" that marks the shortcut letter in a menu text.
    const QString path = m_services.dialogs.openFileName(
        m_dialogParent, EditorTexts::OpenTest.in(m_language).remove(u'&'), chooserFolder(),
        {EditorTexts::OpenFilter.in(m_language), EditorTexts::AllFiles.in(m_language)});
    if (!path.isEmpty())
        open(path);
}

// Does not ask about unsaved changes: openChosen() does so before it calls this, and another
// caller has to as well. When reading or parsing fails, the document and the file state stay as
// they were.
bool EditorFile::open(const QString &path)
{
    // Shared by both steps, so the message below gives the cause from whichever one failed.
    QString reason;
    const std::optional<QByteArray> bytes = readFileForEditor(path, m_language, reason);
    std::optional<OpenedTest> opened;
    if (bytes)
        opened = readTestForEditor(*bytes, path, m_language, reason);
    if (!opened) {
        m_services.dialogs.tell(
            m_dialogParent, EditorTexts::CannotOpen.in(m_language).arg(QFileInfo(path).fileName(), reason));
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    m_format = opened->format;
    m_losses = opened->losses;
    // Taken from the bytes that were parsed, not from a second reading, so a change made to the
    // file in the meantime is still noticed at the next save.
    m_diskHash = hashOf(*bytes);
    emit replacing();
    m_document.reset(opened->test);
    rememberRecent(m_path);
    if (!opened->notes.isEmpty())
        m_services.dialogs.tell(m_dialogParent,
                                EditorTexts::OpenedWithNotes.in(m_language).arg(QFileInfo(path).fileName()) +
                                    u'\n' + opened->notes.join(u'\n'));
    return true;
}

bool EditorFile::save()
{
    if (m_path.isEmpty())
        return saveAs();
    return writeTo(m_path, m_format);
}

// Without a proposed format the current one is offered. The format only chooses the proposed name
// and filter; the filter the teacher leaves selected decides what is written.
bool EditorFile::saveAs(std::optional<QuestionFormat> proposedFormat)
{
    const QuestionFormat offered = proposedFormat.value_or(m_format);
    const QStringList filters{EditorTexts::TestFileFilter.in(m_language),
                              EditorTexts::AikenFilter.in(m_language),
                              EditorTexts::GiftFilter.in(m_language)};
    const QString program = programName(m_document.test().edition) + u'_';
    // An open file is proposed under its own path, except when a bank is offered as a test file:
    // /t/algebra.gift then becomes /t/, the program's name, and _algebra.txt.
    QString proposed = m_path;
    if (proposed.isEmpty())
        proposed = QDir(chooserFolder())
                       .filePath(program + EditorTexts::Untitled.in(m_language) + QStringLiteral(".txt"));
    else if (offered == QuestionFormat::TestFile && m_format != QuestionFormat::TestFile)
        // A bank made a test: a new file beside it, named for the program that takes it.
        proposed = QFileInfo(m_path).dir().filePath(program + QFileInfo(m_path).completeBaseName() +
                                                    QStringLiteral(".txt"));
    // The file's own format is proposed: a question bank stays one unless the teacher chooses.
    QString chosenFilter = filters[offered == QuestionFormat::Aiken  ? 1
                                   : offered == QuestionFormat::Gift ? 2
                                                                     : 0];
    QString path = m_services.dialogs.saveFileName(
        m_dialogParent, EditorTexts::SaveTestAs.in(m_language).remove(u'&'), proposed, filters, chosenFilter);
    if (path.isEmpty())
        return false;
    // The choice comes back as the filter's text, so it is matched against the same strings that
    // were offered; anything else counts as a test file.
    const QuestionFormat format = chosenFilter == filters[1]   ? QuestionFormat::Aiken
                                  : chosenFilter == filters[2] ? QuestionFormat::Gift
                                                               : QuestionFormat::TestFile;
    // A new file's name gets the format's extension; an existing one is written as named.
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path))
        path += format == QuestionFormat::Gift ? QStringLiteral(".gift") : QStringLiteral(".txt");
    return writeTo(path, format);
}

// Letters the code page lacks are offered UTF-8, a test that would not load is refused, one with
// warnings asks first.
bool EditorFile::confirmTestFile(TestCheck &check)
{
    // Question indexes count from 0 and are shown from 1, so index 2 reads as question 3; a remark
    // with a negative index belongs to no question and gets no prefix.
    const auto messages = [this, &check](Severity severity) {
        QStringList lines;
        for (const Remark &remark : check.remarks)
            if (remark.severity == severity)
                lines.append((remark.field.question >= 0
                                  ? EditorTexts::AtQuestion.in(m_language).arg(remark.field.question + 1)
                                  : QString()) +
                             remark.message);
        return lines.join(u'\n');
    };
    if (!check.file.unsavable.isEmpty()) {
        if (m_services.dialogs.ask(m_dialogParent,
                                   EditorTexts::OfferUtf8.in(m_language).arg(messages(Severity::Error)),
                                   false) != TeacherDialogs::Answer::Yes)
            return false;
        // The encoding is changed in the document itself and stays UTF-8 even if the save is
        // refused or cancelled further on. The check is then made again, because writeTo() takes
        // the bytes to write from it.
        EditorTest test = m_document.test();
        test.encoding = TestFileEncoding::Utf8;
        m_document.change(test, EditorTexts::EncodingStep.in(m_language));
        check = checkEditorTest(m_document.test(), m_language, m_format);
    }
    // Errors leave no choice, while the warnings below can be accepted. Errors come first so that
    // nobody is asked about warnings in a test that will be refused anyway.
    if (!check.loads()) {
        m_services.dialogs.tell(m_dialogParent,
                                EditorTexts::SaveRefused.in(m_language).arg(messages(Severity::Error)));
        return false;
    }
    if (check.hasWarnings() &&
        m_services.dialogs.ask(m_dialogParent,
                               EditorTexts::SaveWithWarnings.in(m_language).arg(messages(Severity::Warning)),
                               false) != TeacherDialogs::Answer::Yes)
        return false;
    return true;
}

// A link to the open file is that file: a save through it replaces what it points to.
bool EditorFile::isOpenFile(const QString &path) const
{
    // canonicalFilePath() follows links and is empty for a file that does not exist. Without the
    // check for empty, two missing files would count as the same one.
    const QString target = QFileInfo(path).canonicalFilePath();
    return !m_path.isEmpty() && (QFileInfo(path).absoluteFilePath() == m_path ||
                                 (!target.isEmpty() && target == QFileInfo(m_path).canonicalFilePath()));
}

bool EditorFile::writeTo(const QString &path, QuestionFormat format)
{
    // A question bank is replaced only when the teacher chose to lose what the editor did not open;
    // the first offer is a new file.
    if (!m_losses.isEmpty() && isOpenFile(path)) {
        const QString text = EditorTexts::SaveWouldLose.in(m_language)
                                 .arg(QFileInfo(m_path).fileName(), lossesText(m_losses, m_language));
        // Yes leads to a new file through saveAs(), No goes on and overwrites the bank. saveAs()
        // comes back to this method, so choosing the same bank there brings the question up again.
        switch (m_services.dialogs.ask(m_dialogParent, text, true)) {
        case TeacherDialogs::Answer::Yes:
            return saveAs();
        case TeacherDialogs::Answer::No:
            break;
        case TeacherDialogs::Answer::Cancel:
            return false;
        }
    }
    QByteArray bytes;
    QList<int> leftOut;
    if (format == QuestionFormat::TestFile) {
        // Checked as the test file it is to be, in the test's encoding, whatever the file was.
        TestCheck check = checkEditorTest(m_document.test(), m_language);
        if (!confirmTestFile(check))
            return false;
        bytes = check.file.bytes;
    } else {
        // A bank format may have no place for some questions; their numbers are kept until the
        // write has succeeded and told only then.
        ComposedQuestionFile file = composeQuestionFile(m_document.test(), format);
        bytes = std::move(file.bytes);
        leftOut = file.leftOut;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Asked only about the open file, and only if it still exists: a deleted one is written again
    // without a question. A file that cannot be read now hashes to empty, which differs from the
    // stored hash, so it counts as changed.
    if (isOpenFile(absolute) && !m_diskHash.isEmpty() && QFileInfo::exists(m_path) &&
        hashOnDisk(m_path) != m_diskHash &&
        m_services.dialogs.ask(m_dialogParent,
                               EditorTexts::ChangedOnDisk.in(m_language).arg(QFileInfo(path).fileName()),
                               false) != TeacherDialogs::Answer::Yes)
        return false;
    QString reason;
    // On failure the path, format, hash and unsaved mark keep their values, so the teacher can try
    // again or save elsewhere.
    if (!writeWholeFile(absolute, bytes, m_language, reason)) {
        m_services.dialogs.tell(
            m_dialogParent, EditorTexts::CannotSave.in(m_language).arg(QFileInfo(path).fileName(), reason));
        return false;
    }
    // From here on the written file is the open one: after a save as GIFT, a plain save writes
    // GIFT to the new path.
    m_path = absolute;
    m_format = format;
    m_losses = {}; // the file holds what the editor wrote
    // Hashed from what was written rather than read back, so another program's later write shows
    // up as a change.
    m_diskHash = hashOf(bytes);
    m_document.markSaved();
    emit written();
    rememberRecent(absolute);
    if (!leftOut.isEmpty()) {
        QStringList numbers;
        for (const int question : leftOut)
            numbers.append(QString::number(question));
        m_services.dialogs.tell(m_dialogParent,
                                EditorTexts::QuestionsLeftOut.in(m_language).arg(numbers.join(u", ")));
    }
    return true;
}

QString EditorFile::chooserFolder() const
{
    // Started from the menu the program's current folder is the package's, which the teacher's
    // account cannot write: a new test starts where the teacher last opened or saved one, or in
    // the documents folder.
    if (!m_path.isEmpty())
        return QFileInfo(m_path).absolutePath();
    // The remembered folder may be gone by now, such as one on an unmounted share, and is then
    // passed over.
    const QString last = m_services.settings.value(LastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QStringList EditorFile::recent() const
{
    return m_services.settings.value(RecentKey).toStringList();
}

void EditorFile::rememberRecent(const QString &path)
{
    m_services.settings.setValue(LastFolderKey, QFileInfo(path).absolutePath());
    QStringList files = recent();
    // Paths are compared as text, so callers pass absolute ones. Reopening the third of eight
    // files moves it to the front and keeps eight; a ninth file pushes out the oldest.
    files.removeAll(path);
    files.prepend(path);
    m_services.settings.setValue(RecentKey, files.mid(0, RecentCount));
    emit recentChanged();
}
