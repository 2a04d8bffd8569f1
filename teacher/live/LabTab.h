#pragma once

#include "LabFeed.h"
#include "TeacherTabs.h"

#include <QWidget>

#include <functional>
#include <optional>

class LabClassesView;
class LabJournalView;
class LabNowView;
class LabQuestionsView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QThread;
class QTimer;

// The second tab of the teacher's window: the lab's results, live. The results folder is read as
// its computers append to it (the window's LabFeed, on a thread of its own) into a LabResults, and
// shown as four views of the runs that pass the filters: Now, Journal, Questions and Classes. The page,
// the workbook and the CSV it exports are talmir-report's, with the same filters.
class LabTab final : public TeacherTab
{
    Q_OBJECT

public:
    LabTab(TeacherServices &services, LabFeed &feed, QWidget *parent = nullptr);
    ~LabTab() override;

    ToolText title() const override;
    void setLanguage(ToolLanguage language) override;
    const LabResults &results() const { return m_results; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    bool built() const { return m_views; }
    void showFolder(const QString &folder);
    void taken(qint64 bytesRead, qint64 bytesToRead, bool complete);
    void refreshSoon();
    void refresh();
    void retitle();
    void updateFilterChoices();
    void applyFilters();
    // The test the Journal, Questions and Classes views show: the one chosen, or the latest taken.
    std::optional<LabTestKey> shownTest(bool &latest) const;
    void chooseFolder();
    // The bytes of an export, made on the export's thread from a copy of the figures.
    using ExportBytes = std::function<std::optional<QByteArray>(QString &reason)>;
    // Asks where to, then makes and writes the file off the GUI thread, so a large folder's export
    // leaves the window working; the export buttons wait until it is written.
    void exportFile(const ToolText &caption, const QString &suffix, ExportBytes bytes);
    // What an export is first named: the test shown, the class chosen and today.
    QString exportName(const QString &suffix) const;
    void setExportsEnabled(bool enabled);
    void exported(const QString &path, const QString &reason);
    bool filtered() const;
    QByteArray page() const;
    void openInBrowser();

    TeacherServices &m_services;
    ToolLanguage m_language = ToolLanguage::Russian;
    LabFeed &m_feed;
    LabResults &m_results;         // the feed's, filtered by this tab
    QTimer *m_refresh;             // runs while no redraw may come
    bool m_refreshPending = false; // runs came while it ran

    // Made when the tab is first shown (build), not with the window.
    QLabel *m_folderCaption = nullptr;
    QLabel *m_folder = nullptr;
    QPushButton *m_chooseFolder = nullptr;
    QLabel *m_testCaption = nullptr;
    QComboBox *m_test = nullptr;
    QLabel *m_classCaption = nullptr;
    QComboBox *m_class = nullptr;
    QCheckBox *m_sinceOn = nullptr;
    QDateEdit *m_since = nullptr;
    QPushButton *m_exportPage = nullptr;
    QPushButton *m_exportWorkbook = nullptr;
    QPushButton *m_exportCsv = nullptr;
    QPushButton *m_openInBrowser = nullptr;
    QLabel *m_headingCaption = nullptr;
    QLineEdit *m_heading = nullptr; // remembered
    QTabWidget *m_views = nullptr;
    LabNowView *m_now = nullptr;
    LabJournalView *m_journal = nullptr;
    LabQuestionsView *m_questions = nullptr;
    LabClassesView *m_classes = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QThread *m_export = nullptr;
    // What the last export did, under the status line until the next one.
    QString m_exportNote;
};
