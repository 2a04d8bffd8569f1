/*
 * Parses one JSON text by recursive descent into a vector of nodes linked by index, and decodes
 * strings only when asked. `read` sets the cursor and calls `value`, which calls itself for nested
 * values and `string`, `number` or `literal` for the rest; each of them moves the shared `m_at` on
 * towards `m_end`. Nodes keep strings as offsets into the text given to `read`, so those bytes
 * must stay in place while names or texts are still asked for. After a failed `read` the nodes may
 * be half filled and mean nothing.
 */
#include "JsonLine.h"

#include <charconv>
#include <system_error>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// 'b' gives 98 - 97 + 10 = 11; the -1 for other characters lets callers test for a negative
// result.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The four hex digits of a \u escape at `at`, or -1.
int hexQuad(const char *at, const char *end)
{
    if (end - at < 4)
        return -1;
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexValue(at[i]);
        if (digit < 0)
            return -1;
        // For 00e9 the value goes 0, 0, 14, then 14 * 16 + 9 = 233. Four digits reach at most
        // 65535.
        value = value * 16 + digit;
    }
    return value;
}

// The length of the well-formed UTF-8 sequence that starts at `at` (a byte of 0x80 or more), or 0:
// no overlong forms, no surrogates, nothing above U+10FFFF.
int utf8SequenceLength(const char *at, const char *end)
{
    // Read as unsigned, since a plain char may be signed and bytes from 0x80 up would then compare
    // as negative.
    const auto byte = [&](int i) { return static_cast<unsigned char>(at[i]); };
    const unsigned char lead = byte(0);
    int length = 0;
    // These bounds hold for the second byte alone; some leads narrow them below. Later bytes take
    // the full range 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte under 0xA0 would spell a value below U+0800, which fits two
        // bytes; after 0xED one above 0x9F would spell a surrogate.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // 0xF0 with less than 0x90 would stay below U+10000, and 0xF4 with more than 0x8F would
        // pass U+10FFFF.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (end - at < length)
        return 0;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

bool JsonLine::read(QByteArrayView text)
{
    // The limit keeps each offset and length within the int that a node stores it in.
    if (text.size() > MaxBytes)
        return false;
    m_text = text;
    m_at = text.data();
    m_end = text.data() + text.size();
    m_nodes.clear();
    skipBlanks();
    // The root is the first node added, so success gives index 0, which `root()` relies on, and
    // failure gives -1.
    if (value(0) != 0)
        return false;
    skipBlanks();
    return m_at == m_end;
}

// Moves the cursor only on a full match, so `value` can try one word after another from the same
// place.
bool JsonLine::literal(QByteArrayView word)
{
    if (m_end - m_at < word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (m_at[i] != word[i])
            return false;
    }
    m_at += word.size();
    return true;
}

// Adds a node for the value at the cursor and returns its index, or -1. A parent comes before its
// children: `[1,[2]]` gives array 0, number 1, array 2, number 3, with node 0 `first` = 1, node 1
// `next` = 2 and node 2 `first` = 3.
int JsonLine::value(int depth)
{
    // The root has depth 0, so a value at depth 16 is read and one at 17 refused, which also
    // bounds the recursion.
    if (m_at == m_end || depth > MaxDepth)
        return -1;
    // An index and not a reference, because nested calls add nodes and may move the vector's
    // storage.
    const int index = static_cast<int>(m_nodes.size());
    m_nodes.emplace_back();
    const char c = *m_at;
    bool ok = false;
    if (c == '{' || c == '[') {
        const bool object = c == '{';
        m_nodes.back().type = object ? Type::Object : Type::Array;
        const char close = object ? '}' : ']';
        ++m_at;
        skipBlanks();
        // An empty container is closed only here. In the loop a value must follow each comma, so
        // `[1,]` fails.
        if (m_at != m_end && *m_at == close) {
            ++m_at;
            return index;
        }
        int previous = -1;
        for (;;) {
            int keyStart = 0;
            int keyLength = 0;
            bool keyEscaped = false;
            if (object) {
                if (!string(keyStart, keyLength, keyEscaped))
                    return -1;
                skipBlanks();
                if (m_at == m_end || *m_at != ':')
                    return -1;
                ++m_at;
                skipBlanks();
            }
            const int child = value(depth + 1);
            if (child < 0)
                return -1;
            // Taken after the nested call has returned; no node is added while the reference is in
            // use.
            Node &member = m_nodes[static_cast<std::size_t>(child)];
            member.keyStart = keyStart;
            member.keyLength = keyLength;
            member.keyEscaped = keyEscaped;
            // The parent links to its first child only and each child to the next, in the order of
            // the text. Repeated names stay as separate members.
            if (previous < 0)
                m_nodes[static_cast<std::size_t>(index)].first = child;
            else
                m_nodes[static_cast<std::size_t>(previous)].next = child;
            previous = child;
            skipBlanks();
            if (m_at == m_end)
                return -1;
            if (*m_at == close) {
                ++m_at;
                return index;
            }
            if (*m_at != ',')
                return -1;
            ++m_at;
            skipBlanks();
        }
    } else if (c == '"') {
        int start = 0;
        int length = 0;
        bool escaped = false;
        ok = string(start, length, escaped);
        Node &node = m_nodes.back();
        node.type = Type::String;
        node.start = start;
        node.length = length;
        node.escaped = escaped;
    } else if (c == '-' || isDigit(c)) {
        double result = 0;
        ok = number(result);
        m_nodes.back().type = Type::Number;
        m_nodes.back().number = result;
    } else if (literal("null")) {
        // A new node is Null already. Text stuck to the word, as in `nullx`, is refused by the
        // caller, which expects a comma, a close or the end.
        ok = true;
    } else if (literal("true")) {
        m_nodes.back().type = Type::True;
        ok = true;
    } else if (literal("false")) {
        m_nodes.back().type = Type::False;
        ok = true;
    }
    return ok ? index : -1;
}

// Leaves the cursor behind the closing quote. `start` and `length` leave out the quotes and are
// set only on success.
bool JsonLine::string(int &start, int &length, bool &escaped)
{
    if (m_at == m_end || *m_at != '"')
        return false;
    const char *first = ++m_at;
    escaped = false;
    while (m_at != m_end) {
        const auto c = static_cast<unsigned char>(*m_at);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++m_at;
            continue;
        }
        if (c == '"') {
            start = static_cast<int>(first - m_text.data());
            length = static_cast<int>(m_at - first);
            ++m_at;
            return true;
        }
        if (c < 0x20)
            return false;
        if (c >= 0x80) {
            const int sequence = utf8SequenceLength(m_at, m_end);
            if (sequence == 0)
                return false;
            m_at += sequence;
            continue;
        }
        if (c == '\\') {
            escaped = true;
            if (++m_at == m_end)
                return false;
            const char e = *m_at;
            if (e == 'u') {
                const int unit = hexQuad(m_at + 1, m_end);
                if (unit < 0)
                    return false;
                // Past the `u` and its four digits.
                m_at += 5;
                if (unit >= 0xDC00 && unit <= 0xDFFF)
                    return false; // a low surrogate without its high one
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    // A high surrogate needs its low one at once, or the text is not Unicode.
                    if (m_end - m_at < 2 || m_at[0] != '\\' || m_at[1] != 'u')
                        return false;
                    const int low = hexQuad(m_at + 2, m_end);
                    if (low < 0xDC00 || low > 0xDFFF)
                        return false;
                    m_at += 6;
                }
                continue;
            }
            if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't')
                return false;
        }
        // Reached only after a one-letter escape, to step over its letter.
        ++m_at;
    }
    return false;
}

