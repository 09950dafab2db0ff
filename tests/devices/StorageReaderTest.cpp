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

// A disk's record as the scripted controller answers it: 44 is the SMART status of a disk past its
// thresholds, 79 of one under them.
std::string diskRecord(const std::string& id, bool exceeded)
{
    return "<PD><ID>" + id + "</ID><PDSMART>1</PDSMART><SMARTStatus>" + (exceeded ? "44" : "79") +
           "</SMARTStatus></PD>";
}

// A controller with one disk (two once `secondDisk`, which the disk list gives the state
// `secondDiskState` once that is set), no array until one makes `progress`, the disk numbered
// `exceeded` past its SMART thresholds; every request answered, but the one numbered
// `refuseAt` in each read (0 the array list, 1 the disk list, then each disk's record), whose turn
// is refused with `refusal`, and the record of the disk numbered `damaged`, which `damage` answers.
// Changed only while no read is under way.
class ScriptedController {
public:
    std::atomic<Asked> refusal{Asked::Answered};
    std::atomic<int> refuseAt{0};
    std::atomic<int> asked{0};
    std::atomic<int> recordsAsked{0};
    std::atomic<int> exceeded{-1};
    std::atomic<int> progress{0};
    std::atomic<bool> secondDisk{false};
    std::atomic<int> secondDiskState{0};
    std::atomic<int> damaged{-1};
    std::function<StorageReader::Reply()> damage;

    StorageReader::Reply ask(const char* infoType, const char* id)
    {
        ++asked;
        if (std::strcmp(infoType, "PackageVD") == 0)
            m_requestOfRead = 0;
        StorageReader::Reply reply;
        reply.asked = m_requestOfRead++ == refuseAt ? refusal.load() : Asked::Answered;
        if (reply.asked != Asked::Answered)
            return reply;
        if (std::strcmp(infoType, "PackageVD") == 0) {
            reply.text = progress ? "<PackageVDs><PackageVD><BGAPercentage>" + std::to_string(progress) +
                                        "</BGAPercentage></PackageVD></PackageVDs>"
                                  : "<PackageVDs/>";
        } else if (!id) {
            reply.text =
                "<PDs><PD><ID>0</ID></PD>" + (secondDisk ? listEntryOfTheSecondDisk() : std::string()) + "</PDs>";
        } else {
            ++recordsAsked;
            if (std::to_string(damaged) == id)
                return damage();
            reply.text = diskRecord(id, std::to_string(exceeded) == id);
        }
        return reply;
    }

    std::string listEntryOfTheSecondDisk() const
    {
        return secondDiskState ? "<PD><ID>1</ID><State>" + std::to_string(secondDiskState) + "</State></PD>"
                               : "<PD><ID>1</ID></PD>";
    }

private:
    int m_requestOfRead = 0;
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

