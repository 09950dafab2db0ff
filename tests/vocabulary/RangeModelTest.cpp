// The range model's lookups between codes and texts, through its static functions (what the
// records and models call) and through its meta-object (what QML calls).

#include "LocaleScope.h"

#include <vocabulary/RangeModel.h>
#include <vocabulary/VocabularyRegistration.h>

#include <gtest/gtest.h>

#include <QMetaMethod>

using Models::RangeModel;
using E = EnumTypes;

namespace {

// Checks that RangeModel turns codes into texts and texts back into codes, first through the
// meta-object and then through the static functions. The family table drives the interface tests:
// its prefixes and code sets yield the expected signatures, and its order yields the method
// indexes. The lookup tests use typed tables for single cases, and expectRoundTrip compares each
// family's functions with its own description map. Tests that go through the meta-object register
// the vocabulary types first, and those with locale-dependent number texts hold a LocaleScope.
struct Family {
    const char* prefix;
    const char* codeSet;
    // Text of the description form without argument: code 0's text, or "Undefined" where the
    // family has no code 0.
    const char* defaultText;
};

// The order is that of the method declarations in RangeModel, seven methods per family, and the
// interface test relies on it. A family added here also changes the fixed numbers 177 and 25 in
// that test and needs its own line in EveryFamilyRoundTrips.
const Family kFamilies[] = {
    {"raid", "RAIDType", "RAID 0"},
    {"stripeSize", "StripeSizeType", "Undefined"},
    {"vdCache", "VDCacheType", "Performance"},
    {"pdCache", "PDCacheType", "Disable"},
    {"init", "InitType", "Fast"},
    {"check", "CheckType", "Check only"},
    {"vdBGA", "VDBGAType", "Ready"},
    {"pdBGA", "PDBGAType", "None"},
    {"bgaStatus", "BGAStatusType", "None"},
    {"bgaControl", "BGAControlType", "Undefined"},
    {"vdStatus", "VDStatusType", "Ready but not initialized"},
    {"pdStatus", "PDStatusType", "Undefined"},
    {"file", "FileType", "Undefined"},
    {"evtClass", "EvtClassType", "Device"},
    {"evtSeverity", "EvtSeverityType", "Unknown"},
    {"schedule", "ScheduleType", "Once"},
    {"error", "ErrorType", "No error."},
    {"device", "DeviceType", "Direct access block"},
    {"pdFeature", "PDFeatureType", "Undefined"},
    {"oem", "OEMType", "Undefined"},
    {"oemValue", "OEMValueType", "Low power selected."},
    {"adapterLink", "AdapterLinkType", "Thunderbolt connection"},
    {"scheduleStatus", "ScheduleStatusType", "Not started"},
    {"subDevice", "SubDeviceType", "Undefined"},
    {"roundingScheme", "RoundingSchemeType", "No GB rounding"},
};

// Ascending by code, not by the number in the text: RAID 10 follows RAID 6 because its code is 16,
// and JBOD with 255 comes last.
const QStringList kRaidTexts = {"RAID 0", "RAID 1", "RAID 5", "RAID 6", "RAID 10", "RAID 50", "RAID 60", "JBOD"};

} // namespace

