// The adapter record's binary form: a golden fixture, the round trip, and damaged or crafted input
// (another record, other versions, empty and truncated streams, stored counts beyond the bytes).
#include "QtPrinters.h"
#include "MessageCapture.h"
#include "RecordBytes.h"

#include <bridgeclient/records/AdapterBridgeData.h>
#include <bridgeclient/records/RecordStream.h>

#include <vocabulary/VocabularyRegistration.h>

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using bridgeclienttest::MessageCapture;
using bridgeclienttest::RecordBytes;
using Models::AdapterBridgeData;

// A marker is the first text of a stored record and tells which kind of record follows. It is
// compared with its letter case, so a lower-case copy does not match.
const QString AdapterMarker = QStringLiteral("B7854C9E-0B82-4EDF-97D2-01E903DED81F");
const QString EventMarker = QStringLiteral("168B468C-7E91-4B6C-AB2E-4CFCECD164E2");

// Driver, port count, auto rebuild and the stripe sizes are left out, so the stored form of absent
// values is covered as well. Low power mode, alias and mute are given although the format has no
// place for them.
const char* const FixtureXml = "<Adapter><AdapterLinkType>0</AdapterLinkType><AlarmStatus>1</AlarmStatus>"
                               "<Bootloader>B1</Bootloader><Device>8</Device><DiskCheckSpeed>3</DiskCheckSpeed>"
                               "<Firmware> F2 </Firmware><ID>2</ID><InitSpeed>4</InitSpeed>"
                               "<MaxParityDisks>2</MaxParityDisks><MaxPD>8</MaxPD><MigrateSpeed>5</MigrateSpeed>"
                               "<NXPVersion>N</NXPVersion><RebuildSpeed>6</RebuildSpeed><Revision>A1</Revision>"
                               "<Serial>SN-\xC3\x9C</Serial><SMARTPoll>1</SMARTPoll><SubDevice>4</SubDevice>"
                               "<SubVendor>4660</SubVendor><SupportRAIDMode><RAID>0</RAID><RAID>5</RAID>"
                               "<RAID>16</RAID></SupportRAIDMode><SyncSpeed>7</SyncSpeed><Vendor>255</Vendor>"
                               "<LowPowerMode>1</LowPowerMode><Alias>not stored</Alias><SupportMute>1</SupportMute>"
                               "</Adapter>";

// Everything up to the reserved byte, then the reserved byte, then the rest: the record that
// FixtureXml describes, field by field in the order of the format.
RecordBytes fixtureHead(const QString& marker = AdapterMarker, int32_t version = 1)
{
    // Marker and version are parameters so that a test can replace one of them and leave the bytes
    // after it intact.
    RecordBytes bytes;
    bytes.text(marker).i32(version);
    // Enumerations are stored as 32-bit numbers and flags as one byte. AutoRebuild is absent from
    // the XML and is therefore 0.
    bytes.i32(0).u8(1).u8(0).text(QStringLiteral("B1"));       // link type, alarm, auto rebuild, boot loader
    // The missing driver is stored as a null text, which QDataStream distinguishes from an empty
    // one. The firmware is stored after trimming.
    bytes.i32(8).i32(3).nullText().text(QStringLiteral("F2")); // device, disk check speed, driver, firmware
    bytes.i32(2).i32(4).i32(2).i32(8).i32(5); // id, init speed, max parity disks, max disks, migrate speed
    // The port count is -1, the value a decode gives to an absent element.
    bytes.text(QStringLiteral("N")).i32(-1).i32(6).text(QStringLiteral("A1")); // NXP, ports, rebuild, revision
    // The sub vendor is stored as the decimal text 4660, while the record's getter shows it as
    // 0x1234.
    bytes.text(QString::fromUtf8("SN-\xC3\x9C")).u8(1).i32(4).text(QStringLiteral("4660")); // ..., sub vendor
    return bytes;
}

QByteArray fixture(uint8_t reserved)
{
    RecordBytes bytes = fixtureHead();
    // After the reserved byte come the RAID codes, an empty stripe size list, the sync speed and
    // the vendor, again as decimal text. Changing the order or width of a field breaks reading of
    // data already stored.
    bytes.u8(reserved).list({0, 5, 16}).list({}).i32(7).text(QStringLiteral("255"));
    return bytes.bytes();
}

class BridgeClientAdapterRecordBinary : public ::testing::Test {
protected:
    void SetUp() override { registerVocabularyTypes(); }

