// The text tables behind the lookups: which codes have a text, the texts that matter to the user,
// and the event sentences per class. No translator is installed here, so every text is its source.

#include "LocaleScope.h"

#include <vocabulary/EventTypes.h>
#include <vocabulary/RangeModel.h>

#include <gtest/gtest.h>

#include <QMetaEnum>

#include <set>

using Models::RangeModel;
using E = EnumTypes;

namespace {

// Reduces a map to its codes so that a table can be compared with a code set as a whole: one
// comparison then shows missing rows and surplus rows alike.
std::set<int> keysOf(const QMap<int, QString>& map)
{
    return std::set<int>(map.keyBegin(), map.keyEnd());
}

// The values of a code set, without Prefix_Undefined and without the values listed.
std::set<int> codesOf(const QMetaEnum& e, const std::set<int>& without = {})
{
    // A set, because two keys of an enumeration may share one value: such aliases count as one
    // code, just as they can have only one row in a map.
    std::set<int> codes;
    for (int k = 0; k < e.keyCount(); ++k) {
        // The value -1 is the undefined code and is dropped by value, not by key name, so it works
        // for a code set with whatever prefix.
        if (e.value(k) != -1 && !without.count(e.value(k)))
            codes.insert(e.value(k));
    }
    return codes;
}

// Looks the enumeration up by its name at run time, so a misspelt or renamed code set shows up as
// a failed test and not as a compile error.
QMetaEnum enumNamed(const QMetaObject& meta, const char* name)
{
    const int index = meta.indexOfEnumerator(name);
    // Not fatal, since a function that returns a value cannot use ASSERT_GE. For an unknown name
    // the index is -1 and the returned QMetaEnum is invalid with no keys, so codesOf() gives an
    // empty set and the caller's comparison with a filled table fails as well.
    EXPECT_GE(index, 0) << name;
    return meta.enumerator(index);
}

} // namespace

// The expected rows come from the meta-object, not from a list kept here: a key added to a code
// set without a text fails this test with no change to it.
TEST(DeviceTexts, EveryCodeButUndefinedHasARow)
{
    // Has to stand before the table below: the maps are built while it is initialised, and the
    // link speeds among the disk features are written with the default locale's decimal separator.
    LocaleScope english(LocaleScope::english());
    // Each name must be spelled exactly as the enumeration is declared in EnumTypes, because it is
    // the key for the lookup in the loop.
    const struct {
        const char* codeSet;
        QMap<int, QString> map;
    } tables[] = {
        {"AdapterLinkType", RangeModel::AdapterLinkTypeDescriptionMap()},
        {"BGAControlType", RangeModel::BGAControlTypeDescriptionMap()},
        {"BGAStatusType", RangeModel::BGAStatusTypeDescriptionMap()},
        {"CheckType", RangeModel::CheckTypeDescriptionMap()},
        {"DeviceType", RangeModel::DeviceTypeDescriptionMap()},
        {"ErrorType", RangeModel::ErrorTypeDescriptionMap()},
        {"EvtClassType", RangeModel::EvtClassTypeDescriptionMap()},
        {"EvtSeverityType", RangeModel::EvtSeverityTypeDescriptionMap()},
        {"FileType", RangeModel::FileTypeDescriptionMap()},
        {"InitType", RangeModel::InitTypeDescriptionMap()},
        {"OEMType", RangeModel::OEMTypeDescriptionMap()},
        {"OEMValueType", RangeModel::OEMValueTypeDescriptionMap()},
        {"PDBGAType", RangeModel::PDBGATypeDescriptionMap()},
        {"PDCacheType", RangeModel::PDCacheTypeDescriptionMap()},
        {"PDFeatureType", RangeModel::PDFeatureTypeDescriptionMap()},
        {"PDStatusType", RangeModel::PDStatusTypeDescriptionMap()},
        {"RAIDType", RangeModel::RAIDTypeDescriptionMap()},
        {"RoundingSchemeType", RangeModel::RoundingSchemeTypeDescriptionMap()},
        {"ScheduleStatusType", RangeModel::ScheduleStatusTypeDescriptionMap()},
        {"ScheduleType", RangeModel::ScheduleTypeDescriptionMap()},
        {"StripeSizeType", RangeModel::StripeSizeTypeDescriptionMap()},
        {"VDBGAType", RangeModel::VDBGATypeDescriptionMap()},
        {"VDCacheType", RangeModel::VDCacheTypeDescriptionMap()},
        {"VDStatusType", RangeModel::VDStatusTypeDescriptionMap()},
    };
    for (const auto& table : tables) {
        // Names the code set in every failure of this round; the key sets alone would not tell
        // which table is wrong.
        SCOPED_TRACE(table.codeSet);
        std::set<int> rows = codesOf(enumNamed(EnumTypes::staticMetaObject, table.codeSet));
        // Wrapped in QByteArray to compare characters; == between two plain C strings would
        // compare addresses.
        if (QByteArray(table.codeSet) == "StripeSizeType") {
            rows.insert(16); // the controller's smallest stripe, which the code set has no key for
        }
        // Works in both directions: a code without a row fails, and so does a row whose code the
        // set does not have.
        EXPECT_EQ(keysOf(table.map), rows);
        for (const QString& text : table.map)
            EXPECT_FALSE(text.isEmpty());
    }
}

