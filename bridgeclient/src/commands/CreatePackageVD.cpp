/*
 * Gathers the settings for creating a virtual disk in a CreatePackageVDPrivate object and signals
 * each change. Two properties depend on the RAID level: the parity number is computed from it, and
 * RAID 0 forces quick initialisation. That rule is enforced from both sides, in setInitType and in
 * setRaid, so the order in which callers use them does not matter. Completeness is judged later,
 * when the request is rendered.
 */
#include "bridgeclient/commands/CreatePackageVD.h"

#include "CreatePackageVDPrivate.h"

namespace Commands {

namespace {

// Int copies of the enum values, because the data object stores enums as int.
constexpr int RAID0 = static_cast<int>(EnumTypes::RAIDType::RAID_0);
constexpr int InitQuick = static_cast<int>(EnumTypes::InitType::Init_Quick);

} // namespace

CreatePackageVD::CreatePackageVD(QObject* parent) : AbstractCommand(std::make_unique<CreatePackageVDPrivate>(), parent)
{
}

CreatePackageVD::~CreatePackageVD() = default;

CreatePackageVDPrivate* CreatePackageVD::d_func() const
{
    // Unchecked cast that relies on the constructor passing a CreatePackageVDPrivate.
    return static_cast<CreatePackageVDPrivate*>(m_private);
}

QList<int> CreatePackageVD::disks() const
{
    // Returns the order the caller set, even when sortAssignedDrives is on; sorting is applied
    // only to the request.
    return d_func()->disks;
}

EnumTypes::InitType CreatePackageVD::initType() const
{
    return static_cast<EnumTypes::InitType>(d_func()->initType);
}

QString CreatePackageVD::name() const
{
    return d_func()->name;
}

int CreatePackageVD::parityNumber() const
{
    // Computed from the RAID level on each call, so there is no stored copy and no setter to keep
    // in step.
    return d_func()->parityNumber();
}

EnumTypes::PDCacheType CreatePackageVD::pdCache() const
{
    return static_cast<EnumTypes::PDCacheType>(d_func()->pdCache);
}

EnumTypes::RAIDType CreatePackageVD::raid() const
{
    return static_cast<EnumTypes::RAIDType>(d_func()->raid);
}

EnumTypes::RoundingSchemeType CreatePackageVD::roundingScheme() const
{
    return static_cast<EnumTypes::RoundingSchemeType>(d_func()->roundingScheme);
}

bool CreatePackageVD::spare() const
{
    return d_func()->spare;
}

int CreatePackageVD::spareDiskID() const
{
    return d_func()->spareDiskID;
}

EnumTypes::StripeSizeType CreatePackageVD::stripeSize() const
{
    return static_cast<EnumTypes::StripeSizeType>(d_func()->stripeSize);
}

bool CreatePackageVD::sortAssignedDrives() const
{
    return d_func()->sortAssignedDrives;
}

void CreatePackageVD::setDisks(const QList<int>& disks)
{
    // QList compares element by element, so the same disks in another order count as a change.
    if (d_func()->disks == disks) {
        return;
    }
    d_func()->disks = disks;
    emit disksChanged(disks);
}

void CreatePackageVD::setInitType(EnumTypes::InitType initType)
{
    int value = static_cast<int>(initType);
    // On RAID 0 the argument is overridden: asking for Init_BackGround stores Init_Quick.
    if (d_func()->raid == RAID0) {
        value = InitQuick;
    }
    // Compares the adjusted value, so on RAID 0 with quick already stored, a request for another
    // type ends here without a signal.
    if (d_func()->initType == value) {
        return;
    }
    d_func()->initType = value;
    // Reports what was stored, which can differ from the argument.
    emit initTypeChanged(static_cast<EnumTypes::InitType>(value));
}

void CreatePackageVD::setName(const QString& name)
{
    if (d_func()->name == name) {
        return;
    }
    d_func()->name = name;
    emit nameChanged(name);
}

void CreatePackageVD::setPDCache(EnumTypes::PDCacheType pdCache)
{
    if (d_func()->pdCache == static_cast<int>(pdCache)) {
        return;
    }
    d_func()->pdCache = static_cast<int>(pdCache);
    emit pdCacheChanged(pdCache);
}

void CreatePackageVD::setRaid(EnumTypes::RAIDType raid)
{
    const int value = static_cast<int>(raid);
    if (d_func()->raid == value) {
        return;
    }
    d_func()->raid = value;
    // At this point the level is new but the init type is not yet adjusted, so a directly
    // connected slot can still see the old init type.
    emit raidChanged(raid);
    // The parity number has no setter, so its signal is sent from here. It goes out on every level
    // change, even if the number stays the same.
    emit parityNumberChanged(d_func()->parityNumber());
    // Brings an earlier choice in line with RAID 0, for example the default Init_BackGround. The
    // previous type is not remembered, so moving to another level afterwards leaves quick in
    // place.
    if (value == RAID0 && d_func()->initType != InitQuick) {
        d_func()->initType = InitQuick;
        emit initTypeChanged(EnumTypes::InitType::Init_Quick);
    }
}

void CreatePackageVD::setRoundingScheme(EnumTypes::RoundingSchemeType roundingScheme)
{
    if (d_func()->roundingScheme == static_cast<int>(roundingScheme)) {
        return;
    }
    d_func()->roundingScheme = static_cast<int>(roundingScheme);
    emit roundingSchemeChanged(roundingScheme);
}

void CreatePackageVD::setSpare(bool spare)
{
    // Independent of spareDiskID here; the request check looks at the id only while spare is true.
    if (d_func()->spare == spare) {
        return;
    }
    d_func()->spare = spare;
    emit spareChanged(spare);
}

void CreatePackageVD::setSpareDiskID(int spareDiskID)
{
    if (d_func()->spareDiskID == spareDiskID) {
        return;
    }
    d_func()->spareDiskID = spareDiskID;
    emit spareDiskIDChanged(spareDiskID);
}

void CreatePackageVD::setStripeSize(EnumTypes::StripeSizeType stripeSize)
{
    if (d_func()->stripeSize == static_cast<int>(stripeSize)) {
        return;
    }
    d_func()->stripeSize = static_cast<int>(stripeSize);
    emit stripeSizeChanged(stripeSize);
}

void CreatePackageVD::setSortAssignedDrives(bool sort)
{
    if (d_func()->sortAssignedDrives == sort) {
        return;
    }
    d_func()->sortAssignedDrives = sort;
    // Carries no value, so listeners have to read sortAssignedDrives().
    emit sortAssignedDrivesChanged();
}

} // namespace Commands
