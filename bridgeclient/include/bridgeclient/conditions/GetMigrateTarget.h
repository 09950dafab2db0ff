#pragma once
// Asks the current device what an existing array would offer after a migration to a RAID level
// over a set of disks: usable capacity, redundancy and unused capacity, all in bytes.

#include "bridgeclient/conditions/TargetCondition.h"

namespace Conditions {

class GetMigrateTargetPrivate;

class GetMigrateTarget : public TargetCondition {
    Q_OBJECT
    Q_PROPERTY(int ID READ id WRITE setID NOTIFY idChanged)

public:
    explicit GetMigrateTarget(QObject* parent = nullptr);
    ~GetMigrateTarget() override;

    /** The array to migrate. */
    int id() const;
    void setID(int id);

signals:
    void idChanged(int id);

private:
    GetMigrateTargetPrivate* d_func() const;
};

} // namespace Conditions
