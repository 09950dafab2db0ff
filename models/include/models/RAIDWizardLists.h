#pragma once
// What the create-array and migration wizard models have in common: the current device's RAID
// levels as items, the levels the device accepts for a set of disks with the sizes it computed,
// and copies of the disks. Each list owns its objects and releases them with deleteLater() when
// it is refilled or destroyed, so QML may use an object it read until the event loop runs again.

#include <vocabulary/EnumTypes.h>

#include <QObject>
#include <QObjectList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace ProxyModels {

/** What the device answered for one level: usable bytes and the redundancy split by kind. */
struct RAIDTargetSizes {
    qulonglong available = 0;
    qulonglong mirror = 0;
    qulonglong parity = 0;
};

class RAIDWizardLists {
public:
    RAIDWizardLists() = default;
    RAIDWizardLists(const RAIDWizardLists&) = delete;
    RAIDWizardLists& operator=(const RAIDWizardLists&) = delete;
    ~RAIDWizardLists();

    /** The current adapter's levels, in its order; empty without one. */
    static EnumTypes::RAIDTypeList supportedLevels();
    /** Element `index` of supportedLevels(); RAID_Undefined outside it. */
    static EnumTypes::RAIDType findRAIDById(int index);
    /** The note on how many drives a level needs; empty for JBOD and unknown levels. */
    static QString explanation(EnumTypes::RAIDType level);
    /** The device's backup bytes are mirror for RAID 1 and 10, parity for RAID 5, 6, 50 and 60. */
    static RAIDTargetSizes split(EnumTypes::RAIDType level, qulonglong available, qulonglong backup);
    /** RAID 5, 6, 50 and 60 are the levels whose new arrays can be initialised. */
    static bool hasParity(EnumTypes::RAIDType level);

    /** Refills the level items from the current adapter; without levels the old items stay and
     *  an empty list is returned. */
    QObjectList supportRAIDMode();
    QObjectList calculateRAIDList() const { return m_calculated; }
    /** Refills the disk copies from the disk list, in its order. */
    QObjectList availablePD();

    using SizeQuery = std::function<RAIDTargetSizes(EnumTypes::RAIDType)>;
    void discardCalculated();
    /** Asks `sizes` for each supported level in order and keeps those with usable bytes;
     *  `offerInitialization` marks the parity levels as initialisable. */
    void calculate(const SizeQuery& sizes, bool offerInitialization);

private:
    static void discard(QObjectList& objects);

    QObjectList m_modes;
    QObjectList m_calculated;
    QObjectList m_disks;
};

} // namespace ProxyModels
