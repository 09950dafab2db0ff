#pragma once
// Creates an array on the current device: name, RAID level, member disks, stripe size, disk
// cache, initialisation, capacity rounding and an optional dedicated spare. While the level is
// RAID 0 the initialisation is always quick.

#include "bridgeclient/commands/AbstractCommand.h"

#include <QList>

namespace Commands {

class CreatePackageVDPrivate;

class CreatePackageVD : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(QList<int> disks READ disks WRITE setDisks NOTIFY disksChanged)
    Q_PROPERTY(EnumTypes::InitType initType READ initType WRITE setInitType NOTIFY initTypeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int parityNumber READ parityNumber NOTIFY parityNumberChanged)
    Q_PROPERTY(EnumTypes::PDCacheType pdCache READ pdCache WRITE setPDCache NOTIFY pdCacheChanged)
    Q_PROPERTY(EnumTypes::RAIDType raid READ raid WRITE setRaid NOTIFY raidChanged)
    Q_PROPERTY(EnumTypes::RoundingSchemeType roundingScheme READ roundingScheme WRITE setRoundingScheme NOTIFY
                   roundingSchemeChanged)
    Q_PROPERTY(bool spare READ spare WRITE setSpare NOTIFY spareChanged)
    Q_PROPERTY(int spareDiskID READ spareDiskID WRITE setSpareDiskID NOTIFY spareDiskIDChanged)
    Q_PROPERTY(EnumTypes::StripeSizeType stripeSize READ stripeSize WRITE setStripeSize NOTIFY stripeSizeChanged)
    Q_PROPERTY(
        bool sortAssignedDrives READ sortAssignedDrives WRITE setSortAssignedDrives NOTIFY sortAssignedDrivesChanged)

public:
    explicit CreatePackageVD(QObject* parent = nullptr);
    ~CreatePackageVD() override;

    QList<int> disks() const;
    EnumTypes::InitType initType() const;
    QString name() const;
    /** Parity disks of the level: 0 for RAID 0, 1, 10 and JBOD, 1 for 5, 2 for 6 and 50, 4 for
     *  60, -1 for anything else. */
    int parityNumber() const;
    EnumTypes::PDCacheType pdCache() const;
    EnumTypes::RAIDType raid() const;
    EnumTypes::RoundingSchemeType roundingScheme() const;
    bool spare() const;
    int spareDiskID() const;
    EnumTypes::StripeSizeType stripeSize() const;
    bool sortAssignedDrives() const;

    void setDisks(const QList<int>& disks);
    /** While the level is RAID 0 any type is stored as quick initialisation. */
    void setInitType(EnumTypes::InitType initType);
    void setName(const QString& name);
    void setPDCache(EnumTypes::PDCacheType pdCache);
    /** Also signals the parity count on every change, and forces quick initialisation for RAID 0. */
    void setRaid(EnumTypes::RAIDType raid);
    void setRoundingScheme(EnumTypes::RoundingSchemeType roundingScheme);
    void setSpare(bool spare);
    void setSpareDiskID(int spareDiskID);
    void setStripeSize(EnumTypes::StripeSizeType stripeSize);
    /** When set, the request lists even disk ids before odd ones, each ascending, so that
     *  neighbouring bays do not stand next to each other; disks() keeps the caller's order. */
    void setSortAssignedDrives(bool sort);

signals:
    void disksChanged(QList<int> disks);
    void initTypeChanged(EnumTypes::InitType initType);
    void nameChanged(QString name);
    void parityNumberChanged(int parityNumber);
    void pdCacheChanged(EnumTypes::PDCacheType pdCache);
    void raidChanged(EnumTypes::RAIDType raid);
    void roundingSchemeChanged(EnumTypes::RoundingSchemeType roundingScheme);
    void spareChanged(bool spare);
    void spareDiskIDChanged(int spareDiskID);
    void stripeSizeChanged(EnumTypes::StripeSizeType stripeSize);
    void sortAssignedDrivesChanged();

private:
    CreatePackageVDPrivate* d_func() const;
};

} // namespace Commands