// Treats the invokable methods as a contract with QML: names, argument types, argument names and
// order are all fixed. The total is 2 forms of sizeStr plus 25 families with 7 methods each, 177.
TEST(RangeModelInterface, MetaObjectListsTheLookupsInOrder)
{
    registerVocabularyTypes();
    const QMetaObject& meta = RangeModel::staticMetaObject;
    EXPECT_STREQ(meta.className(), "Models::RangeModel");
    // Equal numbers mean that the class adds no property to those inherited from its base.
    EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());
    EXPECT_EQ(meta.enumeratorCount(), 0);
    // Ends the test on a mismatch, because the loops below index the expected signatures and the
    // methods by position.
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), 177);

    // An invokable method with a default argument appears in the meta-object twice, first in full
    // and then without that argument. This is why sizeStr has two entries.
    QStringList expected = {"sizeStr(qulonglong,bool)", "sizeStr(qulonglong)"};
    for (const Family& f : kFamilies) {
        const QString p = f.prefix;
        // Signatures are compared as text, so the type must be spelled with its class, as in
        // EnumTypes::RAIDTypeList.
        const QString set = QStringLiteral("EnumTypes::") + f.codeSet;
        // Three methods with an optional argument give two entries each and ByTag, whose argument
        // is required, gives one. That makes seven, with the full forms at places 0, 2, 4 and 6.
        expected << p + "DescriptionList(" + set + "List)" << p + "DescriptionList()" << p + "Description(" + set + ")"
                 << p + "Description()" << p + "ListByTag(QStringList)" << p + "ListByTag()" << p + "ByTag(QString)";
    }
    for (int i = 0; i < 177; ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        SCOPED_TRACE(method.methodSignature().constData());
        EXPECT_EQ(QString::fromLatin1(method.methodSignature()), expected.at(i));
        // Method means marked as invokable, as opposed to a signal or a slot.
        EXPECT_EQ(method.methodType(), QMetaMethod::Method);
        EXPECT_EQ(method.access(), QMetaMethod::Public);
        // QML can only pass and receive what the meta-type system knows.
        EXPECT_NE(method.returnType(), int(QMetaType::UnknownType));
        for (int a = 0; a < method.parameterCount(); ++a)
            EXPECT_NE(method.parameterType(a), int(QMetaType::UnknownType));
    }
    // In the order of a family's four full forms: DescriptionList, Description, ListByTag, ByTag.
    const QList<QByteArray> argumentNames = {"enumList", "type", "descriptionList", "description"};
    for (int i = 0; i < 25; ++i) {
        for (int op = 0; op < 4; ++op) {
            // Skips the two sizeStr entries, then whole families, then the shortened forms. For
            // stripeSize (i = 1) and ListByTag (op = 2) the index is 2 + 7 + 4 = 13; the highest,
            // 2 + 168 + 6 = 176, is the last method.
            const QMetaMethod method = meta.method(meta.methodOffset() + 2 + 7 * i + 2 * op);
            EXPECT_EQ(method.parameterNames(), QList<QByteArray>{argumentNames.at(op)}) << method.name().constData();
        }
    }
}

// Calls the form without argument by name, as QML would, and so checks the default argument of
// every family.
TEST(RangeModelInterface, DescriptionWithoutArgumentThroughTheMetaObject)
{
    registerVocabularyTypes();
    RangeModel model;
    for (const Family& f : kFamilies) {
        QString text;
        const QByteArray method = QByteArray(f.prefix) + "Description";
        // Returns false when no method fits the name and the argument types, in which case the
        // text would stay empty.
        ASSERT_TRUE(QMetaObject::invokeMethod(&model, method.constData(), Q_RETURN_ARG(QString, text)))
            << method.constData();
        EXPECT_EQ(text, QString::fromUtf8(f.defaultText)) << method.constData();
    }
}

// Passes a code in, gets a code back and calls a number format, one example of each kind of
// conversion at the meta-object boundary.
TEST(RangeModelInterface, SingleValueFormsThroughTheMetaObject)
{
    registerVocabularyTypes();
    // The decimal point in "4.0 TB" depends on the default locale, so it is fixed for the duration
    // of the test.
    LocaleScope english(LocaleScope::english());
    RangeModel model;
    QString text;
    // Q_ARG turns the type into text and matches it with the signature. It must therefore say
    // EnumTypes::StripeSizeType; the local alias E would not be found.
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "stripeSizeDescription", Q_RETURN_ARG(QString, text),
                                          Q_ARG(EnumTypes::StripeSizeType, E::StripeSizeType::StripeSize_128)));
    EXPECT_EQ(text, "128 K");
    // Starts as 0, which differs from the expected code 5, so a result that was never written is
    // noticed.
    E::PDStatusType status{};
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "pdStatusByTag", Q_RETURN_ARG(EnumTypes::PDStatusType, status),
                                          Q_ARG(QString, QStringLiteral("Spare"))));
    EXPECT_EQ(status, E::PDStatusType::PDStatus_GlobalSpareFree);
    // Leaves the second argument out and so reaches the shortened entry of sizeStr, which counts
    // in decimal units.
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&model, "sizeStr", Q_RETURN_ARG(QString, text), Q_ARG(qulonglong, 4000000000000ULL)));
    EXPECT_EQ(text, "4.0 TB");
}

