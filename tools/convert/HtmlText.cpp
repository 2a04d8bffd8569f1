#include "HtmlText.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace {

const QRegularExpression BreakingTag(QStringLiteral(R"(<\s*/?\s*(br|p|div|li|tr|td|h\d)\b[^>]*>)"),
                                     QRegularExpression::CaseInsensitiveOption);
const QRegularExpression AnyTag(QStringLiteral(R"(<[^>]*>)"));
const QRegularExpression Reference(QStringLiteral(R"(&(#x[0-9a-fA-F]{1,6}|#\d{1,7}|[a-zA-Z]+);)"));

constexpr std::array<std::pair<QStringView, char16_t>, 6> NamedReferences{{
    {u"amp", u'&'},
    {u"lt", u'<'},
    {u"gt", u'>'},
    {u"quot", u'"'},
    {u"apos", u'\''},
    {u"nbsp", u' '},
}};

// The text a character reference stands for; the reference itself when it is not known.
QString referenceText(QStringView name, QStringView whole)
{
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.startsWith(u"#x", Qt::CaseInsensitive) ? name.sliced(2).toUInt(&ok, 16)
                                                                      : name.sliced(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
            const char32_t character = code;
            return QString::fromUcs4(&character, 1);
        }
        return whole.toString();
    }
    for (const auto &[known, character] : NamedReferences) {
        if (name == known)
            return QString(QChar(character));
    }
    return whole.toString();
}

} // namespace

QString plainFromHtml(QStringView html)
{
    QString text = html.toString();
    text.replace(BreakingTag, QStringLiteral(" "));
    text.remove(AnyTag);
    QString plain;
    plain.reserve(text.size());
    qsizetype done = 0;
    for (QRegularExpressionMatchIterator it = Reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        plain += QStringView(text).sliced(done, match.capturedStart() - done);
        plain += referenceText(match.capturedView(1), match.capturedView());
        done = match.capturedEnd();
    }
    plain += QStringView(text).sliced(done);
    return plain.simplified();
}
