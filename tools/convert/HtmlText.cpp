/*
 * Reduces HTML to the plain text a reader would see, in one fixed order: comments, tags, character
 * references, then runs of blanks. References are read after the tags are gone, so "&lt;b&gt;"
 * ends up as a visible "<b>" and is not removed as a tag. References that cannot be read stay in
 * the text and are also listed for the caller.
 */
#include "HtmlText.h"

#include "HtmlReferences.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// Tags that a browser shows apart from the words around them.
const QRegularExpression BreakingTag(
    QStringLiteral(R"(<\s*/?\s*(br|p|div|li|ul|ol|dl|dt|dd|tr|td|th|table|thead|tbody|tfoot|caption|h[1-6]|)"
                   R"(hr|pre|blockquote|address|center|section|article|header|footer|nav|aside|main|figure|)"
                   R"(figcaption|img)\b[^>]*>)"),
    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression Comment(QStringLiteral(R"(<!--.*?-->)"),
                                 QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression AnyTag(QStringLiteral(R"(<[^>]*>)"));
const QRegularExpression
    Reference(QStringLiteral(R"(&(#[xX][0-9a-fA-F]{1,8}|#[0-9]{1,9}|[a-zA-Z][a-zA-Z0-9]{0,31});)"));

// A code of zero adds nothing, so namedReference can pass both slots of its entry even when the
// second is unused.
QString characters(std::initializer_list<char32_t> codes)
{
    QString text;
    for (const char32_t code : codes) {
        if (code)
            text += QString::fromUcs4(&code, 1);
    }
    return text;
}

// The character a numeric reference stands for, as HTML reads it: &#150; is the Windows-1252 en
// dash; nothing for a number that names no character (0, a surrogate, beyond U+10FFFF).
std::optional<QString> numericReference(QStringView digits)
{
    bool ok = false;
    const bool hex = digits.startsWith(u'x', Qt::CaseInsensitive);
    // The Reference pattern allows at most 8 hexadecimal or 9 decimal digits, so the number fits
    // in `uint`.
    const uint code = hex ? digits.sliced(1).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    // 150 is 0x96 and so reads entry 0x16 of the table. A zero entry falls through to the code
    // itself.
    if (code >= 0x80 && code < 0xA0 && HtmlWindows1252References[code - 0x80])
        return characters({HtmlWindows1252References[code - 0x80]});
    return characters({code});
}

std::optional<QString> namedReference(QStringView name)
{
    const std::string latin = name.toLatin1().toStdString(); // the pattern lets only ASCII through
    // The binary search needs the table sorted by name in byte order. Names are case-sensitive,
    // and lower_bound may stop at a larger name, hence the comparison below.
    const auto found = std::lower_bound(
        HtmlNamedReferences.cbegin(), HtmlNamedReferences.cend(), std::string_view(latin),
        [](const HtmlNamedReference &entry, std::string_view wanted) { return entry.name < wanted; });
    if (found == HtmlNamedReferences.cend() || found->name != latin)
        return std::nullopt;
    return characters({found->characters[0], found->characters[1]});
}

} // namespace

PlainText plainFromHtml(QStringView html)
{
    QString text = html.toString();
    // Comments go first: AnyTag would end "<!-- a > b -->" at the first ">" and leave " b -->" in
    // the text.
    text.remove(Comment);
    // Before AnyTag, which leaves no blank: "one<br>two" becomes "one two", but "H<sub>2</sub>O"
    // becomes "H2O".
    text.replace(BreakingTag, QStringLiteral(" "));
    text.remove(AnyTag);
    PlainText plain;
    plain.text.reserve(text.size());
    qsizetype done = 0;
    // One pass over the text, so what a reference yields is not read again: "&amp;lt;" gives
    // "&lt;".
    for (QRegularExpressionMatchIterator it = Reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        plain.text += QStringView(text).sliced(done, match.capturedStart() - done);
        const QStringView name = match.capturedView(1);
        const std::optional<QString> read =
            name.startsWith(u'#') ? numericReference(name.sliced(1)) : namedReference(name);
        if (read) {
            plain.text += *read;
        } else {
            plain.text += match.capturedView();
            plain.unknownReferences.append(match.captured());
        }
        done = match.capturedEnd();
    }
    plain.text += QStringView(text).sliced(done);
    // Done last, so that blanks produced by references, "&nbsp;" included, are merged too.
    plain.text = plain.text.simplified();
    return plain;
}
