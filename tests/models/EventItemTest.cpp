// The event item: its sentence with the placeholders filled, its source, local time and age on a
// manual clock, the relays of derived changes, and its binary form byte for byte.

#include "ManualClockScope.h"
#include "MessageCapture.h"
#include "QtPrinters.h"
#include "SignalLog.h"

#include <models/EventItem.h>

#include "EventDescription.h"

#include <vocabulary/RangeModel.h>

#include <QDataStream>
#include <gtest/gtest.h>

#include <chrono>

using Models::EventItem;
using Class = EnumTypes::EvtClassType;

namespace {

// Events are built from plain field lists, and the texts, signals and bytes they produce are
// compared with expected values. makeEvent() passes EventFields through the item's setters and
// serves the sentence table as well as the later tests; fields left out at the end mean adapter 0,
// device -1, empty names and no parameters. For the binary form, fullEvent() and expectedBytes()
// describe the same event twice, once as an item and once as a hand-written stream. The age test
// replaces the process clock, so its results do not depend on the time of the run.
struct EventFields {
    Class evtClass;
    int code;
    int adapterID = 0;
    int deviceID = -1;
    QString packageVDName = QString();
    QString adapterDescription = QString();
    QList<int> params = QList<int>();
};

std::unique_ptr<EventItem> makeEvent(const EventFields& f)
{
    auto item = std::make_unique<EventItem>();
    item->setEvtClass(f.evtClass);
    item->setCode(f.code);
    item->setAdapterID(f.adapterID);
    item->setDeviceID(f.deviceID);
    item->setPackageVDName(f.packageVDName);
    item->setAdapterDescription(f.adapterDescription);
    item->setParams(f.params);
    return item;
}

struct DescriptionCase {
    const char* name;
    EventFields event;
    QString expected;
};

// GoogleTest finds this overload by argument type and prints the case name on failure instead of
// the raw bytes of the struct.
void PrintTo(const DescriptionCase& c, std::ostream* out)
{
    *out << c.name;
}

class EventDescription : public ::testing::TestWithParam<DescriptionCase> {};

// Runs once per table row. The sentence is composed from the item's class, code, names and
// parameters, so a row needs no more than the fields and the final text.
TEST_P(EventDescription, FillsThePlaceholders)
{
    EXPECT_EQ(makeEvent(GetParam().event)->description(), GetParam().expected);
}

// Expected whenever an event brings fewer parameters than its sentence uses: the LBA sentence
// needs two, so {100} alone gives this text instead of a half-filled sentence.
const QString Broken = QStringLiteral("Broken event parameters");

// A name replaces the generated label, and a label is capitalised only at the start of a sentence:
// "Device 0 has been" but "on device 2". Text from a name must not be scanned again, or the %1 in
// "50%1 %2" would swallow a parameter. For the bad sector, the high word 16 is written as 10 and
// the low word 1 as 00000001, which join to 0x1000000001; a low word of -1 is read as unsigned and
// gives FFFFFFFF. RAID level 99 has no name, so its place stays empty.
INSTANTIATE_TEST_SUITE_P(
    Table, EventDescription,
    ::testing::Values(
        DescriptionCase{
            "AdapterNamed", {Class::EvtClass_ADAPTER, 0, 2, -1, "", "Office"}, "SMART has been enabled on Office."},
        DescriptionCase{
            "AdapterLabelLowerCase", {Class::EvtClass_ADAPTER, 0, 2}, "SMART has been enabled on device 2."},
        DescriptionCase{"ConnectedModel",
                        {Class::EvtClass_INTERNAL_BRIDGE, 0, 0, -1, "", "", {1}},
                        Models::RangeModel::subDeviceDescription(EnumTypes::SubDeviceType(1)) + " has been connected."},
        DescriptionCase{
            "ConnectedLabelCapitalised", {Class::EvtClass_INTERNAL_BRIDGE, 0, 0}, "Device 0 has been connected."},
        DescriptionCase{"ArrayNameQuoted", {Class::EvtClass_VD, 0, 0, 1, "Data"}, "\"Data\" is offline."},
        DescriptionCase{"ArrayLabel", {Class::EvtClass_VD, 0, 0, 1}, "Array 1 is offline."},
        DescriptionCase{
            "ArrayNameIsNeverReadAsAPlaceholder", {Class::EvtClass_VD, 0, 0, 1, "50%1 %2"}, "\"50%1 %2\" is offline."},
        DescriptionCase{
            "ModifiedNamed", {Class::EvtClass_VD, 256, 0, 1, "Data", "", {5}}, "\"Data\" modified to RAID 5."},
        DescriptionCase{
            "ModifiedLabelKeepsItsNumber", {Class::EvtClass_VD, 256, 0, 1, "", "", {5}}, "Array 1 modified to RAID 5."},
        DescriptionCase{"ModifiedNameWithNumbersKeepsThem",
                        {Class::EvtClass_VD, 256, 0, 1, "Backup 2019", "", {1}},
                        "\"Backup 2019\" modified to RAID 1."},
        DescriptionCase{
            "ModifiedToUnknownLevel", {Class::EvtClass_VD, 256, 0, 1, "Data", "", {99}}, "\"Data\" modified to ."},
        DescriptionCase{"ModifiedWithoutLevel", {Class::EvtClass_VD, 256, 0, 1, "Data"}, Broken},
        DescriptionCase{"InconsistentLba",
                        {Class::EvtClass_VD, 90, 0, 3, "", "", {100, 200}},
                        "Consistency check found serious errors on array 3 (inconsistent LBA 100 200)."},
        DescriptionCase{"InconsistentLbaShort", {Class::EvtClass_VD, 90, 0, 3, "", "", {100}}, Broken},
        DescriptionCase{"RateFromFirstParameter",
                        {Class::EvtClass_MISC, 22, 0, -1, "", "", {30, 40}},
                        "Synchronize rate changed to 30%."},
        DescriptionCase{"RateWithoutParameters", {Class::EvtClass_MISC, 22}, Broken},
        DescriptionCase{"FormatOnDevice", {Class::EvtClass_MISC, 10, 0, 3}, "Format complete on 3."},
        DescriptionCase{"EccKeepsItsUnknownFields",
                        {Class::EvtClass_MISC, 5, 0, -1, "", "", {7}},
                        "Multi-bit ECC error: ECAR=%x ELOG=%x, (7)."},
        DescriptionCase{"OemFan", {Class::EvtClass_OEM, 3, 0, 2, "", "Office"}, "Office fan 2 check pass."},
        // A bad sector's LBA comes as a high and a low word, written as one hexadecimal number.
        DescriptionCase{"BadSectorLba",
                        {Class::EvtClass_HD, 37, 0, 3, "", "", {16, 1, 255}},
                        "Bad sector detected on disk 3 at LBA 0x1000000001, count=255."},
        DescriptionCase{"BadSectorWhileWriting",
                        {Class::EvtClass_HD, 61, 0, 0, "", "", {0, -1, 8}},
                        "Bad sector detected while writing to disk 0 at LBA 0x0FFFFFFFF, count=8."},
        DescriptionCase{"BadSectorShort", {Class::EvtClass_HD, 37, 0, 3, "", "", {16, 1}}, Broken},
        DescriptionCase{"CommandFailedInHex",
                        {Class::EvtClass_HD, 36, 0, 2, "", "", {0x28, 3, 0x11, 0}},
                        "Command [0x28] on disk 2 failed. Sense key=0x3, ASC=0x11, ASCQ=0x0."},
        DescriptionCase{"NoPlaceholderIgnoresParameters",
                        {Class::EvtClass_FLASH, 17, 0, 1, "", "", {1, 2}},
                        "Update image succeeded."},
        DescriptionCase{"UnknownCode", {Class::EvtClass_ADAPTER, 9999}, "Undefined event"},
        DescriptionCase{"UnknownClass", {Class::EvtClass_Undefined, 0}, "Undefined event"}),
    [](const ::testing::TestParamInfo<DescriptionCase>& info) { return std::string(info.param.name); });

// A hex field's width comes from the sentence: it is capped, so no width can ask for a string of
// any size.
TEST(EventItem, HexFieldWidthIsCappedAtSixteen)
{
    struct Case {
        const char* sentence;
        QList<int> params;
        QString expected;
    };
    // The first value fills %1 and the second the hex field. With width 8, 255 becomes 000000FF,
    // and the 1 before it gives 0x1000000FF. The huge width in the second case is cut to 16, so 14
    // zeros stand before FF.
    const std::vector<Case> cases{
        {"LBA 0x%1%08x", {1, 255}, "LBA 0x1000000FF"},
        {"LBA 0x%1%0666666666x", {1, 255}, "LBA 0x1" + QString(14, '0') + "FF"},
        {"LBA 0x%1%099999999999x", {1, 255}, "LBA 0x1FF"}, // a width past int reads as none: one digit at least
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        Models::EventDescription text(QString::fromLatin1(c.sentence));
        // The hex field counts as a parameter just like %1, and the count is taken before filling.
        EXPECT_EQ(text.parametersNeeded(), 2);
        text.fillParameters(c.params);
        EXPECT_EQ(text.text(), c.expected);
    }
}

TEST(EventItem, IsDescribedOnlyWithASentenceForItsCode)
{
    // The lookup takes class and code together. Code 0 has a sentence for an adapter or an array,
    // but none for the forced update class checked last.
    EXPECT_TRUE(makeEvent({Class::EvtClass_HD, 37})->isDescribed());
    EXPECT_FALSE(makeEvent({Class::EvtClass_HD, 9999})->isDescribed());
    EXPECT_FALSE(makeEvent({Class::EvtClass_INTERNAL_FORCE_UPDATE, 0})->isDescribed());
}

TEST(EventItem, SourceNamesWhatTheEventConcerns)
{
    // Arrays and adapters show their name when they have one and a numbered label otherwise; only
    // array names are quoted. Disks are labelled by device number, flash events have a fixed word,
    // and classes that concern nothing in particular give three dashes. Miscellaneous and bridge
    // events fall back to the adapter's label, as in "Device 3" for adapter 3.
    const std::vector<std::pair<EventFields, QString>> cases = {
        {{Class::EvtClass_HD, 0, 0, 4}, "HDD 4"},
        {{Class::EvtClass_FLASH, 0}, "Flash"},
        {{Class::EvtClass_INTERNAL_FORCE_UPDATE, 0}, "---"},
        {{Class::EvtClass_Undefined, 0}, "---"},
        {{Class::EvtClass_VD, 0, 0, 1, "Data"}, "\"Data\""},
        {{Class::EvtClass_VD, 0, 0, 1}, "Array 1"},
        {{Class::EvtClass_ADAPTER, 0, 0, -1, "", "Office"}, "Office"},
        {{Class::EvtClass_MISC, 0, 3}, "Device 3"},
        {{Class::EvtClass_INTERNAL_BRIDGE, 0, 0}, "Device 0"},
        {{Class::EvtClass_OEM, 0, 0, -1, "", "Office"}, "Office"},
    };
    for (const auto& [fields, expected] : cases) {
        EXPECT_EQ(makeEvent(fields)->source(), expected) << expected.toStdString();
    }
}

TEST(EventItem, AgeAgainstTheProcessClock)
{
    // Holds the process clock still, so the age changes only when the test advances it.
    tw::test::ManualClockScope time;
    const qint64 now = std::chrono::duration_cast<std::chrono::seconds>(time.clock().now().time_since_epoch()).count();
    // Pairs of an age in seconds and its text, chosen on both sides of each change of unit: 59 and
    // 60, 3599 and 3600, 86399 and 86400. Ages are cut down, never rounded up, so 3599 seconds are
    // 59 minutes. A stamp one second in the future, age -1, reads as "just now". The unit stays
    // plural even for 1.
    const std::vector<std::pair<qint64, QString>> cases = {
        {-1, "just now"},        {0, "0 seconds ago"},     {59, "59 seconds ago"},
        {60, "1 minutes ago"},   {3599, "59 minutes ago"}, {3600, "1 hours ago"},
        {86399, "23 hours ago"}, {86400, "1 days ago"},    {10 * 86400 + 5, "10 days ago"},
    };
    EventItem item;
    for (const auto& [age, expected] : cases) {
        item.setTimeStamp(static_cast<qulonglong>(now - age));
        EXPECT_EQ(item.dateTimeElapsedString(), expected) << age;
    }
    // The item still has the last stamp of the loop, 10 days and 5 seconds old. Another 61 seconds
    // do not complete a day, so the text stays the same.
    time.clock().advance(std::chrono::seconds(61));
    EXPECT_EQ(item.dateTimeElapsedString(), "10 days ago");
    // The value of now was read before the clock advanced, so this stamp is 61 seconds old.
    item.setTimeStamp(static_cast<qulonglong>(now));
    EXPECT_EQ(item.dateTimeElapsedString(), "1 minutes ago") << "the age moves with the clock";
}

TEST(EventItem, DateTimeIsTheStampInLocalTime)
{
    EventItem item;
    item.setTimeStamp(1767225600); // 2026-01-01 00:00:00 UTC
    const QDateTime shown = item.dateTime();
    // The time is converted, not relabelled: its specification is local, while the seconds since
    // the epoch stay those of the stamp. The expected value is converted from UTC in the same way,
    // so the test holds in whatever time zone it runs.
    EXPECT_EQ(shown.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(shown.toSecsSinceEpoch(), 1767225600);
    EXPECT_EQ(shown.time().msec(), 0);
    EXPECT_EQ(shown, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).toLocalTime());
}

TEST(EventItem, DerivedTextsAnnounceTheirChanges)
{
    EventItem item;
    bridgeclienttest::SignalLog log(&item);
    item.setAdapterDescription("Office");
    // The repeated name must add no entries. The five real changes log 3, 2, 3, 4 and 1 signals,
    // in that order, which makes the thirteen entries below.
    item.setAdapterDescription("Office");
    item.setCode(3);
    item.setEvtClass(Class::EvtClass_HD);
    item.setTimeStamp(5);
    item.setDeviceID(2);
    // The relays are the item's own first connections, so they run before the log hears the
    // signal they relay.
    EXPECT_EQ(log.entries, (QStringList{"sourceChanged", "descriptionChanged", "adapterDescriptionChanged",
                                        "descriptionChanged", "codeChanged", "sourceChanged", "descriptionChanged",
                                        "evtClassChanged", "dateTimeChanged", "dateTimeStringChanged",
                                        "dateTimeElapsedStringChanged", "timeStampChanged", "deviceIDChanged"}));
}

// Writes the record by hand in stream order, so that a moved field or a changed integer width in
// serialize() shows up as a difference. Marker and version are parameters because the refusal test
// needs the same body behind a foreign or newer header.
QByteArray expectedBytes(const QString& marker, qint32 version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << marker << version;
    out << qint32(1) << QStringLiteral("HXV24A000173");                       // adapter
    out << qint32(37) << qint32(3) << qint32(2) << qint32(3) << qint32(4217); // code, device, class, severity, index
    out << QStringLiteral("Media");
    // QDataStream puts the number of elements as a quint32 before the elements of a list, so the 3
    // is the count and not a parameter.
    out << quint32(3) << qint32(16) << qint32(1) << qint32(255); // params
    out << qint32(6) << qint32(5);                               // RAID after, before
    // The first 2 is the item's own sense data length field; the second is the element count of
    // the list that follows.
    out << qint32(2) << quint32(2) << qint32(0x70) << qint32(0x03);
    out << quint64(1767225600);
    out << QStringLiteral("Hexvane (front)");
    return bytes;
}

// Holds the same values as expectedBytes(), so a change to one needs the same change in the other.
// The RAID levels before and after differ, which lets a swap of the two be noticed.
std::unique_ptr<EventItem> fullEvent()
{
    auto item = makeEvent({Class::EvtClass_HD, 37, 1, 3, "Media", "Hexvane (front)", {16, 1, 255}});
    item->setAdapterSN("HXV24A000173");
    item->setEvtSeverity(EnumTypes::EvtSeverityType(3));
    item->setID(4217);
    item->setRAIDAfterMigration(EnumTypes::RAIDType(6));
    item->setRAIDBeforeMigration(EnumTypes::RAIDType(5));
    item->setSenseDataLength(2);
    item->setSenseDatas({0x70, 0x03});
    item->setTimeStamp(1767225600);
    return item;
}

// The first field of the record. An item accepts a stream only if it starts with this text, so a
// changed value would make records written earlier unreadable.
const QString EventMarker = QStringLiteral("168B468C-7E91-4B6C-AB2E-4CFCECD164E2");

TEST(EventItem, BinaryFormIsTheRecordsFollowedByTheAdapterNameAndRoundTrips)
{
    const auto source = fullEvent();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(source->serialize(out));
    }
    // Compared as hex so that a mismatch can be read and located in the failure message.
    EXPECT_EQ(bytes.toHex(), expectedBytes(EventMarker, 1).toHex());

