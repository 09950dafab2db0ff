/*
 * Asks the bridge to read a firmware image file and decides whether it fits a chosen adapter. The
 * isFirmwareValid() and firmwareVersion() overloads answer for arguments passed in, while the
 * setters keep a path and an adapter and derive valid and version from them. A new path refreshes
 * both derived values, a new adapter only valid. Change signals are emitted only when a value
 * differs from the one stored.
 */
#include "updates/RAIDFirmwareValidator.h"

#include "updates/HexVersionNumber.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/conditions/GetFlashFileInfo.h>
#include <models/AdapterItem.h>

#include <QFile>
#include <QPointer>

namespace Helpers {

class RAIDFirmwareValidatorPrivate {
public:
    // The list model owns the adapter item and may replace it at any refresh.
    QPointer<Models::AdapterItem> adapterSource;
    QString path;
    QString version;
    bool valid = false;
};

namespace {

// The bridge's reading of an image file, kept by the condition object.
void inspect(Conditions::GetFlashFileInfo& info, const QString& path)
{
    info.setAddress(path);
    Bridge::getCondition(&info);
}

} // namespace

RAIDFirmwareValidator::RAIDFirmwareValidator(QObject* parent)
    : QObject(parent), d(std::make_unique<RAIDFirmwareValidatorPrivate>())
{
}

RAIDFirmwareValidator::~RAIDFirmwareValidator() = default;

bool RAIDFirmwareValidator::isFirmwareValid(const QString& path, const Models::AdapterItem* adapter)
{
    // These cheap checks come first, so the bridge is not asked about a missing file or when there
    // is no adapter to compare with.
    if (path.isEmpty() || !QFile::exists(path) || !adapter)
        return false;
    Conditions::GetFlashFileInfo info;
    inspect(info, path);
    if (info.ret() != EnumTypes::ErrorType::Error_NoError || info.type() != EnumTypes::FileType::File_Firmware)
        return false;
    // An image whose version reads as all zeros is refused even when its type and device would
    // match.
    if (HexVersionNumber(info.version()) == HexVersionNumber(QStringLiteral("0.0.0.0")))
        return false;
    return info.deviceID() == adapter->device();
}

bool RAIDFirmwareValidator::isFirmwareValid(const QUrl& url, const Models::AdapterItem* adapter)
{
    // A URL that is not a local file turns into an empty path, which the other overload refuses.
    return isFirmwareValid(url.toLocalFile(), adapter);
}

QString RAIDFirmwareValidator::firmwareVersion(const QString& path)
{
    if (path.isEmpty())
        return QString();
    Conditions::GetFlashFileInfo info;
    inspect(info, path);
    // The bridge's result code is not consulted here, so a version text says nothing about whether
    // the image is valid.
    return info.version();
}

QString RAIDFirmwareValidator::firmwareVersion(const QUrl& url)
{
    return firmwareVersion(url.toLocalFile());
}

QString RAIDFirmwareValidator::path() const
{
    return d->path;
}

QUrl RAIDFirmwareValidator::url() const
{
    return QUrl::fromLocalFile(d->path);
}

Models::AdapterItem* RAIDFirmwareValidator::adapterSource() const
{
    // Null before an adapter is set and again once the model has destroyed the item.
    return d->adapterSource.data();
}

bool RAIDFirmwareValidator::valid() const
{
    return d->valid;
}

QString RAIDFirmwareValidator::version() const
{
    return d->version;
}

void RAIDFirmwareValidator::setPath(const QString& path)
{
    if (path == d->path)
        return;
    d->path = path;
    // Slots on pathChanged and urlChanged run before the refresh below, so they see the new path
    // beside the old valid and version.
    emit pathChanged();
    emit urlChanged();
    updateValid();
    const QString version = firmwareVersion(path);
    if (version != d->version) {
        d->version = version;
        emit versionChanged();
    }
}

void RAIDFirmwareValidator::setUrl(const QUrl& url)
{
    setPath(url.toLocalFile());
}

void RAIDFirmwareValidator::setAdapterSource(Models::AdapterItem* adapter)
{
    if (adapter == d->adapterSource.data())
        return;
    d->adapterSource = adapter;
    emit adapterSourceChanged();
    // The version depends on the file alone, so only valid is worked out again for a new adapter.
    updateValid();
}

void RAIDFirmwareValidator::updateValid()
{
    const bool valid = isFirmwareValid(d->path, d->adapterSource.data());
    if (valid == d->valid)
        return;
    d->valid = valid;
    emit validChanged();
}

} // namespace Helpers
