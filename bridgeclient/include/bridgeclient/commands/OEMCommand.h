#pragma once
// Sends the current device a user request such as muting the alarm, identifying the enclosure or
// entering low-power mode.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class OEMCommandPrivate;

class OEMCommand : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int oemID READ oemID WRITE setOEMID NOTIFY oemIDChanged)
    Q_PROPERTY(EnumTypes::OEMType oemType READ oemType WRITE setOEMType NOTIFY oemTypeChanged)
    Q_PROPERTY(EnumTypes::OEMValueType oemValue READ oemValue WRITE setOEMValue NOTIFY oemValueChanged)

public:
    explicit OEMCommand(QObject* parent = nullptr);
    ~OEMCommand() override;

    int oemID() const;
    EnumTypes::OEMType oemType() const;
    EnumTypes::OEMValueType oemValue() const;

    void setOEMID(int oemID);
    void setOEMType(EnumTypes::OEMType oemType);
    void setOEMValue(EnumTypes::OEMValueType oemValue);

signals:
    void oemIDChanged(int oemID);
    void oemTypeChanged(EnumTypes::OEMType oemType);
    void oemValueChanged(EnumTypes::OEMValueType oemValue);

private:
    OEMCommandPrivate* d_func() const;
};

} // namespace Commands
