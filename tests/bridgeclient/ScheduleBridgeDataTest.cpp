// The schedule record decoded from one "Schedule" element: texts as the device gives them,
// defaults, and change signals only for what changed.
#include "QtPrinters.h"
#include "SignalLog.h"

#include <bridgeclient/records/ScheduleBridgeData.h>

#include <vocabulary/VocabularyRegistration.h>

#include <gtest/gtest.h>

namespace {

using bridgeclienttest::SignalLog;
using Models::ScheduleBridgeData;

// Every value differs from the field's default, even AdapterID, where 0 stands against -1, so a
// first parse changes all fourteen fields. The blanks around the serial number show whether texts
// get trimmed.
const char* const FullSchedule = "<Schedule><AdapterID>0</AdapterID><AdapterSN> QL-1 </AdapterSN>"
                                 "<StartTime>2024-03-01 23:58</StartTime><Index>2</Index><PackageVDID>1</PackageVDID>"
                                 "<RAID>5</RAID><Result>61</Result><ScheduleType>3</ScheduleType>"
                                 "<SettingDate>20240301</SettingDate><SettingDateSupplement>28</SettingDateSupplement>"
                                 "<SettingTime>2358</SettingTime><Status>2</Status><VDBGAType>4</VDBGAType>"
                                 "<VDStatus>15</VDStatus></Schedule>";

class BridgeClientScheduleRecord : public ::testing::Test {
protected:
    void SetUp() override { registerVocabularyTypes(); }
};

// Checks the way from element to accessor where the names differ too: StartTime is read through
// creationDateTimeString and Index through id. Numbers become enumeration values, such as 5 to
// RAID_5, while the date and time stay plain text.
TEST_F(BridgeClientScheduleRecord, DecodesEveryFieldAsTheDeviceGivesIt)
{
    ScheduleBridgeData record;
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullSchedule)));
    EXPECT_EQ(record.adapterID(), 0);
    // Both blanks survive, so a caller that compares or shows the serial number gets it untrimmed.
    EXPECT_EQ(record.adapterSN(), QStringLiteral(" QL-1 "));
    EXPECT_EQ(record.creationDateTimeString(), QStringLiteral("2024-03-01 23:58"));
    EXPECT_EQ(record.id(), 2);
    EXPECT_EQ(record.packageVDID(), 1);
    EXPECT_EQ(record.raid(), EnumTypes::RAIDType::RAID_5);
    EXPECT_EQ(record.result(), EnumTypes::ErrorType::Error_VirtualDiskIsCurrentlyHavingBGA);
    EXPECT_EQ(record.scheduleType(), EnumTypes::ScheduleType::Schedule_Monthly);
    EXPECT_EQ(record.settingDateString(), QStringLiteral("20240301"));
    EXPECT_EQ(record.settingDateSupplement(), 28);
    EXPECT_EQ(record.settingTimeString(), QStringLiteral("2358"));
    EXPECT_EQ(record.status(), EnumTypes::ScheduleStatusType::ScheduleStatus_Run);
    EXPECT_EQ(record.vdBGAType(), EnumTypes::VDBGAType::VDBGA_CheckOnly);
    EXPECT_EQ(record.vdStatus(), EnumTypes::VDStatusType::VDStatus_FunctionalAndInitialized);
}

TEST_F(BridgeClientScheduleRecord, AnElementWithOnlyItsIndexGivesDefaults)
{
    ScheduleBridgeData record;
    // Fills the record first, so that the second parse has to reset every field whose element is
    // missing instead of keeping the old value.
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullSchedule)));
    ASSERT_TRUE(record.parseXMLContent(QStringLiteral("<Schedule><Index>2</Index></Schedule>")));
    EXPECT_EQ(record.id(), 2);
    // Numbers fall back to -1 and not to 0, since 0 is a real adapter ID in the full schedule.
    EXPECT_EQ(record.adapterID(), -1);
    EXPECT_EQ(record.packageVDID(), -1);
    EXPECT_EQ(record.settingDateSupplement(), -1);
    EXPECT_EQ(record.raid(), EnumTypes::RAIDType::RAID_Undefined);
    EXPECT_EQ(record.result(), EnumTypes::ErrorType::Error_Undefined);
    EXPECT_EQ(record.scheduleType(), EnumTypes::ScheduleType::Schedule_Undefined);
    EXPECT_EQ(record.status(), EnumTypes::ScheduleStatusType::ScheduleStatus_Undefined);
    EXPECT_EQ(record.vdBGAType(), EnumTypes::VDBGAType::VDBGA_Undefined);
    EXPECT_EQ(record.vdStatus(), EnumTypes::VDStatusType::VDStatus_Undefined);
    // isEmpty holds for null and empty texts alike, so the test leaves open which of them a
    // missing element gives.
    EXPECT_TRUE(record.adapterSN().isEmpty());
    EXPECT_TRUE(record.creationDateTimeString().isEmpty());
    EXPECT_TRUE(record.settingDateString().isEmpty());
    EXPECT_TRUE(record.settingTimeString().isEmpty());
}

TEST_F(BridgeClientScheduleRecord, SignalsOnlyWhatChanged)
{
    ScheduleBridgeData record;
    SignalLog first(&record);
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullSchedule)));
    // One signal for each of the fourteen elements; on a mismatch the joined list of names is
    // printed.
    EXPECT_EQ(first.entries.size(), 14) << first.entries.join(' ').toStdString();

    // Attached after the first parse, so it holds only what later parses emit. The first log stays
    // connected and goes on recording, but is not read again.
    SignalLog second(&record);
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullSchedule)));
    EXPECT_TRUE(second.entries.isEmpty());
    // Only SettingDate matches the replaced text, because StartTime writes the same day with
    // hyphens. One field therefore changes, from 20240301 to 20240302, and one signal follows.
    ASSERT_TRUE(record.parseXMLContent(
        QString::fromUtf8(FullSchedule).replace(QStringLiteral("20240301"), QStringLiteral("20240302"))));
    EXPECT_EQ(second.entries, QStringList{"settingDateStringChanged"});
}

} // namespace
