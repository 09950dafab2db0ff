#pragma once
// The disks that belong to one array as a wizard sees it: those listed as its target, member or
// spare disks, and otherwise those whose array is the given one (with -1, the disks in no array).

#include "models/AbstractSortFilterProxyModel.h"

#include <QList>

namespace ProxyModels {

class ArrayTemplatePDFilterProxyModel : public AbstractSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)
    Q_PROPERTY(QList<int> targetDisks READ targetDisks WRITE setTargetDisks NOTIFY targetDisksChanged)
    Q_PROPERTY(QList<int> disks READ disks WRITE setDisks NOTIFY disksChanged)
    Q_PROPERTY(QList<int> spareDisks READ spareDisks WRITE setSpareDisks NOTIFY spareDisksChanged)

public:
    /** Shows the disk list. */
    explicit ArrayTemplatePDFilterProxyModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

    int packageVDID() const;
    QList<int> targetDisks() const;
    QList<int> disks() const;
    QList<int> spareDisks() const;
    // Each setter filters again and signals only when the value differs.
    void setPackageVDID(int value);
    void setTargetDisks(const QList<int>& value);
    void setDisks(const QList<int>& value);
    void setSpareDisks(const QList<int>& value);

signals:
    void packageVDIDChanged();
    void targetDisksChanged();
    void disksChanged();
    void spareDisksChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_packageVDID = -1;
    QList<int> m_targetDisks;
    QList<int> m_disks;
    QList<int> m_spareDisks;
};

} // namespace ProxyModels