    EventItem copy;
    // Attached before reading, so it would hear any change signal sent while the fields are
    // restored.
    bridgeclienttest::SignalLog log(&copy);
    QDataStream in(bytes);
    ASSERT_TRUE(copy.deserialize(in));
    EXPECT_EQ(in.status(), QDataStream::Ok);
    // Nothing may be left over: a record followed by another in the same stream would otherwise be
    // read from the wrong position.
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(log.entries.isEmpty()) << "restoring from the cache announces nothing";
    for (const char* field :
         {"adapterID", "adapterSN", "code", "deviceID", "evtClass", "evtSeverity", "id", "packageVDName",
          "raidAfterMigration", "raidBeforeMigration", "senseDataLength", "timeStamp", "adapterDescription"}) {
        EXPECT_EQ(copy.property(field), source->property(field)) << field;
    }
    EXPECT_EQ(copy.params(), source->params());
    EXPECT_EQ(copy.senseDatas(), source->senseDatas());
    EXPECT_EQ(copy.description(), source->description());

    // Writing the copy again covers the whole record at once, including a field that the list of
    // property names above might leave out.
    QByteArray again;
    QDataStream out(&again, QIODevice::WriteOnly);
    ASSERT_TRUE(copy.serialize(out));
    EXPECT_EQ(again, bytes);
}

