// The buzzer and update-progress records: decoding, their signals, and that neither has a binary
// form.
#include "QtPrinters.h"
#include "SignalLog.h"

#include <bridgeclient/records/BuzzerBridgeData.h>
#include <bridgeclient/records/UpdateProcessBridgeData.h>

#include <vocabulary/VocabularyRegistration.h>

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

namespace {

using bridgeclienttest::SignalLog;
using Models::BuzzerBridgeData;
using Models::UpdateProcessBridgeData;

// Feeds XML text to the two records and compares the decoded values with the exact signal sequence
// that a SignalLog attached beforehand has collected. Decoding the same text twice tells a signal
// sent on change from one sent on each decode. The last test hands both records a binary stream
// through their common base class and expects a refusal that leaves the stream as it was. Records
// live on the stack of each test, so no decoded state passes from one test to another.
class BridgeClientAlarmAndUploadRecords : public ::testing::Test {
protected:
    void SetUp() override { registerVocabularyTypes(); }
};

TEST_F(BridgeClientAlarmAndUploadRecords, TheRingStatusSignalsOnEveryDecode)
{
    BuzzerBridgeData buzzer;
    SignalLog log(&buzzer);
    const QString ringing = QStringLiteral("<Buzzer><AdapterID>1</AdapterID><RingStatus>1</RingStatus></Buzzer>");
    // The same text goes in twice on purpose. The adapter ID is already 1 on the second pass and
    // stays silent, while the ring status signals again although it is still true, so the log
    // holds three entries and not four.
    ASSERT_TRUE(buzzer.parseXMLContent(ringing));
    ASSERT_TRUE(buzzer.parseXMLContent(ringing));
    EXPECT_EQ(log.entries, (QStringList{"adapterIDChanged", "ringStatusChanged", "ringStatusChanged"}));
    EXPECT_TRUE(buzzer.ringStatus());
    EXPECT_EQ(buzzer.adapterID(), 1);

    const std::pair<const char*, bool> cases[] = {{"<RingStatus>1</RingStatus>", true},
                                                  {"<RingStatus>0</RingStatus>", false},
                                                  {"<RingStatus/>", false},
                                                  {"", false}};
    for (const auto& c : cases) {
        BuzzerBridgeData record;
        // Presetting the opposite of the expected value makes a decode that leaves the field alone
        // fail. For the empty and the missing element the record starts at true and must come back
        // as false.
        record.setRingStatus(!c.second);
        ASSERT_TRUE(record.parseXMLContent(QStringLiteral("<Buzzer>") + QString::fromLatin1(c.first) +
                                           QStringLiteral("</Buzzer>")));
        EXPECT_EQ(record.ringStatus(), c.second) << c.first;
    }
    // The root name is matched with its letter case, so a lower-case root is refused.
    EXPECT_FALSE(buzzer.parseXMLContent(QStringLiteral("<buzzer/>")));
    EXPECT_EQ(BuzzerBridgeData::rootTagName(), QStringLiteral("Buzzer"));
}

TEST_F(BridgeClientAlarmAndUploadRecords, UploadProgressSignalsOnChangeAndDefaultsToMinusOne)
{
    UpdateProcessBridgeData progress;
    SignalLog log(&progress);
    ASSERT_TRUE(progress.parseXMLContent(
        QStringLiteral("<UpdateProcess><Percentage>40</Percentage><LastRet>0</LastRet></UpdateProcess>")));
    ASSERT_TRUE(progress.parseXMLContent(
        QStringLiteral("<UpdateProcess><Percentage>40</Percentage><LastRet>0</LastRet></UpdateProcess>")));
    EXPECT_EQ(log.entries, (QStringList{"percentageChanged", "lastRetChanged"}));
    EXPECT_EQ(progress.percentage(), 40);
    EXPECT_EQ(progress.lastRet(), EnumTypes::ErrorType::Error_NoError);

    // The record still holds 40 and no error from the decodes above, so these defaults show that a
    // missing element resets its field rather than keeping the old value.
    ASSERT_TRUE(progress.parseXMLContent(QStringLiteral("<UpdateProcess/>")));
    EXPECT_EQ(progress.percentage(), -1);
    EXPECT_EQ(progress.lastRet(), EnumTypes::ErrorType::Error_Undefined);
    ASSERT_TRUE(progress.parseXMLContent(QStringLiteral("<UpdateProcess><LastRet>185</LastRet></UpdateProcess>")));
    EXPECT_EQ(static_cast<int>(progress.lastRet()), 185);
    EXPECT_EQ(UpdateProcessBridgeData::rootTagName(), QStringLiteral("UpdateProcess"));
}

TEST_F(BridgeClientAlarmAndUploadRecords, NeitherWritesNorReadsAByte)
{
    BuzzerBridgeData buzzer;
    UpdateProcessBridgeData progress;
    for (Models::AbstractBridgeData* record :
         {static_cast<Models::AbstractBridgeData*>(&buzzer), static_cast<Models::AbstractBridgeData*>(&progress)}) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The refusal comes through the return value alone: no byte is written and the stream
        // status stays Ok, so a caller that checks just the stream would miss it.
        EXPECT_FALSE(record->serialize(out));
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_EQ(out.status(), QDataStream::Ok);

        QBuffer buffer;
        // The explicit length is needed because the literal contains zero bytes; without it
        // QByteArray would stop at the first one and the buffer would be empty.
        buffer.setData(QByteArray("\x00\x00\x00\x02\x00X", 6));
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        EXPECT_FALSE(record->deserialize(in));
        // A position of 0 shows that the refusal came before any read, so the bytes are still
        // there for the caller.
        EXPECT_EQ(buffer.pos(), 0);
        EXPECT_EQ(in.status(), QDataStream::Ok);
    }
}

} // namespace