// An empty list stands for "all texts" and not for "no texts". Otherwise the result has one text
// per code at the same position, with "Undefined" for a code that has no text, such as 77.
TEST(RangeModelLookups, DescriptionLists)
{
    using R = E::RAIDType;
    const struct {
        const char* what;
        E::RAIDTypeList codes;
        QStringList texts;
    } rows[] = {
        {"empty list gives every text, ascending", {}, kRaidTexts},
        {"order and repeats kept, unknown code",
         {R::RAID_5, R::RAID_5, static_cast<R>(77)},
         {"RAID 5", "RAID 5", "Undefined"}},
        {"undefined", {R::RAID_Undefined}, {"Undefined"}},
        {"reverse order", {R::RAID_JBOD, R::RAID_10, R::RAID_0}, {"JBOD", "RAID 10", "RAID 0"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RangeModel::raidDescriptionList(row.codes), row.texts) << row.what;
    // Leaving the argument out has to mean the same as passing an empty list.
    EXPECT_EQ(RangeModel::raidDescriptionList(), kRaidTexts);
    EXPECT_EQ(RangeModel::stripeSizeDescriptionList(),
              QStringList({"16 K", "32 K", "64 K", "128 K", "256 K", "512 K", "1024 K"}));
    EXPECT_EQ(RangeModel::pdCacheDescriptionList(), QStringList({"Disable", "Enable"}));
    EXPECT_EQ(RangeModel::initDescriptionList(), QStringList({"Fast", "Foreground", "Background", "None"}));
}

// Three different cases end in "Undefined": the code -1, a number without a key such as 187, and a
// code that has a key but no text. Array task codes are looked up whole, so 3 is not read as a
// combination of 1 and 2.
TEST(RangeModelLookups, SingleDescriptions)
{
    const struct {
        const char* what;
        QString actual;
        QString expected;
    } rows[] = {
        {"raid -1", RangeModel::raidDescription(E::RAIDType::RAID_Undefined), "Undefined"},
        {"error -1", RangeModel::errorDescription(E::ErrorType::Error_Undefined), "Undefined"},
        {"error without key", RangeModel::errorDescription(static_cast<E::ErrorType>(187)), "Undefined"},
        {"error 13", RangeModel::errorDescription(E::ErrorType::Error_InvalidAdapterId), "Invalid device ID."},
        {"raid 10", RangeModel::raidDescription(E::RAIDType::RAID_10), "RAID 10"},
        {"disk status 512", RangeModel::pdStatusDescription(E::PDStatusType::PDStatus_Assigned_Encrypted), "Assigned"},
        {"model 134", RangeModel::subDeviceDescription(E::SubDeviceType::SubDevice_Kelvor_CedarDCv2PID0x1101),
         "Bivane Dock"},
        {"model with key but no name", RangeModel::subDeviceDescription(E::SubDeviceType::SubDevice_Kelvor_Inlet),
         "Undefined"},
        {"link", RangeModel::adapterLinkDescription(E::AdapterLinkType::AdapterLink_USB), "USB connection"},
        {"schedule", RangeModel::scheduleDescription(E::ScheduleType::Schedule_Weekly), "Weekly"},
        {"array task", RangeModel::vdBGADescription(E::VDBGAType::VDBGA_MediaPatrol), "Checking the disk"},
        {"array task bits are not split", RangeModel::vdBGADescription(static_cast<E::VDBGAType>(3)), "Undefined"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.actual, row.expected) << row.what;
}

// A text must match exactly, including case and blanks, and within its own family: "Disable"
// belongs to pdCache and is unknown to vdCache. Where several codes share a text the smallest
// wins, so "Assigned" gives 2 although 6, 66 and 512 carry it too.
TEST(RangeModelLookups, ReverseLookups)
{
    const struct {
        const char* what;
        // Plain int, because the rows mix the code types of several families in one table.
        int actual;
        int expected;
    } rows[] = {
        {"raid 5", int(RangeModel::raidByTag("RAID 5")), 5},
        {"raid empty", int(RangeModel::raidByTag("")), -1},
        {"raid fallback text", int(RangeModel::raidByTag("Undefined")), -1},
        {"raid other case", int(RangeModel::raidByTag("raid 5")), -1},
        {"raid blank", int(RangeModel::raidByTag("RAID 5 ")), -1},
        {"disk status Assigned shared by 2, 6, 66, 512", int(RangeModel::pdStatusByTag("Assigned")), 2},
        {"disk status Spare shared by 5, 65", int(RangeModel::pdStatusByTag("Spare")), 5},
        {"disk status Disk check shared by 32, 97, 98", int(RangeModel::pdStatusByTag("Disk check")), 32},
        {"disk status other case", int(RangeModel::pdStatusByTag("assigned")), -1},
        {"model shared by 133, 134", int(RangeModel::subDeviceByTag("Bivane Dock")), 133},
        {"model plain name", int(RangeModel::subDeviceByTag("Rowan HDD LED device")), 263},
        {"error", int(RangeModel::errorByTag("The array is ready.")), 60},
        {"text of another family", int(RangeModel::vdCacheByTag("Disable")), -1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.actual, row.expected) << row.what;

    using R = E::RAIDType;
    EXPECT_EQ(RangeModel::raidListByTag(), E::RAIDTypeList({R::RAID_0, R::RAID_1, R::RAID_5, R::RAID_6, R::RAID_10,
                                                            R::RAID_50, R::RAID_60, R::RAID_JBOD}));
    // An unknown text keeps its place as RAID_Undefined, so positions in the result still match
    // those in the input.
    EXPECT_EQ(RangeModel::raidListByTag({"RAID 1", "x", "RAID 1"}),
              E::RAIDTypeList({R::RAID_1, R::RAID_Undefined, R::RAID_1}));
    EXPECT_EQ(RangeModel::pdCacheListByTag(),
              E::PDCacheTypeList({E::PDCacheType::PDCache_Disable, E::PDCacheType::PDCache_Enable}));
    EXPECT_EQ(RangeModel::initListByTag({}).size(), 4);
}

namespace {

// Every code of a family's map comes back from its text (the smallest code where a text is
// shared), and the list forms agree with the single forms: catches a family wired to a wrong map.
template <typename Enum>
void expectRoundTrip(const char* family, QMap<int, QString> (*map)(), QString (*describe)(Enum),
                     Enum (*byTag)(const QString&), QStringList (*describeList)(const QList<Enum>&),
                     QList<Enum> (*listByTag)(const QStringList&))
{
    SCOPED_TRACE(family);
    // The map serves as the reference for the other five checks, which call the lookups
    // themselves.
    const QMap<int, QString> texts = map();
    // An empty map would let the loop pass without checking anything.
    ASSERT_FALSE(texts.isEmpty());
    // -1 is reserved for "not found"; an entry for it would blur the difference between a known
    // and an unknown code.
    EXPECT_FALSE(texts.contains(-1));
    QList<Enum> codes;
    // QMap iterates in ascending key order, so codes ends up parallel to texts.values(), which the
    // list checks below depend on.
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
        const Enum code = static_cast<Enum>(it.key());
        codes.append(code);
        EXPECT_EQ(describe(code), it.value());
        // QMap::key returns the first key with that value, and with ascending keys this is the
        // smallest code sharing the text.
        EXPECT_EQ(static_cast<int>(byTag(it.value())), texts.key(it.value())) << it.value().toStdString();
    }
    EXPECT_EQ(describeList({}), texts.values());
    EXPECT_EQ(describeList(codes), texts.values());
    // Without texts the result holds every code, even those that share a text. Looking up all
    // texts one by one would instead give 2 four times for the codes 2, 6, 66 and 512 of
    // "Assigned".
    EXPECT_EQ(listByTag({}), codes);
    EXPECT_EQ(describe(static_cast<Enum>(-1)), "Undefined");
    EXPECT_EQ(static_cast<int>(byTag("Undefined")), -1);
}

} // namespace

// Pastes the names together: raid with RAIDType gives RAIDTypeDescriptionMap, raidDescription,
// raidByTag, raidDescriptionList and raidListByTag. Naming the code type as template argument
// fixes the expected pointer types, so a function of another family's type does not compile.
#define TW_EXPECT_ROUND_TRIP(prefix, Enum)                                                                             \
    expectRoundTrip<E::Enum>(#prefix, &RangeModel::Enum##DescriptionMap, &RangeModel::prefix##Description,             \
                             &RangeModel::prefix##ByTag, &RangeModel::prefix##DescriptionList,                         \
                             &RangeModel::prefix##ListByTag)

// Has one line for each entry of kFamilies, in the same order. The functions are taken as typed
// pointers, so they cannot be looped over by name as in the interface tests.
TEST(RangeModelLookups, EveryFamilyRoundTrips)
{
    LocaleScope english(LocaleScope::english());
    TW_EXPECT_ROUND_TRIP(raid, RAIDType);
    TW_EXPECT_ROUND_TRIP(stripeSize, StripeSizeType);
    TW_EXPECT_ROUND_TRIP(vdCache, VDCacheType);
    TW_EXPECT_ROUND_TRIP(pdCache, PDCacheType);
    TW_EXPECT_ROUND_TRIP(init, InitType);
    TW_EXPECT_ROUND_TRIP(check, CheckType);
    TW_EXPECT_ROUND_TRIP(vdBGA, VDBGAType);
    TW_EXPECT_ROUND_TRIP(pdBGA, PDBGAType);
    TW_EXPECT_ROUND_TRIP(bgaStatus, BGAStatusType);
    TW_EXPECT_ROUND_TRIP(bgaControl, BGAControlType);
    TW_EXPECT_ROUND_TRIP(vdStatus, VDStatusType);
    TW_EXPECT_ROUND_TRIP(pdStatus, PDStatusType);
    TW_EXPECT_ROUND_TRIP(file, FileType);
    TW_EXPECT_ROUND_TRIP(evtClass, EvtClassType);
    TW_EXPECT_ROUND_TRIP(evtSeverity, EvtSeverityType);
    TW_EXPECT_ROUND_TRIP(schedule, ScheduleType);
    TW_EXPECT_ROUND_TRIP(error, ErrorType);
    TW_EXPECT_ROUND_TRIP(device, DeviceType);
    TW_EXPECT_ROUND_TRIP(pdFeature, PDFeatureType);
    TW_EXPECT_ROUND_TRIP(oem, OEMType);
    TW_EXPECT_ROUND_TRIP(oemValue, OEMValueType);
    TW_EXPECT_ROUND_TRIP(adapterLink, AdapterLinkType);
    TW_EXPECT_ROUND_TRIP(scheduleStatus, ScheduleStatusType);
    TW_EXPECT_ROUND_TRIP(subDevice, SubDeviceType);
    TW_EXPECT_ROUND_TRIP(roundingScheme, RoundingSchemeType);
}
