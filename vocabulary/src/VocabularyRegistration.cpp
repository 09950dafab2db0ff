/*
 * Tells Qt's runtime type system and the QML engine about the vocabulary's enums, so that they can
 * be looked up by name, compared inside variants and read from QML. One macro walks the code sets
 * and applies whichever registration macro it is given, so a set added to that list gets its
 * names, comparators and list support together. The event code sets are outside that walk and are
 * registered by hand. Everything runs through one public function, guarded so that repeated or
 * concurrent calls do the work once. Call it before anything resolves a short name or loads QML
 * that imports the module.
 */
#include <vocabulary/VocabularyRegistration.h>

#include <vocabulary/EnumTypes.h>
#include <vocabulary/EventTypes.h>

#include <QMetaType>
#include <QtQml>

#include <mutex>

// Runs step(Type) for each of the 25 code sets, in declaration order.
#define TW_FOR_EACH_CODE_SET(step)                                                                                     \
    step(AdapterLinkType);                                                                                             \
    step(BGAControlType);                                                                                              \
    step(BGAStatusType);                                                                                               \
    step(CheckType);                                                                                                   \
    step(DeviceType);                                                                                                  \
    step(ErrorType);                                                                                                   \
    step(EvtClassType);                                                                                                \
    step(EvtSeverityType);                                                                                             \
    step(FileType);                                                                                                    \
    step(InitType);                                                                                                    \
    step(OEMType);                                                                                                     \
    step(OEMValueType);                                                                                                \
    step(PDBGAType);                                                                                                   \
    step(PDCacheType);                                                                                                 \
    step(PDFeatureType);                                                                                               \
    step(PDStatusType);                                                                                                \
    step(RAIDType);                                                                                                    \
    step(RoundingSchemeType);                                                                                          \
    step(ScheduleStatusType);                                                                                          \
    step(ScheduleType);                                                                                                \
    step(StripeSizeType);                                                                                              \
    step(SubDeviceType);                                                                                               \
    step(VDBGAType);                                                                                                   \
    step(VDCacheType);                                                                                                 \
    step(VDStatusType)

// The short name becomes an alias of the qualified one that Q_ENUM gives, so both denote one type.
#define TW_REGISTER_NAME(Type) qRegisterMetaType<EnumTypes::Type>(#Type)
// Lets QVariant compare two values of the enum with its own operators. Qt accepts one set of
// comparators per type; a second registration logs a warning and returns false, which is one
// reason for the once guard below.
#define TW_REGISTER_COMPARATORS(Type) QMetaType::registerComparators<EnumTypes::Type>()
// Lists go by their short name and by the qualified name that the range model's methods use; the
// registration also makes a variant holding one readable as a sequence.
#define TW_REGISTER_LIST_NAMES(Type)                                                                                   \
    qRegisterMetaType<EnumTypes::Type##List>(#Type "List");                                                            \
    qRegisterMetaType<EnumTypes::Type##List>("EnumTypes::" #Type "List")
// Gives variants that hold lists a comparison by content, so two lists built separately with the
// same codes in the same order are equal.
#define TW_REGISTER_LIST_COMPARATORS(Type) QMetaType::registerComparators<EnumTypes::Type##List>()

namespace {

// Must run only through the guard in registerVocabularyTypes, and must not call that function
// itself, since re-entering the same call_once from inside can deadlock.
void registerOnce()
{
    // The macro is passed by name and expanded once per set: RAIDType becomes
    // qRegisterMetaType<EnumTypes::RAIDType>("RAIDType").
    TW_FOR_EACH_CODE_SET(TW_REGISTER_NAME);
    TW_FOR_EACH_CODE_SET(TW_REGISTER_COMPARATORS);
    // Two names per set, so 50 in all: RAIDType yields "RAIDTypeList" and
    // "EnumTypes::RAIDTypeList", both leading to one type id.
    TW_FOR_EACH_CODE_SET(TW_REGISTER_LIST_NAMES);
    TW_FOR_EACH_CODE_SET(TW_REGISTER_LIST_COMPARATORS);

    // The internal event classes get no short name, and no event code set gets comparators.
    qRegisterMetaType<EventTypes::AdapterEventType>("AdapterEventType");
    // Queued connections and invokeMethod find argument types by the name as written, so the short
    // spelling has to be known too.
    qRegisterMetaType<EventTypes::FlashEventType>("FlashEventType");
    qRegisterMetaType<EventTypes::HDEventType>("HDEventType");
    qRegisterMetaType<EventTypes::MiscEventType>("MiscEventType");
    qRegisterMetaType<EventTypes::OEMEventType>("OEMEventType");
    qRegisterMetaType<EventTypes::VDEventType>("VDEventType");

    // QML names the keys through their class: EnumTypes.RAID_JBOD, EventTypes.VD_MODIFY.
    qmlRegisterUncreatableMetaObject(EnumTypes::staticMetaObject, "KelvorQml", 2, 10, "EnumTypes",
                                     QStringLiteral("EnumTypes can't be created by qml"));
    // Same module and version as above, so a single import at 2.10 brings in both classes. The
    // text is the error QML reports when a document tries to instantiate the class; reading its
    // keys still works.
    qmlRegisterUncreatableMetaObject(EventTypes::staticMetaObject, "KelvorQml", 2, 10, "EventTypes",
                                     QStringLiteral("EventTypes can't be created by qml"));
}

} // namespace

// Can be called from several places and threads; a caller that arrives during the first run waits
// until it finishes, so the types are registered whenever this returns.
void registerVocabularyTypes()
{
    static std::once_flag once;
    // If registerOnce throws, the flag stays unset and the next call runs it again from the start.
    std::call_once(once, registerOnce);
}
