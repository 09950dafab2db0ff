/*
 * Holds one array as the bridge reports it and derives from that how its state is worded and which
 * operations can be offered. The base class supplies the parsed fields; the methods here combine
 * feature flags with RAID level, running activity and status on each call, without caching.
 * Readers learn that an answer may have changed through helperStatusChanged, which init() ties to
 * the base signals. The space figures come separately, through parseVDDistributionXMLContent(),
 * which accepts only an answer that carries this array's id.
 */
#include "models/PackageVDItem.h"

#include "models/PackageVDItemPrivate.h"

#include <bridgeclient/XMLDomParser.h>

namespace Models {

namespace {

using RAID = EnumTypes::RAIDType;
using Status = EnumTypes::VDStatusType;
using BGA = EnumTypes::VDBGAType;

// The bridge gives sizes in KiB.
quint64 kibToBytes(const QVariant& value)
{
    bool ok = false;
    // Surrounding blanks are tolerated: " 2048 " gives 2097152 bytes. A missing or non-numeric
    // value gives 0, which cannot be told apart from a reported zero.
    const quint64 kib = value.toString().trimmed().toULongLong(&ok);
    return ok ? kib * 1024 : 0;
}

template <typename Signal> void storeSize(PackageVDItem* item, quint64& field, quint64 value, Signal changed)
{
    if (field == value) {
        return;
    }
    // Stored before the signal, so a handler that reads the size back gets the new value.
    field = value;
    emit(item->*changed)();
}

} // namespace

void PackageVDItemPrivate::init()
{
    PackageVDItem* q = q_func();
    // These are the fields the derived answers are built from. If a helper starts using another
    // field, its signal belongs in this list, or bindings will keep the old answer.
    for (auto changed : {&PackageVDBridgeData::vdStatusChanged, &PackageVDBridgeData::vdBGAChanged,
                         &PackageVDBridgeData::bgaPercentageChanged, &PackageVDBridgeData::raidChanged,
                         &PackageVDBridgeData::disksChanged, &PackageVDBridgeData::pdCountChanged,
                         &PackageVDBridgeData::featuresChanged}) {
        QObject::connect(q, changed, q, &PackageVDItem::helperStatusChanged);
    }
}

PackageVDItem::PackageVDItem(QObject* parent) : PackageVDItem(std::make_unique<PackageVDItemPrivate>(), parent) {}

PackageVDItem::PackageVDItem(std::unique_ptr<PackageVDItemPrivate>&& d, QObject* parent)
    : PackageVDBridgeData(std::move(d), parent)
{
    d_func()->init();
}

PackageVDItem::~PackageVDItem() = default;

PackageVDItemPrivate* PackageVDItem::d_func() const
{
    return static_cast<PackageVDItemPrivate*>(m_private);
}

PackageVDItem* PackageVDItem::clone(const PackageVDItem* other)
{
    if (!other || !other->d_func()) {
        return nullptr;
    }
    // The copy includes the space figures and their cached XML text. Connections are not copied;
    // the constructor makes new ones through init().
    return new PackageVDItem(std::make_unique<PackageVDItemPrivate>(*other->d_func()), other->parent());
}

PackageVDItem::Ptr PackageVDItem::clone(const Ptr& other)
{
    return other ? Ptr(clone(other.get())) : Ptr();
}

bool PackageVDItem::parseVDDistributionXMLContent(const QString& xml)
{
    PackageVDItemPrivate* d = d_func();
    // The same text as last time has already been applied, so it succeeds without parsing or
    // signals.
    if (xml == d->vdDistributionXMLContent) {
        return true;
    }
    XMLDomParser parser;
    if (!parser.setContent(xml) || parser.rootTagName() != QLatin1String("VDDistribution") || !parser.hasChildNodes()) {
        return false;
    }
    bool ok = false;
    int answeredId = parser.value(QStringLiteral("ID")).toString().trimmed().toInt(&ok);
    if (!ok) {
        // A missing or unreadable id becomes -1, so the comparison below rejects the answer for
        // any array with a real id.
        answeredId = -1;
    }
    if (answeredId != id()) {
        return false;
    }
    // Nothing is changed before this point, so a rejected answer leaves the previous figures in
    // place.
    setVDDistributionAvailable(kibToBytes(parser.value(QStringLiteral("Available"))));
    setVDDistributionBackup(kibToBytes(parser.value(QStringLiteral("Backup"))));
    setVDDistributionUnused(kibToBytes(parser.value(QStringLiteral("Unused"))));
    // Remembered only after acceptance; a rejected text would otherwise pass the shortcut above
    // the next time and be reported as a success.
    d->vdDistributionXMLContent = xml;
    return true;
}

QString PackageVDItem::vdDistributionXMLContent() const
{
    return d_func()->vdDistributionXMLContent;
}

qulonglong PackageVDItem::vdDistributionAvailable() const
{
    return d_func()->vdDistributionAvailable;
}
qulonglong PackageVDItem::vdDistributionBackup() const
{
    return d_func()->vdDistributionBackup;
}
qulonglong PackageVDItem::vdDistributionUnused() const
{
    return d_func()->vdDistributionUnused;
}
void PackageVDItem::setVDDistributionAvailable(qulonglong value)
{
    storeSize(this, d_func()->vdDistributionAvailable, value, &PackageVDItem::vdDistributionAvailableChanged);
}
void PackageVDItem::setVDDistributionBackup(qulonglong value)
{
    storeSize(this, d_func()->vdDistributionBackup, value, &PackageVDItem::vdDistributionBackupChanged);
}
void PackageVDItem::setVDDistributionUnused(qulonglong value)
{
    storeSize(this, d_func()->vdDistributionUnused, value, &PackageVDItem::vdDistributionUnusedChanged);
}

EnumTypes::VDStatusType PackageVDItem::storedStatus() const
{
    return d_func()->vdStatus;
}

bool PackageVDItem::hasFeature(Feature feature) const
{
    return d_func()->features.contains(feature);
}

bool PackageVDItem::isBusy() const
{
    // An undefined activity counts as busy as well, so operations that require an idle array are
    // refused while the activity is unknown.
    return vdBGA() != BGA::VDBGA_None;
}

bool PackageVDItem::isImpaired() const
{
    const Status status = storedStatus();
    return status == Status::VDStatus_Degrade || status == Status::VDStatus_Offline ||
           status == Status::VDStatus_PartiallyOptimal;
}

QString PackageVDItem::consistencyText(bool extended) const
{
    const BGA activity = vdBGA();
    // A running activity takes precedence over any status text. Undefined is treated as no
    // activity here, unlike in isBusy(), so the status still gets described.
    if (activity != BGA::VDBGA_Undefined && activity != BGA::VDBGA_None) {
        return vdBGADescription();
    }
    const Status status = storedStatus();
    if (status == Status::VDStatus_Offline) {
        return tr("RAID broken");
    }
    const bool degradedState = status == Status::VDStatus_Degrade || status == Status::VDStatus_PartiallyOptimal;
    if (!degradedState && raid() != RAID::RAID_0) {
        // The short text tells what the device says; the extended one whether the user can act.
        const bool notInitialized =
            extended ? supportInitialization() : status == Status::VDStatus_FunctionalButNotInitialized;
        return notInitialized ? tr("OK (Not initialized)") : tr("OK");
    }
    // Reached by degraded states and by RAID 0. A RAID 1 with pdCount 2 and one disk listed reads
    // "RAID degraded"; with both listed it reads "OK". RAID 0 reads "OK" here in every case.
    return raid() != RAID::RAID_0 && disks().size() < pdCount() ? tr("RAID degraded") : tr("OK");
}

QString PackageVDItem::vdConsistentStatusDescription() const
{
    return consistencyText(false);
}

QString PackageVDItem::vdExtendedConsistentStatusDescription() const
{
    return consistencyText(true);
}

int PackageVDItem::missingDiskCount() const
{
    // With pdCount 4 and three disks listed, one is missing. More disks than pdCount would give a
    // negative number, which is reported as 0.
    const int missing = pdCount() - disks().size();
    return missing < 0 ? 0 : missing;
}

bool PackageVDItem::isNoProtection() const
{
    const Status status = storedStatus();
    // RAID 0 has no redundancy in any state, so the level alone is enough. An offline array of
    // another level is not included; isBroken() reports that.
    return raid() == RAID::RAID_0 || status == Status::VDStatus_Degrade || status == Status::VDStatus_PartiallyOptimal;
}

bool PackageVDItem::isBroken() const
{
    return storedStatus() == Status::VDStatus_Offline;
}

bool PackageVDItem::supportMountViaUSBConnection() const
{
    // True as soon as disk id 1 is a member or a target disk of this array.
    return disks().contains(1) || targetDisks().contains(1);
}

bool PackageVDItem::supportAddSpareDrive() const
{
    const RAID level = raid();
    // RAID 0 cannot rebuild onto a spare, so none is offered. Activity is not tested: a spare may
    // be added while the array is busy, and also while it is degraded.
    return hasFeature(FeatureAddSpareDrive) && level != RAID::RAID_Undefined && level != RAID::RAID_0 &&
           storedStatus() != Status::VDStatus_Offline;
}

bool PackageVDItem::supportBGAControl() const
{
    return hasFeature(FeatureBGAControl);
}

bool PackageVDItem::supportBGAPercentage() const
{
    return hasFeature(FeatureBGAPercentage);
}

bool PackageVDItem::supportConsistencyCheck() const
{
    const RAID level = raid();
    // Without redundancy there is nothing to compare, hence no RAID 0; a busy or impaired array
    // has to wait.
    if (!hasFeature(FeatureConsistencyCheck) || level == RAID::RAID_Undefined || level == RAID::RAID_0 || isBusy() ||
        isImpaired()) {
        return false;
    }
    // Initialization is demanded only of devices that report it. Without that feature the status
    // cannot tell, so the check is offered; with it, an array that is functional but not
    // initialized is refused.
    return !hasFeature(FeatureVDInitializedState) || storedStatus() == Status::VDStatus_FunctionalAndInitialized;
}

bool PackageVDItem::supportConsistencyCheckAndFix() const
{
    const RAID level = raid();
    // Same conditions as for the plain check, but under a separate feature flag, so a device may
    // offer one without the other.
    if (!hasFeature(FeatureConsistencyCheckAndFix) || level == RAID::RAID_Undefined || level == RAID::RAID_0 ||
        isBusy() || isImpaired()) {
        return false;
    }
    return !hasFeature(FeatureVDInitializedState) || storedStatus() == Status::VDStatus_FunctionalAndInitialized;
}

bool PackageVDItem::supportDeleteArray() const
{
    // The feature flag alone decides here, as in the other one-line answers below; a caller that
    // needs an idle or intact array must test that itself.
    return hasFeature(FeatureDeleteArray);
}

bool PackageVDItem::supportDiskBlock() const
{
    return hasFeature(FeatureDiskBlock);
}

bool PackageVDItem::supportInitialization() const
{
    const RAID level = raid();
    // Offered only for the one status that says initialization is outstanding, so an initialized
    // array does not get it again.
    return hasFeature(FeatureInitialization) && level != RAID::RAID_Undefined && level != RAID::RAID_0 && !isBusy() &&
           storedStatus() == Status::VDStatus_FunctionalButNotInitialized;
}

bool PackageVDItem::supportMigration() const
{
    // Levels 1, 10, 50 and 60 are refused whatever the features say; the remaining ones, RAID 0
    // included, need the feature and an idle, unimpaired array.
    switch (raid()) {
    case RAID::RAID_Undefined:
    case RAID::RAID_1:
    case RAID::RAID_10:
    case RAID::RAID_50:
    case RAID::RAID_60:
        return false;
    default:
        return hasFeature(FeatureMigration) && !isBusy() && !isImpaired();
    }
}

bool PackageVDItem::supportModifyArray() const
{
    return hasFeature(FeatureModifyArray);
}

bool PackageVDItem::supportName() const
{
    return hasFeature(FeatureName);
}

bool PackageVDItem::supportPDCache() const
{
    return hasFeature(FeaturePDCache);
}

bool PackageVDItem::supportRebuild() const
{
    const RAID level = raid();
    const Status status = storedStatus();
    // Of the three impaired states, only the two with data still available qualify; an offline
    // array cannot be rebuilt. A rebuild already running makes the array busy and so withdraws the
    // offer.
    return hasFeature(FeatureRebuild) && level != RAID::RAID_Undefined && level != RAID::RAID_0 && !isBusy() &&
           (status == Status::VDStatus_Degrade || status == Status::VDStatus_PartiallyOptimal);
}

bool PackageVDItem::supportStripeSize() const
{
    return hasFeature(FeatureStripeSize);
}

bool PackageVDItem::supportUpgrade() const
{
    // Uses the same feature flag as supportMigration() but does not exclude levels: an idle,
    // healthy RAID 1 is refused there and accepted here.
    return hasFeature(FeatureMigration) && raid() != RAID::RAID_Undefined && !isBusy() && !isImpaired();
}

bool PackageVDItem::supportVDCache() const
{
    return hasFeature(FeatureVDCache);
}

} // namespace Models
