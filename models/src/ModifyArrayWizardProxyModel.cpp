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

namespace {

// How soon a layout the device could not answer for is asked again.
constexpr int AskAgainAfterMs = 1000;

} // namespace

bool ModifyChoice::operator==(const ModifyChoice& other) const
{
    return raid == other.raid && available == other.available && mirror == other.mirror && parity == other.parity &&
           answered == other.answered && acceptable == other.acceptable && disks == other.disks &&
           capacities == other.capacities;
}

ModifyArrayWizardProxyModelPrivate::ModifyArrayWizardProxyModelPrivate(ModifyArrayWizardProxyModel* owner) : q(owner)
{
    // A child, so a test on the manual clock can find it; it goes with this part, before the owner.
    askAgain.setObjectName(QStringLiteral("askAgain"));
    askAgain.setParent(owner);
}

ModifyArrayWizardProxyModelPrivate::~ModifyArrayWizardProxyModelPrivate()
{
    for (ModifyExtendedRAIDItem* item : items)
        item->deleteLater();
}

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
        currentBackup = array->vdDistributionBackup() + array->vdDistributionUnused();
    } else {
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
    // A level no question is asked for has its answer: it cannot be chosen.
    ModifyChoice choice;
    choice.answered = true;
    if (level == RAIDType::RAID_Undefined)
        return choice;
    const bool mirrored = level == RAIDType::RAID_1 || level == RAIDType::RAID_10 || level == RAIDType::RAID_JBOD;
    const bool parity = level == RAIDType::RAID_5 || level == RAIDType::RAID_6 || level == RAIDType::RAID_50 ||
                        level == RAIDType::RAID_60;
    if (level != RAIDType::RAID_0 && !mirrored && !parity)
        return choice;

    Conditions::GetModifyTarget target;
    target.setID(arrayID);
    target.setRAID(level);
    Bridge::getCondition(&target);
    choice.raid = level;
    choice.answered = target.answered();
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
    for (const ModifyChoice& choice : choices) {
        if (choice.available == 0)
            return false;
    }
    return true;
}

bool ModifyArrayWizardProxyModelPrivate::ready() const
{
    if (arrayID < 0 || choices.isEmpty())
        return false;
    for (const ModifyChoice& choice : choices) {
        if (!choice.answered)
            return false;
    }
    return true;
}

void ModifyArrayWizardProxyModelPrivate::invalidate()
{
    askAgain.stop();
    QList<ModifyChoice> fresh;
    if (arrayID >= 0) {
        for (RAIDType level : supportedLevels)
            fresh << askDevice(level);
    }

    const bool answersChanged = !(fresh == choices);
    if (answersChanged) {
        const bool sizesWereAvailable = pdSizeAvailable();
        choices = fresh;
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
            item->setEnabled(choice.answered && choice.acceptable);
            item->setDiskList(choice.disks);
            QList<qreal> capacities;
            for (quint64 bytes : choice.capacities)
                capacities << static_cast<qreal>(bytes);
            item->setCapacityList(capacities);
        }
        emit q->supportRAIDModeChanged();
        // The size bars bind to pdSizeAvailable, which only currentSchemeChanged announces: a new
        // answer from the device must reach them too, not only a change of the current array.
        if (pdSizeAvailable() != sizesWereAvailable)
            emit q->currentSchemeChanged();
        // The page clears its choice with new answers: the model does too, so what is sent is
        // what the user chose from the answers shown.
        q->select(RAIDType::RAID_Undefined);
    }
    const bool isReady = ready();
    if (isReady != wasReady) {
        wasReady = isReady;
        emit q->readyChanged();
    }
    // A device that could not answer for a layout yet is asked again, for as long as the
    // wizard waits.
    if (!isReady && arrayID >= 0 && !choices.isEmpty())
        askAgain.start(AskAgainAfterMs);
}

ModifyArrayWizardProxyModel::ModifyArrayWizardProxyModel(QObject* parent)
    : QObject(parent), d(std::make_unique<ModifyArrayWizardProxyModelPrivate>(this))
{
    connect(&d->askAgain, &ClockTimer::timeout, this, [this] { d->invalidate(); });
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
    if (model)
        connect(model, &QAbstractItemModel::dataChanged, this, [this] { d->invalidate(); });
}

QQmlListProperty<ModifyExtendedRAIDItem> ModifyArrayWizardProxyModel::supportRAIDMode()
{
    return QQmlListProperty<ModifyExtendedRAIDItem>(this, &d->items);
}

ModifyExtendedRAIDItem* ModifyArrayWizardProxyModel::futureRAID() const
{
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

bool ModifyArrayWizardProxyModel::ready() const
{
    return d->ready();
}

void ModifyArrayWizardProxyModel::select(EnumTypes::RAIDType v)
{
    bool found = false;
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
    select(v >= 0 && v < d->choices.size() ? d->choices.at(v).raid : RAIDType::RAID_Undefined);
}

EnumTypes::ErrorType ModifyArrayWizardProxyModel::sendAnswer() const
{
    return d->sendAnswer;
}

bool ModifyArrayWizardProxyModel::createCommands()
{
    using Error = EnumTypes::ErrorType;
    // Whatever the outcome, the user is told it: a change not sent is never taken for one sent.
    const auto answer = [this](Error error) {
        d->sendAnswer = error;
        emit sendAnswerChanged();
    };
    const ModifyExtendedRAIDItem* chosen = futureRAID();
    if (!d->ready() || !chosen || !chosen->enabled()) {
        qWarning() << "Can't modify array with undefined raid type";
        answer(d->arrayID < 0 ? Error::Error_SpecifiedVirtualDiskDoesNotExist
               : !d->ready()  ? Error::Error_DeviceIsBusy
                              : Error::Error_InvalidRAIDMode);
        return false;
    }
    if (d->arrayID < 0) {
        qWarning() << "Can't modify array with empty packageVDID:" << d->arrayID;
        answer(Error::Error_SpecifiedVirtualDiskDoesNotExist);
        return false;
    }
    Commands::CancelRAIDRequest cancel;
    Bridge::sendCommand(&cancel);
    Commands::ModifyPackageVD modify;
    modify.setID(d->arrayID);
    modify.setRaid(d->selectedRAID);
    const Error sent = Bridge::sendCommand(&modify);
    answer(sent);
    if (sent != Error::Error_NoError) {
        qWarning() << "The device did not take the change of array" << d->arrayID << "to" << d->selectedRAID << ":"
                   << sent;
        return false;
    }
    // A JBOD changes only when the device named the disks it would use.
    return d->currentRAID != RAIDType::RAID_JBOD || !chosen->diskList().isEmpty();
}

} // namespace ProxyModels
