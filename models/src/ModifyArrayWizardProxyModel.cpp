/*
 * Works out which RAID levels an existing array could be changed to and sends the chosen change to
 * the device. The adapter model supplies the levels, the array model supplies the current layout,
 * and changes in the disk model's data prompt a fresh query. These paths meet in invalidate(),
 * which asks the device about each level, updates the items shown and rechecks the selection.
 * select() picks one of the offered levels, and createCommands() then sends it.
 */
#include "models/ModifyArrayWizardProxyModel.h"

#include "models/AdapterListModel.h"
#include "models/ModifyArrayWizardProxyModelPrivate.h"
#include "models/PDListModel.h"
#include "models/PackageVDListModel.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/CancelRAIDRequest.h>
#include <bridgeclient/commands/ModifyPackageVD.h>
#include <bridgeclient/conditions/GetModifyTarget.h>
#include <vocabulary/RangeModel.h>

#include <QtDebug>

namespace ProxyModels {

using RAIDType = EnumTypes::RAIDType;

// Decides in invalidate() whether the items are refreshed, so a field left out here could change
// without the items showing it.
bool ModifyChoice::operator==(const ModifyChoice& other) const
{
    return raid == other.raid && available == other.available && mirror == other.mirror && parity == other.parity &&
           acceptable == other.acceptable && disks == other.disks && capacities == other.capacities;
}

ModifyArrayWizardProxyModelPrivate::ModifyArrayWizardProxyModelPrivate(ModifyArrayWizardProxyModel* owner) : q(owner) {}

// The items are created without a parent, so they are released here. deleteLater() puts the
// deletion off until control returns to the event loop.
ModifyArrayWizardProxyModelPrivate::~ModifyArrayWizardProxyModelPrivate()
{
    for (ModifyExtendedRAIDItem* item : items)
        item->deleteLater();
}

// A null adapter gives an empty list, which removes all choices. An unchanged list returns early
// and spares the device a round of queries.
void ModifyArrayWizardProxyModelPrivate::updateSupportedLevels(const Models::AdapterItem::Ptr& adapter)
{
    const EnumTypes::RAIDTypeList levels = adapter ? adapter->supportRAIDMode() : EnumTypes::RAIDTypeList();
    if (levels == supportedLevels)
        return;
    supportedLevels = levels;
    invalidate();
}

void ModifyArrayWizardProxyModelPrivate::updateCurrentArray(const Models::PackageVDItem::Ptr& array)
{
    if (array) {
        arrayID = array->id();
        currentRAID = array->raid();
        currentRaidDescription = array->raidDescription();
        currentAvailable = array->vdDistributionAvailable();
        // Unused space is counted with the backup share: 200 of backup and 50 unused give 250.
        currentBackup = array->vdDistributionBackup() + array->vdDistributionUnused();
    } else {
        // A negative id marks that there is no array: invalidate() then asks nothing and
        // createCommands() refuses.
        arrayID = -1;
        currentRAID = RAIDType::RAID_Undefined;
        currentRaidDescription.clear();
        currentAvailable = 0;
        currentBackup = 0;
    }
    emit q->currentSchemeChanged();
    invalidate();
}

ModifyChoice ModifyArrayWizardProxyModelPrivate::askDevice(RAIDType level) const
{
    // Until the device's answer says otherwise, the layout cannot be chosen.
    ModifyChoice choice;
    if (level == RAIDType::RAID_Undefined)
        return choice;

    Conditions::GetModifyTarget target;
    target.setID(arrayID);
    target.setRAID(level);
    Bridge::getCondition(&target);
    // The device reports one backup figure, shown as mirror or parity depending on the level. A
    // figure of 500 becomes mirror 500 and parity 0 for RAID_1, and the reverse for RAID_5; RAID_0
    // shows neither. JBOD is treated as mirrored.
    const bool mirrored = level == RAIDType::RAID_1 || level == RAIDType::RAID_10 || level == RAIDType::RAID_JBOD;
    const bool parity = level == RAIDType::RAID_5 || level == RAIDType::RAID_6 || level == RAIDType::RAID_50 ||
                        level == RAIDType::RAID_60;
    // The device was asked, but a layout of no known kind has no capacities to show.
    if (level != RAIDType::RAID_0 && !mirrored && !parity)
        return choice;
    choice.raid = level;
    choice.available = target.available();
    choice.mirror = mirrored ? target.backup() : 0;
    choice.parity = parity ? target.backup() : 0;
    choice.acceptable = target.acceptable();
    choice.disks = target.diskList();
    choice.capacities = target.capacityList();
    return choice;
}

bool ModifyArrayWizardProxyModelPrivate::pdSizeAvailable() const
{
    if (currentRAID == RAIDType::RAID_Undefined)
        return false;
    // One level without available space is enough for false. With no choices at all the answer is
    // true, provided the current level is known.
    for (const ModifyChoice& choice : choices) {
        if (choice.available == 0)
            return false;
    }
    return true;
}

// Asks the device in the order of the supported levels, so choices, items and the index taken by
// select(int) share the same positions.
void ModifyArrayWizardProxyModelPrivate::invalidate()
{
    QList<ModifyChoice> fresh;
    if (arrayID >= 0) {
        for (RAIDType level : supportedLevels)
            fresh << askDevice(level);
    }

    if (!(fresh == choices)) {
        choices = fresh;
        // Items are replaced only when their number changes; otherwise the same objects are
        // updated, and pointers handed out earlier stay valid.
        if (items.size() != choices.size()) {
            for (ModifyExtendedRAIDItem* item : items)
                item->deleteLater();
            items.clear();
            for (int i = 0; i < choices.size(); ++i)
                items << new ModifyExtendedRAIDItem;
        }
        for (int i = 0; i < choices.size(); ++i) {
            const ModifyChoice& choice = choices.at(i);
            ModifyExtendedRAIDItem* item = items.at(i);
            item->setType(choice.raid);
            item->setLabel(Models::RangeModel::raidDescription(choice.raid));
            item->setAvailableSize(choice.available);
            item->setMirrorSize(choice.mirror);
            item->setParitySize(choice.parity);
            item->setEnabled(choice.acceptable);
            item->setDiskList(choice.disks);
            QList<qreal> capacities;
            // The conversion to floating point is exact up to 2^53 bytes.
            for (quint64 bytes : choice.capacities)
                capacities << static_cast<qreal>(bytes);
            item->setCapacityList(capacities);
        }
        emit q->supportRAIDModeChanged();
    }
    // A choice stays while its level is still offered.
    q->select(selectedRAID);
}

ModifyArrayWizardProxyModel::ModifyArrayWizardProxyModel(QObject* parent)
    : QObject(parent), d(std::make_unique<ModifyArrayWizardProxyModelPrivate>(this))
{
}

ModifyArrayWizardProxyModel::~ModifyArrayWizardProxyModel() = default;

Models::AdapterListModel* ModifyArrayWizardProxyModel::adapterListModel() const
{
    return d->adapters;
}

Models::PackageVDListModel* ModifyArrayWizardProxyModel::packageVDListModel() const
{
    return d->arrays;
}

Models::PDListModel* ModifyArrayWizardProxyModel::pdListModel() const
{
    return d->disks;
}

void ModifyArrayWizardProxyModel::setAdapterListModel(Models::AdapterListModel* model)
{
    if (d->adapters == model)
        return;
    d->adapters = model;
    emit adapterListModelChanged();
    if (!model)
        return;
    connect(model, &Models::AdapterListModel::currentItemChanged, this,
            [this](const Models::AdapterItem::Ptr& adapter) { d->updateSupportedLevels(adapter); });
    // The signal reports later changes only, so the item that is current now is taken over
    // directly. The array setter does the same.
    d->updateSupportedLevels(model->currentItemPtr());
}

void ModifyArrayWizardProxyModel::setPackageVDListModel(Models::PackageVDListModel* model)
{
    if (d->arrays == model)
        return;
    d->arrays = model;
    emit packageVDListModelChanged();
    if (!model)
        return;
    connect(model, &Models::PackageVDListModel::currentItemChanged, this,
            [this](const Models::PackageVDItem::Ptr& array) { d->updateCurrentArray(array); });
    d->updateCurrentArray(model->currentItemPtr());
}

void ModifyArrayWizardProxyModel::setPDListModel(Models::PDListModel* model)
{
    if (d->disks == model)
        return;
    d->disks = model;
    emit pdListModelChanged();
    // A change in the disks' data repeats the query for each level, since the device's answer may
    // have changed with it.
    if (model)
        connect(model, &QAbstractItemModel::dataChanged, this, [this] { d->invalidate(); });
}

QQmlListProperty<ModifyExtendedRAIDItem> ModifyArrayWizardProxyModel::supportRAIDMode()
{
    return QQmlListProperty<ModifyExtendedRAIDItem>(this, &d->items);
}

ModifyExtendedRAIDItem* ModifyArrayWizardProxyModel::futureRAID() const
{
    // Looked up by level on each call instead of keeping a pointer, as invalidate() may replace
    // the items.
    for (ModifyExtendedRAIDItem* item : d->items) {
        if (item->type() == d->selectedRAID)
            return item;
    }
    return nullptr;
}

QString ModifyArrayWizardProxyModel::currentRaidDescription() const
{
    return d->currentRaidDescription;
}

qulonglong ModifyArrayWizardProxyModel::currentVDDistributionAvailable() const
{
    return d->currentAvailable;
}

qulonglong ModifyArrayWizardProxyModel::currentVDDistributionBackup() const
{
    return d->currentBackup;
}

EnumTypes::RAIDType ModifyArrayWizardProxyModel::currentRAID() const
{
    return d->currentRAID;
}

bool ModifyArrayWizardProxyModel::pdSizeAvailable() const
{
    return d->pdSizeAvailable();
}

void ModifyArrayWizardProxyModel::select(EnumTypes::RAIDType v)
{
    bool found = false;
    // Only an offered level can be selected; anything else clears the selection to RAID_Undefined.
    // invalidate() relies on this to drop a level that is no longer offered.
    for (const ModifyChoice& choice : d->choices)
        found = found || choice.raid == v;
    const RAIDType selection = found ? v : RAIDType::RAID_Undefined;
    if (selection == d->selectedRAID)
        return;
    d->selectedRAID = selection;
    emit futureRAIDChanged();
}

void ModifyArrayWizardProxyModel::select(int v)
{
    // The index is a position in choices: with three of them, -1 and 3 both clear the selection.
    select(v >= 0 && v < d->choices.size() ? d->choices.at(v).raid : RAIDType::RAID_Undefined);
}

bool ModifyArrayWizardProxyModel::createCommands()
{
    const ModifyExtendedRAIDItem* chosen = futureRAID();
    if (!chosen) {
        qWarning() << "Can't modify array with undefined raid type";
        return false;
    }
    if (d->arrayID < 0) {
        qWarning() << "Can't modify array with empty packageVDID:" << d->arrayID;
        return false;
    }
    Commands::CancelRAIDRequest cancel;
    // The cancel request goes out first and its result is not looked at, so the modify command
    // follows either way.
    Bridge::sendCommand(&cancel);
    Commands::ModifyPackageVD modify;
    modify.setID(d->arrayID);
    modify.setRaid(d->selectedRAID);
    if (Bridge::sendCommand(&modify) != EnumTypes::ErrorType::Error_NoError)
        return false;
    // A JBOD changes only when the device named the disks it would use.
    return d->currentRAID != RAIDType::RAID_JBOD || !chosen->diskList().isEmpty();
}

} // namespace ProxyModels
