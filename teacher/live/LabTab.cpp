/*
 * Shows a results folder's runs live and exports their figures. The feed reports what it has read
 * through its taken signal, refreshSoon() limits how often that leads to a redraw, and refresh()
 * takes the figures from the shared LabResults and hands them to the four views. applyFilters()
 * stores the filter in those same results, so the views and the exports share it. The widgets
 * exist only once the first show has run build(), so the handlers that can be called earlier check
 * built() first. An export takes its figures on the GUI thread, then makes and writes the file on
 * a thread of its own.
 */
#include "LabTab.h"

#include "JournalOrder.h"
#include "LabClassesView.h"
#include "LabJournalView.h"
#include "LabNowView.h"
#include "LabQuestionsView.h"
#include "LabTexts.h"
#include "ReportOutputs.h"
#include "ReportWords.h"
#include "TerminalText.h"
#include "WholeFileWrite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// While runs pour in, the views are redrawn at most this often: the first run at once, those that
// come meanwhile when the time is over.
constexpr int RefreshMs = 100;
const QString HeadingKey = QStringLiteral("lab/exportHeading");

// `text` fit for a file's name on any system: no path separator, reserved sign or control character.
QString fileNamePart(const QString &text)
{
    // simplified() comes first, so tabs and line breaks turn into single spaces and not into
    // underscores. Each remaining forbidden character is replaced one for one: "9/10: tests?"
    // gives "9_10_ tests_". Text of nothing but white space gives an empty part, which
    // exportName() leaves out.
    QString part = text.simplified().left(80);
    for (QChar &c : part) {
        if (QStringView(u"/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return part;
}

QPushButton *button(const char *name, QWidget *parent)
{
    auto *pushButton = new QPushButton(parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    return pushButton;
}

} // namespace

LabTab::LabTab(TeacherServices &services, LabFeed &feed, QWidget *parent)
    : TeacherTab(parent), m_services(services), m_feed(feed), m_results(feed.results()),
      m_refresh(new QTimer(this))
{
    setObjectName(QStringLiteral("labTab"));
    // A single-shot timer is no longer active when its timeout arrives, so the refreshSoon()
    // called from there does redraw and starts the next pause. A repeating timer would still be
    // active, and the call would only mark the redraw as pending again.
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(RefreshMs);
    connect(m_refresh, &QTimer::timeout, this, [this] {
        if (m_refreshPending)
            refreshSoon();
    });
    // Connected before the widgets exist, since the feed can report before this tab is first
    // shown. Until then the handlers return at once, and the refresh at the end of build() shows
    // what m_results holds by that time.
    connect(&m_feed, &LabFeed::taken, this, &LabTab::taken);
    connect(&m_feed, &LabFeed::folderChanged, this, &LabTab::showFolder);
}

void LabTab::showEvent(QShowEvent *event)
{
    if (!built()) {
        build();
        // Made after Qt showed this tab's children: shown here, but for what is hidden on purpose.
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child != m_progress)
                child->show();
        }
    }
    TeacherTab::showEvent(event);
}

// Order matters here: the widgets get their first values before their signals are connected, so
// filling them neither redraws nor saves anything. applyFilters() runs only at the end, when every
// widget that it and refresh() read has been made.
void LabTab::build()
{
    m_folderCaption = new QLabel(this);
    m_folder = new QLabel(this);
    m_chooseFolder = button("labChooseFolder", this);
    m_testCaption = new QLabel(this);
    m_test = new QComboBox(this);
    m_classCaption = new QLabel(this);
    m_class = new QComboBox(this);
    m_sinceOn = new QCheckBox(this);
    m_since = new QDateEdit(m_services.clock.currentDate(), this);
    m_exportPage = button("labExportPage", this);
    m_exportWorkbook = button("labExportWorkbook", this);
    m_exportCsv = button("labExportCsv", this);
    m_openInBrowser = button("labOpenInBrowser", this);
    m_headingCaption = new QLabel(this);
    m_heading = new QLineEdit(this);
    m_views = new QTabWidget(this);
    // The four views are made without a parent; addTab() below gives them to the tab widget, which
    // then owns them. The order of those addTab() calls fixes the indexes 0 to 3 that retitle()
    // uses.
    m_now = new LabNowView;
    m_journal = new LabJournalView;
    m_questions = new LabQuestionsView;
    m_classes = new LabClassesView;
    m_status = new QLabel(this);
    m_progress = new QProgressBar(this);
    m_folder->setObjectName(QStringLiteral("labFolder"));
    m_folder->setTextFormat(Qt::PlainText);
    m_test->setObjectName(QStringLiteral("labTestFilter"));
    m_test->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Entry 0 stands for no choice of test. It carries no data, which applyFilters() reads as an
    // empty hash, and retitle() gives it its text.
    m_test->addItem(QString());
    m_class->setObjectName(QStringLiteral("labClassFilter"));
    m_class->setEditable(true);
    // A class typed by hand filters the runs but is not added to the list. updateFilterChoices()
    // counts on that: it expects the empty entry first and then only entries it inserted itself,
    // in class order.
    m_class->setInsertPolicy(QComboBox::NoInsert);
    m_class->addItem(QString());
    m_sinceOn->setObjectName(QStringLiteral("labSinceOn"));
    m_sinceOn->setChecked(true); // today's runs, during the lesson
    m_since->setObjectName(QStringLiteral("labSince"));
    m_since->setCalendarPopup(true);
    m_since->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_heading->setObjectName(QStringLiteral("labExportHeading"));
    // Set before textChanged is connected below, so restoring the remembered heading does not
    // write it back to the settings.
    m_heading->setText(m_services.settings.value(HeadingKey).toString());
    m_headingCaption->setBuddy(m_heading);
    m_views->setObjectName(QStringLiteral("labViews"));
    m_views->addTab(m_now, QString());
    m_views->addTab(m_journal, QString());
    m_views->addTab(m_questions, QString());
    m_views->addTab(m_classes, QString());
    m_status->setObjectName(QStringLiteral("labStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_progress->setObjectName(QStringLiteral("labProgress"));
    m_progress->setRange(0, 1000);
    m_progress->hide();

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_folderCaption, 0, 0);
    layout->addWidget(m_folder, 0, 1, 1, 5);
    layout->addWidget(m_chooseFolder, 0, 6);
    auto *filters = new QHBoxLayout;
    for (QWidget *widget :
         std::initializer_list<QWidget *>{m_testCaption, m_test, m_classCaption, m_class, m_sinceOn, m_since})
        filters->addWidget(widget);
    filters->addStretch();
    for (QWidget *widget :
         std::initializer_list<QWidget *>{m_exportPage, m_exportWorkbook, m_exportCsv, m_openInBrowser})
        filters->addWidget(widget);
    layout->addLayout(filters, 1, 0, 1, 7);
    layout->addWidget(m_headingCaption, 2, 0);
    layout->addWidget(m_heading, 2, 1, 1, 6);
    layout->addWidget(m_views, 3, 0, 1, 7);
    layout->addWidget(m_status, 4, 0, 1, 5);
    layout->addWidget(m_progress, 4, 5, 1, 2);
    layout->setColumnStretch(1, 1);

    // A timed run that will never finish turns from working to "did not finish" with the clock, not
    // with a line: while a start is open, Now looks at the clock again as often as the folder is
    // looked at.
    auto *nowClock = new QTimer(this);
    nowClock->setInterval(m_services.folderPoll);
    connect(nowClock, &QTimer::timeout, this, [this] {
        const auto &logs = m_results.logs();
        // One open start in any log is enough for a redraw. Only the Now view is refreshed, with a
        // new current time, because the other views are not given the time.
        if (std::any_of(logs.begin(), logs.end(),
                        [&](const auto &log) { return m_results.openStart(log.second); }))
            m_now->refresh(m_results, m_language, m_services.clock.currentDateTime());
    });
    nowClock->start();
    connect(m_test, &QComboBox::currentIndexChanged, this, &LabTab::applyFilters);
    connect(m_class, &QComboBox::currentTextChanged, this, &LabTab::applyFilters);
    connect(m_sinceOn, &QCheckBox::toggled, this, &LabTab::applyFilters);
    connect(m_sinceOn, &QCheckBox::toggled, m_since, &QWidget::setEnabled);
    connect(m_since, &QDateEdit::dateChanged, this, &LabTab::applyFilters);
    connect(m_views, &QTabWidget::currentChanged, this, &LabTab::refresh);
    connect(m_chooseFolder, &QPushButton::clicked, this, &LabTab::chooseFolder);
    connect(m_heading, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_services.settings.setValue(HeadingKey, text); });
    connect(m_exportPage, &QPushButton::clicked, this, [this] {
        // The captures are evaluated before exportFile() is entered, so the figures, language and
        // heading are those of the moment of the click. Runs that arrive while the user picks a
        // file name are not in the export.
        exportFile(LabTexts::SavePageCaption, QStringLiteral("html"),
                   [statistics = m_results.statistics(true), language = m_language, filtered = filtered(),
                    heading = m_heading->text()](QString &) {
                       return htmlReport(statistics, language, filtered, heading);
                   });
    });
    connect(m_exportWorkbook, &QPushButton::clicked, this, [this] {
        exportFile(LabTexts::SaveWorkbookCaption, QStringLiteral("xlsx"),
                   [statistics = m_results.statistics(true), language = m_language,
                    heading = m_heading->text()](QString &reason) {
                       return xlsxReport(statistics, language, reason, heading);
                   });
    });
    connect(m_exportCsv, &QPushButton::clicked, this, [this] {
        exportFile(LabTexts::SaveCsvCaption, QStringLiteral("csv"),
                   [statistics = m_results.statistics(false), language = m_language](QString &) {
                       return csvReport(statistics, language);
                   });
    });
    connect(m_openInBrowser, &QPushButton::clicked, this, &LabTab::openInBrowser);

    // Puts the starting filter, runs since today, into the results before the first drawing.
    // showFolder() applies it once more after retitle() has set the texts.
    applyFilters();
    retitle();
    showFolder(m_feed.folder());
}

LabTab::~LabTab()
{
    // The export's thread holds no pointer into the tab, but its file is finished before the tab goes.
    if (m_export)
        m_export->wait();
}

ToolText LabTab::title() const
{
    return LabTexts::TabTitle;
}

// Before the first show only the language is kept, and build() uses it when it calls retitle().
// Afterwards refresh() is needed as well, since the status line and the views are written in the
// language passed to them.
void LabTab::setLanguage(ToolLanguage language)
{
    m_language = language;
    if (!built())
        return;
    retitle();
    refresh();
}

// Hides the progress bar, which may still show how far the previous folder had been read; the next
// taken() shows it again if there is more to read. The filters chosen stay and are applied to the
// new folder's results.
void LabTab::showFolder(const QString &folder)
{
    if (!built())
        return;
    m_folder->setText(QDir::toNativeSeparators(folder));
    m_progress->hide();
    applyFilters();
}

void LabTab::taken(qint64 bytesRead, qint64 bytesToRead, bool complete)
{
    if (!built())
        return;
    // Checking for more than zero bytes also keeps the division below from dividing by zero.
    const bool reading = !complete && bytesToRead > 0;
    // The bar counts in thousandths: 3,000,000 of 12,000,000 bytes gives 250 of 1000. The product
    // is worked out in 64 bits, since 3,000,000 times 1000 would not fit an int; only the quotient
    // is narrowed.
    if (reading)
        m_progress->setValue(int(bytesRead * m_progress->maximum() / bytesToRead));
    m_progress->setVisible(reading);
    refreshSoon();
}

// With a pause of 100 ms, runs taken at 0, 20 and 60 ms are drawn twice: the first at once, the
// other two together at 100 ms, after which a new pause begins. If nothing came during a pause,
// the timer runs out without a redraw and the next run is drawn at once.
void LabTab::refreshSoon()
{
    if (m_refresh->isActive()) {
        m_refreshPending = true;
        return;
    }
    refresh();
    m_refresh->start();
}

void LabTab::retitle()
{
    const ToolLanguage language = m_language;
    m_folderCaption->setText(LabTexts::Folder.in(language));
    m_chooseFolder->setText(LabTexts::ChooseFolder.in(language));
    m_testCaption->setText(LabTexts::Test.in(language));
    m_test->setItemText(0, LabTexts::AllTests.in(language));
    m_classCaption->setText(LabTexts::Class.in(language));
    // "Every class" is a placeholder and not the text of entry 0, because applyFilters() takes the
    // box's current text as the class to look for. As real text it would filter for a class of
    // that name.
    m_class->lineEdit()->setPlaceholderText(LabTexts::AllClasses.in(language));
    // Room for "барлық сынып" / "все классы" whole, a class name typed is shorter.
    m_class->setMinimumContentsLength(int(LabTexts::AllClasses.in(language).size()) + 1);
    m_sinceOn->setText(LabTexts::Since.in(language));
    m_exportPage->setText(LabTexts::ExportPage.in(language));
    m_exportWorkbook->setText(LabTexts::ExportWorkbook.in(language));
    m_exportCsv->setText(LabTexts::ExportCsv.in(language));
    m_openInBrowser->setText(LabTexts::OpenInBrowser.in(language));
    m_headingCaption->setText(LabTexts::Heading.in(language));
    m_heading->setPlaceholderText(LabTexts::HeadingHint.in(language));
    m_views->setTabText(0, LabTexts::Now.in(language));
    m_views->setTabText(1, LabTexts::Journal.in(language));
    m_views->setTabText(2, LabTexts::Questions.in(language));
    m_views->setTabText(3, LabTexts::Classes.in(language));
}

void LabTab::applyFilters()
{
    // Fields left as they are do not filter: an empty test or class lets all through, and the date
    // stays invalid while the check box is off. filtered() tests for the same three states, so the
    // two must change together.
    RunFilter filter;
    filter.test = m_test->currentData().toString();
    filter.pupilClass = m_class->currentText().trimmed();
    if (m_sinceOn->isChecked())
        filter.since = m_since->date();
    m_results.setFilter(filter);
    refresh();
}

void LabTab::updateFilterChoices()
{
    // Every test and class read so far, whatever the filter; the choice made stays chosen.
    const QSignalBlocker blockTest(m_test);
    // Entries are told apart by hash, so two tests with the same name both appear, each with its
    // short hash, while keys that share a hash give one entry. New ones go to the end, which
    // leaves the index of the chosen entry as it was.
    for (const auto &[key, name] : m_results.tests()) {
        const QString hash = QString::fromLatin1(key.first);
        if (m_test->findData(hash) < 0)
            m_test->addItem(
                terminalText(name) + QStringLiteral(" (") + ReportWords::shortHash(key.first) + u')', hash);
    }
    // Inserting above the current entry moves its index, and the signal for that could run
    // applyFilters(), and so refresh(), from inside the refresh that called this method.
    const QSignalBlocker blockClass(m_class);
    // One entry per class as the filter tells them apart ("9A" and "9А" are one), in class order.
    std::vector<std::pair<QString, QString>> classes(m_results.classes().begin(), m_results.classes().end());
    std::sort(classes.begin(), classes.end(),
              [](const auto &a, const auto &b) { return classBefore(a.first, b.first); });
    // Merges the sorted classes into the list already there. With A and C listed and B newly read,
    // B is compared with C at index 2, differs and is inserted there; C is then found at index 3
    // and left alone.
    for (std::size_t at = 0; at < classes.size(); ++at) {
        const int index = static_cast<int>(at) + 1; // after the empty entry, every class
        if (m_class->count() <= index || m_class->itemData(index).toString() != classes[at].first)
            m_class->insertItem(index, terminalText(classes[at].second), classes[at].first);
    }
}

// Sets `latest` on every path. A chosen hash that is not among the tests read falls through to the
// latest test, just as when nothing is chosen; if there is no latest test either, the result is
// empty and the views say that no run meets the filters.
std::optional<LabTestKey> LabTab::shownTest(bool &latest) const
{
    latest = false;
    const QByteArray chosen = m_test->currentData().toString().toLatin1();
    if (!chosen.isEmpty()) {
        for (const auto &[key, name] : m_results.tests()) {
            if (key.first == chosen)
                return key;
        }
    }
    latest = true;
    return m_results.latestTest();
}

void LabTab::refresh()
{
    // Cleared on every redraw, whoever asked for it, so a change of filter during the pause also
    // covers the runs that were waiting, and the timer does not draw them a second time.
    m_refreshPending = false;
    updateFilterChoices();
    const ToolLanguage language = m_language;
    QString status = LabTexts::Status.in(language).arg(m_results.logs().size()).arg(m_results.runs());
    if (const qint64 skipped = m_results.skippedLines())
        status += LabTexts::SkippedLines.in(language).arg(skipped);
    if (const std::optional<QString> &problem = m_results.folderProblem())
        status = LabTexts::FolderUnreachable.in(language).arg(*problem) + QStringLiteral("\n") + status;
    if (!m_exportNote.isEmpty())
        status += QStringLiteral("\n") + m_exportNote;
    m_status->setText(status);

    m_now->refresh(m_results, language, m_services.clock.currentDateTime());
    bool latest = false;
    const std::optional<LabTestKey> key = shownTest(latest);
    // Taken first without the runs themselves, which is enough to count them. Only when the count
    // is within the journal's limit are the figures fetched again with the runs; above it the
    // journal gets the same figures as the other views.
    const std::optional<TestStatistics> test = key ? m_results.statistics(*key, false) : std::nullopt;
    // The journal lists the runs only where it has room for them.
    const bool listed = test && test->runs <= LabJournalView::MaxRuns;
    m_journal->refresh(listed ? m_results.statistics(*key, true) : test, latest, language);
    m_questions->refresh(test, latest, language);
    m_classes->refresh(test, latest, language);
}

void LabTab::chooseFolder()
{
    const QString folder =
        m_services.dialogs.folderName(this, LabTexts::ChooseFolderCaption.in(m_language), m_feed.folder());
    // An empty name means that the dialog was cancelled. Otherwise only the feed is told; the
    // label changes when its folderChanged signal reaches showFolder().
    if (folder.isEmpty())
        return;
    m_feed.setFolder(folder);
}

bool LabTab::filtered() const
{
    const RunFilter &filter = m_results.filter();
    return !filter.test.isEmpty() || !filter.pupilClass.isEmpty() || filter.since.isValid();
}

QByteArray LabTab::page() const
{
    return htmlReport(m_results.statistics(true), m_language, filtered(), m_heading->text());
}

void LabTab::exportFile(const ToolText &caption, const QString &suffix, ExportBytes bytes)
{
    QString filter;
    const QString path = m_services.dialogs.saveFileName(this, caption.in(m_language),
                                                         QDir::home().filePath(exportName(suffix)),
                                                         {QStringLiteral("*.") + suffix}, filter);
    if (path.isEmpty())
        return;
    // Whether the file was written, and why not; the thread's, until it has finished.
    auto outcome = std::make_shared<std::pair<bool, QString>>(false, QString());
    // The thread works on copies and on the shared `outcome` alone, never on the tab. The GUI
    // thread reads `outcome` only after finished, so it needs no lock.
    m_export = QThread::create([path, bytes = std::move(bytes), language = m_language, outcome] {
        if (const std::optional<QByteArray> made = bytes(outcome->second))
            outcome->first = writeWholeFile(path, *made, language, outcome->second);
    });
    // Connected before start(), so even a very short export cannot finish unnoticed. The tab is
    // the receiver, so exported() runs on the GUI thread, where it may touch widgets.
    connect(m_export, &QThread::finished, this,
            [this, path, outcome] { exported(path, outcome->first ? QString() : outcome->second); });
    setExportsEnabled(false);
    m_exportNote = LabTexts::Exporting.in(m_language).arg(QDir::toNativeSeparators(path));
    refresh();
    m_export->start();
}

QString LabTab::exportName(const QString &suffix) const
{
    // The test chosen, or the only one read.
    QString test;
    const QString chosen = m_test->currentData().toString();
    for (const auto &[key, name] : m_results.tests()) {
        if (QString::fromLatin1(key.first) == chosen || (chosen.isEmpty() && m_results.tests().size() == 1))
            test = name;
    }
    // Drops the extension of the test's own file, so that "Physics.txt" with class 9A gives
    // "Physics 9A", then the date, then the export's suffix.
    if (test.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        test.chop(4);
    QStringList parts;
    for (const QString &part : {test, m_class->currentText()}) {
        if (!fileNamePart(part).isEmpty())
            parts.append(fileNamePart(part));
    }
    if (parts.isEmpty())
        parts.append(QStringLiteral("talmir-report"));
    parts.append(m_services.clock.currentDate().toString(Qt::ISODate));
    return parts.join(u' ') + u'.' + suffix;
}

void LabTab::setExportsEnabled(bool enabled)
{
    for (QPushButton *exportButton : {m_exportPage, m_exportWorkbook, m_exportCsv})
        exportButton->setEnabled(enabled);
}

void LabTab::exported(const QString &path, const QString &reason)
{
    // Resetting the pointer tells the destructor that there is no thread left to wait for.
    // deleteLater() leaves the deletion to the event loop.
    m_export->deleteLater();
    m_export = nullptr;
    setExportsEnabled(true);
    const QString shown = QDir::toNativeSeparators(path);
    // An empty reason stands for success. Path and reason go in through one arg() call, so a "%2"
    // within the path is not taken for a placeholder.
    m_exportNote = reason.isEmpty() ? LabTexts::Exported.in(m_language).arg(shown)
                                    : LabTexts::NotSaved.in(m_language).arg(shown, reason);
    refresh();
    if (!reason.isEmpty())
        m_services.dialogs.tell(this, m_exportNote);
}

void LabTab::openInBrowser()
{
    // A page of its own in the user's cache, replaced whole each time, for the browser to open.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QString reason;
    const QString path = QDir(folder).filePath(QStringLiteral("lab-report.html"));
    // The folder is created first, since the cache location need not exist yet, and writing is
    // tried only if that worked. Unlike the exports, the page is made and written on the GUI
    // thread, so it is complete before the browser is asked to open it.
    if (!QDir().mkpath(folder) || !writeWholeFile(path, page(), m_language, reason)) {
        m_services.dialogs.tell(
            this, LabTexts::NotSaved.in(m_language).arg(QDir::toNativeSeparators(path), reason));
        return;
    }
    if (!m_services.programs.open(path))
        m_services.dialogs.tell(this, LabTexts::NotOpened.in(m_language));
}
