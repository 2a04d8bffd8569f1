#include "XlsxWorkbook.h"

#include "CNumericLocale.h"
#include "SharedTexts.h"
#include "SystemErrorText.h"
#include "SystemErrorWords.h"
#include "WorkbookWholeness.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>

namespace {

// A sheet's last row is kept for the note that rows were left out.
constexpr int LastRow = LXW_ROW_MAX - 1;
constexpr qsizetype MaxTextLength = 32767; // characters in one cell
constexpr qsizetype MinWidth = 4;
constexpr qsizetype MaxWidth = 60;
constexpr qint64 ZipEpoch = 315532800; // 1980-01-01T00:00:00Z, the first moment a zip entry can carry

// Line feeds and tabs stay as they are, since a cell can hold them.
bool isShownAsQuestionMark(QChar c)
{
    return c.category() == QChar::Other_Control && c != u'\n' && c != u'\t';
}

QByteArray cellText(const QString &text)
{
    // Most texts are short and clean: copied only when there is something to change.
    if (text.size() <= MaxTextLength && std::none_of(text.begin(), text.end(), isShownAsQuestionMark))
        return text.toUtf8();
    QString shown = text.left(MaxTextLength);
    std::replace_if(shown.begin(), shown.end(), isShownAsQuestionMark, u'?');
    return shown.toUtf8();
}

// The characters a number takes, its minus sign included: -120 starts at 2 and two more divisions
// leave something, giving 4; 0 gives 1. The number is never negated, so the lowest qint64 works
// too.
qsizetype digits(qint64 number)
{
    qsizetype count = number < 0 ? 2 : 1;
    for (number /= 10; number != 0; number /= 10)
        ++count;
    return count;
}

constexpr qsizetype MaxSheetName = 31; // characters

// The first `count` characters of `text`, a character outside the Basic Multilingual Plane counted
// once and never split.
QString firstCharacters(const QString &text, qsizetype count)
{
    qsizetype end = 0;
    for (; end < text.size() && count > 0; --count)
        end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    return text.left(end);
}

// Sheet names may not hold []:*?/\ nor begin or end with an apostrophe, are at most 31
// characters, not empty, and not "History" (a name a spreadsheet keeps for itself).
QString sheetName(const QString &name, const QStringList &taken)
{
    QString valid = name;
    for (QChar &c : valid) {
        if (QStringView(u"[]:*?/\\").contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    }
    const auto withoutEndApostrophes = [](QString text) {
        if (text.startsWith(u'\''))
            text[0] = u'_';
        if (text.endsWith(u'\''))
            text[text.size() - 1] = u'_';
        return text;
    };
    valid = withoutEndApostrophes(firstCharacters(valid, MaxSheetName));
    if (valid.isEmpty() || valid.compare(u"History", Qt::CaseInsensitive) == 0)
        valid += u'_';
    QString unique = valid;
    for (int number = 2; taken.contains(unique, Qt::CaseInsensitive); ++number) {
        const QString suffix = QStringLiteral(" (%1)").arg(number);
        unique = withoutEndApostrophes(firstCharacters(valid, MaxSheetName - suffix.size())) + suffix;
    }
    return unique;
}

// The format belongs to the workbook and is freed with it.
lxw_format *numberFormat(lxw_workbook *workbook, const char *pattern)
{
    lxw_format *format = workbook_add_format(workbook);
    format_set_num_format(format, pattern);
    return format;
}

lxw_format *fillFormat(lxw_workbook *workbook, lxw_color_t colour)
{
    lxw_format *format = workbook_add_format(workbook);
    format_set_bg_color(format, colour);
    format_set_align(format, LXW_ALIGN_CENTER);
    return format;
}

// The library prints numbers with the C library, which follows the locale: on a system whose
// locale writes a decimal comma its cells would read 0,5. CNumericLocale keeps the C locale's
// numbers for the calling thread alone (an export may run beside the window).

// A write the system refused: the library goes on past it, so it is looked for after each call.
bool isWriteFailure(int error)
{
    return error == EFBIG || error == ENOSPC
#ifdef EDQUOT
           || error == EDQUOT
#endif
        ;
}

} // namespace

XlsxWorkbook::XlsxWorkbook() : m_path(m_folder.filePath(QStringLiteral("workbook.xlsx")))
{
    if (!m_folder.isValid())
        return;
    const CNumericLocale numbers;
    const QByteArray folder = QFile::encodeName(m_folder.path());
    const QByteArray path = QFile::encodeName(m_path);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE; // rows go to disk as they are written
    options.tmpdir = const_cast<char *>(folder.constData());
    options.use_zip64 = LXW_TRUE;
    m_workbook = workbook_new_opt(path.constData(), &options);
    if (!m_workbook)
        return;
    m_header = workbook_add_format(m_workbook);
    format_set_bold(m_header);
    format_set_bg_color(m_header, 0xEEF1F4);
    format_set_bottom(m_header, LXW_BORDER_THIN);
    m_heading = workbook_add_format(m_workbook);
    format_set_bold(m_heading);
    format_set_font_size(m_heading, 14);
    m_whole = numberFormat(m_workbook, "0");
    m_oneDecimal = numberFormat(m_workbook, "0.0");
    m_twoDecimals = numberFormat(m_workbook, "0.00");
    m_date = numberFormat(m_workbook, "yyyy-mm-dd");
    m_time = numberFormat(m_workbook, "hh:mm:ss");
    m_dateTime = numberFormat(m_workbook, "yyyy-mm-dd hh:mm");
    m_right = fillFormat(m_workbook, 0xD9EFE1);
    m_wrong = fillFormat(m_workbook, 0xF6D5CF);
    m_notReached = fillFormat(m_workbook, 0xE4E7EB);
    m_nothingChosen = fillFormat(m_workbook, 0xFBEFC8);
}

// Reached with a workbook only when close() did not run, as close() clears the pointer. The
// members are destroyed after this body, so the folder still exists while the library writes to
// it.
XlsxWorkbook::~XlsxWorkbook()
{
    if (m_workbook)
        workbook_close(m_workbook);
}

void XlsxWorkbook::noteWrite()
{
    const int error = errno;
    if (m_writeFailure == 0 && isWriteFailure(error))
        m_writeFailure = error;
}

template <typename Write> void XlsxSheet::put(const Write &write)
{
    const CNumericLocale numbers;
    errno = 0;
    const lxw_error error = write();
    m_workbook.noteWrite();
    if (error != LXW_NO_ERROR && m_workbook.m_libraryError == 0)
        m_workbook.m_libraryError = error;
}

XlsxSheet &XlsxWorkbook::addSheet(const QString &name, const QString &fullNote)
{
    const QString valid = sheetName(name, m_sheetNames);
    m_sheetNames.append(valid);
    lxw_worksheet *sheet = nullptr;
    if (m_workbook) {
        const QByteArray utf8 = valid.toUtf8();
        // A name refused leaves the workbook without the sheet: it is then not written at all.
        const lxw_error refused = workbook_validate_sheet_name(m_workbook, utf8.constData());
        sheet = refused == LXW_NO_ERROR ? workbook_add_worksheet(m_workbook, utf8.constData()) : nullptr;
        if (!sheet && m_libraryError == 0)
            m_libraryError = refused != LXW_NO_ERROR ? refused : LXW_ERROR_MEMORY_MALLOC_FAILED;
    }
    m_sheets.push_back(std::unique_ptr<XlsxSheet>(new XlsxSheet(*this, sheet, fullNote)));
    if (sheet && !m_headingText.isEmpty())
        m_sheets.back()->heading(m_headingText);
    return *m_sheets.back();
}

void XlsxWorkbook::setHeading(const QString &heading)
{
    m_headingText = heading;
}

void XlsxWorkbook::setCreated(const QDateTime &newest)
{
    m_created = newest;
}

std::optional<QByteArray> XlsxWorkbook::close(ToolLanguage language, QString &reason)
{
    if (!m_workbook) {
        reason = m_folder.isValid() ? QStringLiteral("libxlsxwriter: workbook_new") : m_folder.errorString();
        return std::nullopt;
    }
    // Left unset, the library would write the clock's second into the workbook.
    lxw_doc_properties properties{};
    properties.created = static_cast<time_t>(
        std::max(m_created.isValid() ? m_created.toSecsSinceEpoch() : qint64(0), ZipEpoch));
    workbook_set_properties(m_workbook, &properties);
    const CNumericLocale numbers;
    for (const std::unique_ptr<XlsxSheet> &sheet : m_sheets)
        sheet->finish();
    // A full disk or the file-size limit shows as the system's reason, the rest as the library's.
    errno = 0;
    const lxw_error error = workbook_close(m_workbook);
    noteWrite();
    const int systemError = errno;
    m_workbook = nullptr;
    if (error != LXW_NO_ERROR || m_writeFailure != 0 || m_libraryError != 0) {
        const int cause = m_writeFailure != 0 ? m_writeFailure : systemError;
        const lxw_error refused = error != LXW_NO_ERROR ? error : static_cast<lxw_error>(m_libraryError);
        reason = cause != 0 ? systemErrorText(systemErrorWords(cause), language)
                            : QString::fromUtf8(lxw_strerror(refused));
        return std::nullopt;
    }
    // The library copies its temporary files into the zip without checking that they were
    // written whole: a cut part is found here, before the workbook is called written.
    if (!isWholeWorkbook(m_path)) {
        reason = SharedTexts::WorkbookCut.in(language);
        return std::nullopt;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

lxw_format *XlsxWorkbook::format(int decimals) const
{
    return decimals <= 0 ? m_whole : decimals == 1 ? m_oneDecimal : m_twoDecimals;
}

// A null format leaves the cell with the library's default look.
lxw_format *XlsxWorkbook::fill(XlsxFill fill) const
{
    switch (fill) {
    case XlsxFill::Right:
        return m_right;
    case XlsxFill::Wrong:
        return m_wrong;
    case XlsxFill::NotReached:
        return m_notReached;
    case XlsxFill::NothingChosen:
        return m_nothingChosen;
    case XlsxFill::None:
        break;
    }
    return nullptr;
}

// Comes before every cell that is written or left blank: it refuses a cell when there is no
// worksheet, row or column left for it, and makes sure that m_widths has the entry widen()
// changes.
bool XlsxSheet::nextCell()
{
    if (!m_sheet || m_row >= LastRow || m_column >= LXW_COL_MAX)
        return false;
    if (m_widths.size() <= static_cast<std::size_t>(m_column))
        m_widths.resize(static_cast<std::size_t>(m_column) + 1, MinWidth);
    return true;
}

void XlsxSheet::widen(qsizetype characters)
{
    qsizetype &width = m_widths[static_cast<std::size_t>(m_column)];
    // The current width is the lower bound, so a column never shrinks: from 4, a text of 10
    // characters gives 12, a following one of 3 leaves 12, and one of 70 gives 60.
    width = std::clamp(characters + 2, width, MaxWidth);
    // The cursor moves here, so each cell calls widen exactly once, after writing.
    ++m_column;
}

void XlsxSheet::heading(const QString &text)
{
    put([&] {
        return worksheet_write_string(m_sheet, 0, 0, cellText(text).constData(), m_workbook.m_heading);
    });
    m_headerRow = 1;
    m_row = 1;
}

void XlsxSheet::header(const QStringList &names)
{
    for (const QString &name : names) {
        if (!nextCell())
            return;
        put([&] {
            return worksheet_write_string(m_sheet, m_row, static_cast<lxw_col_t>(m_column),
                                          cellText(name).constData(), m_workbook.m_header);
        });
        widen(name.size());
    }
    m_columns = m_column;
    endRow();
}

void XlsxSheet::text(const QString &text, XlsxFill fill)
{
    if (!nextCell())
        return;
    put([&] {
        return worksheet_write_string(m_sheet, m_row, static_cast<lxw_col_t>(m_column),
                                      cellText(text).constData(), m_workbook.fill(fill));
    });
    widen(text.size());
}

void XlsxSheet::letter(char letter, XlsxFill fill)
{
    if (!nextCell())
        return;
    const char text[2] = {letter, 0};
    put([&] {
        return worksheet_write_string(m_sheet, m_row, static_cast<lxw_col_t>(m_column), text,
                                      m_workbook.fill(fill));
    });
    widen(1);
}

void XlsxSheet::whole(qint64 number)
{
    if (!nextCell())
        return;
    put([&] {
        return worksheet_write_number(m_sheet, m_row, static_cast<lxw_col_t>(m_column),
                                      static_cast<double>(number), m_workbook.m_whole);
    });
    widen(digits(number));
}

void XlsxSheet::decimal(const std::optional<double> &number, int decimals)
{
    if (!number) {
        blank();
        return;
    }
    if (!nextCell())
        return;
    put([&] {
        return worksheet_write_number(m_sheet, m_row, static_cast<lxw_col_t>(m_column), *number,
                                      m_workbook.format(decimals));
    });
    widen(digits(static_cast<qint64>(*number)) + (decimals > 0 ? decimals + 1 : 0));
}

void XlsxSheet::dateTime(QDate date, QTime time)
{
    // A spreadsheet counts days from 1900 to 9999; a date outside them leaves the cell empty.
    if (!date.isValid() || date.year() < 1900 || date.year() > 9999) {
        blank();
        return;
    }
    if (!nextCell())
        return;
    const QTime clock = time.isValid() ? time : QTime(0, 0);
    lxw_datetime value{date.year(),  date.month(),   date.day(),
                       clock.hour(), clock.minute(), static_cast<double>(clock.second())};
    lxw_format *format = time.isValid() ? m_workbook.m_dateTime : m_workbook.m_date;
    put([&] {
        return worksheet_write_datetime(m_sheet, m_row, static_cast<lxw_col_t>(m_column), &value, format);
    });
    widen(time.isValid() ? 16 : 10);
}

void XlsxSheet::date(QDate date)
{
    dateTime(date, QTime());
}

void XlsxSheet::time(QTime time)
{
    if (!time.isValid()) {
        blank();
        return;
    }
    if (!nextCell())
        return;
    // A time alone is a day's share: the date 1899-12-31 is day 0.
    lxw_datetime value{0, 0, 0, time.hour(), time.minute(), static_cast<double>(time.second())};
    put([&] {
        return worksheet_write_datetime(m_sheet, m_row, static_cast<lxw_col_t>(m_column), &value,
                                        m_workbook.m_time);
    });
    widen(8);
}

// Writes nothing, but moves the cursor so that the next value lands in its own column.
void XlsxSheet::blank()
{
    if (nextCell())
        widen(0);
}

void XlsxSheet::endRow()
{
    m_columns = std::max(m_columns, m_column);
    // Once the cursor is on the last row it stays there: nextCell refuses the cells, and each
    // further endRow counts one row for the note.
    if (m_row >= LastRow)
        ++m_rowsLeftOut;
    else
        ++m_row;
    m_column = 0;
}

void XlsxSheet::colourScale(int firstColumn, int lastColumn, double low, double high)
{
    // Only kept for finish(), since the last row is not known yet.
    m_scales.push_back({firstColumn, lastColumn, low, high});
}

void XlsxSheet::noteBelow(const QString &text)
{
    if (!m_sheet || m_tableEnded || m_row + 1 >= LastRow)
        return;
    endTable();
    // Written at once: with rows kept on disk, the library takes rows in order only.
    put([&] {
        return worksheet_write_string(m_sheet, static_cast<lxw_row_t>(m_row + 1), 0,
                                      cellText(text).constData(), nullptr);
    });
    m_row += 2;
}

// The filter and the colour scales, set while the table's last row is the last one written: the
// library refuses a range that ends above a row already on disk.
void XlsxSheet::endTable()
{
    if (m_tableEnded)
        return;
    m_tableEnded = true;
    const int lastDataRow = std::max(m_headerRow, m_row - 1);
    if (m_columns > 0)
        put([&] {
            return worksheet_autofilter(m_sheet, static_cast<lxw_row_t>(m_headerRow), 0,
                                        static_cast<lxw_row_t>(lastDataRow),
                                        static_cast<lxw_col_t>(m_columns - 1));
        });
    for (const Scale &scale : m_scales) {
        if (m_row < m_headerRow + 2)
            break;
        lxw_conditional_format format{};
        format.type = LXW_CONDITIONAL_3_COLOR_SCALE;
        format.min_rule_type = LXW_CONDITIONAL_RULE_TYPE_NUMBER;
        format.min_value = scale.low;
        format.min_color = 0xF8696B;
        format.mid_rule_type = LXW_CONDITIONAL_RULE_TYPE_NUMBER;
        format.mid_value = (scale.low + scale.high) / 2;
        format.mid_color = 0xFFEB84;
        format.max_rule_type = LXW_CONDITIONAL_RULE_TYPE_NUMBER;
        format.max_value = scale.high;
        format.max_color = 0x63BE7B;
        put([&] {
            return worksheet_conditional_format_range(
                m_sheet, static_cast<lxw_row_t>(m_headerRow + 1), static_cast<lxw_col_t>(scale.first),
                static_cast<lxw_row_t>(lastDataRow), static_cast<lxw_col_t>(scale.last), &format);
        });
    }
}

void XlsxSheet::finish()
{
    if (!m_sheet)
        return;
    endTable();
    if (m_rowsLeftOut > 0) {
        put([&] {
            return worksheet_write_string(m_sheet, LastRow, 0,
                                          cellText(m_fullNote.arg(m_rowsLeftOut)).constData(), nullptr);
        });
    }
    for (std::size_t column = 0; column < m_widths.size(); ++column)
        put([&] {
            return worksheet_set_column(m_sheet, static_cast<lxw_col_t>(column),
                                        static_cast<lxw_col_t>(column), static_cast<double>(m_widths[column]),
                                        nullptr);
        });
    worksheet_freeze_panes(m_sheet, static_cast<lxw_row_t>(m_headerRow + 1), 0);
}