    // Shared by the test that reads the fixture and the round trip. It leaves out the values that
    // the format does not carry, since those depend on the reading record.
    static void expectFixtureValues(const AdapterBridgeData& record)
    {
        EXPECT_EQ(record.adapterLinkType(), EnumTypes::AdapterLinkType::AdapterLink_TB);
        EXPECT_TRUE(record.alarmStatus());
        EXPECT_FALSE(record.autoRebuild());
        EXPECT_EQ(record.bootLoader(), QStringLiteral("B1"));
        EXPECT_EQ(record.device(), 8);
        EXPECT_EQ(record.diskCheckSpeed(), 3);
        // isNull() is stricter than a comparison with QString(), which also accepts an empty text.
        // The null driver must come back as null.
        EXPECT_TRUE(record.driver().isNull());
        EXPECT_EQ(record.firmware(), QStringLiteral("F2"));
        EXPECT_EQ(record.id(), 2);
        EXPECT_EQ(record.initSpeed(), 4);
        EXPECT_EQ(record.maxParityDisks(), 2);
        EXPECT_EQ(record.maxPD(), 8);
        EXPECT_EQ(record.migrateSpeed(), 5);
        EXPECT_EQ(record.nxpVersion(), QStringLiteral("N"));
        // The stored -1 must survive as a signed number.
        EXPECT_EQ(record.portCount(), -1);
        EXPECT_EQ(record.rebuildSpeed(), 6);
        EXPECT_EQ(record.revision(), QStringLiteral("A1"));
        EXPECT_EQ(record.serial(), QString::fromUtf8("SN-\xC3\x9C"));
        EXPECT_TRUE(record.smartPoll());
        EXPECT_EQ(record.subDevice(), EnumTypes::SubDeviceType::SubDevice_Kelvor_Dodvane);
        EXPECT_EQ(record.subVendor(), QStringLiteral("0x1234"));
        EXPECT_EQ(record.supportRAIDMode(),
                  (EnumTypes::RAIDTypeList{EnumTypes::RAIDType::RAID_0, EnumTypes::RAIDType::RAID_5,
                                           EnumTypes::RAIDType::RAID_10}));
        EXPECT_TRUE(record.supportStripeSize().isEmpty());
        EXPECT_EQ(record.syncSpeed(), 7);
        EXPECT_EQ(record.vendor(), QStringLiteral("0x00FF"));
    }

    static QByteArray serialized(const AdapterBridgeData& record)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // A failed write is reported here but does not stop the caller, which then compares
        // whatever bytes were produced.
        EXPECT_TRUE(record.serialize(stream));
        return bytes;
    }
};

TEST_F(BridgeClientAdapterRecordBinary, WritesTheGoldenFixture)
{
    AdapterBridgeData record;
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FixtureXml)));
    // Hex text keeps a mismatch readable and shows where the bytes differ. A record that was
    // decoded from XML writes 0 as the reserved byte.
    EXPECT_EQ(serialized(record).toHex().toStdString(), fixture(0).toHex().toStdString());
}

TEST_F(BridgeClientAdapterRecordBinary, ReadsTheGoldenFixtureAndWritesTheReservedByteBackUnchanged)
{
    // A reserved byte other than 0 shows that the record remembers what it read; a writer that
    // puts 0 there would fail the last comparison.
    const QByteArray bytes = fixture(0x5A);
    QDataStream stream(bytes);
    AdapterBridgeData record;
    QSignalSpy idChanged(&record, &AdapterBridgeData::idChanged);
    ASSERT_TRUE(record.deserialize(stream));
    EXPECT_EQ(stream.status(), QDataStream::Ok);
    // Together with the Ok status this shows that the record takes exactly its own bytes, no fewer
    // and no more.
    EXPECT_TRUE(stream.atEnd());
    EXPECT_EQ(idChanged.count(), 0) << "reading emits no change signal";
    expectFixtureValues(record);
    EXPECT_EQ(serialized(record), bytes);
}

TEST_F(BridgeClientAdapterRecordBinary, RoundTripKeepsTheFieldsOutsideTheFormatOfTheReader)
{
    AdapterBridgeData written;
    ASSERT_TRUE(written.parseXMLContent(QString::fromUtf8(FixtureXml)));

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(written.serialize(out));
        // A number written straight after the record reveals a reader that takes too many or too
        // few bytes, because the trailer would then come out wrong.
        out << qint32(0x7E57);
    }
    AdapterBridgeData reader;
    // These three values differ from what the writing record has for them, so finding them
    // unchanged proves that reading leaves fields outside the format alone.
    reader.setAlias(QStringLiteral("mine"));
    reader.setLowPowerMode(false);
    reader.setEncrypted(true);
    QDataStream in(bytes);
    ASSERT_TRUE(reader.deserialize(in));
    expectFixtureValues(reader);
    EXPECT_EQ(reader.alias(), QStringLiteral("mine"));
    EXPECT_FALSE(reader.lowPowerMode());
    EXPECT_TRUE(reader.encrypted());
    // The writer had the mute feature, but features are not stored, so the reader's list stays
    // empty.
    EXPECT_TRUE(reader.features().isEmpty());
    qint32 trailer = 0;
    in >> trailer;
    EXPECT_EQ(trailer, 0x7E57) << "the reader stands exactly after the record";
}

