/*
 * Presents one drive as a QObject: its values and SMART lists can be read, set and watched, and
 * several codes are also offered as display text. Getters read the private object directly, and
 * setters run through its store with the signal of that field. The description methods keep no
 * text of their own but ask RangeModel on each call. The feature list and the SMART status have
 * getters but no setters; the XML parser in the private class fills them.
 */
#include "bridgeclient/records/PDBridgeData.h"

#include "bridgeclient/records/PDBridgeDataPrivate.h"

#include <vocabulary/RangeModel.h>

namespace Models {

PDBridgeData::PDBridgeData(QObject* parent) : PDBridgeData(std::make_unique<PDBridgeDataPrivate>(), parent) {}

// The other constructor delegates here, so both attach the private object in one place. The
// pointer must not be null, because the accessors dereference it unchecked.
PDBridgeData::PDBridgeData(std::unique_ptr<PDBridgeDataPrivate> d, QObject* parent)
    : QObject(parent), AbstractBridgeData(std::move(d))
{
}

PDBridgeData::~PDBridgeData() = default;

QString PDBridgeData::rootTagName()
{
    return PDBridgeDataPrivate::rootTagName();
}

PDBridgeDataPrivate* PDBridgeData::d_func() const
{
    // Valid because the constructors accept only a PDBridgeDataPrivate.
    return static_cast<PDBridgeDataPrivate*>(m_private);
}

int PDBridgeData::adapterId() const
{
    return d_func()->adapterId;
}
int PDBridgeData::bgaPercentage() const
{
    return d_func()->bgaPercentage;
}
EnumTypes::BGAStatusType PDBridgeData::bgaStatus() const
{
    return d_func()->bgaStatus;
}
int PDBridgeData::currentSpeed() const
{
    return d_func()->currentSpeed;
}
EnumTypes::DeviceType PDBridgeData::deviceType() const
{
    return d_func()->deviceType;
}
QString PDBridgeData::firmware() const
{
    return d_func()->firmware;
}
int PDBridgeData::id() const
{
    return d_func()->id;
}
QString PDBridgeData::model() const
{
    return d_func()->model;
}
int PDBridgeData::packageVDID() const
{
    return d_func()->packageVDID;
}
EnumTypes::PDBGAType PDBridgeData::pdBGA() const
{
    return d_func()->pdBGA;
}
EnumTypes::PDCacheType PDBridgeData::pdCache() const
{
    return d_func()->pdCache;
}
unsigned int PDBridgeData::pdFeature() const
{
    // The raw number from the Feature element. It is separate from features(), which the parser
    // builds from the individual Support elements, so setPDFeature does not alter that list.
    return d_func()->pdFeature;
}
bool PDBridgeData::pdSMART() const
{
    return d_func()->pdSMART;
}
EnumTypes::PDStatusType PDBridgeData::pdStatus() const
{
    return d_func()->pdStatus;
}
QString PDBridgeData::serial() const
{
    return d_func()->serial;
}
qulonglong PDBridgeData::size() const
{
    return d_func()->size;
}
QStringList PDBridgeData::smartAttributeNames() const
{
    // The SMART lists are separate fields, and nothing here keeps their lengths equal. Code that
    // matches entries by position should compare the lengths first.
    return d_func()->smartAttributeNames;
}
QList<int> PDBridgeData::smartCurrentValues() const
{
    return d_func()->smartCurrentValues;
}
QList<int> PDBridgeData::smartIDs() const
{
    return d_func()->smartIDs;
}
QList<int> PDBridgeData::smartRAWValues0() const
{
    return d_func()->smartRAWValues0;
}
QList<int> PDBridgeData::smartRAWValues1() const
{
    return d_func()->smartRAWValues1;
}
QList<int> PDBridgeData::smartStatusFlags() const
{
    return d_func()->smartStatusFlags;
}
QList<int> PDBridgeData::smartThresholdValues() const
{
    return d_func()->smartThresholdValues;
}
QList<int> PDBridgeData::smartWorstValues() const
{
    return d_func()->smartWorstValues;
}
QList<PDBridgeData::Feature> PDBridgeData::features() const
{
    // Rebuilt on every successful XML parse and announced with featuresChanged.
    return d_func()->features;
}

QString PDBridgeData::bgaStatusDescription() const
{
    // Derived from the current code on each call, so a view that shows this text has to refresh it
    // on bgaStatusChanged. The other description methods follow their own codes in the same way.
    return RangeModel::bgaStatusDescription(d_func()->bgaStatus);
}

QString PDBridgeData::deviceTypeDescription() const
{
    return RangeModel::deviceDescription(d_func()->deviceType);
}

QString PDBridgeData::pdBGADescription() const
{
    return RangeModel::pdBGADescription(d_func()->pdBGA);
}

QString PDBridgeData::pdCacheDescription() const
{
    return RangeModel::pdCacheDescription(d_func()->pdCache);
}

QString PDBridgeData::pdStatusDescription() const
{
    return RangeModel::pdStatusDescription(d_func()->pdStatus);
}

QString PDBridgeData::sizeStr() const
{
    // Formats the stored size, which for parsed drives has already gone through kibToBytes.
    return RangeModel::sizeStr(d_func()->size, true);
}

void PDBridgeData::setAdapterId(int value)
{
    d_func()->store(d_func()->adapterId, value, &PDBridgeData::adapterIdChanged);
}

void PDBridgeData::setBGAPercentage(int value)
{
    d_func()->store(d_func()->bgaPercentage, value, &PDBridgeData::bgaPercentageChanged);
}

void PDBridgeData::setBGAStatus(EnumTypes::BGAStatusType value)
{
    d_func()->store(d_func()->bgaStatus, value, &PDBridgeData::bgaStatusChanged);
}

void PDBridgeData::setCurrentSpeed(int value)
{
    d_func()->store(d_func()->currentSpeed, value, &PDBridgeData::currentSpeedChanged);
}

void PDBridgeData::setDeviceType(EnumTypes::DeviceType value)
{
    d_func()->store(d_func()->deviceType, value, &PDBridgeData::deviceTypeChanged);
}

void PDBridgeData::setFirmware(const QString& value)
{
    d_func()->store(d_func()->firmware, value, &PDBridgeData::firmwareChanged);
}

void PDBridgeData::setID(int value)
{
    d_func()->store(d_func()->id, value, &PDBridgeData::idChanged);
}

void PDBridgeData::setModel(const QString& value)
{
    d_func()->store(d_func()->model, value, &PDBridgeData::modelChanged);
}

void PDBridgeData::setPackageVDID(int value)
{
    d_func()->store(d_func()->packageVDID, value, &PDBridgeData::packageVDIDChanged);
}

void PDBridgeData::setPDBGA(EnumTypes::PDBGAType value)
{
    d_func()->store(d_func()->pdBGA, value, &PDBridgeData::pdBGAChanged);
}

void PDBridgeData::setPDCache(EnumTypes::PDCacheType value)
{
    d_func()->store(d_func()->pdCache, value, &PDBridgeData::pdCacheChanged);
}

void PDBridgeData::setPDFeature(unsigned int value)
{
    // The cast matches the quint32 that the parser passes, so both routes call store with the same
    // types.
    d_func()->store(d_func()->pdFeature, quint32(value), &PDBridgeData::pdFeatureChanged);
}

int PDBridgeData::smartStatus() const
{
    // Comes from the SMARTStatus element, with -1 as the fallback. The parser assigns it without a
    // signal, so read it again after a parse.
    return d_func()->smartStatus;
}

void PDBridgeData::setPDSMART(bool value)
{
    // Passes Always as the parser does for this flag, so that both routes report pdSMART in the
    // same way.
    d_func()->store(d_func()->pdSMART, value, &PDBridgeData::pdSMARTChanged, PDBridgeDataPrivate::Always);
}

void PDBridgeData::setPDStatus(EnumTypes::PDStatusType value)
{
    d_func()->store(d_func()->pdStatus, value, &PDBridgeData::pdStatusChanged);
}

void PDBridgeData::setSerial(const QString& value)
{
    d_func()->store(d_func()->serial, value, &PDBridgeData::serialChanged);
}

void PDBridgeData::setSize(unsigned long long value)
{
    // Stored as given. Only the XML route converts, through kibToBytes, so callers pass the
    // converted number and not the figure from the Size element.
    d_func()->store(d_func()->size, quint64(value), &PDBridgeData::sizeChanged);
}

void PDBridgeData::setSmartAttributeNames(const QStringList& value)
{
    // Names are stored as given here, while the parser trims each one first.
    d_func()->store(d_func()->smartAttributeNames, value, &PDBridgeData::smartAttributeNamesChanged);
}

void PDBridgeData::setSmartCurrentValues(const QList<int>& value)
{
    d_func()->store(d_func()->smartCurrentValues, value, &PDBridgeData::smartCurrentValuesChanged);
}

void PDBridgeData::setSmartIDs(const QList<int>& value)
{
    // Replaces this one list only; a caller that adds or drops an attribute has to set the
    // companion lists too.
    d_func()->store(d_func()->smartIDs, value, &PDBridgeData::smartIDsChanged);
}

void PDBridgeData::setSmartRAWValues0(const QList<int>& value)
{
    d_func()->store(d_func()->smartRAWValues0, value, &PDBridgeData::smartRAWValues0Changed);
}

void PDBridgeData::setSmartRAWValues1(const QList<int>& value)
{
    d_func()->store(d_func()->smartRAWValues1, value, &PDBridgeData::smartRAWValues1Changed);
}

void PDBridgeData::setSmartStatusFlags(const QList<int>& value)
{
    d_func()->store(d_func()->smartStatusFlags, value, &PDBridgeData::smartStatusFlagsChanged);
}

void PDBridgeData::setSmartThresholdValues(const QList<int>& value)
{
    d_func()->store(d_func()->smartThresholdValues, value, &PDBridgeData::smartThresholdValuesChanged);
}

void PDBridgeData::setSmartWorstValues(const QList<int>& value)
{
    d_func()->store(d_func()->smartWorstValues, value, &PDBridgeData::smartWorstValuesChanged);
}

} // namespace Models
