// The code sets as the meta-object system and the rest of the program see them: names, keys and
// values (a contract with the devices, the bridge and QML), the QVariant helpers and the start-up
// registration.

#include <vocabulary/EnumTypes.h>
#include <vocabulary/EventTypes.h>
#include <vocabulary/VocabularyRegistration.h>

#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QSet>
#include <QStringList>

#include <set>

namespace {

// Pins the code sets down from three sides: their shape and numbers as the meta-object reports
// them, the QVariant helpers that turn codes into ints, and the names and comparators in force
// after registerVocabularyTypes. The two shape tables feed expectShapes, which walks a class's
// enumerations in declaration order, while the value tests look keys up by name through valueOf
// and enumNamed. Tests that look types up by name or compare variants call registerVocabularyTypes
// first. The one piece of shared mutable state is g_messages, which the last test clears before it
// captures Qt's messages.
struct EnumShape {
    const char* name;
    // Start of the enumeration's keys, trailing underscore included, so that expectShapes can
    // append "Undefined" to it directly: RAID_ becomes RAID_Undefined.
    const char* prefix;
    int keys; // including Prefix_Undefined
};

// Rows stand in the declaration order of EnumTypes, because expectShapes pairs row i with the i-th
// enumeration. A new enumeration needs its row at the same position, and a new key raises the
// count of its row by one.
const EnumShape kEnumTypes[] = {
    {"AdapterLinkType", "AdapterLink_", 3},
    {"BGAControlType", "BGAControl_", 5},
    {"BGAStatusType", "BGAStatus_", 8},
    {"CheckType", "Check_", 3},
    {"DeviceType", "Device_", 10},
    {"ErrorType", "Error_", 55},
    {"EvtClassType", "EvtClass_", 9},
    {"EvtSeverityType", "EvtSeverity_", 9},
    {"FileType", "File_", 2},
    {"InitType", "Init_", 5},
    {"OEMType", "OEM_", 8},
    {"OEMValueType", "OEMValue_", 5},
    {"PDBGAType", "PDBGA_", 3},
    {"PDCacheType", "PDCache_", 3},
    {"PDFeatureType", "PDFeature_", 10},
    {"PDStatusType", "PDStatus_", 17},
    {"RAIDType", "RAID_", 9},
    {"RoundingSchemeType", "RoundingScheme_", 4},
    {"ScheduleStatusType", "ScheduleStatus_", 4},
    {"ScheduleType", "Schedule_", 5},
    {"StripeSizeType", "StripeSize_", 7},
    {"SubDeviceType", "SubDevice_", 83},
    {"VDBGAType", "VDBGA_", 10},
    {"VDCacheType", "VDCache_", 3},
    {"VDStatusType", "VDStatus_", 11},
};

// The order matters here as well. OEM_ is a prefix in both tables, which causes no clash because
// keys must be unique only within one class.
const EnumShape kEventTypes[] = {
    {"AdapterEventType", "Adapter_", 11},
    {"VDEventType", "VD_", 95},
    {"HDEventType", "HD_", 40},
    {"FlashEventType", "FLASH_", 24},
    {"MiscEventType", "Misc_", 63},
    {"OEMEventType", "OEM_", 17},
    {"InternalBridgeEventType", "INTERNAL_BRIDGE_", 3},
    {"InternalForceUpdateEventType", "INTERNAL_FORCE_UPDATE_", 4},
};

// Takes the table as a reference to an array, so N is deduced from the number of rows and cannot
// drift from the table.
template <size_t N> void expectShapes(const QMetaObject& meta, const EnumShape (&shapes)[N])
{
    // A wrong count ends the helper here, since the loop would otherwise pair rows with the wrong
    // enumerations or ask for one past the end. Subtracting the offset leaves out enumerations
    // inherited from a base class.
    ASSERT_EQ(meta.enumeratorCount() - meta.enumeratorOffset(), int(N)) << meta.className();
    // Lives outside the loop to gather keys across the whole class, while the set of values starts
    // afresh for each enumeration: VDBGA_MediaPatrol and PDStatus_Assigned_Encrypted may both be
    // 512.
    std::set<std::string> keysOfClass;
    for (size_t i = 0; i < N; ++i) {
        const QMetaEnum e = meta.enumerator(meta.enumeratorOffset() + int(i));
        const EnumShape& shape = shapes[i];
        SCOPED_TRACE(shape.name);
        EXPECT_STREQ(e.name(), shape.name) << "declaration order";
        EXPECT_TRUE(e.isScoped());
        EXPECT_EQ(e.keyCount(), shape.keys);
        const QByteArray undefinedKey = QByteArray(shape.prefix) + "Undefined";
        EXPECT_EQ(e.keyToValue(undefinedKey.constData()), -1) << undefinedKey.constData();
        std::set<int> values;
        for (int k = 0; k < e.keyCount(); ++k) {
            const QByteArray key = e.key(k);
            // QML names a key by class and key alone, so a key may occur once per class.
            EXPECT_TRUE(keysOfClass.insert(key.toStdString()).second) << "key twice: " << key.constData();
            EXPECT_TRUE(values.insert(e.value(k)).second) << "value twice: " << key.constData();
            // The prefix FLASH_ does not match a key such as FLASHING_NEW_IMAGE_DONE, whose sixth
            // character is a letter and not the underscore. The second prefix is accepted for this
            // one enumeration only.
            const bool flashing = qstrcmp(shape.name, "FlashEventType") == 0 && key.startsWith("FLASHING_");
            EXPECT_TRUE(key.startsWith(shape.prefix) || flashing) << key.constData();
        }
    }
}

// Returns the value from the first enumeration that knows the key. Callers need not name the
// enumeration, because a key occurs once per class.
int valueOf(const QMetaObject& meta, const char* key)
{
    for (int i = meta.enumeratorOffset(); i < meta.enumeratorCount(); ++i) {
        // The flag decides, not the number: keyToValue returns -1 for an unknown key, and -1 is
        // also the real value of keys such as RAID_Undefined.
        bool ok = false;
        const int value = meta.enumerator(i).keyToValue(key, &ok);
        if (ok)
            return value;
    }
    ADD_FAILURE() << "no key " << key;
    // Not -1, so that a missing key cannot be mistaken for an Undefined one by the caller's
    // comparison.
    return -2;
}

// An unknown name gives index -1 and hence an invalid QMetaEnum with no keys, so the comparisons
// made by the callers fail instead of crashing.
QMetaEnum enumNamed(const QMetaObject& meta, const char* name)
{
    return meta.enumerator(meta.indexOfEnumerator(name));
}

// A set drops order and repeats, which suits a comparison of value ranges; repeated values are
// caught in expectShapes.
std::set<int> valuesOf(const QMetaEnum& e)
{
    std::set<int> values;
    for (int k = 0; k < e.keyCount(); ++k)
        values.insert(e.value(k));
    return values;
}

} // namespace

