/*
 * Shows one test's runs as a table, from its own copy of them, so that views can ask for cells at
 * any time. show() puts the runs in order, takes each question's right letter and facility,
 * resizes the table, and only then swaps the runs in and signals the change. data() and
 * headerData() just read that state, in the language of the last show(). Columns below
 * FirstQuestion are fixed, and each later one is a question.
 */
#include "LabJournalModel.h"

#include "ClassName.h"
#include "JournalOrder.h"
#include "JournalTexts.h"
#include "LabTexts.h"
#include "ReportTexts.h"
#include "ReportWords.h"
#include "TerminalText.h"

#include <QColor>

void LabJournalModel::show(const TestStatistics &test, ToolLanguage language)
{
    std::vector<RunSummary> runs;
    runs.reserve(test.runList.size());
    for (const RunSummary *run : journalOrder(test.runList, language))
        runs.push_back(*run);
    // Filled before the table is resized, as views may ask for cells while rows are being added.
    // data() indexes m_right by question, so test.items has to hold an entry for each question
    // column.
    m_right.clear();
    m_facility.clear();
    for (const ItemStatistics &item : test.items) {
        m_right.push_back(item.right);
        m_facility.push_back(ReportWords::decimal(item.facility, 2, language));
    }
    m_language = language;
    resizeTo(static_cast<int>(runs.size()), FirstQuestion + test.questions);
    // resizeTo() has already brought the table to this number of rows, so the swap changes only
    // contents, which the signals below announce.
    m_runs = std::move(runs);
    if (!m_runs.empty() && m_columns > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_columns - 1));
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, m_columns - 1));
}

void LabJournalModel::clear()
{
    resizeTo(0, 0);
    m_runs.clear();
}

// Rows and columns are added or taken at the end, so that a view keeps its place when a run comes.
void LabJournalModel::resizeTo(int rows, int columns)
{
    // Another number of questions resets the whole model; with the runs dropped, the step below
    // then inserts every row from 0.
    if (columns != m_columns) {
        beginResetModel();
        m_runs.clear();
        m_columns = columns;
        endResetModel();
    }
    const int now = static_cast<int>(m_runs.size());
    // From 20 runs to 23 this announces rows 20 to 22; back to 20, it removes the same three. New
    // rows hold empty runs until show() puts the real ones in.
    if (rows > now) {
        beginInsertRows({}, now, rows - 1);
        m_runs.resize(static_cast<std::size_t>(rows));
        endInsertRows();
    } else if (rows < now) {
        beginRemoveRows({}, rows, now - 1);
        m_runs.resize(static_cast<std::size_t>(rows));
        endRemoveRows();
    }
}

int LabJournalModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_runs.size());
}

int LabJournalModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant LabJournalModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RunSummary &run = m_runs[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (column >= FirstQuestion) {
        const auto question = static_cast<std::size_t>(column - FirstQuestion);
        // Column 8 is question 2, counted from 0 (its heading says 3). A run whose letters end
        // before that question, such as a row just inserted, gives 0.
        const char chosen = question < std::size_t(run.chosen.size()) ? run.chosen[qsizetype(question)] : 0;
        if (role == Qt::DisplayRole) {
            if (chosen == NotReachedLetter)
                return QStringLiteral("·");
            if (chosen == NothingChosenLetter)
                return ReportTexts::NoValue.in(m_language);
            return QString(QChar::fromLatin1(chosen));
        }
        if (role == Qt::BackgroundRole) {
            switch (answerMark(chosen, m_right[question])) {
            case AnswerMark::Right:
                return QColor(205, 240, 205);
            case AnswerMark::Wrong:
                return QColor(250, 205, 205);
            case AnswerMark::NothingChosen:
                return QColor(255, 240, 190);
            case AnswerMark::NotReached:
                return QColor(225, 225, 225);
            }
        }
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    // The time-out mark is the page's: one that the fonts of the desk have.
    if (role == Qt::ToolTipRole && column == Grade && run.byTime)
        return JournalTexts::ByTime.in(m_language);
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case Pupil:
        return terminalText(run.pupilName);
    case Class:
        return terminalText(shownClass(run.pupilClass, run.pupilLetter));
    case Computer:
        return terminalText(run.host);
    case Finished:
        return ReportWords::dateAndTime(run.finishedDate, run.finishedTime);
    case Percent:
        return ReportWords::decimal(run.percent, 0, m_language);
    // Grade is the one column left here, since the questions were handled above.
    default:
        return run.byTime ? QString::number(run.grade) + QStringLiteral(" ◔") : QString::number(run.grade);
    }
}

QVariant LabJournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section >= FirstQuestion) {
        const auto question = static_cast<std::size_t>(section - FirstQuestion);
        return question < m_facility.size()
                   ? QString::number(section - FirstQuestion + 1) + u'\n' + m_facility[question]
                   : QVariant();
    }
    using namespace ReportTexts;
    switch (section) {
    case Pupil:
        // Inside this class a bare Pupil, Finished or Grade is the Column value, so the text of
        // that name has to be qualified.
        return ReportTexts::Pupil.in(m_language);
    case Class:
        return PupilClass.in(m_language);
    case Computer:
        return JournalTexts::Host.in(m_language);
    case Finished:
        return ReportTexts::Finished.in(m_language);
    case Percent:
        return JournalTexts::Percent.in(m_language);
    default:
        return ReportTexts::Grade.in(m_language);
    }
}
