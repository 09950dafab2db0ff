#pragma once
// Typed reads of the child elements of a bridge record, shared by the records and the conditions.
//
// A missing element gives the default. A present element gives its text converted to T: texts as
// they stand; bool false for "", "0" and "false" in any case, true otherwise; numbers and codes
// through Qt's variant conversion (a code also from its key name, "RAID_5"), and 0 when the text
// does not convert. So an empty element gives "", 0 or false, never the default.

#include "bridgeclient/XMLDomParser.h"

#include <QDomNode>
#include <QList>
#include <QString>
#include <QVariant>

#include <type_traits>

namespace Models {

/** A capacity that the bridge states in KiB, in bytes (64-bit arithmetic). */
inline quint64 kibToBytes(quint64 kib)
{
    return kib * 1024;
}

template <typename T> T convertBridgeText(const QString& text)
{
    if constexpr (std::is_same_v<T, QString>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return !(text.isEmpty() || text == QLatin1String("0") ||
                 text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    } else if constexpr (std::is_same_v<T, int>) {
        // As the variant converts text to int: read as 64 bits, then narrowed.
        bool ok = false;
        const qlonglong value = text.toLongLong(&ok);
        return ok ? static_cast<int>(value) : 0;
    } else {
        if constexpr (std::is_enum_v<T>) {
            // Codes mostly come as numbers: spare the variant's look-up of key names for them.
            bool ok = false;
            const int code = text.toInt(&ok);
            if (ok) {
                return static_cast<T>(code);
            }
        }
        // A failed conversion leaves an unspecified value behind: only its success flag counts.
        QVariant value(text);
        if (!value.convert(qMetaTypeId<T>())) {
            return T(0);
        }
        return value.value<T>();
    }
}

template <typename T>
T valueAs(const XMLDomParser& parser, const QDomNode& node, const QString& tag, const T& defaultValue,
          Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    const QVariant value = parser.value(node, tag, cs);
    if (!value.isValid() || value.isNull()) {
        return defaultValue;
    }
    return convertBridgeText<T>(value.toString());
}

template <typename T>
QList<T> valueListAs(const XMLDomParser& parser, const QDomNode& node, const QString& listTag, const QString& itemTag,
                     Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    QList<T> values;
    for (const QVariant& item : parser.valueList(node, listTag, itemTag, cs)) {
        values.append(convertBridgeText<T>(item.toString()));
    }
    return values;
}

} // namespace Models