// One damaged stream, with the status the reader must leave on it besides returning false.
struct CorruptCase {
    const char* label;
    QByteArray bytes;
    QDataStream::Status status;
};

TEST_F(BridgeClientAdapterRecordBinary, DamagedOrCraftedRecordsAreRefusedWithoutChangingAnything)
{
    const QByteArray good = fixture(0);
    RecordBytes oddText = fixtureHead();
    // The fault sits in the last field: the vendor text claims 3 bytes, but UTF-16 needs an even
    // number. The earlier fields have been read by then, so the record may take over new values
    // only after the whole input has been accepted.
    oddText.u8(0).list({}).list({}).i32(7).u32(3).u8('a').u8(0).u8('b');

    // The empty stream and the bare marker end too early, yet they must give ReadCorruptData.
    // ReadPastEnd is left for records whose marker and version could be read.
    const CorruptCase cases[] = {
        {"empty stream", QByteArray(), QDataStream::ReadCorruptData},
        {"another record's marker", fixtureHead(EventMarker).bytes(), QDataStream::ReadCorruptData},
        {"marker in other letter case", fixtureHead(AdapterMarker.toLower()).bytes(), QDataStream::ReadCorruptData},
        {"version 0", fixtureHead(AdapterMarker, 0).bytes(), QDataStream::ReadCorruptData},
        {"marker only", RecordBytes().text(AdapterMarker).bytes(), QDataStream::ReadCorruptData},
        {"text of odd byte length", oddText.bytes(), QDataStream::ReadCorruptData},
    };
    for (const CorruptCase& c : cases) {
        AdapterBridgeData record;
        // Each case starts from known values that differ from the fixture, id 77 against 2, so a
        // partial takeover would show.
        ASSERT_TRUE(record.parseXMLContent(QStringLiteral("<Adapter><ID>77</ID><Serial>keep</Serial></Adapter>")));
        QSignalSpy anyChange(&record, &AdapterBridgeData::idChanged);
        QDataStream stream(c.bytes);
        EXPECT_FALSE(record.deserialize(stream)) << c.label;
        EXPECT_EQ(stream.status(), c.status) << c.label;
        EXPECT_EQ(record.id(), 77) << c.label;
        EXPECT_EQ(record.serial(), QStringLiteral("keep")) << c.label;
        EXPECT_TRUE(record.supportRAIDMode().isEmpty()) << c.label;
        EXPECT_EQ(anyChange.count(), 0) << c.label;
    }
    // Reading the undamaged bytes guards against a wrong fixture, which would let the refusals
    // above succeed for the wrong reason.
    QDataStream intact(good);
    AdapterBridgeData record;
    EXPECT_TRUE(record.deserialize(intact)) << "the fixture the cases were made from is sound";
}

TEST_F(BridgeClientAdapterRecordBinary, AnotherRecordIsRefusedAfterItsMarkerAndVersionOnly)
{
    const QByteArray bytes = fixtureHead(EventMarker).bytes();
    // A QBuffer is set up by hand because the test needs its read position afterwards.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    AdapterBridgeData record;
    EXPECT_FALSE(record.deserialize(stream));
    // The text takes a length of 4 bytes plus 2 bytes for each of its 36 characters, and the
    // version takes 4 more: 4 + 72 + 4 = 80. The fields behind them must stay unread.
    EXPECT_EQ(buffer.pos(), 4 + EventMarker.size() * 2 + 4);
}

TEST_F(BridgeClientAdapterRecordBinary, AnUnknownVersionIsRefusedWithAWarningNamingIt)
{
    // The capture has to exist before the read, since the warning is raised during deserialize().
    MessageCapture messages;
    AdapterBridgeData record;
    // The stored id is 2, so an id that is still 5 shows that no field was taken from the refused
    // version.
    record.setID(5);
    const QByteArray bytes = fixtureHead(AdapterMarker, 2).bytes();
    QDataStream stream(bytes);
    EXPECT_FALSE(record.deserialize(stream));
    EXPECT_EQ(stream.status(), QDataStream::ReadCorruptData);
    EXPECT_EQ(record.id(), 5);
    // The whole list is compared, so a second warning would fail the test as well.
    EXPECT_EQ(messages.warnings, QStringList{QStringLiteral(
                                     "AdapterBridgeDataPrivate::deserialize Can't find deserialization implementation "
                                     "for 2 version!")});
}

