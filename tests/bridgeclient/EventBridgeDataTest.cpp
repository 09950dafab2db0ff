// The event record decoded from one "Event" element: defaults, lists as received, texts as
// received, and change signals only for what changed.
#include "QtPrinters.h"
#include "SignalLog.h"

#include <bridgeclient/DeviceText.h>
#include <bridgeclient/XMLDomParser.h>
#include <bridgeclient/records/AdapterBridgeData.h>
#include <bridgeclient/records/EventBridgeData.h>
#include <bridgeclient/records/PDBridgeData.h>
#include <bridgeclient/records/ScheduleBridgeData.h>

#include <vocabulary/VocabularyRegistration.h>

#include <gtest/gtest.h>

namespace {

using bridgeclienttest::SignalLog;
using Models::EventBridgeData;

// Each of the fourteen elements feeds one field with a value that changes a new record, which the
// signal count below relies on. The length of 18 does not match the four sense items, and both
// lists hold zeros, so a decoder that cut, padded or skipped zeros would be caught.
const char* const FullEvent = R"(<Event>
  <AdapterID>0</AdapterID><Serial> QL-77 </Serial><Code>21</Code><DeviceID>2</DeviceID><Class>1</Class>
  <Severity>5</Severity><Index>1043</Index><Name> Media </Name><Params><Param>5</Param><Param>0</Param>
  <Param>9</Param></Params><After>6</After><Before>5</Before><SenseDataLength>18</SenseDataLength>
  <SenseDatas><SenseData>112</SenseData><SenseData>0</SenseData><SenseData>3</SenseData><SenseData>0</SenseData>
  </SenseDatas><TimeStamp>4102444800</TimeStamp>
</Event>)";

class BridgeClientEventRecord : public ::testing::Test {
protected:
    void SetUp() override { registerVocabularyTypes(); }
};

TEST_F(BridgeClientEventRecord, DecodesEveryFieldAsReceived)
{
    EventBridgeData record;
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullEvent)));
    EXPECT_EQ(record.adapterID(), 0);
    EXPECT_EQ(record.adapterSN(), QStringLiteral(" QL-77 ")) << "event texts are not trimmed";
    EXPECT_EQ(record.code(), 21);
    EXPECT_EQ(record.deviceID(), 2);
    EXPECT_EQ(record.evtClass(), EnumTypes::EvtClassType::EvtClass_VD);
    EXPECT_EQ(record.evtSeverity(), EnumTypes::EvtSeverityType::EvtSeverity_Major);
    EXPECT_EQ(record.id(), 1043);
    EXPECT_EQ(record.packageVDName(), QStringLiteral(" Media "));
    EXPECT_EQ(record.params(), (QList<int>{5, 0, 9}));
    EXPECT_EQ(record.RAIDAfterMigration(), EnumTypes::RAIDType::RAID_6);
    EXPECT_EQ(record.RAIDBeforeMigration(), EnumTypes::RAIDType::RAID_5);
    EXPECT_EQ(record.senseDataLength(), 18) << "the length neither cuts nor pads the list";
    EXPECT_EQ(record.senseDatas(), (QList<int>{112, 0, 3, 0}));
    // The value is above 2147483647, so a signed 32-bit field could not hold it.
    EXPECT_EQ(record.timeStamp(), 4102444800ull) << "past 2038 and past 32 bits";
}

TEST_F(BridgeClientEventRecord, AnElementWithIndexAndCodeOnlyGivesDefaults)
{
    EventBridgeData record;
    ASSERT_TRUE(record.parseXMLContent(QStringLiteral("<Event><Index>7</Index><Code>3</Code><Params/></Event>")));
    EXPECT_EQ(record.id(), 7);
    EXPECT_EQ(record.code(), 3);
    EXPECT_EQ(record.senseDataLength(), 0);
    EXPECT_EQ(record.timeStamp(), 0u);
    // Missing identifiers read as -1 because 0 is a real one, as in the full event with its
    // adapter 0; a missing length or time reads as 0.
    EXPECT_EQ(record.adapterID(), -1);
    EXPECT_EQ(record.deviceID(), -1);
    EXPECT_EQ(record.evtClass(), EnumTypes::EvtClassType::EvtClass_Undefined);
    EXPECT_EQ(record.evtSeverity(), EnumTypes::EvtSeverityType::EvtSeverity_Undefined);
    EXPECT_EQ(record.RAIDAfterMigration(), EnumTypes::RAIDType::RAID_Undefined);
    EXPECT_EQ(record.RAIDBeforeMigration(), EnumTypes::RAIDType::RAID_Undefined);
    EXPECT_TRUE(record.params().isEmpty()) << "a list element without items";
    EXPECT_TRUE(record.adapterSN().isEmpty());
}

TEST_F(BridgeClientEventRecord, SignalsOnlyWhatChanged)
{
    EventBridgeData record;
    SignalLog first(&record);
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullEvent)));
    EXPECT_EQ(first.entries.size(), 14) << first.entries.join(' ').toStdString();
    // The first log stays attached, but only this one is read from here on. It is never cleared:
    // the check that it is empty after the second decode is what lets the last list stand for the
    // third decode alone.
    SignalLog second(&record);
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullEvent)));
    EXPECT_TRUE(second.entries.isEmpty()) << second.entries.join(' ').toStdString();

    // Only Index differs, and Index feeds the id, so a single signal is due although the whole
    // element is decoded again into a used record.
    QString next = QString::fromUtf8(FullEvent);
    next.replace(QStringLiteral("<Index>1043</Index>"), QStringLiteral("<Index>1044</Index>"));
    ASSERT_TRUE(record.parseXMLContent(next));
    EXPECT_EQ(second.entries, QStringList{"idChanged"});
}

