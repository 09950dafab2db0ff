// The answers of the five conditions: capacities in bytes, defaults of missing elements, the
// order of the change signals, and answers of another element that change nothing.
#include "QtPrinters.h"
#include "SignalLog.h"

#include <bridgeclient/conditions/GetCreateTarget.h>
#include <bridgeclient/conditions/GetFlashFileInfo.h>
#include <bridgeclient/conditions/GetMigrateTarget.h>
#include <bridgeclient/conditions/GetModifyTarget.h>
#include <bridgeclient/conditions/GetOEMStatus.h>

#include <vocabulary/VocabularyRegistration.h>

#include <gtest/gtest.h>


namespace {

using bridgeclienttest::SignalLog;
using namespace Conditions;

// Passes answer texts straight to setAnswer, without a gateway or device, and checks the return
// value, the decoded fields and the signals in their order. An answer with the expected root
// succeeds even when elements are missing: those fields fall back to a default, and success
// follows the change signals. An answer with another root, or one that does not parse, returns
// false, leaves the earlier values in place and reports just an error. Several tests reuse one
// object across answers, so the order of the calls matters: an earlier answer sets the value that
// a later one must reset or keep.
class BridgeClientConditionAnswers : public ::testing::Test {
protected:
    void SetUp() override { registerVocabularyTypes(); }
};

TEST_F(BridgeClientConditionAnswers, CreationAndMigrationTargetsGiveBytes)
{
    GetCreateTarget create;
    SignalLog log(&create);
    EXPECT_TRUE(create.setAnswer(
        QStringLiteral("<GetCreateTarget><Available>1000</Available><Backup>500</Backup><Unused>3</Unused><Ret>0</Ret>"
                       "</GetCreateTarget>")));
    // Answers count in KiB and the getters in bytes, so 1000 becomes 1000 * 1024 = 1024000, the
    // number the signal below carries as well.
    EXPECT_EQ(create.available(), 1000u * 1024);
    EXPECT_EQ(create.backup(), 500u * 1024);
    EXPECT_EQ(create.unused(), 3u * 1024);
    EXPECT_EQ(log.entries,
              (QStringList{"availableChanged(1024000)", "backupChanged(512000)", "unusedChanged(3072)", "success"}));

    // A failure code is no answer field: three zeros, and the decode still succeeds.
    log.entries.clear();
    EXPECT_TRUE(create.setAnswer(QStringLiteral("<GetCreateTarget><Ret>14</Ret></GetCreateTarget>")));
    EXPECT_EQ(create.available(), 0u);
    EXPECT_EQ(log.entries, (QStringList{"availableChanged(0)", "backupChanged(0)", "unusedChanged(0)", "success"}));

    GetMigrateTarget migrate;
    EXPECT_TRUE(migrate.setAnswer(QStringLiteral("<GetMigrateTarget><Available>7</Available></GetMigrateTarget>")));
    EXPECT_EQ(migrate.available(), 7u * 1024);
    // The log is attached after the successful decode, so it holds nothing but the outcome of the
    // refused answer.
    SignalLog migrateLog(&migrate);
    EXPECT_FALSE(migrate.setAnswer(QStringLiteral("<GetCreateTarget><Available>9</Available></GetCreateTarget>")));
    EXPECT_EQ(migrate.available(), 7u * 1024) << "another condition's answer changes nothing";
    EXPECT_EQ(migrateLog.entries, QStringList{"error"});
}

TEST_F(BridgeClientConditionAnswers, CapacitiesBeyondThirtyTwoBitsKeepEveryByte)
{
    // A 96 TB array, and the largest count of KiB whose bytes still fit 64 bits.
    GetCreateTarget create;
    // 93750000000 KiB are 96,000,000,000,000 bytes. 4294967297 is 2^32 + 1 and would shrink to 1
    // if it passed through 32 bits. 18014398509481983 is 2^54 - 1; times 1024 it gives 2^64 -
    // 1024, and one KiB more would wrap to 0.
    ASSERT_TRUE(
        create.setAnswer(QStringLiteral("<GetCreateTarget><Available>93750000000</Available><Backup>4294967297</Backup>"
                                        "<Unused>18014398509481983</Unused></GetCreateTarget>")));
    EXPECT_EQ(create.available(), 93750000000ull * 1024);
    EXPECT_EQ(create.backup(), 4294967297ull * 1024);
    EXPECT_EQ(create.unused(), 18014398509481983ull * 1024);
}

TEST_F(BridgeClientConditionAnswers, ModificationTargetReadsItsListsIndependently)
{
    GetModifyTarget modify;
    SignalLog log(&modify);
    // Both lists use ID as the name of their entries, so each must be read from its own parent
    // element. The different lengths, three disks and two capacities, would expose a reader that
    // mixes them or pairs them up.
    ASSERT_TRUE(modify.setAnswer(QStringLiteral(
        "<GetModifyTarget><Available>4</Available><Backup>2</Backup><Unused>1</Unused><Acceptable>1</Acceptable>"
        "<Disks><ID>0</ID><ID>1</ID><ID>2</ID></Disks><Capacity><ID>1</ID><ID>2</ID></Capacity></GetModifyTarget>")));
    EXPECT_TRUE(modify.acceptable());
    EXPECT_EQ(modify.available(), 4096u);
    EXPECT_EQ(modify.backup(), 2048u);
    EXPECT_EQ(modify.unused(), 1024u);
    EXPECT_EQ(modify.diskList(), (QList<int>{0, 1, 2}));
    // Capacity entries are scaled from KiB to bytes like the single values, so 1 and 2 become 1024
    // and 2048, while the disk numbers above stay as sent.
    EXPECT_EQ(modify.capacityList(), (QList<quint64>{1024, 2048}));
    EXPECT_EQ(log.entries, (QStringList{"availableChanged", "backupChanged", "unusedChanged", "acceptableChanged",
                                        "diskListChanged", "capacityListChanged", "success"}));

    // A refusal, and an answer without the element.
    ASSERT_TRUE(modify.setAnswer(QStringLiteral("<GetModifyTarget><Acceptable>0</Acceptable></GetModifyTarget>")));
    EXPECT_FALSE(modify.acceptable());
    // Sets the flag to true first, so the false after the next answer proves a reset and not a
    // leftover from the refusal.
    ASSERT_TRUE(modify.setAnswer(QStringLiteral("<GetModifyTarget><Acceptable>1</Acceptable></GetModifyTarget>")));
    ASSERT_TRUE(modify.setAnswer(QStringLiteral("<GetModifyTarget><Available>1</Available></GetModifyTarget>")));
    EXPECT_FALSE(modify.acceptable()) << "a missing element is false, and still a success";
    EXPECT_TRUE(modify.diskList().isEmpty());
    EXPECT_TRUE(modify.capacityList().isEmpty());

    // A controller device does not know the question.
    log.entries.clear();
    EXPECT_FALSE(modify.setAnswer(QStringLiteral("<Error><Ret>6</Ret></Error>")));
    EXPECT_FALSE(modify.setAnswer(QString()));
    // This is the 1 KiB of the last accepted answer. Neither the foreign root nor the null text
    // overwrote it, and each added a single error to the log.
    EXPECT_EQ(modify.available(), 1024u);
    EXPECT_EQ(log.entries, (QStringList{"error", "error"}));
}

TEST_F(BridgeClientConditionAnswers, OEMStatusWithoutValueReadsMinusOneAndStillSignals)
{
    GetOEMStatus status;
    EXPECT_EQ(status.oemID(), -1);
    SignalLog log(&status);
    ASSERT_TRUE(status.setAnswer(
        QStringLiteral("<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue><OEMID>3</OEMID></GetOEMStatus>")));
    EXPECT_EQ(status.oemID(), 3);
    // The object holds 3 at this point, so reading -1 afterwards shows that the missing element
    // replaced the old ID.
    ASSERT_TRUE(status.setAnswer(QStringLiteral("<GetOEMStatus><OEMType>8</OEMType></GetOEMStatus>")));
    EXPECT_EQ(status.oemID(), -1);
    // Just the ID has a change signal in the log; the type and value elements sent along add no
    // entry.
    EXPECT_EQ(log.entries, (QStringList{"oemIDChanged", "success", "oemIDChanged", "success"}));

    log.entries.clear();
    EXPECT_FALSE(status.setAnswer(QStringLiteral("<getOEMStatus><OEMID>5</OEMID></getOEMStatus>")));
    EXPECT_EQ(status.oemID(), -1) << "element names match with their letter case";
    EXPECT_EQ(log.entries, QStringList{"error"});
}

TEST_F(BridgeClientConditionAnswers, FlashFileInfoTellsAMissingResultFromSuccess)
{
    struct Case {
        const char* answer;
        int ret;
        int type;
        int deviceID;
        const char* version;
    };
    // Each row gives an answer and the values expected from it. The first two differ in the result
    // element: sent as 0 it reads 0, left out it reads -1, so a caller can tell success from
    // silence. The third carries a code alone, and the fields it lacks become -1 or an empty text.
    const Case cases[] = {
        {"<GetFlashFileInfo><Ret>0</Ret><Type>3</Type><DeviceID>8</DeviceID><Version>5.4.0</Version>"
         "</GetFlashFileInfo>",
         0, 3, 8, "5.4.0"},
        {"<GetFlashFileInfo><Type>3</Type><DeviceID>8</DeviceID></GetFlashFileInfo>", -1, 3, 8, ""},
        {"<GetFlashFileInfo><Ret>185</Ret></GetFlashFileInfo>", 185, -1, -1, ""},
        {"<GetFlashFileInfo/>", -1, -1, -1, ""},
    };
    for (const Case& c : cases) {
        GetFlashFileInfo info;
        SignalLog log(&info);
        EXPECT_TRUE(info.setAnswer(QString::fromLatin1(c.answer))) << c.answer;
        EXPECT_EQ(static_cast<int>(info.ret()), c.ret) << c.answer;
        EXPECT_EQ(static_cast<int>(info.type()), c.type) << c.answer;
        EXPECT_EQ(info.deviceID(), c.deviceID) << c.answer;
        EXPECT_EQ(info.version(), QString::fromLatin1(c.version)) << c.answer;
        // The expected log is built from the row itself: four change signals in a fixed order,
        // sent for defaults as well as for values found, and then success.
        const QStringList expected{
            QStringLiteral("retChanged(%1)").arg(c.ret), QStringLiteral("typeChanged(%1)").arg(c.type),
            QStringLiteral("deviceIDChanged(%1)").arg(c.deviceID),
            QStringLiteral("versionChanged(%1)").arg(QString::fromLatin1(c.version)), QStringLiteral("success")};
        EXPECT_EQ(log.entries, expected) << c.answer;
    }

    GetFlashFileInfo info;
    // The root element is never closed, so the text is refused although its result element is
    // complete. The result still reads as no error afterwards, which means a caller has to look at
    // the return value and not at ret alone.
    EXPECT_FALSE(info.setAnswer(QStringLiteral("<GetFlashFileInfo><Ret>0</Ret>")));
    EXPECT_EQ(info.ret(), EnumTypes::ErrorType::Error_NoError) << "a malformed answer keeps the first value";
}

} // namespace