    /** Reads A, then B to its end, so that A's read has ended: whether a read of A newer than the
     *  one numbered `number` was kept, which it then takes. */
    bool aReadOfAKeepsOne(uint64_t& number, std::string& storage)
    {
        reader.read("A");
        return aReadOfBEnds() && reader.lastRead("A", number, storage);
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

// A disk whose record does not come stops no read: the read is kept with the array list and every
// other disk's record, and that disk keeps the last record it answered (its SMART sign with it),
// whether the array list or the disk list changed meanwhile (the disk's own state in it, as a
// failing disk's does), or, never having answered one, stands as its entry in the disk list as each
// read finds it. A record that does not come is one unanswered, empty, cut short, not a disk's
// element, larger than any record, or not UTF-8; the last two say the disk is under its thresholds,
// which only a reader that took them would show. The same damage at the next read, nothing else
// changed, keeps the last read and its number.
TEST_F(StorageReaderTest, ADiskWhoseRecordDoesNotComeKeepsItsLastRecordOrStandsAsItsListEntry)
{
    const auto answered = [](std::string text) {
        StorageReader::Reply reply;
        reply.asked = Asked::Answered;
        reply.text = std::move(text);
        return reply;
    };
    const std::string sound = diskRecord("1", false);
    struct Damage {
        const char* what;
        StorageReader::Reply reply;
    };
    const Damage damages[] = {
        {"unanswered", StorageReader::Reply()},
        {"empty", answered("")},
        {"cut short", answered(sound.substr(0, sound.size() / 2))},
        {"not a disk's element", answered("<PackageVD><ID>1</ID><SMARTStatus>79</SMARTStatus></PackageVD>")},
        {"8 MiB", answered("<PD><ID>1</ID><Model>" + std::string(8u << 20, 'x') +
                           "</Model><PDSMART>1</PDSMART><SMARTStatus>79</SMARTStatus></PD>")},
        {"not UTF-8", answered("<PD><ID>1</ID><Model>QLT \xC3\x28</Model><PDSMART>1</PDSMART>"
                               "<SMARTStatus>79</SMARTStatus></PD>")},
    };
    struct Change {
        const char* what;
        std::atomic<int>& counter;
    };
    const Change changes[] = {{"the array list changed", controller.progress},
                              {"the disk list changed", controller.secondDiskState}};
    const auto storageOf = [](int progress, const std::string& secondDisk) {
        return "<Storage><PackageVDs><PackageVD><BGAPercentage>" + std::to_string(progress) +
               "</BGAPercentage></PackageVD></PackageVDs><PDs>" + diskRecord("0", false) + secondDisk +
               "</PDs></Storage>";
    };
    controller.secondDisk = true;
    uint64_t number = 0;
    std::string storage;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A read with the second disk past its thresholds.
        controller.damaged = -1;
        controller.exceeded = 1;
        ++controller.progress;
        reader.read("A");
        ASSERT_TRUE(readEnds(number, storage));
        ASSERT_EQ(storage, storageOf(controller.progress, diskRecord("1", true)));

        // Its record does not come, at a read after each change in turn.
        controller.damage = [&damage] { return damage.reply; };
        controller.damaged = 1;
        controller.exceeded = -1;
        for (const Change& change : changes) {
            SCOPED_TRACE(change.what);
            ++change.counter;
            const int recordsBefore = controller.recordsAsked;
            if (aReadOfAKeepsOne(number, storage)) {
                EXPECT_EQ(storage, storageOf(controller.progress, diskRecord("1", true))) << "its last record";
            } else {
                ADD_FAILURE() << "the change was not kept";
            }
            EXPECT_EQ(controller.recordsAsked, recordsBefore + 2) << "every record was asked";
        }

        const uint64_t kept = number;
        EXPECT_FALSE(aReadOfAKeepsOne(number, storage)) << "nothing changed: the last read stands";
        EXPECT_EQ(number, kept);

        // Without a read before, the disk stands as its list entry, as this read's list gives it.
        reader.forget("A");
        number = 0;
        for (const Change& change : changes) {
            SCOPED_TRACE(change.what);
            ++change.counter;
            if (aReadOfAKeepsOne(number, storage)) {
                EXPECT_EQ(storage, storageOf(controller.progress, controller.listEntryOfTheSecondDisk()))
                    << "its list entry";
            } else {
                ADD_FAILURE() << "nothing was kept";
            }
        }
    }
}

// A turn the family refuses, at whichever request of the read (the array list, the disk list, a
// disk's record, the last one): a controller known silent or a read dropped ends the read with
// nothing of it kept, its disks' records included, and nothing more is asked; one the controllers
// were unnumbered for ends the same way and is read again after the listing.
TEST_F(StorageReaderTest, ARefusedTurnEndsTheReadAndOnlyAnUnlistedOneGoesOnAfterTheListing)
{
    controller.secondDisk = true;
    struct Case {
        const char* what;
        Asked refusal;
        bool readAfterListing;
    };
    const char* const requests[] = {"the array list", "the disk list", "the first disk's record",
                                    "the last disk's record"};
    for (const Case& c : {Case{"silent", Asked::Silent, false}, Case{"dropped", Asked::Dropped, false},
                          Case{"unlisted", Asked::Unlisted, true}}) {
        for (int at = 0; at < 4; ++at) {
            SCOPED_TRACE(std::string(c.what) + " at " + requests[at]);
            // What a read kept would show: the array list and the second disk's record changed.
            uint64_t number = 0;
            std::string storage;
            reader.read("A");
            ASSERT_TRUE(readEnds(number, storage));
            ++controller.progress;
            controller.exceeded = controller.exceeded == 1 ? -1 : 1;

            controller.asked = 0;
            controller.refuseAt = at;
            controller.refusal = c.refusal;
            reader.read("A");
            ASSERT_TRUE(aReadOfBEnds());
            EXPECT_EQ(controller.asked, at + 1) << "asked on after the refused turn";
            EXPECT_FALSE(reader.lastRead("A", number, storage)) << "a read kept: " << storage;
            controller.refusal = Asked::Answered;
            reader.keepOnly({"A", "B"});
            if (c.readAfterListing) {
                EXPECT_TRUE(readEnds(number, storage));
            } else {
                ASSERT_TRUE(aReadOfBEnds());
                EXPECT_FALSE(reader.lastRead("A", number, storage));
                EXPECT_EQ(controller.asked, at + 1);
            }
            reader.forget("A");
        }
    }
}

} // namespace
