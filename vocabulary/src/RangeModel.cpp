/*
 * Translates the vocabulary's codes into display texts and back, and formats byte counts for
 * display. A macro stamps out the same four lookups for each family; they fetch that family's text
 * map and pass it to one of two templates, one from codes to texts and one from texts to codes.
 * The map is fetched again on every lookup and nothing is cached here. An unknown code or text
 * still takes its place in the result, so input and output line up by position.
 */
#include <vocabulary/RangeModel.h>

#include <QLocale>

#include <cmath>

namespace Models {

namespace {

// The text of a code that a family's map lacks.
QString undefinedText()
{
    // Called through QObject, so the translation is looked up in the QObject context and not in
    // that of RangeModel.
    return QObject::tr("Undefined", "Undefined property, undefined name and etc. It's key for broken parameters.");
}

// One text per code, in the given order; every text of the map when no code is given.
template <typename Enum> QStringList describe(const QMap<int, QString>& map, const QList<Enum>& codes)
{
    // QMap keeps its keys sorted, so the texts come in ascending code order and a text shared by
    // several codes appears once for each. codesOf without texts uses the same order, so the two
    // full lists match index by index.
    if (codes.isEmpty())
        return map.values();
    QStringList texts;
    texts.reserve(codes.size());
    for (Enum code : codes) {
        // For the RAID map the codes 0 and 99 give "RAID 0" and "Undefined": the list never gets
        // shorter than the request.
        const auto found = map.constFind(static_cast<int>(code));
        texts.append(found != map.constEnd() ? found.value() : undefinedText());
    }
    return texts;
}

// One code per text, in the given order: the smallest code whose text is equal, else -1; every
// code of the map when no text is given.
template <typename Enum> QList<Enum> codesOf(const QMap<int, QString>& map, const QStringList& texts)
{
    QList<Enum> codes;
    if (texts.isEmpty()) {
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            codes.append(static_cast<Enum>(it.key()));
        return codes;
    }
    codes.reserve(texts.size());
    for (const QString& text : texts) {
        // Stays -1 unless a row matches. The comparison is exact, including case, and runs against
        // the texts as the map gives them now, so a text kept from before a language change may no
        // longer be found.
        int code = -1;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (it.value() == text) {
                code = it.key();
                break;
            }
        }
        codes.append(static_cast<Enum>(code));
    }
    return codes;
}

} // namespace

RangeModel::RangeModel(QObject* parent) : QObject(parent) {}

// Zero is shown as a dash. With si false, 1536 bytes take base 1024, exponent 1 and 1536 / 1024 =
// 1.5, which reads "1.5 KiB" in an English locale.
QString RangeModel::sizeStr(qulonglong bytes, bool si)
{
    if (bytes == 0)
        return QStringLiteral("\u2014");
    const qulonglong base = si ? 1000 : 1024;
    // Small counts are shown whole, without a decimal. Returning here also keeps the exponent
    // below from being 0, which the unit switches have no case for.
    if (bytes < base)
        return tr("%1 B", "Byte abbreviation").arg(bytes);

    const double value = static_cast<double>(bytes);
    // At or above the base this lies between 1 and 6 for every 64-bit count.
    const unsigned exponent = static_cast<unsigned>(std::log(value) / std::log(static_cast<double>(base)));
    QString unit;
    if (si) {
        switch (exponent) {
        case 1:
            unit = tr("KB", "Kilobyte abbreviation");
            break;
        case 2:
            unit = tr("MB", "Megabytes abbreviation");
            break;
        case 3:
            unit = tr("GB", "Gigabytes abbreviation");
            break;
        case 4:
            unit = tr("TB", "Terabytes abbreviation");
            break;
        case 5:
            unit = tr("PB", "Petabytes abbreviation");
            break;
        // Exponent 6 lands here; the largest 64-bit count is about 18.4 EB.
        default:
            unit = tr("EB", "Exobytes abbreviation");
            break;
        }
    } else {
        switch (exponent) {
        case 1:
            unit = tr("KiB", "Kibibyte abbreviation");
            break;
        case 2:
            unit = tr("MiB", "Mebibyte abbreviation");
            break;
        case 3:
            unit = tr("GiB", "Gibibytes abbreviation");
            break;
        case 4:
            unit = tr("TiB", "Tebibyte abbreviation");
            break;
        case 5:
            unit = tr("PiB", "Pebibyte abbreviation");
            break;
        default:
            unit = tr("EiB", "Exbibyte abbreviation");
            break;
        }
    }
    // No carry into the next unit: 999999 bytes read "1,000.0 KB".
    const double scaled = value / std::pow(static_cast<double>(base), static_cast<double>(exponent));
    // The decimal and group separators follow the default locale, while the unit follows the
    // translation.
    return QStringLiteral("%1 %2").arg(QLocale().toString(scaled, 'f', 1), unit);
}