TEST(CodeSets, EnumTypesShape)
{
    expectShapes(EnumTypes::staticMetaObject, kEnumTypes);
}

TEST(CodeSets, EventTypesShape)
{
    expectShapes(EventTypes::staticMetaObject, kEventTypes);
}

// A class derived from QObject would report a superclass along with inherited methods and a
// property. Both counts include inherited members, so zero means none at any level.
TEST(CodeSets, CarriersHaveNoStateInTheirMetaObject)
{
    for (const QMetaObject* meta : {&EnumTypes::staticMetaObject, &EventTypes::staticMetaObject}) {
        EXPECT_EQ(meta->superClass(), nullptr) << meta->className();
        EXPECT_EQ(meta->methodCount(), 0) << meta->className();
        EXPECT_EQ(meta->propertyCount(), 0) << meta->className();
    }
}

// Samples single numbers from both classes, among them the ends of ranges and the large codes, so
// that a shifted or renumbered enumeration is noticed even when its key count stays the same.
TEST(CodeSets, SpotValues)
{
    struct Row {
        // Picks the class to search, since valueOf looks through one class at a time.
        const QMetaObject* meta;
        const char* key;
        int value;
    };
    const QMetaObject* en = &EnumTypes::staticMetaObject;
    const QMetaObject* ev = &EventTypes::staticMetaObject;
    const Row rows[] = {
        {en, "RAID_10", 16},
        {en, "RAID_JBOD", 255},
        {en, "VDBGA_MediaPatrol", 512},
        {en, "PDStatus_Assigned_Encrypted", 512},
        {en, "PDStatus_MediaPatrol_DedicatedSpareAssigned", 98},
        {en, "BGAStatus_Ready", 1025},
        {en, "PDFeature_12_0_G", 1024},
        {en, "Device_STORAGE_ARRAY_CTRL", 12},
        {en, "Error_TargetSpareDiskIsUsing", 189},
        {en, "Error_RaidAllowsOneMediaPatrolOnly", 188},
        {en, "Error_MediaPatrolIsRunning", 88},
        {en, "EvtClass_INTERNAL_FORCE_UPDATE", 129},
        {en, "OEMValue_UserReqAlarm", 10},
        {en, "SubDevice_Kelvor_Dodvane", 4},
        {en, "SubDevice_Kelvor_CedarDCv2PID0x1101", 134},
        {en, "SubDevice_Kelvor_Rowan", 263},
        {ev, "Adapter_EVT_ERR", 65535},
        {ev, "VD_RESERVED11", 19},
        {ev, "VD_CHECK_START", 20},
        {ev, "VD_INIT_BACK_PROGRESS", 56},
        {ev, "VD_MIGRATION_AUTO_RESUMED", 89},
        {ev, "VD_MODIFY", 256},
        {ev, "HD_WRITE_ERROR", 61},
        {ev, "FLASHING_NEW_IMAGE_DONE", 5},
        {ev, "FLASH_IMAGE_DATA_AND_HEADER_ARE_ALL_INVALID", 25},
        {ev, "Misc_CHANGE_ALARM_MUTE", 28},
        {ev, "Misc_DELETE_RAID_ACKNOWLEDGE_FINISHED", 137},
        {ev, "Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_REQUEST", 256},
        {ev, "Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_FINISHED", 526},
        {ev, "OEM_ADAPTER_STATUS_IDLE", 15},
        {ev, "INTERNAL_BRIDGE_ADAPTER_PLUG_OUT", 1},
        {ev, "INTERNAL_FORCE_UPDATE_PD", 2},
    };
    // A key that is not found fails twice, once inside valueOf and once here against -2.
    for (const Row& row : rows)
        EXPECT_EQ(valueOf(*row.meta, row.key), row.value) << row.key;
}

