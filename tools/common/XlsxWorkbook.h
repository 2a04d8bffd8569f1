#pragma once

#include "ToolText.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// How a cell of a journal is filled, as the page colours it.
enum class XlsxFill
{
    None,
    Right,
    Wrong,
    NotReached,
    NothingChosen,
};

class XlsxWorkbook;

// One table on a sheet of its own: a header row that stays in view (below the workbook's heading,
// when it has one), then the rows, written left
// to right and top to bottom through a cursor. Every column is as wide as its longest cell (within
// bounds) and the table has an autofilter. Texts are written as texts, never as formulas, with
// control characters shown as "?"; numbers and dates as numbers and dates, so that a spreadsheet in
// any locale shows them with its own decimal sign and date order.
class XlsxSheet
{
public:
    void header(const QStringList &names);
    void text(const QString &text, XlsxFill fill = XlsxFill::None);
    // A printable ASCII character, such as an answer's letter.
    void letter(char letter, XlsxFill fill);
    void whole(qint64 number);
    // With `decimals` places shown (0, 1 or 2); none leaves the cell empty.
    void decimal(const std::optional<double> &number, int decimals);
    void date(QDate date);
    void time(QTime time);
    void dateTime(QDate date, QTime time);
    void blank();
    void endRow();
    // Colours the numbers of columns first…last of the rows written by value, red at `low`,
    // yellow halfway, green at `high`.
    void colourScale(int firstColumn, int lastColumn, double low, double high);
    // A line written a row below the table, outside its filter, such as why rows are left out; the
    // table ends there (its colour scales given before).
    void noteBelow(const QString &text);

private:
    friend class XlsxWorkbook;
    XlsxSheet(XlsxWorkbook &workbook, lxw_worksheet *sheet, QString fullNote)
        : m_workbook(workbook), m_sheet(sheet), m_fullNote(std::move(fullNote))
    {
    }
    bool nextCell(); // false once the sheet is full
    // Calls the library's `write`, numbers written as C writes them, and notes a failure.
    template <typename Write> void put(const Write &write);
    void widen(qsizetype characters);
    void endTable();
    void heading(const QString &text);
    void finish();

    XlsxWorkbook &m_workbook;
    lxw_worksheet *m_sheet;
    QString m_fullNote;
    int m_row = 0;
    int m_column = 0;
    int m_columns = 0;
    qint64 m_rowsLeftOut = 0;
    std::vector<qsizetype> m_widths; // characters
    struct Scale
    {
        int first, last;
        double low, high;
    };
    std::vector<Scale> m_scales;
    bool m_tableEnded = false;
    int m_headerRow = 0; // 1 below a heading
};

// An .xlsx workbook built in a temporary folder of its own, with rows kept on disk rather than in
// memory, and handed over whole as bytes, so that the caller writes it as it writes any file (a
// new or an ordinary file, replaced at once).
class XlsxWorkbook
{
public:
    XlsxWorkbook();
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook &) = delete;
    XlsxWorkbook &operator=(const XlsxWorkbook &) = delete;

    // A sheet named `name`, made valid for a spreadsheet (no []:*?/\, no apostrophe first or last,
    // at most 31 characters, not a name already used). `fullNote` is written in its last row when more rows
    // come than a sheet holds, %1 the number left out.
    XlsxSheet &addSheet(const QString &name, const QString &fullNote);
    // A line (the class, the subject, the teacher) above the table of every sheet added from now on.
    void setHeading(const QString &heading);
    // The moment the workbook says it was made: that of the newest data it holds, so that the same
    // data always gives the same bytes. Unset, or before 1980, it is the start of 1980 (the date
    // the zip's entries carry).
    void setCreated(const QDateTime &newest);
    // The workbook's bytes, or none with the reason (in `language` where the system gave one) when
    // it could not be made.
    std::optional<QByteArray> close(ToolLanguage language, QString &reason);

private:
    friend class XlsxSheet;
    lxw_format *format(int decimals) const;
    lxw_format *fill(XlsxFill fill) const;
    // Notes a write the system refused (a full disk, the file-size limit) from errno.
    void noteWrite();

    QTemporaryDir m_folder;
    QString m_path;
    lxw_workbook *m_workbook = nullptr;
    std::vector<std::unique_ptr<XlsxSheet>> m_sheets;
    QStringList m_sheetNames;
    QDateTime m_created;
    int m_writeFailure = 0; // the first errno of a refused write
    int m_libraryError = 0; // the first lxw_error of a call refused
    QString m_headingText;
    lxw_format *m_heading = nullptr;
    lxw_format *m_header = nullptr;
    lxw_format *m_whole = nullptr;
    lxw_format *m_oneDecimal = nullptr;
    lxw_format *m_twoDecimals = nullptr;
    lxw_format *m_date = nullptr;
    lxw_format *m_time = nullptr;
    lxw_format *m_dateTime = nullptr;
    lxw_format *m_right = nullptr;
    lxw_format *m_wrong = nullptr;
    lxw_format *m_notReached = nullptr;
    lxw_format *m_nothingChosen = nullptr;
};
