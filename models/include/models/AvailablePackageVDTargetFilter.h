#pragma once
// The arrays that allow one action: those whose value of the target role (an array predicate
// such as "supportMigration") is true. The role is resolved when it is set, so it must be set
// after the source.

#include "models/AbstractSortFilterProxyModel.h"

namespace ProxyModels {

class AvailablePackageVDTargetFilter : public AbstractSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString targetRole READ targetRole WRITE setTargetRole)

public:
    /** Shows the array list. */
    explicit AvailablePackageVDTargetFilter(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

    /** The name of the resolved role; empty when none is set or the name was unknown. */
    QString targetRole() const;
    void setTargetRole(const QString& name);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_targetRole = -1;
};

} // namespace ProxyModels
