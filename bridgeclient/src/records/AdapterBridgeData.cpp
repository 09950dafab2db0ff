/*
 * Public face of an adapter record: getters read the fields of AdapterBridgeDataPrivate, and
 * setters pass field, new value and change signal to its store method. The fields are also filled
 * by decoding XML or reading the binary form, both in the private class. Most getters return the
 * field as it is, but vendor and subVendor are kept as decimal text and shown as hexadecimal. The
 * description and string methods build display text through RangeModel and store nothing.
 */
#include "bridgeclient/records/AdapterBridgeData.h"

#include "bridgeclient/records/AdapterBridgeDataPrivate.h"

#include <vocabulary/RangeModel.h>

namespace Models {

namespace {

// "0x" and at least four upper-case hexadecimal digits of a stored decimal text.
QString hexOfDecimalText(const QString& decimal)
{
    // Empty means unknown and stays empty, so it is not shown as 0x0000.
    if (decimal.isEmpty()) {
        return QString();
    }
    bool ok = false;
    const int value = decimal.toInt(&ok);
    // "255" becomes FF, is padded to 00FF and returned as "0x00FF". Text that is not a decimal
    // int, including one too large for int, gives "0x0000". The prefix is added after toUpper,
    // which keeps its x in lower case.
    return QStringLiteral("0x") + QString::number(ok ? value : 0, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// Converts a number to the stored decimal form. A negative value becomes empty text, while 0
// becomes "0" and is therefore shown as "0x0000".
QString decimalTextOf(int value)
{
    return value < 0 ? QString() : QString::number(value);
}

} // namespace

AdapterBridgeData::AdapterBridgeData(QObject* parent)
    : AdapterBridgeData(std::make_unique<AdapterBridgeDataPrivate>(), parent)
{
}

// Lets a caller supply the private object. It has to be an AdapterBridgeDataPrivate, since d_func
// casts to that type without a check.
AdapterBridgeData::AdapterBridgeData(std::unique_ptr<AdapterBridgeDataPrivate> d, QObject* parent)
    : QObject(parent), AbstractBridgeData(std::move(d))
{
}

AdapterBridgeData::~AdapterBridgeData() = default;

QString AdapterBridgeData::rootTagName()
{
    return AdapterBridgeDataPrivate::rootTagName();
}

AdapterBridgeDataPrivate* AdapterBridgeData::d_func() const
{
    // A plain downcast of the pointer held by the base; both constructors guarantee the type.
    return static_cast<AdapterBridgeDataPrivate*>(m_private);
}

EnumTypes::AdapterLinkType AdapterBridgeData::adapterLinkType() const
{
    return d_func()->adapterLinkType;
}
bool AdapterBridgeData::alarmStatus() const
{
    return d_func()->alarmStatus;
}
bool AdapterBridgeData::autoRebuild() const
{
    return d_func()->autoRebuild;
}
QString AdapterBridgeData::bootLoader() const
{
    return d_func()->bootLoader;
}
int AdapterBridgeData::device() const
{
    return d_func()->device;
}
int AdapterBridgeData::diskCheckSpeed() const
{
    return d_func()->diskCheckSpeed;
}
QString AdapterBridgeData::driver() const
{
    return d_func()->driver;
}
QString AdapterBridgeData::firmware() const
{
    return d_func()->firmware;
}
int AdapterBridgeData::id() const
{
    return d_func()->id;
}
int AdapterBridgeData::initSpeed() const
{
    return d_func()->initSpeed;
}
bool AdapterBridgeData::lowPowerMode() const
{
    return d_func()->lowPowerMode;
}
int AdapterBridgeData::maxParityDisks() const
{
    return d_func()->maxParityDisks;
}
int AdapterBridgeData::maxPD() const
{
    return d_func()->maxPD;
}
int AdapterBridgeData::migrateSpeed() const
{
    return d_func()->migrateSpeed;
}
QString AdapterBridgeData::nxpVersion() const
{
    return d_func()->nxpVersion;
}
int AdapterBridgeData::portCount() const
{
    return d_func()->portCount;
}
int AdapterBridgeData::rebuildSpeed() const
{
    return d_func()->rebuildSpeed;
}
QString AdapterBridgeData::revision() const
{
    return d_func()->revision;
}
QString AdapterBridgeData::serial() const
{
    return d_func()->serial;
}
bool AdapterBridgeData::smartPoll() const
{
    return d_func()->smartPoll;
}
EnumTypes::SubDeviceType AdapterBridgeData::subDevice() const
{
    return d_func()->subDevice;
}
QString AdapterBridgeData::subVendor() const
{
    // The result differs from the stored text: a field of "4660" is returned as "0x1234".
    return hexOfDecimalText(d_func()->subVendor);
}
EnumTypes::RAIDTypeList AdapterBridgeData::supportRAIDMode() const
{
    return d_func()->supportRAIDMode;
}
EnumTypes::StripeSizeTypeList AdapterBridgeData::supportStripeSize() const
{
    return d_func()->supportStripeSize;
}
int AdapterBridgeData::syncSpeed() const
{
    return d_func()->syncSpeed;
}
QString AdapterBridgeData::vendor() const
{
    // Same conversion as subVendor; the record itself keeps the decimal text.
    return hexOfDecimalText(d_func()->vendor);
}
QString AdapterBridgeData::alias() const
{
    return d_func()->alias;
}
bool AdapterBridgeData::encrypted() const
{
    return d_func()->encrypted;
}
QList<AdapterBridgeData::Feature> AdapterBridgeData::features() const
{
    // No setter exists here: the list is rebuilt when XML is decoded, in the order of the feature
    // table.
    return d_func()->features;
}

QString AdapterBridgeData::adapterLinkTypeDescription() const
{
    // Derived from the link type at each call, so it follows adapterLinkTypeChanged.
    return RangeModel::adapterLinkDescription(d_func()->adapterLinkType);
}

QString AdapterBridgeData::subDeviceDescription() const
{
    return RangeModel::subDeviceDescription(d_func()->subDevice);
}

QString AdapterBridgeData::supportRAIDModeString() const
{
    const EnumTypes::RAIDTypeList& levels = d_func()->supportRAIDMode;
    if (levels.isEmpty()) {
        return QString();
    }
    // The prefix is removed after joining, which strips it from each entry at once: "RAID 5; RAID
    // 6" becomes "5; 6".
    return RangeModel::raidDescriptionList(levels).join(QStringLiteral("; ")).remove(QStringLiteral("RAID "));
}

QString AdapterBridgeData::supportStripeSizeString() const
{
    const EnumTypes::StripeSizeTypeList& sizes = d_func()->supportStripeSize;
    // No sizes gives an empty string without asking RangeModel.
    if (sizes.isEmpty()) {
        return QString();
    }
    return RangeModel::stripeSizeDescriptionList(sizes).join(QStringLiteral("; "));
}

void AdapterBridgeData::setAdapterLinkType(EnumTypes::AdapterLinkType value)
{
    // Getter, setter and XML decoding work on the same field, and the setter names the same signal
    // as parseXMLContent does.
    d_func()->store(d_func()->adapterLinkType, value, &AdapterBridgeData::adapterLinkTypeChanged);
}

void AdapterBridgeData::setAlarmStatus(bool value)
{
    // Passes Always, as do autoRebuild and smartPoll. parseXMLContent uses the same mode for these
    // three, so change both places together.
    d_func()->store(d_func()->alarmStatus, value, &AdapterBridgeData::alarmStatusChanged, AdapterBridgeDataPrivate::Always);
}

void AdapterBridgeData::setAutoRebuild(bool value)
{
    d_func()->store(d_func()->autoRebuild, value, &AdapterBridgeData::autoRebuildChanged, AdapterBridgeDataPrivate::Always);
}

void AdapterBridgeData::setSmartPoll(bool value)
{
    // The third of the flags stored with Always; the other setters leave the mode at its default.
    d_func()->store(d_func()->smartPoll, value, &AdapterBridgeData::smartPollChanged, AdapterBridgeDataPrivate::Always);
}

void AdapterBridgeData::setBootLoader(const QString& value)
{
    d_func()->store(d_func()->bootLoader, value, &AdapterBridgeData::bootLoaderChanged);
}

void AdapterBridgeData::setDevice(int value)
{
    d_func()->store(d_func()->device, value, &AdapterBridgeData::deviceChanged);
}

void AdapterBridgeData::setDiskCheckSpeed(int value)
{
    d_func()->store(d_func()->diskCheckSpeed, value, &AdapterBridgeData::diskCheckSpeedChanged);
}

void AdapterBridgeData::setDriver(const QString& value)
{
    d_func()->store(d_func()->driver, value, &AdapterBridgeData::driverChanged);
}

void AdapterBridgeData::setFirmware(const QString& value)
{
    d_func()->store(d_func()->firmware, value, &AdapterBridgeData::firmwareChanged);
}

void AdapterBridgeData::setID(int value)
{
    d_func()->store(d_func()->id, value, &AdapterBridgeData::idChanged);
}

void AdapterBridgeData::setInitSpeed(int value)
{
    d_func()->store(d_func()->initSpeed, value, &AdapterBridgeData::initSpeedChanged);
}

void AdapterBridgeData::setLowPowerMode(bool value)
{
    // This value is not part of the binary form, so it does not survive a serialize and
    // deserialize round trip into a new object.
    d_func()->store(d_func()->lowPowerMode, value, &AdapterBridgeData::lowPowerModeChanged);
}

void AdapterBridgeData::setMaxParityDisks(int value)
{
    d_func()->store(d_func()->maxParityDisks, value, &AdapterBridgeData::maxParityDisksChanged);
}

void AdapterBridgeData::setMaxPD(int value)
{
    d_func()->store(d_func()->maxPD, value, &AdapterBridgeData::maxPDChanged);
}

void AdapterBridgeData::setMigrateSpeed(int value)
{
    d_func()->store(d_func()->migrateSpeed, value, &AdapterBridgeData::migrateSpeedChanged);
}

void AdapterBridgeData::setNXPVersion(const QString& value)
{
    d_func()->store(d_func()->nxpVersion, value, &AdapterBridgeData::nxpVersionChanged);
}

void AdapterBridgeData::setPortCount(int value)
{
    d_func()->store(d_func()->portCount, value, &AdapterBridgeData::portCountChanged);
}

void AdapterBridgeData::setRebuildSpeed(int value)
{
    d_func()->store(d_func()->rebuildSpeed, value, &AdapterBridgeData::rebuildSpeedChanged);
}

void AdapterBridgeData::setRevision(const QString& value)
{
    d_func()->store(d_func()->revision, value, &AdapterBridgeData::revisionChanged);
}

void AdapterBridgeData::setRevision(int value)
{
    // Formats as upper-case hexadecimal without prefix or padding, so 10 gives "A" and 255 gives
    // "FF". A negative number clears the text. Unlike vendor, the revision is stored in its final
    // form and returned unchanged.
    setRevision(value < 0 ? QString() : QString::number(value, 16).toUpper());
}

void AdapterBridgeData::setSerial(const QString& value)
{
    // Taken as given; the trimming done for a serial read from XML does not happen here.
    d_func()->store(d_func()->serial, value, &AdapterBridgeData::serialChanged);
}

void AdapterBridgeData::setSubDevice(EnumTypes::SubDeviceType value)
{
    d_func()->store(d_func()->subDevice, value, &AdapterBridgeData::subDeviceChanged);
}

void AdapterBridgeData::setSubVendor(const QString& value)
{
    // Expects decimal text. Passing "0x1234" would be stored, but subVendor() would then return
    // "0x0000".
    d_func()->store(d_func()->subVendor, value, &AdapterBridgeData::subVendorChanged);
}

void AdapterBridgeData::setSubVendor(int value)
{
    // Goes through the text overload, so both ways of setting share one store call and one signal.
    setSubVendor(decimalTextOf(value));
}

void AdapterBridgeData::setSupportRAIDMode(const EnumTypes::RAIDTypeList& value)
{
    d_func()->store(d_func()->supportRAIDMode, value, &AdapterBridgeData::supportRAIDModeChanged);
}

void AdapterBridgeData::setSupportStripeSize(const EnumTypes::StripeSizeTypeList& value)
{
    d_func()->store(d_func()->supportStripeSize, value, &AdapterBridgeData::supportStripeSizeChanged);
}

void AdapterBridgeData::setSyncSpeed(int value)
{
    d_func()->store(d_func()->syncSpeed, value, &AdapterBridgeData::syncSpeedChanged);
}

void AdapterBridgeData::setVendor(const QString& value)
{
    // Decimal text is expected here as well, because vendor() parses it in base 10.
    d_func()->store(d_func()->vendor, value, &AdapterBridgeData::vendorChanged);
}

void AdapterBridgeData::setVendor(int value)
{
    // For example, 4660 is stored as "4660" and read back as "0x1234"; -1 clears the field.
    setVendor(decimalTextOf(value));
}

void AdapterBridgeData::setAlias(const QString& value)
{
    // Like encrypted and lowPowerMode, the alias is carried by XML but not by the binary form.
    d_func()->store(d_func()->alias, value, &AdapterBridgeData::aliasChanged);
}

void AdapterBridgeData::setEncrypted(bool value)
{
    d_func()->store(d_func()->encrypted, value, &AdapterBridgeData::encryptedChanged);
}

} // namespace Models
