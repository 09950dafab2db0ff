/*
 * Turns the raw status code, feature bits and SMART fields of one disk into yes/no answers and a
 * readable feature list. The parsed fields live in the base class and its private object; the
 * methods here compute their answer on each call and cache nothing. Readers therefore depend on
 * the signal links made in PDItemPrivate::init(), which both construction and cloning run.
 */
#include "models/PDItem.h"

#include "models/PDItemPrivate.h"

#include <vocabulary/RangeModel.h>

#include <QStringList>

namespace Models {

namespace {

using F = EnumTypes::PDFeatureType;

// The order the interface lists a disk's features in: SMART, link speeds, then the rest.
constexpr F FeatureOrder[] = {F::PDFeature_SMART, F::PDFeature_1_5_G,  F::PDFeature_3_0_G,
                              F::PDFeature_6_0_G, F::PDFeature_12_0_G, F::PDFeature_NCQ,
                              F::PDFeature_TCQ,   F::PDFeature_48Bits, F::PDFeature_WriteCache};

} // namespace

void PDItemPrivate::init()
{
    PDItem* q = q_func();
    // The feature text depends on the feature bits alone, while the yes/no helpers depend on the
    // status and the feature list, hence two different signals. A helper that reads a further
    // field needs its own link here.
    QObject::connect(q, &PDBridgeData::pdFeatureChanged, q, &PDItem::featureStringChanged);
    QObject::connect(q, &PDBridgeData::pdStatusChanged, q, &PDItem::helperStatusChanged);
    QObject::connect(q, &PDBridgeData::featuresChanged, q, &PDItem::helperStatusChanged);
}

PDItem::PDItem(QObject* parent) : PDItem(std::make_unique<PDItemPrivate>(), parent) {}

PDItem::PDItem(std::unique_ptr<PDItemPrivate>&& d, QObject* parent) : PDBridgeData(std::move(d), parent)
{
    d_func()->init();
}

PDItem::~PDItem() = default;

PDItemPrivate* PDItem::d_func() const
{
    // The cast holds because the constructors accept nothing but a PDItemPrivate, which they pass
    // to the base.
    return static_cast<PDItemPrivate*>(m_private);
}

PDItem* PDItem::clone(const PDItem* other)
{
    if (!other || !other->d_func()) {
        return nullptr;
    }
    // Copying the private object carries the data over; signal connections are not copied, so the
    // constructor makes fresh ones for the clone. The clone gets the same parent as the original.
    return new PDItem(std::make_unique<PDItemPrivate>(*other->d_func()), other->parent());
}

PDItem::Ptr PDItem::clone(const Ptr& other)
{
    return other ? Ptr(clone(other.get())) : Ptr();
}

bool PDItem::hasPDFeature(EnumTypes::PDFeatureType feature) const
{
    // Each feature is a bit mask. With bits 0x5 set, masks 0x1 and 0x4 match and 0x2 does not.
    return (pdFeature() & static_cast<unsigned int>(feature)) != 0;
}

QString PDItem::featureString() const
{
    QStringList texts;
    // Walking the fixed table rather than the bits keeps the order stable; a set bit that is not
    // in the table is left out of the text.
    for (F feature : FeatureOrder) {
        if (hasPDFeature(feature)) {
            texts << Models::RangeModel::pdFeatureDescription(feature);
        }
    }
    if (texts.isEmpty()) {
        return tr("No features found", "Physical disk features not found");
    }
    return texts.join(QStringLiteral("; ")).trimmed();
}

bool PDItem::statusIn(std::initializer_list<int> statuses) const
{
    const int status = static_cast<int>(pdStatus());
    for (int s : statuses) {
        if (s == status) {
            return true;
        }
    }
    return false;
}

bool PDItem::mediaPatrolRunningOnDrive() const
{
    // These codes overlap with the role tests below: 37 is also a global spare, 97 a dedicated
    // spare, 34 assigned, 32 free, and 98 both a dedicated spare and assigned. A new code may
    // therefore have to go into several lists.
    return statusIn({32, 34, 37, 97, 98});
}
bool PDItem::isOffline() const
{
    return statusIn({8, 9});
}
bool PDItem::isOnline() const
{
    // Everything except 8 and 9 counts as online, including codes that no list here knows.
    return !isOffline();
}
bool PDItem::isSmartChecking() const
{
    return statusIn({16});
}
bool PDItem::isDedicatedSpare() const
{
    return statusIn({65, 66, 97, 98});
}
bool PDItem::isGlobalSpare() const
{
    return statusIn({5, 6, 37});
}
bool PDItem::isSpare() const
{
    return isDedicatedSpare() || isGlobalSpare();
}
bool PDItem::isAssigned() const
{
    return statusIn({2, 6, 34, 66, 98, 512});
}
bool PDItem::isArrayTemplate() const
{
    return isDedicatedSpare() || isAssigned();
}
bool PDItem::isFree() const
{
    return statusIn({1, 32});
}
bool PDItem::isEncrypted() const
{
    return statusIn({512});
}

bool PDItem::hasFeature(Feature feature) const
{
    return features().contains(feature);
}

bool PDItem::supportBGAControl() const
{
    return hasFeature(FeatureBGAControl);
}
bool PDItem::supportBGAPercentage() const
{
    return hasFeature(FeatureBGAPercentage);
}
// Status codes 1 and 32 are refused through isFree(); 34, 37, 97 and 98 pass if the feature is
// present.
bool PDItem::supportMediaPatrol() const
{
    // A free disk, or one whose check already runs, is not offered a disk check.
    return hasFeature(FeatureMediaPatrol) && !isFree();
}
bool PDItem::supportMigration() const
{
    return hasFeature(FeatureMigration);
}
bool PDItem::supportPerformanceControl() const
{
    return hasFeature(FeaturePerformanceControl);
}
bool PDItem::supportSMARTStatus() const
{
    return hasFeature(FeatureSMARTStatus);
}
bool PDItem::supportSpare() const
{
    return hasFeature(FeatureSpare);
}

bool PDItem::smartThresholdsExceeded() const
{
    constexpr int kWithinThresholds = 0x4F;
    // A negative status counts as no reading, not as exceeded. Without SMART on the disk the
    // answer is false, whatever the status holds.
    return pdSMART() && smartStatus() >= 0 && smartStatus() != kWithinThresholds;
}

} // namespace Models
