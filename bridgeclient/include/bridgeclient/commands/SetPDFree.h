#pragma once
// Wipes a disk's array metadata so that it becomes free.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class SetPDFreePrivate;

class SetPDFree : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int pdID READ id WRITE setID NOTIFY idChanged)

public:
    explicit SetPDFree(QObject* parent = nullptr);
    ~SetPDFree() override;

    int id() const;

    void setID(int id);

signals:
    void idChanged(int id);

private:
    SetPDFreePrivate* d_func() const;
};

} // namespace Commands
