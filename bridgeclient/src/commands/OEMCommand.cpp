/*
 * Exposes an id, a type and a value that live in an OEMCommandPrivate, which writes them out as
 * XML. A setter returns early on an equal value; otherwise it stores and then emits its signal
 * with the new value.
 */
#include "bridgeclient/commands/OEMCommand.h"

#include "OEMCommandPrivate.h"

namespace Commands {

OEMCommand::OEMCommand(QObject* parent) : AbstractCommand(std::make_unique<OEMCommandPrivate>(), parent) {}

OEMCommand::~OEMCommand() = default;

OEMCommandPrivate* OEMCommand::d_func() const
{
    return static_cast<OEMCommandPrivate*>(m_private);
}

int OEMCommand::oemID() const
{
    return d_func()->oemID;
}

EnumTypes::OEMType OEMCommand::oemType() const
{
    // The private object keeps the enums as plain int, so an unset type comes back as -1 cast to
    // OEMType.
    return static_cast<EnumTypes::OEMType>(d_func()->oemType);
}

EnumTypes::OEMValueType OEMCommand::oemValue() const
{
    return static_cast<EnumTypes::OEMValueType>(d_func()->oemValue);
}

void OEMCommand::setOEMID(int oemID)
{
    if (d_func()->oemID == oemID) {
        return;
    }
    d_func()->oemID = oemID;
    emit oemIDChanged(oemID);
}

void OEMCommand::setOEMType(EnumTypes::OEMType oemType)
{
    if (d_func()->oemType == static_cast<int>(oemType)) {
        return;
    }
    d_func()->oemType = static_cast<int>(oemType);
    emit oemTypeChanged(oemType);
}

void OEMCommand::setOEMValue(EnumTypes::OEMValueType oemValue)
{
    if (d_func()->oemValue == static_cast<int>(oemValue)) {
        return;
    }
    d_func()->oemValue = static_cast<int>(oemValue);
    emit oemValueChanged(oemValue);
}

} // namespace Commands
