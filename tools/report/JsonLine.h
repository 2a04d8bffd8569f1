#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// One JSON text (RFC 8259, UTF-8) read strictly into a flat tree of nodes that points into the
// bytes it was read from. The results log holds one such text per line and a report reads a hundred
// thousand of them, so the tree is kept between lines and refilled without allocating.
class JsonLine
{
public:
    enum class Type : unsigned char
    {
        Null,
        False,
        True,
        Number,
        String,
        Array,
        Object
    };

    struct Node
    {
        Type type = Type::Null;
        bool escaped = false;    // a string holding escapes: decode before use
        bool keyEscaped = false; // the same for the member name
        int next = -1;           // the next element of the array or member of the object
        int first = -1;          // the first element or member of an array or object
        int start = 0;           // a string's bytes between its quotes; a member's name the same way
        int length = 0;
        int keyStart = 0;
        int keyLength = 0;
        double number = 0;
    };

    // Reads `text` (at most MaxBytes); false when it is not one JSON value surrounded by blanks, nests deeper
    // than MaxDepth, holds a number that a double cannot hold or a string that is not UTF-8.
    bool read(QByteArrayView text);

    static constexpr int MaxDepth = 16;
    static constexpr qsizetype MaxBytes = 1 << 30;

    const Node &root() const { return m_nodes.front(); }
    const Node &node(int index) const { return m_nodes[static_cast<std::size_t>(index)]; }

    // A string node's bytes as written (escapes undecoded) and its decoded text.
    QByteArrayView raw(const Node &string) const { return m_text.sliced(string.start, string.length); }
    QString text(const Node &string) const;
    // A member's name, decoded.
    QByteArrayView rawKey(const Node &member) const
    {
        return m_text.sliced(member.keyStart, member.keyLength);
    }
    bool keyIs(const Node &member, QByteArrayView name) const
    {
        if (member.keyEscaped)
            return escapedKeyIs(member, name);
        if (member.keyLength != name.size())
            return false;
        const char *key = m_text.data() + member.keyStart;
        for (qsizetype i = 0; i < name.size(); ++i) {
            if (key[i] != name[i])
                return false;
        }
        return true;
    }

private:
    int value(int depth);
    bool escapedKeyIs(const Node &member, QByteArrayView name) const;
    bool string(int &start, int &length, bool &escaped);
    bool number(double &result);
    bool literal(QByteArrayView word);
    void skipBlanks()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r'))
            ++m_at;
    }
    QString decode(qsizetype start, qsizetype length, bool escaped) const;

    QByteArrayView m_text;
    const char *m_at = nullptr; // the next byte to read
    const char *m_end = nullptr;
    std::vector<Node> m_nodes;
};
