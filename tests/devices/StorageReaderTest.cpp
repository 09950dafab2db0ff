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

// A controller with one disk; every request answered, or every turn refused with `refusal`.
class ScriptedController {
public:
    std::atomic<Asked> refusal{Asked::Answered};
    std::atomic<int> asked{0};
    std::atomic<bool> smartExceeded{false};

    StorageReader::Reply ask(const char* infoType, const char* id)
    {
        ++asked;
        StorageReader::Reply reply;
        reply.asked = refusal;
        if (reply.asked != Asked::Answered)
            return reply;
        if (std::strcmp(infoType, "PackageVD") == 0)
            reply.text = "<PackageVDs/>";
        else if (!id)
            reply.text = "<PDs><PD><ID>0</ID></PD></PDs>";
        else
            reply.text =
                std::string("<PD><ID>0</ID><SMARTExceeded>") + (smartExceeded ? "1" : "0") + "</SMARTExceeded></PD>";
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
};

// Each read kept has a number of its own, a read anew that finds the same text too; a caller that
// holds the last one is copied nothing, and a forgotten controller has none.
TEST_F(StorageReaderTest, EachReadKeptHasANumberOfItsOwnAndACallerHoldingItIsCopiedNothing)
{
    uint64_t number = 0;
    std::string storage;
    reader.read("A");
    ASSERT_TRUE(readEnds(number, storage));
    EXPECT_NE(number, 0u);
    EXPECT_EQ(storage,
              "<Storage><PackageVDs/><PDs><PD><ID>0</ID><SMARTExceeded>0</SMARTExceeded></PD></PDs></Storage>");

    const uint64_t first = number;
    std::string untouched = "untouched";
    EXPECT_FALSE(reader.lastRead("A", number, untouched));
    EXPECT_EQ(untouched, "untouched");
    EXPECT_EQ(number, first);

    reader.read("A");
    std::string again;
    ASSERT_TRUE(readEnds(number, again));
    EXPECT_NE(number, first) << "a read anew, though it found the same";
    EXPECT_EQ(again, storage);

    controller.smartExceeded = true;
    const uint64_t second = number;
    reader.read("A");
    ASSERT_TRUE(readEnds(number, again));
    EXPECT_NE(number, second);
    EXPECT_NE(again.find("<SMARTExceeded>1<"), std::string::npos) << again;

    reader.forget("A");
    uint64_t none = 0;
    EXPECT_FALSE(reader.lastRead("A", none, again));
    EXPECT_EQ(none, 0u);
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
    uint64_t anotherNumber = 0;
    for (const Case& c : {Case{Asked::Silent, false}, Case{Asked::Dropped, false}, Case{Asked::Unlisted, true}}) {
        SCOPED_TRACE(static_cast<int>(c.refusal));
        controller.asked = 0;
        controller.refusal = c.refusal;
        reader.read("A");
        // The reader reads one controller at a time: once a read queued after it has ended, the
        // refused read has ended too.
        std::string storage;
        reader.read("B");
        ASSERT_TRUE(readEnds(anotherNumber, storage, "B"));
        EXPECT_EQ(controller.asked, 1);
        controller.refusal = Asked::Answered;
        reader.keepOnly({"A", "B"});
        uint64_t number = 0;
        if (c.readAfterListing) {
            EXPECT_TRUE(readEnds(number, storage));
        } else {
            reader.read("B");
            ASSERT_TRUE(readEnds(anotherNumber, storage, "B"));
            EXPECT_FALSE(reader.lastRead("A", number, storage));
            EXPECT_EQ(controller.asked, 1);
        }
        reader.forget("A");
    }
}

} // namespace
