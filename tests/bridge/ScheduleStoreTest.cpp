// "AddSchedule", "Schedule" lists and "RemoveSchedule" through the bridge's exported functions,
// over the store file in the machine root: the list answer, the 32-schedule limit, unique
// indexes, values that are markup or no text, a damaged or vanished file, and removals.

#include "ManualClockScope.h"
#include "ScheduleTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <sys/stat.h>

using tw::test::addRequest;
using tw::test::schedules;
using tw::test::send;

namespace {

class ScheduleStore : public ::testing::Test {
protected:
    tw::test::ManualClockScope time;

    void SetUp() override
    {
        tw::test::removeStore();
        tw::test::setLocal(time.clock(), 2026, 1, 5, 9, 30);
    }
    void TearDown() override { tw::test::removeStore(); }

    static std::string dailyCheck(const std::string& vd = "0")
    {
        return addRequest({{"AdapterID", "0"},
                           {"PackageVDID", vd},
                           {"ScheduleType", "1"},
                           {"SettingDate", "20260105"},
                           {"SettingDateSupplement", "-1"},
                           {"SettingTime", "1055"},
                           {"VDBGAType", "4"}});
    }
};

TEST_F(ScheduleStore, AddedScheduleIsListedWithItsFieldsAndNewStatus)
{
    EXPECT_EQ(tw::test::scheduleList(), "<Schedules />");
    ASSERT_EQ(send(dailyCheck("3")), 0);

    const auto list = schedules();
    ASSERT_EQ(list.size(), 1u);
    const tw::test::Fields& s = list[0];
    EXPECT_EQ(s.at("AdapterID"), "0");
    EXPECT_EQ(s.count("AdapterSN"), 0u); // no controller: no serial
    EXPECT_EQ(s.at("PackageVDID"), "3");
    EXPECT_EQ(s.at("VDBGAType"), "4");
    EXPECT_EQ(s.at("ScheduleType"), "1");
    EXPECT_EQ(s.at("SettingTime"), "1055");
    EXPECT_EQ(s.at("SettingDate"), "20260105");
    EXPECT_EQ(s.at("SettingDateSupplement"), "-1");
    EXPECT_EQ(s.at("StartTime"), "202601050930");
    EXPECT_EQ(s.at("Status"), "0");
    EXPECT_EQ(s.at("Result"), "0");
    EXPECT_EQ(s.count("RAID"), 0u);
    EXPECT_EQ(s.count("VDStatus"), 0u);
    const std::string index = s.at("Index");
    EXPECT_EQ(index, std::to_string(std::stoul(index))); // decimal without leading zeros
    EXPECT_LE(std::stoul(index), 65535u);

    // The answer carries every field but the two that only a failed run fills, empty ones too.
    const std::string answer = tw::test::scheduleList();
    EXPECT_NE(answer.find("<AdapterSN></AdapterSN>"), std::string::npos);
    EXPECT_EQ(answer.find("<RAID>"), std::string::npos);

    // The row in the file holds all fourteen columns, in name order.
    const std::string file = tw::test::readFile(tw::test::storePath());
    EXPECT_NE(file.find("<Sch><A>0</A><BT>4</BT><DS>-1</DS><Date>20260105</Date><R>0</R><S>0</S><SN></SN><ST>1</ST>"
                        "<Time>1055</Time><VDID>3</VDID><VM></VM><VS></VS><index>" +
                        index + "</index><start>202601050930</start></Sch>"),
              std::string::npos)
        << file;
    struct stat info {};
    ASSERT_EQ(stat(tw::test::storePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The command object is reused: a field a request leaves out keeps the last text.
    ASSERT_EQ(send("<AddSchedule><AdapterID>0</AdapterID><PackageVDID>5</PackageVDID></AddSchedule>"), 0);
    const auto two = schedules();
    ASSERT_EQ(two.size(), 2u);
    for (const auto& schedule : two)
        EXPECT_EQ(schedule.at("SettingTime"), "1055");
}

TEST_F(ScheduleStore, ThirtyTwoSchedulesWithUniqueIndexesThenFull)
{
    // The clock stands still, so every add reads the same millisecond and only 64 indexes can be
    // drawn: the store draws again until the index is free.
    for (int n = 0; n < 32; ++n)
        ASSERT_EQ(send(dailyCheck(std::to_string(n))), 0) << n;
    std::set<std::string> indexes;
    for (const auto& schedule : schedules())
        indexes.insert(schedule.at("Index"));
    EXPECT_EQ(indexes.size(), 32u);

    const std::string before = tw::test::readFile(tw::test::storePath());
    EXPECT_EQ(send(dailyCheck("32")), 4);
    EXPECT_EQ(tw::test::readFile(tw::test::storePath()), before);

    const std::string removed = *indexes.begin();
    ASSERT_EQ(send("<RemoveSchedule><Index>" + removed + "</Index></RemoveSchedule>"), 0);
    EXPECT_EQ(schedules().size(), 31u);
    ASSERT_EQ(send(dailyCheck("33")), 0);
    indexes.clear();
    for (const auto& schedule : schedules())
        indexes.insert(schedule.at("Index"));
    EXPECT_EQ(indexes.size(), 32u);
    EXPECT_EQ(send(dailyCheck("34")), 4);
}

TEST_F(ScheduleStore, NewIndexIsSixRandomBitsOverTheMillisecond)
{
    // The generator is seeded with the time in seconds for each add: its first draw gives the
    // high bits, the millisecond the low ones.
    const auto sinceEpoch = time.clock().now().time_since_epoch();
    const auto millisecond =
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
    std::srand(static_cast<unsigned>(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count()));
    const uint32_t expected = ((static_cast<uint32_t>(std::rand()) & 63u) << 10) | millisecond;
    ASSERT_EQ(send(dailyCheck()), 0);
    EXPECT_EQ(schedules().at(0).at("Index"), std::to_string(expected));
}

TEST_F(ScheduleStore, NewIndexAvoidsOnesThatReadAlike)
{
    // Every index the draws can give at this millisecond but one is taken, as numbers; "0..."
    // forms count as the number they read as.
    const uint32_t millisecond = static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(time.clock().now().time_since_epoch()).count() % 1000);
    std::vector<std::vector<std::pair<std::string, std::string>>> rows;
    for (uint32_t bits = 0; bits < 31; ++bits)
        rows.push_back({{"index", "0" + std::to_string((bits << 10) | millisecond)}, {"S", "0"}});
    tw::test::writeStore(rows);
    ASSERT_EQ(send(dailyCheck()), 0);
    std::set<uint32_t> numbers;
    for (const auto& schedule : schedules())
        numbers.insert(static_cast<uint32_t>(std::stoul(schedule.at("Index"))));
    EXPECT_EQ(numbers.size(), 32u);
}

TEST_F(ScheduleStore, MarkupAndControlCharactersInValues)
{
    ASSERT_EQ(send(addRequest({{"AdapterID", "0"},
                               {"PackageVDID", "1&amp;2"},
                               {"ScheduleType", "&lt;b&gt;"},
                               {"SettingTime", "a\x01z"},
                               {"SettingDate", "&amp;amp;"},
                               {"SettingDateSupplement", "Köln\xff"},
                               {"VDBGAType", "\xe2\x82x"}})),
              0);
    ASSERT_EQ(send(dailyCheck()), 0); // the file still reads
    const auto list = schedules();
    ASSERT_EQ(list.size(), 2u);
    bool seen = false;
    for (const auto& schedule : list) {
        if (schedule.at("PackageVDID") != "1&2")
            continue;
        seen = true;
        EXPECT_EQ(schedule.at("ScheduleType"), "<b>");
        EXPECT_EQ(schedule.at("SettingTime"), "a?z");
        EXPECT_EQ(schedule.at("SettingDate"), "&amp;");
        // A whole UTF-8 character stays; a byte of no character becomes "?".
        EXPECT_EQ(schedule.at("SettingDateSupplement"), "Köln?");
        EXPECT_EQ(schedule.at("VDBGAType"), "??x");
    }
    EXPECT_TRUE(seen);
}

TEST_F(ScheduleStore, DamagedFileIsKeptAsideAndSchedulesCanBeAddedAgain)
{
    const std::string damaged = "<root><BGASchedules><Sch><index>1</ind";
    ASSERT_TRUE(tw::test::writeFile(tw::test::storePath(), damaged));
    EXPECT_EQ(tw::test::scheduleList(), "<Schedules />");
    EXPECT_EQ(send(dailyCheck()), 0);
    EXPECT_EQ(schedules().size(), 1u);
    // Nothing is lost: the damaged file stays beside the store under a name of its own.
    const std::string aside = tw::test::storePath() + ".damaged-20260105-093000";
    EXPECT_EQ(tw::test::readFile(aside), damaged);
    ::unlink(aside.c_str());

    // A file without the table is well-formed: not replaced, nothing to append to.
    // The add is not taken, and says so as a full table does.
    ASSERT_TRUE(tw::test::writeFile(tw::test::storePath(), "<?xml version=\"1.0\"?>\n<root/>\n"));
    EXPECT_EQ(send(dailyCheck()), 4);
    EXPECT_EQ(tw::test::readFile(tw::test::storePath()), "<?xml version=\"1.0\"?>\n<root/>\n");
}

TEST_F(ScheduleStore, VanishedFileIsMadeAgain)
{
    ASSERT_EQ(send(dailyCheck()), 0);
    tw::test::removeStore();
    ASSERT_EQ(send(dailyCheck()), 0);
    EXPECT_EQ(schedules().size(), 1u);
}

TEST_F(ScheduleStore, RemovalsByExactIndexText)
{
    tw::test::writeStore({{{"index", "9"}, {"S", "0"}},
                          {{"index", "10233"}, {"S", "0"}},
                          {{"index", "0123"}, {"S", "0"}},
                          {{"index", "9"}, {"S", "2"}}});
    std::vector<std::string> order;
    for (const auto& schedule : schedules())
        order.push_back(schedule.at("Index"));
    EXPECT_EQ(order, (std::vector<std::string>{"0123", "10233", "9"})); // text order, first of equals

    {
        ScheduleDataAccess access;
        _Schedule_Info record;
        record.status = "untouched";
        EXPECT_TRUE(access.GetScheduleInfoByID(record, 123));
        EXPECT_EQ(record.index, "0123");
        EXPECT_FALSE(access.GetScheduleInfoByID(record, 124));
        EXPECT_EQ(record.index, "0123");
    }

    // "0123" is not the text of 123; an unknown index changes nothing and succeeds.
    const std::string before = tw::test::readFile(tw::test::storePath());
    EXPECT_EQ(send("<RemoveSchedule><Index>123</Index></RemoveSchedule>"), 0);
    EXPECT_EQ(send("<RemoveSchedule><Index>4</Index></RemoveSchedule>"), 0);
    EXPECT_EQ(tw::test::readFile(tw::test::storePath()), before);

    // The first of two equal rows goes; the second then shows.
    EXPECT_EQ(send("<RemoveSchedule><Index>9</Index></RemoveSchedule>"), 0);
    const auto after = schedules();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[2].at("Index"), "9");
    EXPECT_EQ(after[2].at("Status"), "2");

    // Without an index of its own the request removes by the last one it was given.
    EXPECT_EQ(send("<RemoveSchedule><Other>1</Other></RemoveSchedule>"), 0);
    const auto last = schedules();
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].at("Index"), "0123");
    EXPECT_EQ(last[1].at("Index"), "10233");
}

TEST_F(ScheduleStore, AFieldOfTheWrongShapeKeepsTheLastText)
{
    ASSERT_EQ(send(dailyCheck()), 0);
    EXPECT_EQ(send("<AddSchedule><AdapterID>0</AdapterID><PackageVDID>8</PackageVDID>"
                   "<SettingTime><T>1</T><T>2</T></SettingTime></AddSchedule>"),
              0);
    const auto list = schedules();
    ASSERT_EQ(list.size(), 2u);
    for (const auto& schedule : list)
        EXPECT_EQ(schedule.at("SettingTime"), "1055");
}

TEST_F(ScheduleStore, InitScheduleAndSingleAnswer)
{
    EXPECT_EQ(send("<InitSchedule><DBPath>/elsewhere/db.xml</DBPath></InitSchedule>"), 0);
    char* out = nullptr;
    EXPECT_FALSE(getSingleInfo("Schedule", "0", &out));
    EXPECT_EQ(send("<CheckSchedule/>"), 0); // an empty table and no controller
}

} // namespace