// Builds the key names from words and computes their values, so a single key out of step in a
// regular block is found without listing all of them.
TEST(CodeSets, ArrayActivityAndModifyRequestCodesFollowTheirGrid)
{
    const QMetaEnum vd = enumNamed(EventTypes::staticMetaObject, "VDEventType");
    const char* activities[] = {"CHECK", "FIX", "INIT_QUICK", "INIT_BACK", "INIT_FORE", "REBUILD", "MIGRATION"};
    const char* steps[] = {"START",    "RESTART",  "PAUSE", "RESUME",      "ABORT",
                           "COMPLETE", "PROGRESS", "ERROR", "AUTO_PAUSED", "AUTO_RESUMED"};
    // Each activity owns ten consecutive codes from 20 on, one per step. VD_INIT_BACK_PROGRESS has
    // g = 3 and s = 6, which gives 20 + 30 + 6 = 56; the last one, VD_MIGRATION_AUTO_RESUMED,
    // gives 20 + 60 + 9 = 89.
    for (int g = 0; g < 7; ++g) {
        for (int s = 0; s < 10; ++s) {
            const QByteArray key = QByteArray("VD_") + activities[g] + "_" + steps[s];
            EXPECT_EQ(vd.keyToValue(key.constData()), 20 + 10 * g + s) << key.constData();
        }
    }

    const QMetaEnum misc = enumNamed(EventTypes::staticMetaObject, "MiscEventType");
    const struct {
        const char* word;
        // Code of the REQUEST step. The blocks are five codes long and follow each other from 256
        // and again from 512, so CEDAR starts at 522 and its FINISHED step is 522 + 4 = 526.
        int first;
    } models[] = {{"ALDER", 256}, {"HAZEL", 261}, {"BIRCH", 512}, {"JUNIPER", 517}, {"CEDAR", 522}};
    const char* requestSteps[] = {"REQUEST", "ACKNOWLEDGED", "CANCEL", "TIMEOUT", "FINISHED"};
    for (const auto& model : models) {
        for (int s = 0; s < 5; ++s) {
            const QByteArray key = QByteArray("Misc_MODIFY_") + model.word + "_RAID_ACKNOWLEDGE_" + requestSteps[s];
            EXPECT_EQ(misc.keyToValue(key.constData()), model.first + s) << key.constData();
        }
    }
}

