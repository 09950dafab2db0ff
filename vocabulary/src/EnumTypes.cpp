/*
 * Recognises QVariant values that hold one of the vocabulary's enumerations, or a list of one, and
 * turns them into plain ints. Each conversion asks its matching predicate first, and both
 * predicates compare the variant's meta-type id with a fixed set of ids. The list conversion
 * passes its elements one by one to the single conversion, so an element is treated alike in both.
 * The two id sets are the only state and stay unchanged once built.
 */
#include <vocabulary/EnumTypes.h>

#include <QSequentialIterable>

#include <array>

namespace {

using IdSet = std::array<int, 25>;

// Asking for an id registers the type; both sets are made once, on first use.
const IdSet& itemTypeIds()
{
    // Only membership counts, so the order of the ids is free. A 26th entry would not compile,
    // while a missing one would leave a 0, which matches no custom type.
    static const IdSet ids{
        qMetaTypeId<EnumTypes::AdapterLinkType>(),
        qMetaTypeId<EnumTypes::BGAControlType>(),
        qMetaTypeId<EnumTypes::BGAStatusType>(),
        qMetaTypeId<EnumTypes::CheckType>(),
        qMetaTypeId<EnumTypes::DeviceType>(),
        qMetaTypeId<EnumTypes::ErrorType>(),
        qMetaTypeId<EnumTypes::EvtClassType>(),
        qMetaTypeId<EnumTypes::EvtSeverityType>(),
        qMetaTypeId<EnumTypes::FileType>(),
        qMetaTypeId<EnumTypes::InitType>(),
        qMetaTypeId<EnumTypes::OEMType>(),
        qMetaTypeId<EnumTypes::OEMValueType>(),
        qMetaTypeId<EnumTypes::PDBGAType>(),
        qMetaTypeId<EnumTypes::PDCacheType>(),
        qMetaTypeId<EnumTypes::PDFeatureType>(),
        qMetaTypeId<EnumTypes::PDStatusType>(),
        qMetaTypeId<EnumTypes::RAIDType>(),
        qMetaTypeId<EnumTypes::RoundingSchemeType>(),
        qMetaTypeId<EnumTypes::ScheduleStatusType>(),
        qMetaTypeId<EnumTypes::ScheduleType>(),
        qMetaTypeId<EnumTypes::StripeSizeType>(),
        qMetaTypeId<EnumTypes::SubDeviceType>(),
        qMetaTypeId<EnumTypes::VDBGAType>(),
        qMetaTypeId<EnumTypes::VDCacheType>(),
        qMetaTypeId<EnumTypes::VDStatusType>(),
    };
    return ids;
}

const IdSet& listTypeIds()
{
    static const IdSet ids{
        qMetaTypeId<EnumTypes::AdapterLinkTypeList>(),
        qMetaTypeId<EnumTypes::BGAControlTypeList>(),
        qMetaTypeId<EnumTypes::BGAStatusTypeList>(),
        qMetaTypeId<EnumTypes::CheckTypeList>(),
        qMetaTypeId<EnumTypes::DeviceTypeList>(),
        qMetaTypeId<EnumTypes::ErrorTypeList>(),
        qMetaTypeId<EnumTypes::EvtClassTypeList>(),
        qMetaTypeId<EnumTypes::EvtSeverityTypeList>(),
        qMetaTypeId<EnumTypes::FileTypeList>(),
        qMetaTypeId<EnumTypes::InitTypeList>(),
        qMetaTypeId<EnumTypes::OEMTypeList>(),
        qMetaTypeId<EnumTypes::OEMValueTypeList>(),
        qMetaTypeId<EnumTypes::PDBGATypeList>(),
        qMetaTypeId<EnumTypes::PDCacheTypeList>(),
        qMetaTypeId<EnumTypes::PDFeatureTypeList>(),
        qMetaTypeId<EnumTypes::PDStatusTypeList>(),
        qMetaTypeId<EnumTypes::RAIDTypeList>(),
        qMetaTypeId<EnumTypes::RoundingSchemeTypeList>(),
        qMetaTypeId<EnumTypes::ScheduleStatusTypeList>(),
        qMetaTypeId<EnumTypes::ScheduleTypeList>(),
        qMetaTypeId<EnumTypes::StripeSizeTypeList>(),
        qMetaTypeId<EnumTypes::SubDeviceTypeList>(),
        qMetaTypeId<EnumTypes::VDBGATypeList>(),
        qMetaTypeId<EnumTypes::VDCacheTypeList>(),
        qMetaTypeId<EnumTypes::VDStatusTypeList>(),
    };
    return ids;
}

bool holdsOneOf(const QVariant& value, const IdSet& ids)
{
    // Built-in types stop here: a plain int or a QVariantList is turned down, whatever numbers it
    // holds.
    if (value.type() != QVariant::UserType)
        return false;
    // type() answers UserType for every custom type alike, so userType() is needed to tell them
    // apart.
    const int id = value.userType();
    for (int candidate : ids) {
        if (candidate == id)
            return true;
    }
    return false;
}

} // namespace

bool EnumTypes::isItemType(const QVariant& value)
{
    return holdsOneOf(value, itemTypeIds());
}

bool EnumTypes::isItemListType(const QVariant& value)
{
    return holdsOneOf(value, listTypeIds());
}

int EnumTypes::toBuiltinItem(const QVariant& value)
{
    // -1 marks a value that is none of the enumerations: a plain int 5 gives -1, not 5.
    if (!isItemType(value) || !value.canConvert<int>())
        return -1;
    bool ok = false;
    const int result = value.toInt(&ok);
    return ok ? result : 0;
}

QList<int> EnumTypes::toBuiltinItemList(const QVariant& value)
{
    QList<int> result;
    // An empty result stands for an unaccepted type as well as for an empty list.
    if (!isItemListType(value) || !value.canConvert<QVariantList>())
        return result;
    // The iterable hands each element over as a QVariant of its own enum type, which is what
    // toBuiltinItem accepts.
    const QSequentialIterable items = value.value<QSequentialIterable>();
    for (const QVariant& item : items)
        result.append(toBuiltinItem(item));
    return result;
}
