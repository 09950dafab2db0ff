/*
 * Presents one volume record as a QObject with fields to read, set and watch, plus display texts.
 * Getters return the private field and setters hand it to store with its signal, apart from two
 * special routes: the status is read through shownVDStatus, and the RAID level is written through
 * storeRAID. Display texts come from RangeModel on each call; the one for the background activity
 * also depends on the feature list and the percentage.
 */
#include "bridgeclient/records/PackageVDBridgeData.h"

#include "bridgeclient/records/PackageVDBridgeDataPrivate.h"

#include <vocabulary/RangeModel.h>

namespace Models {

namespace {

// Accepts exactly the listed activities. Any other value, VDBGA_None included, gives false, so a
// newly added enumerator has no text in vdBGADescription until it is listed here.
bool isOneActivity(EnumTypes::VDBGAType activity)
{
    switch (activity) {
    case EnumTypes::VDBGAType::VDBGA_Rebuild:
    case EnumTypes::VDBGAType::VDBGA_CheckAndFix:
    case EnumTypes::VDBGAType::VDBGA_CheckOnly:
    case EnumTypes::VDBGAType::VDBGA_InitQuick:
    case EnumTypes::VDBGAType::VDBGA_InitBackGround:
    case EnumTypes::VDBGAType::VDBGA_Migrate:
    case EnumTypes::VDBGAType::VDBGA_InitForeGround:
    case EnumTypes::VDBGAType::VDBGA_MediaPatrol:
        return true;
    default:
        return false;
    }
}

} // namespace

PackageVDBridgeData::PackageVDBridgeData(QObject* parent)
    : PackageVDBridgeData(std::make_unique<PackageVDBridgeDataPrivate>(), parent)
{
}

// The pointer must not be null, since the accessors dereference it unchecked; ownership passes to
// the base class.
PackageVDBridgeData::PackageVDBridgeData(std::unique_ptr<PackageVDBridgeDataPrivate> d, QObject* parent)
    : QObject(parent), AbstractBridgeData(std::move(d))
{
}

PackageVDBridgeData::~PackageVDBridgeData() = default;

QString PackageVDBridgeData::rootTagName()
{
    return PackageVDBridgeDataPrivate::rootTagName();
}

PackageVDBridgeDataPrivate* PackageVDBridgeData::d_func() const
{
    return static_cast<PackageVDBridgeDataPrivate*>(m_private);
}

qulonglong PackageVDBridgeData::available() const
{
    return d_func()->available;
}
int PackageVDBridgeData::bgaPercentage() const
{
    return d_func()->bgaPercentage;
}
EnumTypes::BGAStatusType PackageVDBridgeData::bgaStatus() const
{
    return d_func()->bgaStatus;
}
int PackageVDBridgeData::diskBlock() const
{
    return d_func()->diskBlock;
}
QList<int> PackageVDBridgeData::disks() const
{
    // Returned by value, so editing the result does not alter the record; hand the edited list to
    // setDisks.
    return d_func()->disks;
}
int PackageVDBridgeData::id() const
{
    return d_func()->id;
}
QString PackageVDBridgeData::name() const
{
    return d_func()->name;
}
EnumTypes::PDCacheType PackageVDBridgeData::pdCache() const
{
    return d_func()->pdCache;
}
int PackageVDBridgeData::pdCount() const
{
    return d_func()->pdCount;
}
EnumTypes::RAIDType PackageVDBridgeData::raid() const
{
    return d_func()->raid;
}
qulonglong PackageVDBridgeData::size() const
{
    return d_func()->size;
}
QList<int> PackageVDBridgeData::spareDisks() const
{
    return d_func()->spareDisks;
}
EnumTypes::StripeSizeType PackageVDBridgeData::stripeSize() const
{
    return d_func()->stripeSize;
}
QList<int> PackageVDBridgeData::targetDisks() const
{
    return d_func()->targetDisks;
}
EnumTypes::RAIDType PackageVDBridgeData::targetRAID() const
{
    return d_func()->targetRaid;
}
qulonglong PackageVDBridgeData::targetSize() const
{
    return d_func()->targetSize;
}
qulonglong PackageVDBridgeData::used() const
{
    return d_func()->used;
}
EnumTypes::VDBGAType PackageVDBridgeData::vdBGA() const
{
    return d_func()->vdBGA;
}
EnumTypes::VDCacheType PackageVDBridgeData::vdCache() const
{
    return d_func()->vdCache;
}
EnumTypes::VDStatusType PackageVDBridgeData::vdStatus() const
{
    // shownVDStatus() decides what is reported, so a value given to setVDStatus need not come back
    // unchanged.
    return d_func()->shownVDStatus();
}
bool PackageVDBridgeData::encrypted() const
{
    return d_func()->encrypted;
}
QString PackageVDBridgeData::usbBridgeSerial() const
{
    return d_func()->usbBridgeSerial;
}
QList<PackageVDBridgeData::Feature> PackageVDBridgeData::features() const
{
    // Has no setter in this class. vdBGADescription consults the list to decide whether the
    // percentage is shown.
    return d_func()->features;
}

QString PackageVDBridgeData::bgaStatusDescription() const
{
    return RangeModel::bgaStatusDescription(d_func()->bgaStatus);
}

QString PackageVDBridgeData::pdCacheDescription() const
{
    return RangeModel::pdCacheDescription(d_func()->pdCache);
}

QString PackageVDBridgeData::raidDescription() const
{
    return RangeModel::raidDescription(d_func()->raid);
}

QString PackageVDBridgeData::sizeStr() const
{
    // Passes true just as PDBridgeData::sizeStr does, so drives and volumes are formatted alike.
    return RangeModel::sizeStr(d_func()->size, true);
}

QString PackageVDBridgeData::stripeSizeDescription() const
{
    return RangeModel::stripeSizeDescription(d_func()->stripeSize);
}

QString PackageVDBridgeData::targetRaidDescription() const
{
    return RangeModel::raidDescription(d_func()->targetRaid);
}

QString PackageVDBridgeData::vdBGADescription() const
{
    const EnumTypes::VDBGAType activity = d_func()->vdBGA;
    // None is handled ahead of isOneActivity, which would reject it and turn its text into an
    // empty string.
    if (activity == EnumTypes::VDBGAType::VDBGA_None) {
        return RangeModel::vdBGADescription(activity);
    }
    // Values outside the list end here with a null string, which isEmpty() also reports as empty.
    if (!isOneActivity(activity)) {
        return QString();
    }
    const QString text = RangeModel::vdBGADescription(activity);
    // Without the feature the bare text is returned, whatever bgaPercentage holds. With it, an
    // activity text of "Rebuild" and a percentage of 40 give "Rebuild (40%)"; the last % of the
    // pattern has no digit after it and stays literal.
    if (!d_func()->features.contains(FeatureBGAPercentage)) {
        return text;
    }
    // The multi-argument form: a "%" inside the text is not taken for a place marker.
    return QStringLiteral("%1 (%2%)").arg(text, QString::number(d_func()->bgaPercentage));
}

QString PackageVDBridgeData::vdCacheDescription() const
{
    return RangeModel::vdCacheDescription(d_func()->vdCache);
}

QString PackageVDBridgeData::vdStatusDescription() const
{
    // Uses vdStatus() and not the raw field, so that the text and the reported status match.
    return RangeModel::vdStatusDescription(vdStatus());
}

void PackageVDBridgeData::setAvailable(qulonglong value)
{
    // The cast settles the argument on quint64 before store sees it, as in the other setters that
    // take a qulonglong. Available, used and size are independent: no setter here recomputes one
    // from the others.
    d_func()->store(d_func()->available, quint64(value), &PackageVDBridgeData::availableChanged);
}

void PackageVDBridgeData::setBGAPercentage(int value)
{
    // Also changes the result of vdBGADescription while the percentage feature is present, so a
    // view of that text must listen to this signal as well as to vdBGAChanged.
    d_func()->store(d_func()->bgaPercentage, value, &PackageVDBridgeData::bgaPercentageChanged);
}

void PackageVDBridgeData::setBGAStatus(EnumTypes::BGAStatusType value)
{
    d_func()->store(d_func()->bgaStatus, value, &PackageVDBridgeData::bgaStatusChanged);
}

void PackageVDBridgeData::setDiskBlock(int value)
{
    d_func()->store(d_func()->diskBlock, value, &PackageVDBridgeData::diskBlockChanged);
}

void PackageVDBridgeData::setDisks(const QList<int>& value)
{
    // Only disks is passed to store; pdCount is a separate field, so a caller that alters the
    // number of disks also calls setPDCount.
    d_func()->store(d_func()->disks, value, &PackageVDBridgeData::disksChanged);
}

void PackageVDBridgeData::setID(int value)
{
    d_func()->store(d_func()->id, value, &PackageVDBridgeData::idChanged);
}

void PackageVDBridgeData::setName(const QString& value)
{
    d_func()->store(d_func()->name, value, &PackageVDBridgeData::nameChanged);
}

void PackageVDBridgeData::setPDCache(EnumTypes::PDCacheType value)
{
    d_func()->store(d_func()->pdCache, value, &PackageVDBridgeData::pdCacheChanged);
}

void PackageVDBridgeData::setPDCount(int value)
{
    d_func()->store(d_func()->pdCount, value, &PackageVDBridgeData::pdCountChanged);
}

void PackageVDBridgeData::setRAID(EnumTypes::RAIDType value)
{
    // The one setter here that calls storeRAID in place of store. Keep the call: a plain store
    // would bypass that method, while setTargetRAID has no such special route.
    d_func()->storeRAID(value);
}

void PackageVDBridgeData::setSize(qulonglong value)
{
    d_func()->store(d_func()->size, quint64(value), &PackageVDBridgeData::sizeChanged);
}

void PackageVDBridgeData::setSpareDisks(const QList<int>& value)
{
    d_func()->store(d_func()->spareDisks, value, &PackageVDBridgeData::spareDisksChanged);
}

void PackageVDBridgeData::setStripeSize(EnumTypes::StripeSizeType value)
{
    d_func()->store(d_func()->stripeSize, value, &PackageVDBridgeData::stripeSizeChanged);
}

void PackageVDBridgeData::setTargetDisks(const QList<int>& value)
{
    // Target disks, level and size are set one by one, so the record can hold a half-updated
    // target between the calls.
    d_func()->store(d_func()->targetDisks, value, &PackageVDBridgeData::targetDisksChanged);
}

void PackageVDBridgeData::setTargetRAID(EnumTypes::RAIDType value)
{
    d_func()->store(d_func()->targetRaid, value, &PackageVDBridgeData::targetRAIDChanged);
}

void PackageVDBridgeData::setTargetSize(qulonglong value)
{
    d_func()->store(d_func()->targetSize, quint64(value), &PackageVDBridgeData::targetSizeChanged);
}

void PackageVDBridgeData::setUsed(qulonglong value)
{
    d_func()->store(d_func()->used, quint64(value), &PackageVDBridgeData::usedChanged);
}

void PackageVDBridgeData::setVDBGA(EnumTypes::VDBGAType value)
{
    d_func()->store(d_func()->vdBGA, value, &PackageVDBridgeData::vdBGAChanged);
}

void PackageVDBridgeData::setVDCache(EnumTypes::VDCacheType value)
{
    d_func()->store(d_func()->vdCache, value, &PackageVDBridgeData::vdCacheChanged);
}

void PackageVDBridgeData::setVDStatus(EnumTypes::VDStatusType value)
{
    d_func()->store(d_func()->vdStatus, value, &PackageVDBridgeData::vdStatusChanged);
}

void PackageVDBridgeData::setEncrypted(bool value)
{
    d_func()->store(d_func()->encrypted, value, &PackageVDBridgeData::encryptedChanged);
}

} // namespace Models