// The caller has seen a '-' or a digit at the cursor. The form is checked by hand because
// from_chars would stop quietly at the end of a valid start, as in `1.`.
bool JsonLine::number(double &result)
{
    const char *first = m_at;
    const auto digits = [&] {
        const char *from = m_at;
        while (m_at != m_end && isDigit(*m_at))
            ++m_at;
        return m_at != from;
    };
    if (*m_at == '-')
        ++m_at;
    // A leading zero stands alone: `012` stops after the 0, and the caller then refuses the 1.
    if (m_at != m_end && *m_at == '0')
        ++m_at;
    else if (!digits())
        return false;
    bool whole = true;
    if (m_at != m_end && *m_at == '.') {
        whole = false;
        ++m_at;
        if (!digits())
            return false;
    }
    if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
        whole = false;
        ++m_at;
        if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
            ++m_at;
        if (!digits())
            return false;
    }
    // Most numbers of a log line are small counts: read those without the general conversion.
    if (whole && *first != '-' && m_at - first <= 9) {
        // At most nine digits, so 999999999 is the largest value and fits an int. Negative numbers
        // go the long way, which keeps the sign of -0.
        int value = 0;
        for (const char *digit = first; digit != m_at; ++digit)
            value = value * 10 + (*digit - '0');
        result = value;
        return true;
    }
    const std::from_chars_result parsed = std::from_chars(first, m_at, result);
    // A number out of the range of a double, such as 1e999, fails here.
    return parsed.ec == std::errc() && parsed.ptr == m_at;
}

QString JsonLine::decode(qsizetype start, qsizetype length, bool escaped) const
{
    const QByteArrayView bytes = m_text.sliced(start, length);
    if (!escaped)
        return QString::fromUtf8(bytes);
    // read() has checked every escape, so each is whole here.
    QString out;
    // UTF-16 never needs more units than the source has bytes, escapes included, so one
    // reservation is enough.
    out.reserve(length);
    const char *at = bytes.data();
    const char *end = at + bytes.size();
    while (at != end) {
        const char *plain = at;
        while (plain != end && *plain != '\\')
            ++plain;
        // A backslash byte cannot occur inside a longer UTF-8 sequence, so cutting there splits no
        // character.
        out += QString::fromUtf8(at, plain - at);
        if (plain == end)
            break;
        const char e = plain[1];
        at = plain + 2;
        switch (e) {
        case 'b':
            out += u'\b';
            break;
        case 'f':
            out += u'\f';
            break;
        case 'n':
            out += u'\n';
            break;
        case 'r':
            out += u'\r';
            break;
        case 't':
            out += u'\t';
            break;
        case 'u':
            // Each escape gives one UTF-16 unit; a surrogate pair becomes one character by its
            // halves being appended in turn.
            out += QChar(static_cast<char16_t>(hexQuad(at, end)));
            at += 4;
            break;
        default:
            // A quote, backslash or slash stands for itself.
            out += QChar::fromLatin1(e);
        }
    }
    return out;
}

QString JsonLine::text(const Node &string) const
{
    return decode(string.start, string.length, string.escaped);
}

bool JsonLine::escapedKeyIs(const Node &member, QByteArrayView name) const
{
    return decode(member.keyStart, member.keyLength, true) == QString::fromUtf8(name);
}
