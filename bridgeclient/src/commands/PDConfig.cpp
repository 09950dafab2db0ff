/*
 * Keeps an id and a PDCacheType in a PDConfigPrivate, which turns them into XML; a changed value
 * is stored and then signalled.
 */
#include "bridgeclient/commands/PDConfig.h"

#include "PDConfigPrivate.h"

namespace Commands {

PDConfig::PDConfig(QObject* parent) : AbstractCommand(std::make_unique<PDConfigPrivate>(), parent) {}

PDConfig::~PDConfig() = default;

PDConfigPrivate* PDConfig::d_func() const
{
    // The cast is unchecked. It relies on the constructor having handed the base a
    // PDConfigPrivate.
    return static_cast<PDConfigPrivate*>(m_private);
}

int PDConfig::id() const
{
    return d_func()->id;
}

EnumTypes::PDCacheType PDConfig::pdCache() const
{
    return static_cast<EnumTypes::PDCacheType>(d_func()->pdCache);
}

void PDConfig::setID(int id)
{
    if (d_func()->id == id) {
        return;
    }
    d_func()->id = id;
    emit idChanged(id);
}

void PDConfig::setPDCache(EnumTypes::PDCacheType pdCache)
{
    if (d_func()->pdCache == static_cast<int>(pdCache)) {
        return;
    }
    d_func()->pdCache = static_cast<int>(pdCache);
    emit pdCacheChanged(pdCache);
}

} // namespace Commands
