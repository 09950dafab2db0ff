// The XML table store over temporary files.

#include "store/DataReader.h"

#include "TestEnvironment.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class TableStore : public ::testing::Test {
protected:
    std::string path = platform::Paths::tempDir() + "/etc/db.xml";

    // The store, its copies kept aside and whatever a case planted beside it.
    void TearDown() override { std::filesystem::remove_all(path.substr(0, path.rfind('/'))); }

    std::unique_ptr<DataTable> load(DataReader& reader)
    {
        return std::unique_ptr<DataTable>(reader.getTable("root/BGASchedules", {"index"}));
    }
    DataKey key(const std::string& index)
    {
        DataKey k;
        k.setValue("index", index);
        return k;
    }
    // The copies of damaged stores beside the store.
    std::vector<std::string> keptAside() const
    {
        std::vector<std::string> found;
        const std::string folder = path.substr(0, path.rfind('/'));
        if (DIR* dir = opendir(folder.c_str())) {
            while (const dirent* entry = readdir(dir))
                if (std::string(entry->d_name).rfind("db.xml.damaged-", 0) == 0)
                    found.push_back(folder + "/" + entry->d_name);
            closedir(dir);
        }
        return found;
    }
    bool add(DataReader& reader, const std::string& index, const std::string& serial = "SN")
    {
        DataRow row;
        row.changeValue("index", index);
        row.changeValue("AdapterSN", serial);
        row.changeValue("Status", "0");
        row.changeValue("Empty", "");
        return reader.addNode("BGASchedules", "Sch", &row);
    }
};

TEST_F(TableStore, NewFileHoldsTheEmptyTableAndAppendsRows)
{
    DataReader reader(path);
    EXPECT_EQ(tw::test::readFile(path), "<?xml version=\"1.0\"?>\n<root><BGASchedules/></root>\n");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(load(reader)->getRowCount(), 0);

    ASSERT_TRUE(add(reader, "7"));
    auto table = load(reader);
    ASSERT_EQ(table->getRowCount(), 1);
    const DataRow* row = table->getRow(0);
    EXPECT_EQ(row->values().size(), 3u); // the empty column is not a value
    EXPECT_EQ(row->getValueByName("AdapterSN"), "SN");
    EXPECT_EQ(row->getValueByName("Empty"), "");
    EXPECT_FALSE(row->isChanged());
    EXPECT_EQ(table->getRow(1), nullptr);
    EXPECT_EQ(table->getRow(-1), nullptr);
}

TEST_F(TableStore, KeysOrderAsTextAndTheFirstDuplicateWins)
{
    DataReader reader(path);
    for (const char* index : {"9", "100", "10"})
        add(reader, index, std::string("S") + index);
    add(reader, "10", "second");
    auto table = load(reader);
    ASSERT_EQ(table->getRowCount(), 3);
    EXPECT_EQ(table->getKey(0)->getValueByName("index"), "10");
    EXPECT_EQ(table->getKey(1)->getValueByName("index"), "100");
    EXPECT_EQ(table->getKey(2)->getValueByName("index"), "9");
    EXPECT_EQ(table->getRow(key("10"))->getValueByName("AdapterSN"), "S10");

    // A delete takes only the first matching row; the duplicate then shows.
    EXPECT_TRUE(reader.deleteNode("Sch", "index", key("10")));
    table = load(reader);
    EXPECT_EQ(table->getRow(key("10"))->getValueByName("AdapterSN"), "second");
    EXPECT_FALSE(reader.deleteNode("Sch", "index", key("55")));
}

TEST_F(TableStore, UpdatesTouchOnlyChangedColumnsThatExist)
{
    DataReader reader(path);
    add(reader, "1");
    add(reader, "2");
    auto table = load(reader);
    DataRow* row = table->getRow(key("2"));
    row->changeValue("Status", "2");
    row->changeValue("NotInFile", "x");
    table->flashData();
    auto again = load(reader);
    EXPECT_EQ(again->getRow(key("2"))->getValueByName("Status"), "2");
    EXPECT_EQ(again->getRow(key("2"))->getValueByName("NotInFile"), "");
    EXPECT_EQ(again->getRow(key("1"))->getValueByName("Status"), "0");
    // Unchanged rows and missing arguments write nothing.
    EXPECT_FALSE(reader.updateData(again.get(), again->getKey(0), again->getRow(0)));
    EXPECT_FALSE(reader.updateData(nullptr, nullptr, nullptr));
}