// Compares the complete set of values, so an added model outside the blocks fails just as a
// missing one does. The 12 single values and the 71 values of the blocks make up the 83 keys that
// kEnumTypes expects for SubDeviceType.
TEST(CodeSets, DeviceModelCodesFillTheirBlocks)
{
    std::set<int> expected = {-1, 1, 2, 3, 4, 128, 129, 130, 131, 132, 133, 134};
    // First and last code of each block, both included; {360, 360} is a block of one.
    const std::pair<int, int> blocks[] = {{256, 288}, {300, 305}, {310, 315}, {320, 325}, {330, 331},
                                          {340, 347}, {350, 353}, {360, 360}, {370, 374}};
    for (const auto& block : blocks) {
        for (int v = block.first; v <= block.second; ++v)
            expected.insert(v);
    }
    EXPECT_EQ(valuesOf(enumNamed(EnumTypes::staticMetaObject, "SubDeviceType")), expected);
}

TEST(CodeSets, KeyNamesUsedAsClassDescriptions)
{
    // Device families write these texts into their event documents.
    const QMetaObject& ev = EventTypes::staticMetaObject;
    for (const char* name : {"HDEventType", "VDEventType", "OEMEventType", "MiscEventType"})
        EXPECT_GE(ev.indexOfEnumerator(name), 0) << name;
    // Goes from number to text, the opposite direction to SpotValues, and so pins the exact
    // spelling that belongs to 129.
    EXPECT_STREQ(QMetaEnum::fromType<EnumTypes::EvtClassType>().valueToKey(129), "EvtClass_INTERNAL_FORCE_UPDATE");
}

// A number without a key must survive the cast, the QVariant and the helper unchanged, so that a
// code unknown to the enumeration is not lost on the way.
TEST(CodeSets, OpenEnumerationsCarryUnkeyedValues)
{
    // The cast is well defined because a scoped enumeration has a fixed underlying type, which
    // lets it hold values that no key names.
    const auto code = static_cast<EnumTypes::ErrorType>(187);
    EXPECT_EQ(static_cast<int>(code), 187);
    // valueToKey answers an unnamed value with a null pointer, so callers must check before using
    // the text.
    EXPECT_EQ(QMetaEnum::fromType<EnumTypes::ErrorType>().valueToKey(187), nullptr);
    const QVariant variant = QVariant::fromValue(code);
    EXPECT_TRUE(EnumTypes::isItemType(variant));
    EXPECT_EQ(EnumTypes::toBuiltinItem(variant), 187);
}

// Only codes of EnumTypes count as items: a plain int, an event code and a list of codes are all
// refused and turn into -1.
TEST(VariantHelpers, SingleValues)
{
    const struct {
        const char* what;
        QVariant value;
        // Needed next to the number, because RAID_Undefined and a refused variant both give -1 and
        // differ only in this answer.
        bool isItem;
        int builtin;
    } rows[] = {
        {"RAID_JBOD", QVariant::fromValue(EnumTypes::RAIDType::RAID_JBOD), true, 255},
        {"RAID_Undefined", QVariant::fromValue(EnumTypes::RAIDType::RAID_Undefined), true, -1},
        {"StripeSize_1024", QVariant::fromValue(EnumTypes::StripeSizeType::StripeSize_1024), true, 1024},
        {"SubDevice_Kelvor_Rowan", QVariant::fromValue(EnumTypes::SubDeviceType::SubDevice_Kelvor_Rowan), true, 263},
        {"Error_NoError", QVariant::fromValue(EnumTypes::ErrorType::Error_NoError), true, 0},
        {"plain int", QVariant(5), false, -1},
        {"string", QVariant(QStringLiteral("5")), false, -1},
        {"invalid", QVariant(), false, -1},
        {"event code", QVariant::fromValue(EventTypes::VDEventType::VD_MODIFY), false, -1},
        {"list", QVariant::fromValue(EnumTypes::RAIDTypeList{EnumTypes::RAIDType::RAID_1}), false, -1},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(EnumTypes::isItemType(row.value), row.isItem) << row.what;
        EXPECT_EQ(EnumTypes::toBuiltinItem(row.value), row.builtin) << row.what;
    }
}