TEST(DeviceTexts, DeviceModelNames)
{
    const QMap<int, QString> names = RangeModel::SubDeviceTypeDescriptionMap();
    // Three groups of codes: 4 low ones, 7 from 128 on and 31 from 256 to 286, which make the 42
    // names expected below.
    std::set<int> expected = {1, 2, 3, 4, 128, 129, 130, 131, 132, 133, 134};
    for (int code = 256; code <= 286; ++code)
        expected.insert(code);
    EXPECT_EQ(names.size(), 42);
    EXPECT_EQ(keysOf(names), expected);
    EXPECT_EQ(names.value(4), "Kelvor Dodvane Thunderbolt 3");
    EXPECT_EQ(names.value(128), "Kelvor Bivane Dock Thunderbolt 3");
    // Two codes carry the same name, so a name does not lead back to a single code.
    EXPECT_EQ(names.value(133), "Bivane Dock");
    EXPECT_EQ(names.value(134), "Bivane Dock");
    EXPECT_EQ(names.value(263), "Rowan HDD LED device");
    // Starts at 262, not 256: codes 256 to 261 are checked for having a row, but their ending is
    // not checked here.
    for (int code = 262; code <= 286; ++code)
        EXPECT_TRUE(names.value(code).endsWith(" HDD LED device")) << code;
}

