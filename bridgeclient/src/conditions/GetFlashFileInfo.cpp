/*
 * Takes an address as input and exposes the result code, file type, device id and version that the
 * private object reads from an answer.
 */
#include "bridgeclient/conditions/GetFlashFileInfo.h"

#include "GetFlashFileInfoPrivate.h"

namespace Conditions {

GetFlashFileInfo::GetFlashFileInfo(QObject* parent)
    : AbstractCondition(std::make_unique<GetFlashFileInfoPrivate>(), parent)
{
}

GetFlashFileInfo::~GetFlashFileInfo() = default;

GetFlashFileInfoPrivate* GetFlashFileInfo::d_func() const
{
    return static_cast<GetFlashFileInfoPrivate*>(m_private);
}

QString GetFlashFileInfo::address() const
{
    return d_func()->address;
}

int GetFlashFileInfo::deviceID() const
{
    return d_func()->deviceID;
}

EnumTypes::ErrorType GetFlashFileInfo::ret() const
{
    // The private object keeps this as int; it says how the request itself went.
    return static_cast<EnumTypes::ErrorType>(d_func()->ret);
}

EnumTypes::FileType GetFlashFileInfo::type() const
{
    return static_cast<EnumTypes::FileType>(d_func()->type);
}

QString GetFlashFileInfo::version() const
{
    return d_func()->version;
}

void GetFlashFileInfo::setAddress(const QString& address)
{
    // Written without a comparison or a signal, unlike the setters of GetCreateTarget.
    d_func()->address = address;
}

} // namespace Conditions