// List counterpart of SingleValues. Elements keep their order and repeats, and unkeyed numbers
// pass through; a QList<int>, a QVariantList or a single code is not accepted as a list of codes.
TEST(VariantHelpers, Lists)
{
    using E = EnumTypes;
    const struct {
        const char* what;
        QVariant value;
        // Tells an empty list of codes from a refused variant, since both give an empty
        // QList<int>.
        bool isList;
        QList<int> builtin;
    } rows[] = {
        {"empty RAID list", QVariant::fromValue(E::RAIDTypeList{}), true, {}},
        {"stripe sizes",
         QVariant::fromValue(
             E::StripeSizeTypeList{E::StripeSizeType::StripeSize_64, E::StripeSizeType::StripeSize_128}),
         true,
         {64, 128}},
        {"order and repeats kept",
         QVariant::fromValue(E::PDStatusTypeList{E::PDStatusType::PDStatus_Assigned_Encrypted,
                                                 E::PDStatusType::PDStatus_Free, E::PDStatusType::PDStatus_Free}),
         true,
         {512, 1, 1}},
        {"unkeyed and undefined elements",
         QVariant::fromValue(E::ErrorTypeList{static_cast<E::ErrorType>(187), E::ErrorType::Error_Undefined}),
         true,
         {187, -1}},
        {"QList<int>", QVariant::fromValue(QList<int>{1, 2}), false, {}},
        {"QVariantList", QVariantList{QVariant::fromValue(E::RAIDType::RAID_1)}, false, {}},
        {"single value", QVariant::fromValue(E::RAIDType::RAID_1), false, {}},
        {"invalid", QVariant(), false, {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(EnumTypes::isItemListType(row.value), row.isList) << row.what;
        EXPECT_EQ(EnumTypes::toBuiltinItemList(row.value), row.builtin) << row.what;
    }
}

TEST(VariantHelpers, HelpersNeverChangeTheVariant)
{
    const QVariant value = QVariant::fromValue(EnumTypes::RAIDTypeList{EnumTypes::RAIDType::RAID_5});
    const QVariant copy = value;
    EnumTypes::toBuiltinItemList(value);
    EnumTypes::toBuiltinItem(value);
    // Compares the type and the extracted lists instead of the two variants, so the result does
    // not depend on the comparators, which this test does not register.
    EXPECT_EQ(value.userType(), copy.userType());
    EXPECT_EQ(value.value<EnumTypes::RAIDTypeList>(), copy.value<EnumTypes::RAIDTypeList>());
}

namespace {

// Global because a Qt message handler is a plain function pointer and cannot carry state of its
// own.
QStringList g_messages;

// Keeps the text of every message, whatever its type, and prints nothing, so messages stay silent
// while it is installed.
void collectMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages.append(message);
}

} // namespace

// Names reach the meta-type system as text, in short or qualified spelling, and each spelling has
// to lead to the same type id. Two ids for one type would make a lookup by one name miss variants
// stored under the other.
TEST(VocabularyRegistration, ShortAndQualifiedNamesDenoteOneType)
{
    registerVocabularyTypes();
    const QMetaObject& meta = EnumTypes::staticMetaObject;
    for (int i = meta.enumeratorOffset(); i < meta.enumeratorCount(); ++i) {
        const QByteArray name = meta.enumerator(i).name();
        SCOPED_TRACE(name.constData());
        const int id = QMetaType::type("EnumTypes::" + name);
        // Must come before the comparison of ids: two unregistered names both yield UnknownType
        // and would look equal.
        ASSERT_NE(id, QMetaType::UnknownType);
        EXPECT_EQ(QMetaType::type(name), id);
        EXPECT_TRUE(QMetaType::typeFlags(id) & QMetaType::IsEnumeration);
        // The meta-object of an enumeration is that of its enclosing class, through which the key
        // names of a type id can be found.
        EXPECT_EQ(QMetaType::metaObjectForType(id), &meta);

        // A list type goes by three names: the template spelling, the short alias such as
        // RAIDTypeList and the qualified alias EnumTypes::RAIDTypeList. The last is the spelling
        // found in RangeModel's method signatures.
        const int listId = QMetaType::type("QList<EnumTypes::" + name + ">");
        ASSERT_NE(listId, QMetaType::UnknownType);
        EXPECT_EQ(QMetaType::type(name + "List"), listId);
        EXPECT_EQ(QMetaType::type("EnumTypes::" + name + "List"), listId);
    }
    for (const char* name :
         {"AdapterEventType", "FlashEventType", "HDEventType", "MiscEventType", "OEMEventType", "VDEventType"}) {
        const int id = QMetaType::type(name);
        EXPECT_NE(id, QMetaType::UnknownType) << name;
        EXPECT_EQ(id, QMetaType::type(QByteArray("EventTypes::") + name)) << name;
    }
}

// Covers the order of single codes and of lists, with both sides of a row holding the same type.
TEST(VocabularyRegistration, VariantsOfCodesAndListsCompareByValue)
{
    registerVocabularyTypes();
    using E = EnumTypes;
    const struct {
        const char* what;
        QVariant lhs;
        QVariant rhs;
        int order;
    } rows[] = {
        {"RAID 1 < RAID 5", QVariant::fromValue(E::RAIDType::RAID_1), QVariant::fromValue(E::RAIDType::RAID_5), -1},
        {"equal", QVariant::fromValue(E::VDStatusType::VDStatus_Offline),
         QVariant::fromValue(E::VDStatusType::VDStatus_Offline), 0},
        {"undefined first", QVariant::fromValue(E::ErrorType::Error_Undefined),
         QVariant::fromValue(E::ErrorType::Error_NoError), -1},
        {"lists", QVariant::fromValue(E::StripeSizeTypeList{E::StripeSizeType::StripeSize_64}),
         QVariant::fromValue(E::StripeSizeTypeList{E::StripeSizeType::StripeSize_32}), 1},
        {"equal lists", QVariant::fromValue(E::RAIDTypeList{E::RAIDType::RAID_0, E::RAIDType::RAID_1}),
         QVariant::fromValue(E::RAIDTypeList{E::RAIDType::RAID_0, E::RAIDType::RAID_1}), 0},
    };
    for (const auto& row : rows) {
        // Starts outside the expected results -1, 0 and 1, so a comparison that leaves it
        // untouched cannot pass.
        int result = 99;
        // Works on raw pointers plus one type id, which is why both variants must hold the type of
        // lhs. It returns false when no comparator is registered for that type.
        ASSERT_TRUE(QMetaType::compare(row.lhs.constData(), row.rhs.constData(), row.lhs.userType(), &result))
            << row.what << ": no comparator";
        EXPECT_EQ(result, row.order) << row.what;
        // Checks QVariant's own operator as well, as that is what code holding variants would use.
        EXPECT_EQ(row.lhs == row.rhs, row.order == 0) << row.what;
    }
}

TEST(VocabularyRegistration, RunsOnceHoweverOftenCalled)
{
    // A second registration of the comparators would warn; the second call must do nothing.
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
    // Two calls, because this may be the first test to run in the process; the first call then
    // does the registering and the second is the repeat under test.
    registerVocabularyTypes();
    registerVocabularyTypes();
    // Restored before the check, so the collector does not stay in place for later tests whatever
    // the outcome.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
}
