#pragma once

#include "Registry.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <algorithm>
#include <cstring>
#include <optional>

// A registry that holds what a test puts into it, below HKEY_LOCAL_MACHINE only, and records every
// call. It answers as Windows does: missing keys and values are FileNotFound, data that do not
// fit are MoreData with the size they need.
class FakeRegistry final : public Registry
{
public:
    struct Value
    {
        quint32 type = TypeString;
        QByteArray data;
        std::optional<quint32> reportedSize; // the size to report in place of the data's own
    };
    struct OpenCall
    {
        Key root;
        QByteArray subKey;
        quint32 options;
        quint32 accessMask;
    };

    QMap<QByteArray, QMap<QByteArray, Value>> keys; // key path -> value name -> value
    bool denyAccess = false;                        // every open is refused, as to a user without rights

    QList<OpenCall> opens;
    QList<QByteArray> queries; // "key path|value name", in call order
    QList<Key> closes;

    // A text value as Windows stores one: the bytes followed by their terminator.
    void setText(const QByteArray &keyPath, const QByteArray &name, const QByteArray &text)
    {
        keys[keyPath][name] = Value{TypeString, text + '\0', std::nullopt};
    }

    qint32 RegOpenKeyExA(Key root, const QByteArray &subKey, quint32 options, quint32 accessMask,
                         Key &opened) override
    {
        opens.append({root, subKey, options, accessMask});
        if (denyAccess)
            return AccessDenied;
        if (root != LocalMachine || !keys.contains(subKey))
            return FileNotFound;
        m_opened.append(subKey);
        opened = FirstHandle + Key(m_opened.size() - 1);
        return Success;
    }

    qint32 RegQueryValueExA(Key key, const QByteArray &valueName, quint32 &type, char *data,
                            quint32 &size) override
    {
        if (key < FirstHandle || key - FirstHandle >= Key(m_opened.size()))
            return InvalidHandle;
        const QByteArray &path = m_opened[qsizetype(key - FirstHandle)];
        queries.append(path + '|' + valueName);
        const auto values = keys.value(path);
        const auto found = values.constFind(valueName);
        if (found == values.constEnd())
            return FileNotFound;
        const quint32 needed = found->reportedSize.value_or(quint32(found->data.size()));
        if (needed > size) {
            size = needed;
            return MoreData;
        }
        std::memcpy(data, found->data.constData(), std::min<size_t>(size, found->data.size()));
        type = found->type;
        size = needed;
        return Success;
    }

    qint32 RegCloseKey(Key key) override
    {
        closes.append(key);
        return Success;
    }

private:
    static constexpr Key FirstHandle = 0x100;
    QList<QByteArray> m_opened;
};
