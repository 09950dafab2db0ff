/*
 * Passes one disk id from its property to the private object, where the request text is made.
 */
#pragma once
// Makes a free disk a global spare.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class SparePDPrivate;

class SparePD : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int diskID READ diskID WRITE setDiskID NOTIFY diskIDChanged)

public:
    explicit SparePD(QObject* parent = nullptr);
    ~SparePD() override;

    int diskID() const;

    // Takes only a disk id, with no array id beside it, unlike PackageVDDSpare, which needs both.
    void setDiskID(int diskID);

signals:
    void diskIDChanged(int diskID);

private:
    SparePDPrivate* d_func() const;
};

} // namespace Commands
