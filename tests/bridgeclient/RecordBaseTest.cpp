// The record base: text keeping, and the binary form of records that have none (the model layer's
// background-task item is built that way) and the marker helpers every record uses.
#include "QtPrinters.h"
#include "RecordBytes.h"

#include <bridgeclient/records/AbstractBridgeData.h>
#include <bridgeclient/records/AbstractBridgeDataPrivate.h>

#include <QDataStream>

#include <gtest/gtest.h>

namespace {

using bridgeclienttest::RecordBytes;

// A minimal record stands in for the real ones, so that what the base does alone becomes visible.
// PlainRecord hands a PlainRecordPrivate to the base, and parsing through the record ends in the
// override here, which accepts one exact text and counts its calls. Neither class overrides the
// binary methods, so those calls reach the base's own versions. The marker helpers are tested
// directly on the private part.
class PlainRecordPrivate : public Models::AbstractBridgeDataPrivate {
public:
    bool parseXMLContent(const QString& xml) override
    {
        ++decodes;
        return xml == QLatin1String("<Plain/>");
    }
    int decodes = 0;
};

class PlainRecord : public QObject, public Models::AbstractBridgeData {
public:
    PlainRecord() : Models::AbstractBridgeData(std::make_unique<PlainRecordPrivate>()) {}
    // The cast is unchecked. It holds because the constructor above passes in exactly this type.
    PlainRecordPrivate* d() const { return static_cast<PlainRecordPrivate*>(m_private); }
};

TEST(BridgeClientRecordBase, KeepsTheTextGivenEvenWhenDecodingFails)
{
    PlainRecord record;
    EXPECT_EQ(record.xmlContent(), QString());
    // The back pointer refers to the record base inside the object. QObject is the first base
    // class, so that address need not equal the address of the record itself.
    EXPECT_EQ(record.d()->q_ptr, static_cast<Models::AbstractBridgeData*>(&record));
    EXPECT_EQ(record.d()->version, 1);
    EXPECT_FALSE(record.parseXMLContent(QStringLiteral("<Other/>")));
    EXPECT_EQ(record.xmlContent(), QStringLiteral("<Other/>"));
    EXPECT_TRUE(record.parseXMLContent(QStringLiteral("<Plain/>")));
    EXPECT_EQ(record.d()->decodes, 2);
}

TEST(BridgeClientRecordBase, ARecordWithoutBinaryFormNeitherWritesNorReadsAByte)
{
    PlainRecord record;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_FALSE(record.serialize(out));
    EXPECT_TRUE(bytes.isEmpty());

    // Gives the stream something to read, so that an Ok status and a stream not yet at its end
    // show that the refusal left the input alone.
    const QByteArray input = RecordBytes().i32(1).bytes();
    QDataStream in(input);
    EXPECT_FALSE(record.deserialize(in));
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_FALSE(in.atEnd());
}

TEST(BridgeClientRecordBase, MarkerHelpersWriteAndReadMarkerAndVersion)
{
    PlainRecordPrivate d;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        EXPECT_TRUE(d.writeSerializationMarker(QStringLiteral("M"), out));
    }
    EXPECT_EQ(bytes, RecordBytes().text(QStringLiteral("M")).i32(1).bytes());

    QDataStream whole(bytes);
    const Models::SerializationMarker read = d.readSerializationMarker(whole);
    EXPECT_EQ(read.marker, QStringLiteral("M"));
    EXPECT_EQ(read.version, 1);

    // Ending inside the version gives the marker and version 0; an unreadable marker gives nothing.
    const QByteArray cut = bytes.left(bytes.size() - 2);
    QDataStream cutStream(cut);
    const Models::SerializationMarker partial = d.readSerializationMarker(cutStream);
    EXPECT_EQ(partial.marker, QStringLiteral("M"));
    EXPECT_EQ(partial.version, 0);

    // A length of 3 bytes cannot hold 16-bit characters, so the text is unreadable. The valid
    // version 1 behind it must not be reported: the result is an empty marker with version 0.
    const QByteArray odd = RecordBytes().u32(3).u8('a').u8(0).u8('b').i32(1).bytes();
    QDataStream oddStream(odd);
    const Models::SerializationMarker none = d.readSerializationMarker(oddStream);
    EXPECT_TRUE(none.marker.isEmpty());
    EXPECT_EQ(none.version, 0);
}

} // namespace
