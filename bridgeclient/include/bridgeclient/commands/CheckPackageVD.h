#pragma once
// Starts a consistency check of an array, with or without fixing what it finds.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class CheckPackageVDPrivate;

class CheckPackageVD : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(EnumTypes::CheckType checkType READ checkType WRITE setCheckType NOTIFY checkTypeChanged)
    Q_PROPERTY(int packageVDID READ id WRITE setID NOTIFY idChanged)

public:
    explicit CheckPackageVD(QObject* parent = nullptr);
    ~CheckPackageVD() override;

    EnumTypes::CheckType checkType() const;
    int id() const;

    void setCheckType(EnumTypes::CheckType checkType);
    void setID(int id);

signals:
    void checkTypeChanged(EnumTypes::CheckType checkType);
    void idChanged(int id);

private:
    CheckPackageVDPrivate* d_func() const;
};

} // namespace Commands