TEST_F(BridgeClientEventRecord, EachEventOfAnAnswerDecodesOnItsOwn)
{
    const QString answer = QStringLiteral("<Events><Event><Index>1</Index><Class>0</Class></Event>"
                                          "<Event><Index>2</Index><Class>128</Class><Code>1</Code></Event></Events>");
    // A record takes a single Event, so an answer with several has to be split first; each piece
    // is a complete element that can be parsed by itself.
    const QStringList events = XMLDomParser::splitXMLByTag(answer, EventBridgeData::rootTagName());
    ASSERT_EQ(events.size(), 2);
    EventBridgeData second;
    ASSERT_TRUE(second.parseXMLContent(events[1]));
    EXPECT_EQ(second.id(), 2);
    EXPECT_EQ(second.evtClass(), EnumTypes::EvtClassType::EvtClass_INTERNAL_BRIDGE);
    // parseXMLContent refuses a root other than Event instead of taking the first event inside it.
    EventBridgeData whole;
    EXPECT_FALSE(whole.parseXMLContent(answer)) << "the wrapper is no event";
}

} // namespace

namespace {

// One text for the cleaning helper: the name is shown on failure, received goes in and kept is
// what must come out.
struct DeviceTextCase {
    const char* name;
    QString received;
    QString kept;
};

// The helper with which the event log cleans the texts it shows and exports: controls become
// spaces, direction controls go, everything else stays as received.
TEST(BridgeClientDeviceText, ControlsAndDirectionControlsAreCleaned)
{
    // The second text has a NUL in it, so its length of 9 is given; without a length fromUtf16
    // would stop at the NUL. Each control becomes exactly one space, so the cleaned text has nine
    // characters too. Direction overrides, embeddings and isolates go without leaving a space,
    // while the right-to-left mark U+200F in the last case stays, as do the blanks at both ends.
    const std::vector<DeviceTextCase> cases{
        {"line break", QStringLiteral("Data\nForged line"), QStringLiteral("Data Forged line")},
        {"return, tab, NUL, DEL", QString::fromUtf16(u"a\rb\tc\u0000d\u007fe", 9), QStringLiteral("a b c d e")},
        {"right-to-left override", QString::fromUtf16(u"Media\u202Eexe.txt"), QStringLiteral("Mediaexe.txt")},
        {"embeddings and isolates", QString::fromUtf16(u"\u202Aa\u202Bb\u202Cc\u202Dd\u2066e\u2067f\u2068g\u2069"),
         QStringLiteral("abcdefg")},
        {"other text as it is", QString::fromUtf16(u" Zoë 数据 \u200F"), QString::fromUtf16(u" Zoë 数据 \u200F")},
    };
    for (const DeviceTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Models::DeviceText::clean(c.received), c.kept);
    }
}

// The records hold a device's texts as it sent them: only the fields that the records trim lose
// their surrounding blanks, and no character inside a text is replaced or dropped.
TEST(BridgeClientRecordTexts, ControlsAndDirectionControlsAreKeptAsReceived)
{
    // This test has no fixture, so it registers the types itself.
    registerVocabularyTypes();
    const QString dirty = QString::fromUtf16(u"Data\nForged\tline\u202Eexe");
    // The XML form of the same text: the decimal references 10 and 9 decode to the line feed and
    // the tab, and U+202E stands as itself. Decoding must give back the text above exactly.
    const QString escaped = QStringLiteral("Data&#10;Forged&#9;line") + QChar(0x202E) + QStringLiteral("exe");

    Models::EventBridgeData event;
    // arg replaces every %1, so one call fills both elements.
    ASSERT_TRUE(
        event.parseXMLContent(QStringLiteral("<Event><Serial>QL%1</Serial><Name>%1</Name></Event>").arg(escaped)));
    EXPECT_EQ(event.packageVDName(), dirty);
    EXPECT_EQ(event.adapterSN(), QStringLiteral("QL") + dirty);

    Models::AdapterBridgeData adapter;
    // Blanks surround the serial but not the alias; trimming takes just those two and must leave
    // the line break and the tab inside.
    ASSERT_TRUE(adapter.parseXMLContent(
        QStringLiteral("<Adapter><Serial> %1 </Serial><Alias>%1</Alias></Adapter>").arg(escaped)));
    EXPECT_EQ(adapter.serial(), dirty) << "trimmed only";
    EXPECT_EQ(adapter.alias(), dirty);

    Models::PDBridgeData disk;
    ASSERT_TRUE(disk.parseXMLContent(QStringLiteral("<PD><Model>%1</Model></PD>").arg(escaped)));
    EXPECT_EQ(disk.model(), dirty);

    Models::ScheduleBridgeData schedule;
    ASSERT_TRUE(
        schedule.parseXMLContent(QStringLiteral("<Schedule><AdapterSN>%1</AdapterSN></Schedule>").arg(escaped)));
    EXPECT_EQ(schedule.adapterSN(), dirty);
}

} // namespace