TEST_F(BridgeClientAdapterRecordBinary, ARecordCutShortReadsAsFarAsItGoesAndReportsReadPastEnd)
{
    // Cut inside the NXP version text: what the stream failed to deliver reads as zero or empty.
    const QByteArray whole = fixture(0);
    const QByteArray head = fixtureHead().bytes();
    // The position is found by searching for the stored form of the text, not by a fixed offset.
    // The assertion stops the test if it is not found.
    const int nxpAt = head.indexOf(RecordBytes().text(QStringLiteral("N")).bytes());
    ASSERT_GT(nxpAt, 0);
    // The text "N" takes 6 bytes, 4 for its length and 2 for the character. Keeping 5 of them cuts
    // the character in half.
    const QByteArray cut = whole.left(nxpAt + 5);
    AdapterBridgeData record;
    // The value 99 makes the later check meaningful: a sync speed of 0 must then come from the
    // read and not from a field left untouched.
    record.setSyncSpeed(99);
    QDataStream stream(cut);
    // A true result does not mean that the record was complete. The caller must look at the stream
    // status as well, which is ReadPastEnd here.
    EXPECT_TRUE(record.deserialize(stream));
    EXPECT_EQ(stream.status(), QDataStream::ReadPastEnd);
    EXPECT_EQ(record.maxPD(), 8);
    EXPECT_EQ(record.migrateSpeed(), 5);
    EXPECT_EQ(record.nxpVersion(), QString());
    EXPECT_EQ(record.syncSpeed(), 0);
    EXPECT_TRUE(record.serial().isEmpty());
    EXPECT_TRUE(record.supportRAIDMode().isEmpty());
}

TEST_F(BridgeClientAdapterRecordBinary, AListCountBeyondTheBytesLeftReadsAsARecordCutShort)
{
    // Damaged or crafted counts: the list takes what the stream holds, nothing is reserved for
    // the count, and the caller learns of it from ReadPastEnd.
    RecordBytes hugeList = fixtureHead();
    // The count claims over four billion elements while two follow. The list must end up as those
    // two, 0 and 5.
    hugeList.u8(0).u32(0xFFFFFFFFu).i32(0).i32(5);
    RecordBytes oneTooMany = fixtureHead();
    // Two elements and the rest of the record remain; claim one element more than the bytes hold.
    const int bytesAfterCount = 2 * 4 + 4 + 4 + 4 + 6;
    oneTooMany.u8(0).u32(bytesAfterCount / 4 + 1).i32(0).i32(5).list({}).i32(7).text(QStringLiteral("255"));
    RecordBytes hugeSecondList = fixtureHead();
    // The first list is sound and the second has the large count. Multiplied by 4 bytes,
    // 0x40000000 gives 2 to the power of 32, which wraps to 0 in 32-bit arithmetic, so a size
    // check done that way would miss it.
    hugeSecondList.u8(0).list({0}).u32(0x40000000u).i32(128);
    // In the second case the list also takes in the fields behind it: 0 is the empty list's count,
    // 7 the sync speed, 6 the text's byte length, and 0x320035 the characters "2" and "5". The
    // last 2 bytes do not fill another number.
    const struct {
        const char* label;
        QByteArray bytes;
        QList<int> levels;
        QList<int> stripeSizes;
    } cases[] = {
        {"huge list count", hugeList.bytes(), {0, 5}, {}},
        {"list count one above the bytes left", oneTooMany.bytes(), {0, 5, 0, 7, 6, 0x320035}, {}},
        {"huge second list count", hugeSecondList.bytes(), {0}, {128}},
    };
    for (const auto& c : cases) {
        AdapterBridgeData record;
        record.setSyncSpeed(99);
        QDataStream stream(c.bytes);
        EXPECT_TRUE(record.deserialize(stream)) << c.label;
        EXPECT_EQ(stream.status(), QDataStream::ReadPastEnd) << c.label;
        // A short read uses up the input, including a remainder too small for a whole number.
        EXPECT_TRUE(stream.atEnd()) << c.label;
        EXPECT_EQ(record.id(), 2) << c.label << ": the fields before the list are read";
        // The codes are compared as plain numbers because some come from bytes of other fields,
        // such as 0x320035.
        QList<int> levels;
        for (EnumTypes::RAIDType level : record.supportRAIDMode()) {
            levels.append(static_cast<int>(level));
        }
        EXPECT_EQ(levels, c.levels) << c.label;
        QList<int> stripeSizes;
        for (EnumTypes::StripeSizeType size : record.supportStripeSize()) {
            stripeSizes.append(static_cast<int>(size));
        }
        EXPECT_EQ(stripeSizes, c.stripeSizes) << c.label;
        EXPECT_EQ(record.syncSpeed(), 0) << c.label << ": what the stream failed to deliver reads as zero";
    }
}