TEST_F(TableStore, MarkupInValuesRoundTrips)
{
    DataReader reader(path);
    const std::string serial = "A&B<C>\"D'&amp;";
    ASSERT_TRUE(add(reader, "3", serial));
    auto table = load(reader);
    ASSERT_EQ(table->getRowCount(), 1);
    EXPECT_EQ(table->getRow(0)->getValueByName("AdapterSN"), serial);
    table->getRow(0)->changeValue("AdapterSN", serial + "&more");
    table->flashData();
    EXPECT_EQ(load(reader)->getRow(0)->getValueByName("AdapterSN"), serial + "&more");
}

TEST_F(TableStore, DamagedVanishedAndForeignFiles)
{
    DataReader reader(path);
    const std::string damaged = "<root><BGASchedules><Sch><index>1</ind";
    ASSERT_TRUE(tw::test::writeFile(path, damaged));
    EXPECT_EQ(load(reader)->getRowCount(), 0);
    // The damaged file was kept aside, byte for byte, and a new empty store took its place.
    const std::vector<std::string> kept = keptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(tw::test::readFile(kept[0]), damaged);
    EXPECT_TRUE(add(reader, "4"));
    EXPECT_EQ(load(reader)->getRowCount(), 1);

    // Damaged again: a second copy is kept beside the first, none is overwritten.
    ASSERT_TRUE(tw::test::writeFile(path, ""));
    EXPECT_TRUE(add(reader, "7"));
    EXPECT_EQ(keptAside().size(), 2u);
    EXPECT_EQ(load(reader)->getRowCount(), 1);

    ASSERT_EQ(unlink(path.c_str()), 0);
    EXPECT_TRUE(add(reader, "5")); // the vanished store is recreated with its table
    EXPECT_EQ(load(reader)->getRowCount(), 1);

    ASSERT_TRUE(tw::test::writeFile(path, "<other><BGASchedules><Sch><index>1</index></Sch></BGASchedules></other>"));
    EXPECT_EQ(load(reader)->getRowCount(), 0);
    EXPECT_TRUE(add(reader, "6")); // appended under the root it has
    EXPECT_EQ(keptAside().size(), 2u);
}

// The store is read only as a regular file: a link is not followed (to another store here) and a
// FIFO does not block; neither is read, moved or replaced.
TEST_F(TableStore, LinksAndFifosAtTheStoreAreNotRead)
{
    const std::string other = platform::Paths::tempDir() + "/other.xml";
    const std::string otherText = "<root><BGASchedules><Sch><index>1</index></Sch></BGASchedules></root>";
    ASSERT_TRUE(tw::test::writeFile(other, otherText));
    DataReader reader(path);
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(symlink(other.c_str(), path.c_str()), 0);
    EXPECT_EQ(load(reader)->getRowCount(), 0);
    EXPECT_FALSE(add(reader, "2"));
    EXPECT_EQ(tw::test::readFile(other), otherText);

    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(load(reader)->getRowCount(), 0); // answers at once
    EXPECT_FALSE(add(reader, "3"));
    struct stat info {};
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(keptAside().empty());
}

// A file far larger than any store is taken as damaged: kept aside, never read into memory.
TEST_F(TableStore, OversizedStoreIsKeptAside)
{
    DataReader reader(path);
    ASSERT_EQ(truncate(path.c_str(), 64 * 1024 * 1024), 0);
    EXPECT_TRUE(add(reader, "1"));
    EXPECT_EQ(load(reader)->getRowCount(), 1);
    EXPECT_EQ(keptAside().size(), 1u);
}

TEST_F(TableStore, SavesKeepTheFileModeAndNoLinkIsFollowed)
{
    DataReader reader(path);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    add(reader, "1");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    const std::string victim = platform::Paths::tempDir() + "/victim";
    ASSERT_TRUE(tw::test::writeFile(victim, "keep"));
    ASSERT_EQ(unlink((path + ".lock").c_str()), 0);
    ASSERT_EQ(symlink(victim.c_str(), (path + ".lock").c_str()), 0);
    add(reader, "2");
    EXPECT_EQ(tw::test::readFile(victim), "keep");
    EXPECT_EQ(load(reader)->getRowCount(), 2);
}

} // namespace
