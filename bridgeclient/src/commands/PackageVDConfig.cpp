/*
 * Exposes an id, a name and two cache types kept in a PackageVDConfigPrivate, which renders them
 * to XML. A setter that finds its value already stored does nothing, so repeated calls raise one
 * signal.
 */
#include "bridgeclient/commands/PackageVDConfig.h"

#include "PackageVDConfigPrivate.h"

namespace Commands {

PackageVDConfig::PackageVDConfig(QObject* parent) : AbstractCommand(std::make_unique<PackageVDConfigPrivate>(), parent)
{
}

PackageVDConfig::~PackageVDConfig() = default;

PackageVDConfigPrivate* PackageVDConfig::d_func() const
{
    return static_cast<PackageVDConfigPrivate*>(m_private);
}

int PackageVDConfig::id() const
{
    return d_func()->id;
}

QString PackageVDConfig::name() const
{
    return d_func()->name;
}

EnumTypes::PDCacheType PackageVDConfig::pdCache() const
{
    // An unset cache type is returned as -1 cast to the enum.
    return static_cast<EnumTypes::PDCacheType>(d_func()->pdCache);
}

EnumTypes::VDCacheType PackageVDConfig::vdCache() const
{
    return static_cast<EnumTypes::VDCacheType>(d_func()->vdCache);
}

void PackageVDConfig::setID(int id)
{
    if (d_func()->id == id) {
        return;
    }
    d_func()->id = id;
    // This signal is spelled IDChanged, whereas PDConfig uses idChanged; connections depend on the
    // exact spelling.
    emit IDChanged(id);
}

void PackageVDConfig::setName(const QString& name)
{
    // The name starts empty, so setting an empty name on a fresh object emits nothing.
    if (d_func()->name == name) {
        return;
    }
    d_func()->name = name;
    emit nameChanged(name);
}

void PackageVDConfig::setPDCache(EnumTypes::PDCacheType pdCache)
{
    if (d_func()->pdCache == static_cast<int>(pdCache)) {
        return;
    }
    d_func()->pdCache = static_cast<int>(pdCache);
    emit pdCacheChanged(pdCache);
}

void PackageVDConfig::setVDCache(EnumTypes::VDCacheType vdCache)
{
    if (d_func()->vdCache == static_cast<int>(vdCache)) {
        return;
    }
    d_func()->vdCache = static_cast<int>(vdCache);
    emit vdCacheChanged(vdCache);
}

} // namespace Commands