TEST_F(BridgeClientAdapterRecordBinary, AHugeStoredTextLengthCostsNoHugeAllocation)
{
    // Qt reads texts in bounded steps; the record must come back as a short read, not a crash.
    RecordBytes bytes;
    // The length belongs to the boot loader, the fourth field. 0xFFFFFFF0 is even and is not the
    // mark for a null text, so it counts as a real length of nearly 4 GiB, with 64 bytes behind
    // it.
    bytes.text(AdapterMarker).i32(1).i32(0).u8(0).u8(0).u32(0xFFFFFFF0u).raw(QByteArray(64, 'x'));
    AdapterBridgeData record;
    QDataStream stream(bytes.bytes());
    EXPECT_TRUE(record.deserialize(stream));
    EXPECT_EQ(stream.status(), QDataStream::ReadPastEnd);
    EXPECT_TRUE(record.bootLoader().isEmpty());
}

// A stream of unknown length, like a pipe or a socket.
class SequentialBuffer : public QIODevice {
public:
    void setData(const QByteArray& data) { m_data = data; }
    bool isSequential() const override { return true; }
    // QIODevice keeps its own read buffer, so a subclass has to add the base class's count to the
    // bytes it still holds.
    qint64 bytesAvailable() const override { return m_data.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Delivers at most what is left and returns 0 once the data is used up, which the stream
        // sees as a short read.
        const qint64 size = qMin<qint64>(maxSize, m_data.size());
        std::memcpy(data, m_data.constData(), static_cast<size_t>(size));
        // Bytes that were handed out are dropped from the front, as a sequential device cannot go
        // back to them.
        m_data.remove(0, static_cast<int>(size));
        return size;
    }
    // The device is for reading alone, so each write reports an error.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
};

TEST_F(BridgeClientAdapterRecordBinary, ListCountsFromAStreamOfUnknownLengthTakeWhatTheStreamHolds)
{
    QList<int> values;
    // One count is just above 65536 and the other is the largest possible. In both cases a single
    // element follows, and the device cannot tell the reader its full size in advance.
    for (quint32 count : {(1u << 16) + 1, 0xFFFFFFFFu}) {
        SequentialBuffer device;
        device.setData(RecordBytes().u32(count).i32(1).bytes());
        device.open(QIODevice::ReadOnly);
        QDataStream stream(&device);
        Models::RecordStream::readIntList(stream, values);
        EXPECT_EQ(stream.status(), QDataStream::ReadPastEnd) << count;
        // `values` is shared by both rounds, so a result of exactly one element also shows that
        // the list is replaced and not appended to.
        EXPECT_EQ(values, QList<int>{1}) << count;
    }

    SequentialBuffer device;
    // A complete list, with a negative number in it, must read without a change of status even
    // though the device is sequential.
    device.setData(RecordBytes().list({4, -2, 9}).bytes());
    device.open(QIODevice::ReadOnly);
    QDataStream stream(&device);
    Models::RecordStream::readIntList(stream, values);
    EXPECT_EQ(stream.status(), QDataStream::Ok);
    EXPECT_EQ(values, (QList<int>{4, -2, 9}));

    SequentialBuffer shortDevice;
    // Three elements are claimed and one is there; the one that arrived is kept.
    shortDevice.setData(RecordBytes().u32(3).i32(4).bytes());
    shortDevice.open(QIODevice::ReadOnly);
    QDataStream shortStream(&shortDevice);
    Models::RecordStream::readIntList(shortStream, values);
    EXPECT_EQ(shortStream.status(), QDataStream::ReadPastEnd) << "a list cut short is a short read";
    EXPECT_EQ(values, QList<int>{4});
}

TEST_F(BridgeClientAdapterRecordBinary, AFailedWriteIsReported)
{
    QBuffer readOnly;
    // Opening the buffer for reading makes each write to it fail. serialize() must turn that into
    // a false result and leave WriteFailed on the stream.
    readOnly.open(QIODevice::ReadOnly);
    QDataStream stream(&readOnly);
    AdapterBridgeData record;
    EXPECT_FALSE(record.serialize(stream));
    EXPECT_EQ(stream.status(), QDataStream::WriteFailed);
}

} // namespace
