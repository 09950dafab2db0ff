/*
 * Pairs an array id with an initialisation type, both kept in the private object until the request
 * text is rendered from them.
 */
#pragma once
// Starts the initialisation of an array: quick, foreground, background or none.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class InitPackageVDPrivate;

class InitPackageVD : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ id WRITE setID NOTIFY idChanged)
    Q_PROPERTY(EnumTypes::InitType initType READ initType WRITE setInitType NOTIFY initTypeChanged)

public:
    explicit InitPackageVD(QObject* parent = nullptr);
    ~InitPackageVD() override;

    int id() const;
    EnumTypes::InitType initType() const;

    // Property users write packageVDID and C++ callers use this setter, so renaming it means
    // changing the Q_PROPERTY line too.
    void setID(int id);
    void setInitType(EnumTypes::InitType initType);

signals:
    void idChanged(int id);
    void initTypeChanged(EnumTypes::InitType initType);

private:
    InitPackageVDPrivate* d_func() const;
};

} // namespace Commands
