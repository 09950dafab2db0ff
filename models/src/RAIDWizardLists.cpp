/*
 * Builds the object lists a RAID wizard shows: the levels the current adapter supports, copies of
 * the disks, and the levels that have a usable size. The size arithmetic comes from the caller as
 * a function, which calculate() asks once per defined level. This class keeps ownership of what it
 * hands out, so a returned list is good only until the same list is rebuilt or discarded, or the
 * object is destroyed.
 */
#include "models/RAIDWizardLists.h"

#include "models/AdapterListModel.h"
#include "models/ExtendedRAIDItem.h"
#include "models/PDItem.h"
#include "models/PDListModel.h"

#include <vocabulary/RangeModel.h>

namespace ProxyModels {

using RAIDType = EnumTypes::RAIDType;

RAIDWizardLists::~RAIDWizardLists()
{
    discard(m_modes);
    discard(m_calculated);
    discard(m_disks);
}

void RAIDWizardLists::discard(QObjectList& objects)
{
    // Deletion waits for the event loop, so code still running with one of these objects can
    // finish first.
    for (QObject* object : objects)
        object->deleteLater();
    objects.clear();
}

EnumTypes::RAIDTypeList RAIDWizardLists::supportedLevels()
{
    const Models::AdapterItem* adapter = Models::AdapterListModel::instance()->currentItem();
    return adapter ? adapter->supportRAIDMode() : EnumTypes::RAIDTypeList();
}

RAIDType RAIDWizardLists::findRAIDById(int index)
{
    const EnumTypes::RAIDTypeList levels = supportedLevels();
    // The index is a position in the current adapter's list of levels; one outside it gives
    // RAID_Undefined.
    return index >= 0 && index < levels.size() ? levels.at(index) : RAIDType::RAID_Undefined;
}

QString RAIDWizardLists::explanation(RAIDType level)
{
    switch (level) {
    case RAIDType::RAID_0:
        return QObject::tr("Minimum 2 hard drives.");
    case RAIDType::RAID_1:
        return QObject::tr("2 hard drives required.");
    case RAIDType::RAID_5:
        return QObject::tr("Minimum 3 hard drives.");
    case RAIDType::RAID_6:
    case RAIDType::RAID_10:
        return QObject::tr("Minimum 4 hard drives.");
    case RAIDType::RAID_50:
        return QObject::tr("Minimum 6 hard drives.");
    case RAIDType::RAID_60:
        return QObject::tr("Minimum 8 hard drives.");
    default:
        return QString();
    }
}

bool RAIDWizardLists::hasParity(RAIDType level)
{
    return level == RAIDType::RAID_5 || level == RAIDType::RAID_6 || level == RAIDType::RAID_50 ||
           level == RAIDType::RAID_60;
}

// Files the redundant space under the right heading: with 200 available and 100 backup, RAID 5
// gets parity 100 and RAID 10 gets mirror 100. For RAID 0 the backup value is dropped.
RAIDTargetSizes RAIDWizardLists::split(RAIDType level, qulonglong available, qulonglong backup)
{
    RAIDTargetSizes sizes;
    sizes.available = available;
    if (level == RAIDType::RAID_1 || level == RAIDType::RAID_10)
        sizes.mirror = backup;
    else if (hasParity(level))
        sizes.parity = backup;
    return sizes;
}

QObjectList RAIDWizardLists::supportRAIDMode()
{
    const EnumTypes::RAIDTypeList levels = supportedLevels();
    // Returning before discard() leaves the objects from the previous call alive.
    if (levels.isEmpty())
        return QObjectList();
    discard(m_modes);
    const QStringList labels = Models::RangeModel::raidDescriptionList(levels);
    for (int i = 0; i < levels.size(); ++i) {
        auto* item = new SimpleRAIDItem;
        item->setLabel(labels.value(i));
        item->setType(levels.at(i));
        item->setDescription(explanation(levels.at(i)));
        m_modes << item;
    }
    return m_modes;
}

QObjectList RAIDWizardLists::availablePD()
{
    discard(m_disks);
    for (const Models::PDItem::Ptr& disk : Models::PDListModel::instance()->data()) {
        if (Models::PDItem* copy = Models::PDItem::clone(disk.get())) {
            // Without a parent, the copy's lifetime is governed by m_disks alone.
            copy->setParent(nullptr);
            m_disks << copy;
        }
    }
    return m_disks;
}

void RAIDWizardLists::discardCalculated()
{
    discard(m_calculated);
}

// Appends to m_calculated, so discardCalculated() has to come first when a fresh list is wanted.
void RAIDWizardLists::calculate(const SizeQuery& sizes, bool offerInitialization)
{
    const EnumTypes::RAIDTypeList levels = supportedLevels();
    if (levels.isEmpty())
        return;
    const QStringList labels = Models::RangeModel::raidDescriptionList(levels);
    for (int i = 0; i < levels.size(); ++i) {
        const RAIDType level = levels.at(i);
        // An undefined level has no sizes: nothing to ask.
        const RAIDTargetSizes target = level == RAIDType::RAID_Undefined ? RAIDTargetSizes() : sizes(level);
        // A level with no available space gets no entry, so positions here can differ from those
        // in supportedLevels().
        if (target.available == 0)
            continue;
        auto* item = new ExtendedRAIDItem;
        item->setAvailableSize(target.available);
        item->setMirrorSize(target.mirror);
        item->setParitySize(target.parity);
        item->setSpareEnabled(false);
        // Initialisation is offered only for levels with parity, and only if the caller allows it.
        item->setInitializationEnabled(offerInitialization && hasParity(level));
        item->setLabel(labels.value(i));
        item->setType(level);
        item->setDescription(explanation(level));
        m_calculated << item;
    }
}

} // namespace ProxyModels
