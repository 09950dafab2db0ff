/*
 * Holds one background task, belonging to an array or to a disk, and answers which actions it
 * allows. Data comes in as XML through parseXMLContent or as ready values through fromFields; both
 * end in fill, which uses the setters so that changes are signalled. The state lives in the
 * private object reached through d_func, and its two kind flags steer description, supportAbort
 * and supportRetry. showsFields works the other way round and checks whether an item still matches
 * a given set of values.
 */
#include "models/BackgroundTaskItem.h"

#include "models/BackgroundTaskItemPrivate.h"

#include <bridgeclient/XMLDomParser.h>
#include <bridgeclient/records/BridgeDataValue.h>
#include <vocabulary/RangeModel.h>

#include <QDomElement>

namespace Models {

namespace {

using Status = EnumTypes::BGAStatusType;
using VD = EnumTypes::VDBGAType;

// Array activities that the controller cannot abort in these states: stopping them half-way
// would leave the array in an inconsistent layout.
bool arrayAbortRefused(VD activity, Status status)
{
    const bool held = status == Status::BGAStatus_Paused || status == Status::BGAStatus_AutoPaused;
    // The first group is refused while running as well as while held, the second just while held.
    // A running rebuild therefore cannot be aborted but a running check can, and once either has
    // failed it is no longer refused here.
    switch (activity) {
    case VD::VDBGA_Migrate:
    case VD::VDBGA_Rebuild:
    case VD::VDBGA_InitForeGround:
        return held || status == Status::BGAStatus_Running;
    case VD::VDBGA_CheckAndFix:
    case VD::VDBGA_CheckOnly:
    case VD::VDBGA_InitBackGround:
        return held;
    default:
        return false;
    }
}

} // namespace

// The root tag decides the kind: PackageVD is an array, PD a disk. The failing returns come before
// fill, so text that does not parse, has no child nodes or has another root leaves the item as it
// was.
bool BackgroundTaskItemPrivate::parseXMLContent(const QString& xml)
{
    XMLDomParser parser;
    if (!parser.setContent(xml) || !parser.hasChildNodes()) {
        return false;
    }
    const QString root = parser.rootTagName();
    const bool array = root == QLatin1String("PackageVD");
    const bool disk = root == QLatin1String("PD");
    if (!array && !disk) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    BackgroundTaskFields fields;
    fields.array = array;
    // Just the activity type of the matching kind is read; the other one keeps its default in
    // BackgroundTaskFields, and fill does not use it.
    if (array) {
        fields.vdBGAType = valueAs<VD>(parser, node, QStringLiteral("VDBGAType"), VD::VDBGA_Undefined);
        fields.arrayName = valueAs<QString>(parser, node, QStringLiteral("Name"), QString());
    } else {
        fields.pdBGAType = valueAs<EnumTypes::PDBGAType>(parser, node, QStringLiteral("PDBGAType"),
                                                         EnumTypes::PDBGAType::PDBGA_Undefined);
    }
    fields.status = valueAs<Status>(parser, node, QStringLiteral("BGAStatus"), Status::BGAStatus_Undefined);
    fields.id = valueAs<int>(parser, node, QStringLiteral("ID"), -1);
    fields.percentage = valueAs<int>(parser, node, QStringLiteral("BGAPercentage"), 0);
    fields.supportBGAControl = valueAs<bool>(parser, node, QStringLiteral("SupportBGAControl"), false);
    fields.supportBGAPercentage = valueAs<bool>(parser, node, QStringLiteral("SupportBGAPercentage"), false);
    fill(fields);
    return true;
}

// Copies the fields through the public setters, so listeners get signals during the copy and may
// see a half-filled item. Values of the other kind are not cleared, which is why showsFields
// checks them too.
void BackgroundTaskItemPrivate::fill(const BackgroundTaskFields& fields)
{
    BackgroundTaskItem* q = q_func();
    q->setVDTaskType(fields.array);
    if (fields.array) {
        q->setVDBGAType(fields.vdBGAType);
    }
    // Needed although setVDTaskType also adjusts the disk flag: that setter returns early when its
    // own flag already matches. For a disk on an item with both flags false, this call is what
    // sets the kind.
    q->setPDTaskType(!fields.array);
    if (!fields.array) {
        q->setPDBGAType(fields.pdBGAType);
    }
    // Status goes before percentage because setStatus raises the percentage to 100 for a ready
    // task. The record's own number is written afterwards and wins, so that showsFields can match
    // the item against the same fields later.
    q->setStatus(fields.status);
    q->setDeviceID(fields.id);
    q->setPercentage(fields.percentage);
    q->setSupportBGAControl(fields.supportBGAControl);
    q->setSupportBGAPercentage(fields.supportBGAPercentage);
    if (fields.array) {
        arrayName = fields.arrayName;
    } else {
        diskNumber = fields.id;
    }
}

BackgroundTaskItem* BackgroundTaskItemPrivate::q_func() const
{
    return static_cast<BackgroundTaskItem*>(q_ptr);
}

BackgroundTaskItem::BackgroundTaskItem(QObject* parent)
    : BackgroundTaskItem(std::make_unique<BackgroundTaskItemPrivate>(), parent)
{
}

// Takes over the private object. Its parameter type guarantees a BackgroundTaskItemPrivate, which
// the static cast in d_func relies on.
BackgroundTaskItem::BackgroundTaskItem(std::unique_ptr<BackgroundTaskItemPrivate>&& d, QObject* parent)
    : QObject(parent), AbstractBridgeData(std::move(d))
{
}

BackgroundTaskItem::~BackgroundTaskItem() = default;

BackgroundTaskItemPrivate* BackgroundTaskItem::d_func() const
{
    return static_cast<BackgroundTaskItemPrivate*>(m_private);
}

// A QObject cannot be copied, so the private data is copied into a new object; signal connections
// do not come along. The copy gets the same parent as the source, and without a parent the caller
// owns it. Null gives null.
BackgroundTaskItem* BackgroundTaskItem::clone(const BackgroundTaskItem* other)
{
    if (!other || !other->m_private) {
        return nullptr;
    }
    return new BackgroundTaskItem(std::make_unique<BackgroundTaskItemPrivate>(*other->d_func()), other->parent());
}

BackgroundTaskItem::Ptr BackgroundTaskItem::clone(const Ptr& other)
{
    return other ? Ptr(clone(other.get())) : Ptr();
}

// Fills the item before handing it out, so the signals sent by fill have no outside listeners yet.
BackgroundTaskItem::Ptr BackgroundTaskItem::fromFields(const BackgroundTaskFields& fields)
{
    auto item = std::make_shared<BackgroundTaskItem>();
    item->d_func()->fill(fields);
    return item;
}

// True when the item shows exactly these fields and nothing else. Values of the other kind must
// still be at their unset state, so an item that changed from disk to array and kept its disk
// number does not match. An item marked as final or lost does not match either, which makes the
// list model's rebuild create a fresh candidate in its place.
bool BackgroundTaskItem::showsFields(const BackgroundTaskFields& fields) const
{
    const auto* d = d_func();
    const bool sameKind = fields.array ? d->vdTaskType && !d->pdTaskType && d->vdBGAType == fields.vdBGAType &&
                                             d->pdBGAType == EnumTypes::PDBGAType::PDBGA_Undefined &&
                                             d->arrayName == fields.arrayName && d->diskNumber == -1
                                       : d->pdTaskType && !d->vdTaskType && d->pdBGAType == fields.pdBGAType &&
                                             d->vdBGAType == VD::VDBGA_Undefined && d->arrayName.isEmpty() &&
                                             d->diskNumber == fields.id;
    return sameKind && d->status == fields.status && d->deviceID == fields.id && d->percentage == fields.percentage &&
           d->supportBGAControl == fields.supportBGAControl && d->supportBGAPercentage == fields.supportBGAPercentage &&
           !d->markedAsFinal && !d->markedAsLost;
}

bool BackgroundTaskItem::isVDTaskType() const
{
    return d_func()->vdTaskType;
}
EnumTypes::VDBGAType BackgroundTaskItem::vdBGAType() const
{
    return d_func()->vdBGAType;
}
bool BackgroundTaskItem::isPDTaskType() const
{
    return d_func()->pdTaskType;
}
EnumTypes::PDBGAType BackgroundTaskItem::pdBGAType() const
{
    return d_func()->pdBGAType;
}
int BackgroundTaskItem::deviceID() const
{
    return d_func()->deviceID;
}
EnumTypes::BGAStatusType BackgroundTaskItem::status() const
{
    return d_func()->status;
}
int BackgroundTaskItem::percentage() const
{
    return d_func()->percentage;
}
bool BackgroundTaskItem::supportBGAControl() const
{
    return d_func()->supportBGAControl;
}
bool BackgroundTaskItem::supportBGAPercentage() const
{
    return d_func()->supportBGAPercentage;
}
bool BackgroundTaskItem::isMarkedAsFinal() const
{
    return d_func()->markedAsFinal;
}
bool BackgroundTaskItem::isMarkedAsLost() const
{
    return d_func()->markedAsLost;
}

QString BackgroundTaskItem::description() const
{
    const auto* d = d_func();
    if (d->vdTaskType) {
        // Both values go into one arg call, which substitutes in a single pass. With chained
        // calls, an array name containing %1 could itself be taken for a placeholder.
        return QStringLiteral("%1 [%2]").arg(RangeModel::vdBGADescription(d->vdBGAType), d->arrayName);
    }
    if (d->pdTaskType) {
        return QStringLiteral("%1 [HDD %2]").arg(RangeModel::pdBGADescription(d->pdBGAType)).arg(d->diskNumber);
    }
    return QString();
}

// Arrays follow arrayAbortRefused. For disks the single exception is a paused media patrol, and an
// item without a kind has nothing to abort.
bool BackgroundTaskItem::supportAbort() const
{
    const auto* d = d_func();
    if (d->vdTaskType) {
        return !arrayAbortRefused(d->vdBGAType, d->status);
    }
    if (d->pdTaskType) {
        return !(d->pdBGAType == EnumTypes::PDBGAType::PDBGA_MediaPatrol && d->status == Status::BGAStatus_Paused);
    }
    return false;
}

bool BackgroundTaskItem::supportRetry() const
{
    const auto* d = d_func();
    // These two conditions come before the kind is looked at, so they block a retry for arrays and
    // disks alike. Past this point an array task can be retried in whatever status it has.
    if (d->markedAsLost || d->status == Status::BGAStatus_AutoPaused) {
        return false;
    }
    if (d->vdTaskType) {
        return true;
    }
    if (!d->pdTaskType) {
        return false;
    }
    // A failed media patrol means the disk itself failed: running it again cannot help.
    return !(d->pdBGAType == EnumTypes::PDBGAType::PDBGA_MediaPatrol && d->status == Status::BGAStatus_Failed);
}

bool BackgroundTaskItem::isRunning() const
{
    return status() == Status::BGAStatus_Running;
}
bool BackgroundTaskItem::isAborted() const
{
    return status() == Status::BGAStatus_Aborted;
}
bool BackgroundTaskItem::isPaused() const
{
    return status() == Status::BGAStatus_Paused;
}
bool BackgroundTaskItem::isAutoPaused() const
{
    return status() == Status::BGAStatus_AutoPaused;
}
bool BackgroundTaskItem::isFailed() const
{
    return status() == Status::BGAStatus_Failed;
}
bool BackgroundTaskItem::isReady() const
{
    return status() == Status::BGAStatus_Ready;
}

// Keeps the two kind flags opposite once the value changes. The disk flag is flipped after the
// first signal, so featureChanged can be sent twice for one call.
void BackgroundTaskItem::setVDTaskType(bool value)
{
    auto* d = d_func();
    if (d->vdTaskType == value) {
        return;
    }
    d->vdTaskType = value;
    emit featureChanged();
    if (d->pdTaskType != !value) {
        d->pdTaskType = !value;
        emit featureChanged();
    }
}

void BackgroundTaskItem::setPDTaskType(bool value)
{
    auto* d = d_func();
    if (d->pdTaskType == value) {
        return;
    }
    d->pdTaskType = value;
    emit featureChanged();
    // Hands the other flag to setVDTaskType; the calls do not bounce back. Turning an array item
    // into a disk sets pdTaskType to true here, then vdTaskType to false there, where the disk
    // flag is found to be right already.
    setVDTaskType(!value);
}

void BackgroundTaskItem::setVDBGAType(EnumTypes::VDBGAType value)
{
    if (d_func()->vdBGAType != value) {
        d_func()->vdBGAType = value;
        emit featureChanged();
    }
}

void BackgroundTaskItem::setPDBGAType(EnumTypes::PDBGAType value)
{
    if (d_func()->pdBGAType != value) {
        d_func()->pdBGAType = value;
        emit featureChanged();
    }
}

void BackgroundTaskItem::setStatus(EnumTypes::BGAStatusType value)
{
    auto* d = d_func();
    if (d->status == value) {
        return;
    }
    d->status = value;
    // A ready task counts as complete: going from running at 97 to ready moves the percentage to
    // 100 and signals that before the status change. Leaving the ready status does not restore the
    // earlier number.
    if (value == Status::BGAStatus_Ready && d->percentage != 100) {
        d->percentage = 100;
        emit percentageChanged();
    }
    emit featureChanged();
}

void BackgroundTaskItem::setDeviceID(int value)
{
    if (d_func()->deviceID != value) {
        d_func()->deviceID = value;
        emit deviceIDChanged();
    }
}

void BackgroundTaskItem::setPercentage(int value)
{
    if (d_func()->percentage != value) {
        d_func()->percentage = value;
        emit percentageChanged();
    }
}

void BackgroundTaskItem::setSupportBGAControl(bool value)
{
    d_func()->supportBGAControl = value;
    emit supportBGAControlChanged();
}

void BackgroundTaskItem::setSupportBGAPercentage(bool value)
{
    d_func()->supportBGAPercentage = value;
    emit supportBGAPercentageChanged();
}

void BackgroundTaskItem::setMarkedAsFinal(bool value)
{
    if (d_func()->markedAsFinal != value) {
        d_func()->markedAsFinal = value;
        emit featureChanged();
    }
}

void BackgroundTaskItem::setMarkedAsLost(bool value)
{
    if (d_func()->markedAsLost != value) {
        d_func()->markedAsLost = value;
        emit featureChanged();
    }
}

} // namespace Models
