/*
 * Keeps an address in an UploadPrivate, which renders it to XML together with a file type.
 */
#include "bridgeclient/commands/Upload.h"

#include "UploadPrivate.h"

namespace Commands {

Upload::Upload(QObject* parent) : AbstractCommand(std::make_unique<UploadPrivate>(), parent) {}

Upload::~Upload() = default;

UploadPrivate* Upload::d_func() const
{
    return static_cast<UploadPrivate*>(m_private);
}

QString Upload::address() const
{
    return d_func()->address;
}

EnumTypes::FileType Upload::fileType() const
{
    // There is no setter for the file type here, so this reports the default from UploadPrivate.
    return static_cast<EnumTypes::FileType>(d_func()->fileType);
}

void Upload::setAddress(const QString& address)
{
    if (d_func()->address == address) {
        return;
    }
    d_func()->address = address;
    emit addressChanged(address);
}

} // namespace Commands
