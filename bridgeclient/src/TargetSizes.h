#pragma once
// The three sizes every target question answers (creation, migration, modification): KiB on the
// wire, bytes here; an element missing or unreadable reads 0.

#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/records/BridgeDataValue.h"

namespace Conditions {

struct TargetSizes {
    quint64 available = 0;
    quint64 backup = 0;
    quint64 unused = 0;
};

inline TargetSizes readTargetSizes(const XMLDomParser& parser, const QDomNode& node)
{
    using Models::kibToBytes;
    using Models::valueAs;
    return {kibToBytes(valueAs<quint64>(parser, node, QStringLiteral("Available"), 0)),
            kibToBytes(valueAs<quint64>(parser, node, QStringLiteral("Backup"), 0)),
            kibToBytes(valueAs<quint64>(parser, node, QStringLiteral("Unused"), 0))};
}

} // namespace Conditions