TEST(EventItem, ForeignOrNewerBinaryFormsAreRefused)
{
    bridgeclienttest::MessageCapture messages;
    // The first header has a foreign marker with the known version, the second the right marker
    // with a version one higher.
    for (const auto& [marker, version] :
         std::vector<std::pair<QString, qint32>>{{"not an event", 1}, {EventMarker, 2}}) {
        const QByteArray bytes = expectedBytes(marker, version);
        // The item already has a name, so the check after the refusal can show that the failed
        // read left it in place.
        auto item = makeEvent({Class::EvtClass_VD, 0, 0, 1, "Kept"});
        QDataStream in(bytes);
        EXPECT_FALSE(item->deserialize(in));
        // The stream itself is marked corrupt, so a caller that looks only at the stream status
        // learns of the refusal too.
        EXPECT_EQ(in.status(), QDataStream::ReadCorruptData);
        EXPECT_EQ(item->packageVDName(), "Kept");
    }
    // Two inputs are refused but one warning is expected, so one of the refusals is silent.
    ASSERT_EQ(messages.warnings.size(), 1);
    EXPECT_TRUE(messages.warnings.first().contains("Can't find deserialization implementation for"));
}

TEST(EventItem, CloneCopiesEveryFieldWithTheParent)
{
    // The cast picks the raw pointer overload, since a bare nullptr would also fit the shared
    // pointer one. Both overloads answer a null item with a null result.
    EXPECT_EQ(EventItem::clone(static_cast<const EventItem*>(nullptr)), nullptr);
    EXPECT_FALSE(EventItem::clone(EventItem::Ptr()));
    QObject parent;
    auto source = fullEvent();
    source->setParent(&parent);
    std::unique_ptr<EventItem> copy(EventItem::clone(source.get()));
    // The unique pointers own the source and the copy, so each is taken off the shared parent once
    // that link has served its purpose.
    source->setParent(nullptr);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), &parent);
    copy->setParent(nullptr);
    EXPECT_EQ(copy->adapterDescription(), "Hexvane (front)");
    EXPECT_EQ(copy->description(), source->description());
    // Changing the copy must not reach the source, which shows that the two share no state for
    // this field.
    copy->setAdapterDescription("Other");
    EXPECT_EQ(source->adapterDescription(), "Hexvane (front)");
}

} // namespace
