// The controller family's reader of the controllers that are not current, over a scripted family:
// what a read keeps, the number each read kept gets, and the turns that end a read unasked.
#include "quillet/StorageReader.h"

#include "Eventually.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>

using Kelvor::Quillet::StorageReader;
using Asked = StorageReader::Asked;

namespace {

// A controller with one disk (two once `secondDisk`), no array until one makes `progress`, the disk
// numbered `exceeded` past its SMART thresholds; every request answered, or every turn refused with
// `refusal`.
class ScriptedController {
public:
    std::atomic<Asked> refusal{Asked::Answered};
    std::atomic<int> asked{0};
    std::atomic<int> recordsAsked{0};
    std::atomic<int> exceeded{-1};
    std::atomic<int> progress{0};
    std::atomic<bool> secondDisk{false};

    StorageReader::Reply ask(const char* infoType, const char* id)
    {
        ++asked;
        StorageReader::Reply reply;
        reply.asked = refusal;
        if (reply.asked != Asked::Answered)
            return reply;
        if (std::strcmp(infoType, "PackageVD") == 0) {
            reply.text = progress ? "<PackageVDs><PackageVD><BGAPercentage>" + std::to_string(progress) +
                                        "</BGAPercentage></PackageVD></PackageVDs>"
                                  : "<PackageVDs/>";
        } else if (!id) {
            reply.text =
                secondDisk ? "<PDs><PD><ID>0</ID></PD><PD><ID>1</ID></PD></PDs>" : "<PDs><PD><ID>0</ID></PD></PDs>";
        } else {
            ++recordsAsked;
            reply.text = std::string("<PD><ID>") + id + "</ID><PDSMART>1</PDSMART><SMARTStatus>" +
                         (std::to_string(exceeded) == id ? "44" : "79") + "</SMARTStatus></PD>";
        }
        return reply;
    }
};

class StorageReaderTest : public ::testing::Test {
protected:
    ScriptedController controller; // "A"
    ScriptedController another;    // "B"
    StorageReader reader{
        [this](const std::string& serial, const char* infoType, const char* id, const std::function<bool()>&) {
            return (serial == "A" ? controller : another).ask(infoType, id);
        }};

