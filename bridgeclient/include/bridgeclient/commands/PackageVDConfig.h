#pragma once
// Sets an array's name and both caches in one request: all four fields always travel, so a
// caller binds the ones it does not change to the array's current values.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class PackageVDConfigPrivate;

class PackageVDConfig : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ id WRITE setID NOTIFY IDChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(EnumTypes::PDCacheType pdCache READ pdCache WRITE setPDCache NOTIFY pdCacheChanged)
    Q_PROPERTY(EnumTypes::VDCacheType vdCache READ vdCache WRITE setVDCache NOTIFY vdCacheChanged)

public:
    explicit PackageVDConfig(QObject* parent = nullptr);
    ~PackageVDConfig() override;

    int id() const;
    QString name() const;
    EnumTypes::PDCacheType pdCache() const;
    EnumTypes::VDCacheType vdCache() const;

    void setID(int id);
    void setName(const QString& name);
    void setPDCache(EnumTypes::PDCacheType pdCache);
    void setVDCache(EnumTypes::VDCacheType vdCache);

signals:
    void IDChanged(int id);
    void nameChanged(QString name);
    void pdCacheChanged(EnumTypes::PDCacheType pdCache);
    void vdCacheChanged(EnumTypes::VDCacheType vdCache);

private:
    PackageVDConfigPrivate* d_func() const;
};

} // namespace Commands