// Each family's four lookups over its text map; the forms without argument come from the defaults
// of the declarations.
#define TW_RANGE_FAMILY(prefix, Enum)                                                                                  \
    QStringList RangeModel::prefix##DescriptionList(const EnumTypes::Enum##List& enumList)                             \
    {                                                                                                                  \
        return describe(Enum##DescriptionMap(), enumList);                                                             \
    }                                                                                                                  \
    QString RangeModel::prefix##Description(EnumTypes::Enum type)                                                      \
    {                                                                                                                  \
        return describe(Enum##DescriptionMap(), EnumTypes::Enum##List{type}).constFirst();                             \
    }                                                                                                                  \
    EnumTypes::Enum##List RangeModel::prefix##ListByTag(const QStringList& descriptionList)                            \
    {                                                                                                                  \
        return codesOf<EnumTypes::Enum>(Enum##DescriptionMap(), descriptionList);                                      \
    }                                                                                                                  \
    EnumTypes::Enum RangeModel::prefix##ByTag(const QString& description)                                              \
    {                                                                                                                  \
        return codesOf<EnumTypes::Enum>(Enum##DescriptionMap(), QStringList{description}).constFirst();                \
    }

// The first argument is the stem of the method names, the second picks the enum, its list type and
// its map: this line defines raidDescriptionList, raidDescription, raidListByTag and raidByTag
// over RAIDTypeDescriptionMap. The single forms wrap their argument in a one-element list, so they
// never reach the "everything" branch of the templates and constFirst always has an element.
// raidByTag("RAID 10") gives 16.
TW_RANGE_FAMILY(raid, RAIDType)
TW_RANGE_FAMILY(stripeSize, StripeSizeType)
TW_RANGE_FAMILY(vdCache, VDCacheType)
TW_RANGE_FAMILY(pdCache, PDCacheType)
TW_RANGE_FAMILY(init, InitType)
TW_RANGE_FAMILY(check, CheckType)
TW_RANGE_FAMILY(vdBGA, VDBGAType)
TW_RANGE_FAMILY(pdBGA, PDBGAType)
TW_RANGE_FAMILY(bgaStatus, BGAStatusType)
TW_RANGE_FAMILY(bgaControl, BGAControlType)
TW_RANGE_FAMILY(vdStatus, VDStatusType)
TW_RANGE_FAMILY(pdStatus, PDStatusType)
TW_RANGE_FAMILY(file, FileType)
TW_RANGE_FAMILY(evtClass, EvtClassType)
TW_RANGE_FAMILY(evtSeverity, EvtSeverityType)
TW_RANGE_FAMILY(schedule, ScheduleType)
TW_RANGE_FAMILY(error, ErrorType)
TW_RANGE_FAMILY(device, DeviceType)
TW_RANGE_FAMILY(pdFeature, PDFeatureType)
TW_RANGE_FAMILY(oem, OEMType)
TW_RANGE_FAMILY(oemValue, OEMValueType)
TW_RANGE_FAMILY(adapterLink, AdapterLinkType)
TW_RANGE_FAMILY(scheduleStatus, ScheduleStatusType)
TW_RANGE_FAMILY(subDevice, SubDeviceType)
TW_RANGE_FAMILY(roundingScheme, RoundingSchemeType)

#undef TW_RANGE_FAMILY

} // namespace Models
