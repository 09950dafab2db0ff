#pragma once
// The create-array wizard's back end for the current device: the RAID levels, stripe sizes, disk
// cache settings and initialisations it can offer, and for a set of disks the levels the device
// accepts with the usable, mirror and parity bytes it computes for each. Nothing is computed here:
// each level is one GetCreateTarget condition. The lists are read imperatively by the wizard; they
// carry no change signal.

#include "models/RAIDWizardLists.h"

#include <vocabulary/EnumTypes.h>

#include <QList>
#include <QObject>
#include <QObjectList>
#include <QStringList>

namespace ProxyModels {

class CreateArrayWizardProxyModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList supportStripeSize READ supportStripeSize CONSTANT)
    Q_PROPERTY(QObjectList supportRAIDMode READ supportRAIDMode)
    Q_PROPERTY(QObjectList calculateRAIDList READ calculateRAIDList)
    Q_PROPERTY(QStringList supportPDCache READ supportPDCache CONSTANT)
    Q_PROPERTY(QStringList supportInit READ supportInit CONSTANT)
    Q_PROPERTY(QObjectList availablePD READ availablePD)

public:
    explicit CreateArrayWizardProxyModel(QObject* parent = nullptr);
    ~CreateArrayWizardProxyModel() override;

    /** The current device's stripe sizes as texts, in its order. */
    QStringList supportStripeSize() const;
    /** New SimpleRAIDItem objects for the current device's levels (the previous ones go). */
    QObjectList supportRAIDMode();
    /** The ExtendedRAIDItem objects of the last calculateRAIDListForDisks(). */
    QObjectList calculateRAIDList() const;
    /** Every disk cache setting's text, in key order. */
    QStringList supportPDCache() const;
    /** Every initialisation's text, in key order. */
    QStringList supportInit() const;
    /** New copies of every disk of the disk list (the previous ones go). */
    QObjectList availablePD();

    Q_INVOKABLE EnumTypes::StripeSizeType findStripeSizeById(int idx) const;
    Q_INVOKABLE EnumTypes::RAIDType findRAIDById(int idx) const;
    Q_INVOKABLE EnumTypes::PDCacheType findPDCacheById(int idx) const;
    Q_INVOKABLE EnumTypes::InitType findInitById(int idx) const;
    /** Asks the device for every supported level over these disks; fewer than two disks ask
     *  nothing and leave the list empty. */
    Q_INVOKABLE void calculateRAIDListForDisks(const QList<int>& diskIdx);
    /** Copies of the free disks outside `diskIdx` that are at least as large as the smallest of
     *  them; the caller owns them. */
    Q_INVOKABLE QObjectList availableSparePD(const QList<int>& diskIdx) const;

private:
    RAIDWizardLists m_lists;
};

} // namespace ProxyModels