    /** Waits until a read of `serial` newer than the one numbered `number` is kept; takes it. */
    bool readEnds(uint64_t& number, std::string& storage, const std::string& serial = "A")
    {
        return tw::test::eventually([&] { return reader.lastRead(serial, number, storage); });
    }
    /** Reads B, whose array list has changed, to its end. The reader reads one controller at a
     *  time: a read queued before this one has ended too. */
    bool aReadOfBEnds()
    {
        ++another.progress;
        reader.read("B");
        std::string storage;
        return readEnds(m_bNumber, storage, "B");
    }

private:
    uint64_t m_bNumber = 0;
};

// Each read kept has a number of its own; a caller that holds the last one is copied nothing, and a
// forgotten controller has none.
TEST_F(StorageReaderTest, EachReadKeptHasANumberOfItsOwnAndACallerHoldingItIsCopiedNothing)
{
    uint64_t number = 0;
    std::string storage;
    reader.read("A");
    ASSERT_TRUE(readEnds(number, storage));
    EXPECT_NE(number, 0u);
    EXPECT_EQ(storage, "<Storage><PackageVDs/><PDs><PD><ID>0</ID><PDSMART>1</PDSMART><SMARTStatus>79</SMARTStatus>"
                       "</PD></PDs></Storage>");

    const uint64_t first = number;
    std::string untouched = "untouched";
    EXPECT_FALSE(reader.lastRead("A", number, untouched));
    EXPECT_EQ(untouched, "untouched");
    EXPECT_EQ(number, first);

    controller.progress = 10;
    reader.read("A");
    ASSERT_TRUE(readEnds(number, storage));
    EXPECT_NE(number, first);

    reader.forget("A");
    uint64_t none = 0;
    EXPECT_FALSE(reader.lastRead("A", none, storage));
    EXPECT_EQ(none, 0u);
}

// A disk's SMART state is in its record alone, and no list tells it: every read asks the two lists
// and each disk's record. Lists and records as they were keep the last read and its number; a disk
// past its thresholds, or back under them, makes a read with its record as it now is; an array's
// list that changed makes a read of its own; a disk list that changed has the new disk's record read
// too.
TEST_F(StorageReaderTest, EveryReadAsksEachDisksRecordAndKeepsTheLastReadOnlyWhileNothingInItChanged)
{
    uint64_t number = 0;
    std::string storage;
    reader.read("A");
    ASSERT_TRUE(readEnds(number, storage));
    ASSERT_EQ(controller.asked, 3);
    ASSERT_EQ(controller.recordsAsked, 1);
    const auto readOfAEnds = [&] {
        reader.read("A");
        return aReadOfBEnds();
    };
    const auto records = [&] {
        const size_t at = storage.find("<PDs>");
        return at == std::string::npos ? storage : storage.substr(at);
    };

    ASSERT_TRUE(readOfAEnds());
    EXPECT_EQ(controller.asked, 6) << "the two lists and the disk's record";
    EXPECT_EQ(controller.recordsAsked, 2);
    const uint64_t first = number;
    EXPECT_FALSE(reader.lastRead("A", number, storage)) << "the last read stands";
    EXPECT_EQ(number, first);

    struct Step {
        const char* what;
        int exceeded;
        const char* records;
    };
    for (const Step& step : {Step{"past its thresholds", 0, "44"}, Step{"back under them", -1, "79"}}) {
        SCOPED_TRACE(step.what);
        controller.exceeded = step.exceeded;
        ASSERT_TRUE(readOfAEnds());
        ASSERT_TRUE(reader.lastRead("A", number, storage)) << "a read of its own";
        EXPECT_EQ(records(), std::string("<PDs><PD><ID>0</ID><PDSMART>1</PDSMART><SMARTStatus>") + step.records +
                                 "</SMARTStatus></PD></PDs></Storage>");
    }

    controller.progress = 40;
    ASSERT_TRUE(readOfAEnds());
    ASSERT_TRUE(reader.lastRead("A", number, storage));
    EXPECT_EQ(storage, "<Storage><PackageVDs><PackageVD><BGAPercentage>40</BGAPercentage></PackageVD></PackageVDs>"
                       "<PDs><PD><ID>0</ID><PDSMART>1</PDSMART><SMARTStatus>79</SMARTStatus></PD></PDs></Storage>");

    controller.secondDisk = true;
    int recordsBefore = controller.recordsAsked;
    ASSERT_TRUE(readOfAEnds());
    EXPECT_EQ(controller.recordsAsked, recordsBefore + 2) << "every record";
    ASSERT_TRUE(reader.lastRead("A", number, storage));

    // Of two disks, the second passes its thresholds with the disk list as it was.
    controller.exceeded = 1;
    recordsBefore = controller.recordsAsked;
    ASSERT_TRUE(readOfAEnds());
    EXPECT_EQ(controller.recordsAsked, recordsBefore + 2);
    ASSERT_TRUE(reader.lastRead("A", number, storage));
    EXPECT_EQ(records(), "<PDs><PD><ID>0</ID><PDSMART>1</PDSMART><SMARTStatus>79</SMARTStatus></PD>"
                         "<PD><ID>1</ID><PDSMART>1</PDSMART><SMARTStatus>44</SMARTStatus></PD></PDs></Storage>");
}

// The numbers run across the process: one a caller took from another reader never stands for a
// read of this one.
TEST_F(StorageReaderTest, ReadsOfTwoReadersNeverShareANumber)
{
    ScriptedController other;
    StorageReader otherReader([&other](const std::string&, const char* infoType, const char* id,
                                       const std::function<bool()>&) { return other.ask(infoType, id); });
    uint64_t number = 0;
    std::string storage;
    reader.read("A");
    ASSERT_TRUE(readEnds(number, storage));
    uint64_t otherNumber = 0;
    otherReader.read("A");
    ASSERT_TRUE(tw::test::eventually([&] { return otherReader.lastRead("A", otherNumber, storage); }));
    EXPECT_NE(otherNumber, number);
    // Holding the other reader's number, this reader's read is still handed out.
    EXPECT_TRUE(reader.lastRead("A", otherNumber, storage));
    EXPECT_EQ(otherNumber, number);
}

// A turn the family refuses: a controller known silent or a read dropped ends the read with nothing kept
// and is not asked again; one the controllers were unnumbered for is read again after the listing.
TEST_F(StorageReaderTest, ARefusedTurnEndsTheReadAndOnlyAnUnlistedOneGoesOnAfterTheListing)
{
    struct Case {
        Asked refusal;
        bool readAfterListing;
    };
    for (const Case& c : {Case{Asked::Silent, false}, Case{Asked::Dropped, false}, Case{Asked::Unlisted, true}}) {
        SCOPED_TRACE(static_cast<int>(c.refusal));
        controller.asked = 0;
        controller.refusal = c.refusal;
        reader.read("A");
        ASSERT_TRUE(aReadOfBEnds());
        EXPECT_EQ(controller.asked, 1);
        controller.refusal = Asked::Answered;
        reader.keepOnly({"A", "B"});
        uint64_t number = 0;
        std::string storage;
        if (c.readAfterListing) {
            EXPECT_TRUE(readEnds(number, storage));
        } else {
            ASSERT_TRUE(aReadOfBEnds());
            EXPECT_FALSE(reader.lastRead("A", number, storage));
            EXPECT_EQ(controller.asked, 1);
        }
        reader.forget("A");
    }
}

} // namespace