TEST(DeviceTexts, SpotRows)
{
    const struct {
        const char* what;
        QString actual;
        const char* expected;
    } rows[] = {
        {"RAID 16", RangeModel::RAIDTypeDescriptionMap().value(16), "RAID 10"},
        {"RAID 255", RangeModel::RAIDTypeDescriptionMap().value(255), "JBOD"},
        {"stripe 16", RangeModel::StripeSizeTypeDescriptionMap().value(16), "16 K"},
        {"stripe 1024", RangeModel::StripeSizeTypeDescriptionMap().value(1024), "1024 K"},
        {"array status 5", RangeModel::VDStatusTypeDescriptionMap().value(5), "Partially optimized"},
        {"disk status 10", RangeModel::PDStatusTypeDescriptionMap().value(10), "Offline (assigned)"},
        {"disk status 66", RangeModel::PDStatusTypeDescriptionMap().value(66), "Assigned"},
        {"disk status 98", RangeModel::PDStatusTypeDescriptionMap().value(98), "Disk check"},
        {"task status 1024", RangeModel::BGAStatusTypeDescriptionMap().value(1024), "Failed"},
        {"event class 128", RangeModel::EvtClassTypeDescriptionMap().value(128), "Bridge"},
        {"event class 129", RangeModel::EvtClassTypeDescriptionMap().value(129), "Force update"},
        {"OEM item 9", RangeModel::OEMTypeDescriptionMap().value(9), "NXP version"},
        {"OEM value 10", RangeModel::OEMValueTypeDescriptionMap().value(10), "Alarm sound unmuted."},
        {"device type 5", RangeModel::DeviceTypeDescriptionMap().value(5), "CD/DVD"},
        {"rounding 2", RangeModel::RoundingSchemeTypeDescriptionMap().value(2), "10 GB rounding"},
        {"schedule status 1", RangeModel::ScheduleStatusTypeDescriptionMap().value(1), "Unsupported schedule"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.actual, QString::fromUtf8(row.expected)) << row.what;
    // QMap returns its keys in ascending order, so the list can be compared directly. It pins the
    // complete set of RAID levels, where the rows above pick only two of them.
    EXPECT_EQ(RangeModel::RAIDTypeDescriptionMap().keys(), QList<int>({0, 1, 5, 6, 16, 80, 96, 255}));
}

// Only 1.5 has a fraction, so row 4 is the one whose text changes between the locales ("1.5G" and
// "1,5G"); the whole numbers must come out alike.
TEST(DeviceTexts, LinkSpeedsFollowTheDefaultLocale)
{
    const struct {
        QLocale locale;
        QStringList speeds; // rows 4, 8, 128, 1024
    } rows[] = {
        {LocaleScope::english(), {"1.5G", "3G", "6G", "12G"}},
        {LocaleScope::german(), {"1,5G", "3G", "6G", "12G"}},
    };
    for (const auto& row : rows) {
        LocaleScope scope(row.locale);
        // Fetched anew in each round and after the scope is set up, because the separator is
        // settled while the map is built. A map taken before the loop would keep one locale's text
        // for both rounds.
        const QMap<int, QString> features = RangeModel::PDFeatureTypeDescriptionMap();
        EXPECT_EQ(QStringList({features.value(4), features.value(8), features.value(128), features.value(1024)}),
                  row.speeds)
            << row.locale.name().toStdString();
        EXPECT_EQ(features.value(16), "Array Cache");
    }
}

TEST(ErrorTexts, Table)
{
    const QMap<int, QString> errors = RangeModel::ErrorTypeDescriptionMap();
    // Fatal, unlike the checks below: firstKey() and lastKey() must not be called on an empty map.
    ASSERT_EQ(errors.size(), 54);
    EXPECT_EQ(errors.firstKey(), 0);
    EXPECT_EQ(errors.lastKey(), 189);
    // Samples of the gaps. The keys run from 0 to 189 but there are only 54 rows, so a code inside
    // the range need not have a text.
    for (int code : {-1, 2, 3, 15, 30, 50, 75, 80, 87, 150, 157, 160, 164, 180, 187})
        EXPECT_FALSE(errors.contains(code)) << code;
    // Also rules out empty texts, since an empty string does not end with a full stop.
    for (auto it = errors.constBegin(); it != errors.constEnd(); ++it)
        EXPECT_TRUE(it.value().endsWith('.')) << it.key();

    const struct {
        int code;
        const char* text;
    } rows[] = {
        {0, "No error."},
        {13, "Invalid device ID."},
        {60, "The array is ready."},
        {61, "The array is currently having BGA."},
        {68, "An upgrade is not required."},
        {81, "Another array is upgrading. You can upgrade one array at a time."},
        {82, "The array is performing a BGA."},
        {88, "Unable to perform more than one disk check at a time."},
        {151, "The device and product IDs do not match."},
        {154, "The selected disks are part of another device."},
        {188, "Unable to perform multiple disk checks. Wait for the current disk check to finish before running "
              "another disk check."},
        {189, "The spare disk is in use."},
    };
    for (const auto& row : rows)
        EXPECT_EQ(errors.value(row.code), QString::fromUtf8(row.text)) << row.code;
    // These pairs read much alike but belong to different codes; giving both codes one shared
    // wording would fail here.
    EXPECT_NE(errors.value(61), errors.value(82));
    EXPECT_NE(errors.value(88), errors.value(188));
}

TEST(EventTexts, EachClassHasATextForEveryCodeButTheSilentOnes)
{
    // The event codes are declared in EventTypes, whereas the event classes and the device code
    // sets are in EnumTypes, so the names below are looked up in this meta-object.
    const QMetaObject& ev = EventTypes::staticMetaObject;
    using C = E::EvtClassType;
    // `silent` lists codes that are meant to have no sentence. Only the array events have such
    // codes, 8 to 19; the other classes need a text for each of their codes.
    const struct {
        C eventClass;
        QMap<int, QString> map;
        const char* codeSet;
        int rows;
        std::set<int> silent;
    } classes[] = {
        {C::EvtClass_ADAPTER, RangeModel::AdapterEventDescriptionMap(), "AdapterEventType", 10, {}},
        {C::EvtClass_VD,
         RangeModel::VDEventDescriptionMap(),
         "VDEventType",
         82,
         {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {C::EvtClass_HD, RangeModel::HDEventDescriptionMap(), "HDEventType", 39, {}},
        {C::EvtClass_FLASH, RangeModel::FlashEventDescriptionMap(), "FlashEventType", 23, {}},
        {C::EvtClass_MISC, RangeModel::MiscEventDescriptionMap(), "MiscEventType", 62, {}},
        {C::EvtClass_OEM, RangeModel::OEMEventDescriptionMap(), "OEMEventType", 16, {}},
        {C::EvtClass_INTERNAL_BRIDGE,
         RangeModel::InternalBridgeEventDescriptionMap(),
         "InternalBridgeEventType",
         2,
         {}},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(c.codeSet);
        // A fixed count beside the derived comparison below: if a code and its text are added or
        // dropped together, that comparison still passes, and only this number asks for a
        // deliberate change.
        EXPECT_EQ(c.map.size(), c.rows);
        // The silent codes are taken out of the expected set, so a text given to one of them, say
        // to code 8, fails as a surplus row.
        EXPECT_EQ(keysOf(c.map), codesOf(enumNamed(ev, c.codeSet), c.silent));
        // The lookup by class must lead to the same texts as the class's own function.
        EXPECT_EQ(RangeModel::EventDescriptionMap(c.eventClass), c.map);
    }
}

TEST(EventTexts, ClassesWithoutTextsGiveEmptyMaps)
{
    // Class 129 has a name of its own ("Force update") but no event sentences. The cast lets
    // values through that need not be enumerators, and they must give an empty map as well.
    for (int eventClass : {129, -1, 3, 11, 255})
        EXPECT_TRUE(RangeModel::EventDescriptionMap(static_cast<E::EvtClassType>(eventClass)).isEmpty()) << eventClass;
}

TEST(EventTexts, ArrayActivitySentencesFollowTheirRule)
{
    const QMap<int, QString> vd = RangeModel::VDEventDescriptionMap();
    // The order matters: the position of an activity is the tens step of its event codes, and the
    // position of a word in `steps` is the last digit.
    const char* activities[] = {"Consistency check",   "Consistency fix",           "Fast initialization",
                                "Full initialization", "Foreground initialization", "Rebuild disk",
                                "RAID upgrade"};
    const char* steps[] = {"started",   "restarted",   "paused", "resumed",     "aborted",
                           "completed", "is %2% done", "failed", "auto paused", "auto resumed"};
    for (int g = 0; g < 7; ++g) {
        for (int s = 0; s < 10; ++s) {
            // Seven activities of ten steps fill the codes 20 to 89 without a gap. For example g =
            // 5 and s = 5 give 75, "Rebuild disk on %1 completed."
            const int code = 20 + 10 * g + s;
            // All three parts go into one arg() call, which replaces the markers in a single pass.
            // The "%1" put in for the array and the "%2" within "is %2% done" therefore stay in
            // the result as text; chained arg() calls would take them for markers and fill them.
            EXPECT_EQ(vd.value(code), QString("%1 on %2 %3.").arg(activities[g], "%1", steps[s])) << code;
        }
    }
    // Written out in full, so that the rule above is also held against sentences that are not put
    // together by the same loop.
    EXPECT_EQ(vd.value(26), "Consistency check on %1 is %2% done.");
    EXPECT_EQ(vd.value(75), "Rebuild disk on %1 completed.");
    // The events of a background initialisation (50-59) have words of their own, not the array
    // activity's text.
    EXPECT_EQ(vd.value(56), "Full initialization on %1 is %2% done.");
    EXPECT_NE(vd.value(50), RangeModel::vdBGADescription(E::VDBGAType::VDBGA_InitBackGround) + " on %1 started.");
    // The foreground initialisation, from 60 on, does begin with the activity's own text, in
    // contrast to the background one.
    EXPECT_TRUE(vd.value(60).startsWith(RangeModel::vdBGADescription(E::VDBGAType::VDBGA_InitForeGround) + " on "));
}

TEST(EventTexts, SpotSentences)
{
    using C = E::EvtClassType;
    const struct {
        C eventClass;
        int code;
        const char* text;
    } rows[] = {
        {C::EvtClass_ADAPTER, 65535, "%1 lost %2 event(s) / %3 cover %4 event(s)."},
        {C::EvtClass_ADAPTER, 513, "%1 is unlocked and ready to use."},
        {C::EvtClass_VD, 3, "%1 deleted."},
        {C::EvtClass_VD, 90, "Consistency check found serious errors on %1 (inconsistent LBA %2 %3)."},
        {C::EvtClass_VD, 256, "%1 modified to %2."},
        {C::EvtClass_HD, 13, "Bad block table on disk %1 is 80% full."},
        {C::EvtClass_HD, 36, "Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5."},
        {C::EvtClass_HD, 37, "Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3."},
        {C::EvtClass_HD, 61, "Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3."},
        {C::EvtClass_FLASH, 23, "Corrupt image header (invalid signature)."},
        {C::EvtClass_MISC, 5, "Multi-bit ECC error: ECAR=%x ELOG=%x, (%1)."},
        {C::EvtClass_MISC, 8, "Time established as %1; (%2 seconds since power on)."},
        {C::EvtClass_MISC, 137, "Request to delete RAID %1 finished (power button)."},
        {C::EvtClass_MISC, 261, "Request to modify configuration."},
        {C::EvtClass_MISC, 526, "Request to modify configuration is finished (power button)."},
        {C::EvtClass_OEM, 4, "%1 defective fan %2 found."},
        {C::EvtClass_INTERNAL_BRIDGE, 1, "%1 has been disconnected."},
    };
    // A code without a row gives an empty string here, which equals none of the sentences, so a
    // missing text fails too.
    for (const auto& row : rows)
        EXPECT_EQ(RangeModel::EventDescriptionMap(row.eventClass).value(row.code), QString::fromUtf8(row.text))
            << int(row.eventClass) << "/" << row.code;

    // The two-bay models' modify requests share source texts by wording.
    const QMap<int, QString> misc = RangeModel::MiscEventDescriptionMap();
    // Five steps per request: 256 to 260, 512 to 516 and 522 to 526 share the power button
    // wording, and 261 to 265 and 517 to 521 the plain one.
    for (int step = 0; step < 5; ++step) {
        // Equal only as source texts. The rows stay separate because a translator may word them
        // differently: the French fixture has three different texts for 256, 512 and 522.
        EXPECT_EQ(misc.value(256 + step), misc.value(512 + step)) << step;
        EXPECT_EQ(misc.value(256 + step), misc.value(522 + step)) << step;
        EXPECT_EQ(misc.value(261 + step), misc.value(517 + step)) << step;
        // chopped(1) takes the full stop off before the suffix is added. At step 4, "Request to
        // modify configuration is finished." from 265 becomes "Request to modify configuration is
        // finished (power button).", the text of 260.
        EXPECT_EQ(misc.value(256 + step), misc.value(261 + step).chopped(1) + " (power button).") << step;
    }
}
