/*
 * Carries a single disk id from its property to the private object, which renders the request from
 * it.
 */
#pragma once
// Makes a spare disk free again.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class FreePDPrivate;

class FreePD : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int diskID READ diskID WRITE setDiskID NOTIFY diskIDChanged)

public:
    explicit FreePD(QObject* parent = nullptr);
    ~FreePD() override;

    int diskID() const;

    // The id names a disk, not an array; both are plain int, so a mix-up compiles.
    void setDiskID(int diskID);

signals:
    void diskIDChanged(int diskID);

private:
    FreePDPrivate* d_func() const;
};

} // namespace Commands
