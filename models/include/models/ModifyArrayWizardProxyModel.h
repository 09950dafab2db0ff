#pragma once
// The two-bay modify wizard's back end: for the current array of the current enclosure, what the
// device answers for changing it into each layout it supports (one GetModifyTarget condition per
// level), the user's choice among them, and sending the change. The wizard creates one and binds
// the adapter, array and disk lists to it; every change of the current array, of the device's
// levels or of a disk row asks the device again.

#include "models/ModifyExtendedRAIDItem.h"

#include <vocabulary/EnumTypes.h>

#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include <memory>

namespace Models {
class AdapterListModel;
class PackageVDListModel;
class PDListModel;
} // namespace Models

namespace ProxyModels {

class ModifyArrayWizardProxyModelPrivate;

class ModifyArrayWizardProxyModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(Models::AdapterListModel* adapterListModel READ adapterListModel WRITE setAdapterListModel NOTIFY
                   adapterListModelChanged)
    Q_PROPERTY(Models::PackageVDListModel* packageVDListModel READ packageVDListModel WRITE setPackageVDListModel NOTIFY
                   packageVDListModelChanged)
    Q_PROPERTY(Models::PDListModel* pdListModel READ pdListModel WRITE setPDListModel NOTIFY pdListModelChanged)
    Q_PROPERTY(QQmlListProperty<ProxyModels::ModifyExtendedRAIDItem> supportRAIDMode READ supportRAIDMode NOTIFY
                   supportRAIDModeChanged)
    Q_PROPERTY(ProxyModels::ModifyExtendedRAIDItem* futureRAID READ futureRAID NOTIFY futureRAIDChanged)
    Q_PROPERTY(QString currentRaidDescription READ currentRaidDescription NOTIFY currentSchemeChanged)
    Q_PROPERTY(
        qulonglong currentVDDistributionAvailable READ currentVDDistributionAvailable NOTIFY currentSchemeChanged)
    Q_PROPERTY(qulonglong currentVDDistributionBackup READ currentVDDistributionBackup NOTIFY currentSchemeChanged)
    Q_PROPERTY(EnumTypes::RAIDType currentRAID READ currentRAID NOTIFY currentSchemeChanged)
    Q_PROPERTY(bool pdSizeAvailable READ pdSizeAvailable NOTIFY currentSchemeChanged)

public:
    explicit ModifyArrayWizardProxyModel(QObject* parent = nullptr);
    ~ModifyArrayWizardProxyModel() override;

    Models::AdapterListModel* adapterListModel() const;
    Models::PackageVDListModel* packageVDListModel() const;
    Models::PDListModel* pdListModel() const;
    void setAdapterListModel(Models::AdapterListModel* model);
    void setPackageVDListModel(Models::PackageVDListModel* model);
    void setPDListModel(Models::PDListModel* model);

    /** One item per level the device supports, in its order. */
    QQmlListProperty<ModifyExtendedRAIDItem> supportRAIDMode();
    /** The first item of the chosen level; null without a choice. */
    ModifyExtendedRAIDItem* futureRAID() const;
    QString currentRaidDescription() const;
    qulonglong currentVDDistributionAvailable() const;
    /** Redundancy and unused bytes of the current array together. */
    qulonglong currentVDDistributionBackup() const;
    EnumTypes::RAIDType currentRAID() const;
    /** With a current array: every layout has usable bytes. */
    bool pdSizeAvailable() const;

    /** Chooses the level when one of the layouts has it, else clears the choice. */
    Q_INVOKABLE void select(EnumTypes::RAIDType v);
    /** Chooses the layout at this position, or clears the choice outside the list. */
    Q_INVOKABLE void select(int v);
    /** Cancels a pending request and sends the change of the current array to the chosen level;
     *  false when nothing is chosen, when there is no array, or when the device refused. With a
     *  JBOD array, true only when the chosen layout names disks. */
    Q_INVOKABLE bool createCommands();

signals:
    void adapterListModelChanged();
    void packageVDListModelChanged();
    void pdListModelChanged();
    void supportRAIDModeChanged();
    void futureRAIDChanged();
    void currentSchemeChanged();

private:
    friend class ModifyArrayWizardProxyModelPrivate;
    std::unique_ptr<ModifyArrayWizardProxyModelPrivate> d;
};

} // namespace ProxyModels
