/*
 * Turns controller codes into translated texts and back. Each enumeration of EnumTypes has four
 * lookups (texts of a list, one text, codes of a list, one code) that rest on the family's
 * description map, so a text is added or changed in that map. Event sentences go another way:
 * EventDescriptionMap takes the event class and hands out the map in which the event's own code is
 * then looked up. The methods share no state and need no order of calls. sizeStr stands outside
 * this scheme and formats byte counts.
 */
#pragma once

// The one dictionary between the codes of EnumTypes and their display texts, for QML (as the
// singleton RangeModel) and for C++ callers (as static functions, no instance needed).
//
// Every lookup builds its family's text map anew, one tr() per row, and drops it: nothing is kept,
// so a newly installed or removed translator applies from the next lookup on. A code the map lacks
// reads "Undefined"; a text no row equals (letter case and blanks count) gives -1; a text shared by
// several codes gives the smallest of them.

#include <vocabulary/EnumTypes.h>

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Models {

// QML reaches the methods through Q_OBJECT and Q_INVOKABLE. The class declares no signal or
// property of its own, so a text already on screen changes when its lookup runs again, not by
// itself after a language switch. The unit rule of sizeStr shows just below an edge: 999999 bytes
// with si are 999.999 of the first unit above B, and rounding then gives one thousand of that unit
// rather than 1.0 of the next.
class RangeModel : public QObject {
    Q_OBJECT

public:
    // The parent sets Qt ownership: a parent deletes this object along with itself, while null
    // leaves that to the creator. The keyword explicit keeps a QObject pointer from converting to
    // a RangeModel silently.
    explicit RangeModel(QObject* parent = nullptr);

    // Capacity text: "—" for 0, "<n> B" below the base, else one decimal in the default locale
    // and a unit of base 1000 (si) or 1024. The unit is chosen before rounding.
    Q_INVOKABLE static QString sizeStr(qulonglong bytes, bool si = true);

    // Per family: texts of codes (all texts, ascending, for an empty list), the text of one code
    // (code 0 when none is given), codes of texts (all codes for an empty list) and the code of
    // one text.
    Q_INVOKABLE static QStringList
    raidDescriptionList(const EnumTypes::RAIDTypeList& enumList = EnumTypes::RAIDTypeList());
    // RAIDType(0) is RAID_0, so a call without an argument names a real level. In the families
    // whose enumeration has no key for 0 (stripe size, BGA control, disk status, file, disk
    // feature, OEM item and sub-device) the same default meets no key, and the caller should pass
    // a code.
    Q_INVOKABLE static QString raidDescription(EnumTypes::RAIDType type = EnumTypes::RAIDType(0));
    // An empty list stands for the whole family, not for nothing. A caller that filters first and
    // may end up with no entries has to handle that case itself, or it gets every code back. The
    // description lists follow the same rule.
    Q_INVOKABLE static EnumTypes::RAIDTypeList raidListByTag(const QStringList& descriptionList = QStringList());
    // A text is a usable key just within the language it was made in. Kept across a language
    // switch, it may equal no row and come back as -1, RAID_Undefined. Store and compare codes,
    // and use this for a text just taken from raidDescriptionList.
    Q_INVOKABLE static EnumTypes::RAIDType raidByTag(const QString& description);

    Q_INVOKABLE static QStringList
    stripeSizeDescriptionList(const EnumTypes::StripeSizeTypeList& enumList = EnumTypes::StripeSizeTypeList());
    Q_INVOKABLE static QString stripeSizeDescription(EnumTypes::StripeSizeType type = EnumTypes::StripeSizeType(0));
    Q_INVOKABLE static EnumTypes::StripeSizeTypeList
    stripeSizeListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::StripeSizeType stripeSizeByTag(const QString& description);

    Q_INVOKABLE static QStringList
    vdCacheDescriptionList(const EnumTypes::VDCacheTypeList& enumList = EnumTypes::VDCacheTypeList());
    // The default names Performance, a real cache mode and not a neutral entry. A caller that has
    // no value should pass VDCache_Undefined.
    Q_INVOKABLE static QString vdCacheDescription(EnumTypes::VDCacheType type = EnumTypes::VDCacheType(0));
    Q_INVOKABLE static EnumTypes::VDCacheTypeList vdCacheListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::VDCacheType vdCacheByTag(const QString& description);

    Q_INVOKABLE static QStringList
    pdCacheDescriptionList(const EnumTypes::PDCacheTypeList& enumList = EnumTypes::PDCacheTypeList());
    Q_INVOKABLE static QString pdCacheDescription(EnumTypes::PDCacheType type = EnumTypes::PDCacheType(0));
    Q_INVOKABLE static EnumTypes::PDCacheTypeList pdCacheListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::PDCacheType pdCacheByTag(const QString& description);

    Q_INVOKABLE static QStringList
    initDescriptionList(const EnumTypes::InitTypeList& enumList = EnumTypes::InitTypeList());
    Q_INVOKABLE static QString initDescription(EnumTypes::InitType type = EnumTypes::InitType(0));
    Q_INVOKABLE static EnumTypes::InitTypeList initListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::InitType initByTag(const QString& description);

    Q_INVOKABLE static QStringList
    checkDescriptionList(const EnumTypes::CheckTypeList& enumList = EnumTypes::CheckTypeList());
    Q_INVOKABLE static QString checkDescription(EnumTypes::CheckType type = EnumTypes::CheckType(0));
    Q_INVOKABLE static EnumTypes::CheckTypeList checkListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::CheckType checkByTag(const QString& description);

    Q_INVOKABLE static QStringList
    vdBGADescriptionList(const EnumTypes::VDBGATypeList& enumList = EnumTypes::VDBGATypeList());
    // The whole value is looked up, not its bits. Rebuild and MediaPatrol together, 1 + 512 = 513,
    // are no key of VDBGAType and don't yield the two texts.
    Q_INVOKABLE static QString vdBGADescription(EnumTypes::VDBGAType type = EnumTypes::VDBGAType(0));
    Q_INVOKABLE static EnumTypes::VDBGATypeList vdBGAListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::VDBGAType vdBGAByTag(const QString& description);

    Q_INVOKABLE static QStringList
    pdBGADescriptionList(const EnumTypes::PDBGATypeList& enumList = EnumTypes::PDBGATypeList());
    Q_INVOKABLE static QString pdBGADescription(EnumTypes::PDBGAType type = EnumTypes::PDBGAType(0));
    Q_INVOKABLE static EnumTypes::PDBGATypeList pdBGAListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::PDBGAType pdBGAByTag(const QString& description);

    Q_INVOKABLE static QStringList
    bgaStatusDescriptionList(const EnumTypes::BGAStatusTypeList& enumList = EnumTypes::BGAStatusTypeList());
    Q_INVOKABLE static QString bgaStatusDescription(EnumTypes::BGAStatusType type = EnumTypes::BGAStatusType(0));
    Q_INVOKABLE static EnumTypes::BGAStatusTypeList
    bgaStatusListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::BGAStatusType bgaStatusByTag(const QString& description);

    Q_INVOKABLE static QStringList
    bgaControlDescriptionList(const EnumTypes::BGAControlTypeList& enumList = EnumTypes::BGAControlTypeList());
    Q_INVOKABLE static QString bgaControlDescription(EnumTypes::BGAControlType type = EnumTypes::BGAControlType(0));
    Q_INVOKABLE static EnumTypes::BGAControlTypeList
    bgaControlListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::BGAControlType bgaControlByTag(const QString& description);

    Q_INVOKABLE static QStringList
    vdStatusDescriptionList(const EnumTypes::VDStatusTypeList& enumList = EnumTypes::VDStatusTypeList());
    Q_INVOKABLE static QString vdStatusDescription(EnumTypes::VDStatusType type = EnumTypes::VDStatusType(0));
    Q_INVOKABLE static EnumTypes::VDStatusTypeList
    vdStatusListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::VDStatusType vdStatusByTag(const QString& description);

    Q_INVOKABLE static QStringList
    pdStatusDescriptionList(const EnumTypes::PDStatusTypeList& enumList = EnumTypes::PDStatusTypeList());
    // A sum in PDStatusType is a code of its own here: the text for 34 is one row, not the texts
    // of 32 and 2 put together.
    Q_INVOKABLE static QString pdStatusDescription(EnumTypes::PDStatusType type = EnumTypes::PDStatusType(0));
    Q_INVOKABLE static EnumTypes::PDStatusTypeList
    pdStatusListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::PDStatusType pdStatusByTag(const QString& description);

    Q_INVOKABLE static QStringList
    fileDescriptionList(const EnumTypes::FileTypeList& enumList = EnumTypes::FileTypeList());
    Q_INVOKABLE static QString fileDescription(EnumTypes::FileType type = EnumTypes::FileType(0));
    Q_INVOKABLE static EnumTypes::FileTypeList fileListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::FileType fileByTag(const QString& description);

    Q_INVOKABLE static QStringList
    evtClassDescriptionList(const EnumTypes::EvtClassTypeList& enumList = EnumTypes::EvtClassTypeList());
    // Names the class itself, for instance 1 for the VD class. The sentence for an event comes
    // from EventDescriptionMap, called with that class.
    Q_INVOKABLE static QString evtClassDescription(EnumTypes::EvtClassType type = EnumTypes::EvtClassType(0));
    Q_INVOKABLE static EnumTypes::EvtClassTypeList
    evtClassListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::EvtClassType evtClassByTag(const QString& description);

    Q_INVOKABLE static QStringList
    evtSeverityDescriptionList(const EnumTypes::EvtSeverityTypeList& enumList = EnumTypes::EvtSeverityTypeList());
    Q_INVOKABLE static QString evtSeverityDescription(EnumTypes::EvtSeverityType type = EnumTypes::EvtSeverityType(0));
    Q_INVOKABLE static EnumTypes::EvtSeverityTypeList
    evtSeverityListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::EvtSeverityType evtSeverityByTag(const QString& description);

    Q_INVOKABLE static QStringList
    scheduleDescriptionList(const EnumTypes::ScheduleTypeList& enumList = EnumTypes::ScheduleTypeList());
    Q_INVOKABLE static QString scheduleDescription(EnumTypes::ScheduleType type = EnumTypes::ScheduleType(0));
    Q_INVOKABLE static EnumTypes::ScheduleTypeList
    scheduleListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::ScheduleType scheduleByTag(const QString& description);

    Q_INVOKABLE static QStringList
    errorDescriptionList(const EnumTypes::ErrorTypeList& enumList = EnumTypes::ErrorTypeList());
    // A code without a row loses its number in the text. The controller interface also returns
    // codes without a key, such as 160 or 164, and those the map lacks read alike. A caller that
    // wants to show or log which one it was has to add the number itself.
    Q_INVOKABLE static QString errorDescription(EnumTypes::ErrorType type = EnumTypes::ErrorType(0));
    Q_INVOKABLE static EnumTypes::ErrorTypeList errorListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::ErrorType errorByTag(const QString& description);

    Q_INVOKABLE static QStringList
    deviceDescriptionList(const EnumTypes::DeviceTypeList& enumList = EnumTypes::DeviceTypeList());
    Q_INVOKABLE static QString deviceDescription(EnumTypes::DeviceType type = EnumTypes::DeviceType(0));
    Q_INVOKABLE static EnumTypes::DeviceTypeList deviceListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::DeviceType deviceByTag(const QString& description);

    Q_INVOKABLE static QStringList
    pdFeatureDescriptionList(const EnumTypes::PDFeatureTypeList& enumList = EnumTypes::PDFeatureTypeList());
    // Takes one feature, not a mask. NCQ with SMART is 1 + 64 = 65, which is no key; split such a
    // mask and pass 1 and 64 to pdFeatureDescriptionList.
    Q_INVOKABLE static QString pdFeatureDescription(EnumTypes::PDFeatureType type = EnumTypes::PDFeatureType(0));
    Q_INVOKABLE static EnumTypes::PDFeatureTypeList
    pdFeatureListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::PDFeatureType pdFeatureByTag(const QString& description);

    Q_INVOKABLE static QStringList
    oemDescriptionList(const EnumTypes::OEMTypeList& enumList = EnumTypes::OEMTypeList());
    Q_INVOKABLE static QString oemDescription(EnumTypes::OEMType type = EnumTypes::OEMType(0));
    Q_INVOKABLE static EnumTypes::OEMTypeList oemListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::OEMType oemByTag(const QString& description);

    Q_INVOKABLE static QStringList
    oemValueDescriptionList(const EnumTypes::OEMValueTypeList& enumList = EnumTypes::OEMValueTypeList());
    // The default 0 is OEMValue_UserReqLowPower, a real request, so leaving the argument out
    // doesn't mean "no request".
    Q_INVOKABLE static QString oemValueDescription(EnumTypes::OEMValueType type = EnumTypes::OEMValueType(0));
    Q_INVOKABLE static EnumTypes::OEMValueTypeList
    oemValueListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::OEMValueType oemValueByTag(const QString& description);

    Q_INVOKABLE static QStringList
    adapterLinkDescriptionList(const EnumTypes::AdapterLinkTypeList& enumList = EnumTypes::AdapterLinkTypeList());
    Q_INVOKABLE static QString adapterLinkDescription(EnumTypes::AdapterLinkType type = EnumTypes::AdapterLinkType(0));
    Q_INVOKABLE static EnumTypes::AdapterLinkTypeList
    adapterLinkListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::AdapterLinkType adapterLinkByTag(const QString& description);

    Q_INVOKABLE static QStringList scheduleStatusDescriptionList(
        const EnumTypes::ScheduleStatusTypeList& enumList = EnumTypes::ScheduleStatusTypeList());
    Q_INVOKABLE static QString
    scheduleStatusDescription(EnumTypes::ScheduleStatusType type = EnumTypes::ScheduleStatusType(0));
    Q_INVOKABLE static EnumTypes::ScheduleStatusTypeList
    scheduleStatusListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::ScheduleStatusType scheduleStatusByTag(const QString& description);

    Q_INVOKABLE static QStringList
    subDeviceDescriptionList(const EnumTypes::SubDeviceTypeList& enumList = EnumTypes::SubDeviceTypeList());
    Q_INVOKABLE static QString subDeviceDescription(EnumTypes::SubDeviceType type = EnumTypes::SubDeviceType(0));
    Q_INVOKABLE static EnumTypes::SubDeviceTypeList
    subDeviceListByTag(const QStringList& descriptionList = QStringList());
    // Going from code to text and back need not return the same code. If 133 and 134 had one text,
    // both would come back as 133, the smaller. Keep the code beside the text where the exact
    // model matters.
    Q_INVOKABLE static EnumTypes::SubDeviceType subDeviceByTag(const QString& description);

    Q_INVOKABLE static QStringList roundingSchemeDescriptionList(
        const EnumTypes::RoundingSchemeTypeList& enumList = EnumTypes::RoundingSchemeTypeList());
    Q_INVOKABLE static QString
    roundingSchemeDescription(EnumTypes::RoundingSchemeType type = EnumTypes::RoundingSchemeType(0));
    Q_INVOKABLE static EnumTypes::RoundingSchemeTypeList
    roundingSchemeListByTag(const QStringList& descriptionList = QStringList());
    Q_INVOKABLE static EnumTypes::RoundingSchemeType roundingSchemeByTag(const QString& description);

    // Text maps of the families: code to translated text, ascending by code, built anew on every
    // call.
    static QMap<int, QString> RAIDTypeDescriptionMap();
    // The int keys set the order of a full list: by number, from 32 to 1024, whatever the texts
    // are. Cast an enumeration value to int to look it up here.
    static QMap<int, QString> StripeSizeTypeDescriptionMap();
    static QMap<int, QString> VDCacheTypeDescriptionMap();
    static QMap<int, QString> PDCacheTypeDescriptionMap();
    static QMap<int, QString> InitTypeDescriptionMap();
    static QMap<int, QString> CheckTypeDescriptionMap();
    // Ascending codes put background initialisation, 16, ahead of foreground, 64, while
    // InitTypeDescriptionMap has foreground, 1, ahead of background, 2. Don't match rows of the
    // two by position.
    static QMap<int, QString> VDBGATypeDescriptionMap();
    static QMap<int, QString> PDBGATypeDescriptionMap();
    static QMap<int, QString> BGAStatusTypeDescriptionMap();
    static QMap<int, QString> BGAControlTypeDescriptionMap();
    static QMap<int, QString> VDStatusTypeDescriptionMap();
    static QMap<int, QString> PDStatusTypeDescriptionMap();
    static QMap<int, QString> FileTypeDescriptionMap();
    static QMap<int, QString> EvtClassTypeDescriptionMap();
    static QMap<int, QString> EvtSeverityTypeDescriptionMap();
    static QMap<int, QString> ScheduleTypeDescriptionMap();
    static QMap<int, QString> ErrorTypeDescriptionMap();
    static QMap<int, QString> DeviceTypeDescriptionMap();
    static QMap<int, QString> PDFeatureTypeDescriptionMap();
    static QMap<int, QString> OEMTypeDescriptionMap();
    static QMap<int, QString> OEMValueTypeDescriptionMap();
    static QMap<int, QString> AdapterLinkTypeDescriptionMap();
    static QMap<int, QString> ScheduleStatusTypeDescriptionMap();
    // A loop that calls subDeviceDescription builds this whole map on each pass. Calling the map
    // function once and keeping the result in a local avoids that, but the kept map stays in the
    // language it was built in.
    static QMap<int, QString> SubDeviceTypeDescriptionMap();
    static QMap<int, QString> RoundingSchemeTypeDescriptionMap();

    // Event sentences per event class, code to translated text with %1... placeholders.
    static QMap<int, QString> AdapterEventDescriptionMap();
    // Look an event code up in the map of its own class, as the bare number doesn't tell which
    // class it came from. QString::arg fills placeholders by number, not by position, so a
    // translation may put %2 before %1. If a string value may itself hold a percent sign and a
    // digit, pass the strings in one arg call, since a chained call would also replace inside text
    // just inserted.
    static QMap<int, QString> VDEventDescriptionMap();
    static QMap<int, QString> HDEventDescriptionMap();
    static QMap<int, QString> FlashEventDescriptionMap();
    static QMap<int, QString> MiscEventDescriptionMap();
    // Holds sentences for events of class 15, whereas OEMTypeDescriptionMap and
    // OEMValueTypeDescriptionMap name single items and values.
    static QMap<int, QString> OEMEventDescriptionMap();
    // Belongs to class 128, whose events arise inside the program. For a class without texts
    // EventDescriptionMap returns an empty map, on which QMap::value gives an empty string, so the
    // caller needs a fallback of its own for such events.
    static QMap<int, QString> InternalBridgeEventDescriptionMap();
    // The map of an event class; empty for a class without texts (force update, undefined, unknown).
    static QMap<int, QString> EventDescriptionMap(EnumTypes::EvtClassType type);
};

} // namespace Models
