// The binary forms of the array, disk, event and schedule records: golden fixtures, round trips,
// the event item's extension after the time stamp, and damaged or crafted input.
#include "QtPrinters.h"
#include "MessageCapture.h"
#include "RecordBytes.h"

#include <bridgeclient/records/EventBridgeData.h>
#include <bridgeclient/records/EventBridgeDataPrivate.h>
#include <bridgeclient/records/PDBridgeData.h>
#include <bridgeclient/records/PackageVDBridgeData.h>
#include <bridgeclient/records/ScheduleBridgeData.h>

#include <vocabulary/VocabularyRegistration.h>

#include <QBuffer>
#include <QDataStream>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using bridgeclienttest::MessageCapture;
using bridgeclienttest::RecordBytes;

// The binary forms of four record kinds are compared with bytes laid down by hand. Each Fixture
// ties an XML text to a byte builder and a factory, so the same loops can decode, write, read and
// damage each kind. The form starts with marker and version, and its fields follow in a fixed
// order without names, so a builder and its XML must change together. Two outcomes are kept apart
// throughout: corrupt input returns false and changes nothing, while input that merely ends early
// returns true and leaves ReadPastEnd on the stream.
const QString ArrayMarker = QStringLiteral("6C71682B-7122-4C69-94DC-26135A8761EA");
const QString DiskMarker = QStringLiteral("E9C4D079-4DBB-4088-8C47-79BE373B82B1");
const QString EventMarker = QStringLiteral("168B468C-7E91-4B6C-AB2E-4CFCECD164E2");
const QString ScheduleMarker = QStringLiteral("BE60EBD0-6379-4F3F-B6A5-4F6899411429");

// Each fixture comes as the XML that describes it and the bytes of its binary form, written out
// field by field. `cut` ends the bytes at the first list count, which `count` then replaces.
struct Fixture {
    // Also serves as the key into the operations map of the unknown-version test. A new fixture
    // needs an entry there, because at() throws for a missing key.
    const char* name;
    QString marker;
    QString xml;
    // Marker and version are parameters so that the damage tests can spoil one of them and keep
    // the rest of the record valid.
    std::function<QByteArray(QString marker, int32_t version, bool cut, uint32_t count)> bytes;
    std::function<std::unique_ptr<QObject>()> make;
};

QByteArray arrayBytes(const QString& marker, int32_t version, bool cut, uint32_t count)
{
    RecordBytes b;
    b.text(marker).i32(version);
    // The size is written in bytes: Available is 1 in the XML and 1024 here.
    b.u64(1024).i32(42).i32(1).i32(3); // available, BGA percentage and status, disk block
    // Stops in front of the disk list and writes a bare count with no elements behind it, so the
    // caller decides what follows.
    if (cut) {
        return b.u32(count).bytes();
    }
    // The name is split after \xA9 because a hex escape takes in as many hex digits as follow, and
    // the "d" of "dia" would be read as part of it. ArrayXml splits its literal for the same
    // reason.
    b.list({2, 0})
        .i32(4)
        .text(QString::fromUtf8("M\xC3\xA9"
                                "dia"))
        .i32(1)
        .i32(2);                                      // disks, id, name, caches, count
    // The XML size 4294967296 is 2^32, and times 1024 it is 2^42. Neither number fits into 32
    // bits, so a narrower step in decoding or writing would show here.
    b.i32(0).u64(uint64_t(1) << 42).list({}).i32(64); // RAID, size, spares, stripe size
    // ArrayXml has no target level and no target size, so the defaults -1 and 0 are written. A
    // missing element still takes up its place in the form.
    b.list({7}).i32(-1).u64(0).u64(2048);             // target disks, RAID, size; used
    // The last value is 0 although a RAID 0 array shows itself as initialised. Writing the shown
    // status would put a different number here and lose the stored one.
    b.i32(0).i32(1).i32(0);                           // activity, cache, status as stored
    return b.bytes();
}

const char* const ArrayXml = "<PackageVD><Available>1</Available><BGAPercentage>42</BGAPercentage>"
                             "<BGAStatus>1</BGAStatus><DiskBlock>3</DiskBlock><Disks><ID>2</ID><ID>0</ID></Disks>"
                             "<ID>4</ID><Name>M\xC3\xA9"
                             "dia</Name><PDCache>1</PDCache><PDCount>2</PDCount><RAID>0</RAID>"
                             "<Size>4294967296</Size><SpareDisks/><StripeSize>64</StripeSize>"
                             "<TargetDisks><ID>7</ID></TargetDisks><Used>2</Used><VDBGAType>0</VDBGAType>"
                             "<VDCache>1</VDCache><VDStatus>0</VDStatus><Encrypted>1</Encrypted>"
                             "<SupportRebuild>1</SupportRebuild></PackageVD>";

QByteArray diskBytes(const QString& marker, int32_t version, bool cut, uint32_t count)
{
    RecordBytes b;
    b.text(marker).i32(version);
    b.i32(1).i32(12).i32(3).i32(6).i32(0).text(QStringLiteral("FW01"));           // adapter .. device type, firmware
    b.i32(3).text(QStringLiteral("ST4000")).i32(0).i32(1).i32(1);                 // id, model, array, activity, cache
    // 0x80000040 is 2147483712, the decimal number in DiskXml. Its top bit is set, so the field
    // has to be handled as unsigned from decoding to writing.
    b.u32(0x80000040u).u8(1).i32(2).text(QStringLiteral("ZC1")).u64(1000 * 1024); // feature .. size
    if (cut) {
        return b.u32(count).bytes();
    }
    b.u32(2).text(QStringLiteral("Raw Read Error Rate")).text(QStringLiteral("Spin-Up Time"));
    // The lists follow in the order current value, ID, raw value 0, raw value 1, status flags,
    // threshold, worst value. Raw value 1 has one entry where the others have two, which shows
    // that each list carries its own count.
    b.list({100, 97}).list({1, 3}).list({-5, 0}).list({7}).list({15, 3}).list({6, 0}).list({99, 97});
    return b.bytes();
}

const char* const DiskXml = "<PD><AdapterID>1</AdapterID><BGAPercentage>12</BGAPercentage><BGAStatus>3</BGAStatus>"
                            "<CurrentSpeed>6</CurrentSpeed><DeviceType>0</DeviceType><Firmware>FW01</Firmware>"
                            "<ID>3</ID><Model>ST4000</Model><PackageVDID>0</PackageVDID><PDBGAType>1</PDBGAType>"
                            "<PDCache>1</PDCache><Feature>2147483712</Feature><PDSMART>1</PDSMART>"
                            "<PDStatus>2</PDStatus><Serial>ZC1</Serial><Size>1000</Size>"
                            "<SMARTAttributeName><AttributeName>Raw Read Error Rate</AttributeName>"
                            "<AttributeName>Spin-Up Time</AttributeName></SMARTAttributeName>"
                            "<SMARTCurrentValue><CurrentValue>100</CurrentValue><CurrentValue>97</CurrentValue>"
                            "</SMARTCurrentValue><SMARTID><ID>1</ID><ID>3</ID></SMARTID>"
                            "<SMARTRawValue0><RawValue0>-5</RawValue0><RawValue0>0</RawValue0></SMARTRawValue0>"
                            "<SMARTRawValue1><RawValue1>7</RawValue1></SMARTRawValue1>"
                            "<SMARTStatusFlags><StatusFlags>15</StatusFlags><StatusFlags>3</StatusFlags>"
                            "</SMARTStatusFlags><SMARTThresholdValue><ThresholdValue>6</ThresholdValue>"
                            "<ThresholdValue>0</ThresholdValue></SMARTThresholdValue>"
                            "<SMARTWorstValue><WorstValue>99</WorstValue><WorstValue>97</WorstValue>"
                            "</SMARTWorstValue><SupportSpare>1</SupportSpare></PD>";

QByteArray eventBytes(const QString& marker, int32_t version, bool cut, uint32_t count)
{
    RecordBytes b;
    b.text(marker).i32(version);
    b.i32(0).text(QStringLiteral("QL-77")).i32(21).i32(2).i32(1).i32(5).i32(1043); // adapter .. index
    b.text(QStringLiteral("Media"));
    if (cut) {
        return b.u32(count).bytes();
    }
    // The sense length 18 is a field of its own and is not derived from the list of four values
    // after it. The time stamp takes 64 bits, and 4102444800 would already overflow a signed
    // 32-bit number.
    b.list({5, 0, 9}).i32(6).i32(5).i32(18).list({112, 0, 3, 0}).u64(4102444800ull);
    return b.bytes();
}

const char* const EventXml = "<Event><AdapterID>0</AdapterID><Serial>QL-77</Serial><Code>21</Code>"
                             "<DeviceID>2</DeviceID><Class>1</Class><Severity>5</Severity><Index>1043</Index>"
                             "<Name>Media</Name><Params><Param>5</Param><Param>0</Param><Param>9</Param></Params>"
                             "<After>6</After><Before>5</Before><SenseDataLength>18</SenseDataLength>"
                             "<SenseDatas><SenseData>112</SenseData><SenseData>0</SenseData><SenseData>3</SenseData>"
                             "<SenseData>0</SenseData></SenseDatas><TimeStamp>4102444800</TimeStamp></Event>";

QByteArray scheduleBytes(const QString& marker, int32_t version, bool cut, uint32_t)
{
    RecordBytes b;
    b.text(marker).i32(version);
    // The null text fills the place of a text that ScheduleXml does not supply. Qt writes a null
    // string differently from an empty one, so replacing it with an empty text would change the
    // bytes.
    b.i32(0).text(QStringLiteral("QL-1")).nullText().i32(2).i32(1).i32(5).i32(61).i32(3);
    if (cut) {
        return b.bytes(); // the schedule record has no list: cut before the date text
    }
    // Date and time stay texts in the form, while the supplement between them is a number.
    b.text(QStringLiteral("20240301")).i32(28).text(QStringLiteral("2358")).i32(2).i32(4).i32(15);
    return b.bytes();
}

const char* const ScheduleXml = "<Schedule><AdapterID>0</AdapterID><AdapterSN>QL-1</AdapterSN><Index>2</Index>"
                                "<PackageVDID>1</PackageVDID><RAID>5</RAID><Result>61</Result>"
                                "<ScheduleType>3</ScheduleType><SettingDate>20240301</SettingDate>"
                                "<SettingDateSupplement>28</SettingDateSupplement><SettingTime>2358</SettingTime>"
                                "<Status>2</Status><VDBGAType>4</VDBGAType><VDStatus>15</VDStatus></Schedule>";

template <typename Record> std::function<std::unique_ptr<QObject>()> maker()
{
    // Returns the record as a QObject, which lets propertiesOf read any kind through its
    // meta-object. Record needs a default constructor.
    return [] { return std::unique_ptr<QObject>(new Record); };
}

std::vector<Fixture> fixtures()
{
    return {
        {"array", ArrayMarker, QString::fromUtf8(ArrayXml), arrayBytes, maker<Models::PackageVDBridgeData>()},
        {"disk", DiskMarker, QString::fromUtf8(DiskXml), diskBytes, maker<Models::PDBridgeData>()},
        {"event", EventMarker, QString::fromUtf8(EventXml), eventBytes, maker<Models::EventBridgeData>()},
        {"schedule", ScheduleMarker, QString::fromUtf8(ScheduleXml), scheduleBytes,
         maker<Models::ScheduleBridgeData>()},
    };
}

Models::AbstractBridgeData* recordOf(QObject* object)
{
    // The result is null for an object that does not offer the record interface. Callers use it
    // without a check, so objects passed in must be records.
    return qobject_cast<Models::AbstractBridgeData*>(object);
}

// Every property of the record class as comparable text: lists element by element, codes as
// integers.
std::map<std::string, QString> propertiesOf(const QObject* object)
{
    std::map<std::string, QString> values;
    const QMetaObject* meta = object->metaObject();
    // Starting at the offset leaves out inherited properties such as QObject's objectName, so the
    // map holds what the record class itself declares.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(object);
        QString text;
        // Integer lists need their own branch because QVariant does not turn them into text.
        // Through toString() two different lists would both come out empty and compare as equal.
        // {2, 0} becomes "2,0,".
        if (value.userType() == qMetaTypeId<QList<int>>()) {
            for (int item : value.value<QList<int>>()) {
                text += QString::number(item) + QLatin1Char(',');
            }
        } else if (value.userType() == QMetaType::QStringList) {
            text = value.toStringList().join(QLatin1Char('|'));
        } else if (property.isEnumType()) {
            text = QString::number(value.toInt());
        } else {
            text = value.toString();
        }
        values[property.name()] = text;
    }
    return values;
}

QByteArray serialized(QObject* object)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // A failed write is reported here but does not stop the test, and the caller still gets
    // whatever bytes were produced.
    EXPECT_TRUE(recordOf(object)->serialize(stream));
    return bytes;
}

class BridgeClientRecordBinary : public ::testing::Test {
protected:
    void SetUp() override { registerVocabularyTypes(); }
};

TEST_F(BridgeClientRecordBinary, WriteTheirGoldenFixtures)
{
    for (const Fixture& f : fixtures()) {
        const auto record = f.make();
        ASSERT_TRUE(recordOf(record.get())->parseXMLContent(f.xml)) << f.name;
        // Compares as hex text, so a failure prints both forms in a readable way and the differing
        // field can be found by its position.
        EXPECT_EQ(serialized(record.get()).toHex().toStdString(), f.bytes(f.marker, 1, false, 0).toHex().toStdString())
            << f.name;
    }
}

TEST_F(BridgeClientRecordBinary, ReadBackEveryFieldAndStandRightAfterTheRecord)
{
    for (const Fixture& f : fixtures()) {
        const auto written = f.make();
        ASSERT_TRUE(recordOf(written.get())->parseXMLContent(f.xml)) << f.name;
        QByteArray bytes = serialized(written.get());
        // Adds a known number behind the record. Reading it back intact shows that deserialize
        // took exactly the record's bytes: one byte too many or too few would shift the value.
        bytes += RecordBytes().i32(0x7E57).bytes();

        const auto read = f.make();
        QDataStream stream(bytes);
        ASSERT_TRUE(recordOf(read.get())->deserialize(stream)) << f.name;
        auto expected = propertiesOf(written.get());
        expected.erase("encrypted"); // the array's flag is not part of its form
        auto actual = propertiesOf(read.get());
        actual.erase("encrypted");
        EXPECT_EQ(actual, expected) << f.name;
        qint32 trailer = 0;
        stream >> trailer;
        EXPECT_EQ(trailer, 0x7E57) << f.name;
        EXPECT_EQ(stream.status(), QDataStream::Ok) << f.name;
    }
}

TEST_F(BridgeClientRecordBinary, ReadingEmitsNothingAndKeepsWhatTheFormLacks)
{
    Models::PackageVDBridgeData array;
    ASSERT_TRUE(array.parseXMLContent(QString::fromUtf8(ArrayXml)));
    EXPECT_EQ(array.vdStatus(), EnumTypes::VDStatusType::VDStatus_FunctionalAndInitialized) << "RAID 0, stored 0";

    Models::PackageVDBridgeData reader;
    reader.setEncrypted(false);
    // Gives the reader a feature the written array does not have. Its survival, without the
    // array's rebuild feature joining it, shows that reading the form leaves the feature list
    // alone.
    ASSERT_TRUE(reader.parseXMLContent(QStringLiteral("<PackageVD><SupportName>1</SupportName></PackageVD>")));
    bool signalled = false;
    // Connected after the XML decode, which emits signals of its own. From here on a signal could
    // come only from the binary read.
    QObject::connect(&reader, &Models::PackageVDBridgeData::idChanged, [&] { signalled = true; });
    QObject::connect(&reader, &Models::PackageVDBridgeData::featuresChanged, [&] { signalled = true; });
    const QByteArray bytes = serialized(&array);
    QDataStream stream(bytes);
    ASSERT_TRUE(reader.deserialize(stream));
    EXPECT_FALSE(signalled);
    // The ID has changed although no signal was sent. Code that follows a record through its
    // signals has to refresh by itself after a binary read.
    EXPECT_EQ(reader.id(), 4);
    EXPECT_EQ(reader.vdStatus(), EnumTypes::VDStatusType::VDStatus_FunctionalAndInitialized)
        << "the stored status travels, and is shown as ever";
    EXPECT_FALSE(reader.encrypted()) << "not part of the form";
    EXPECT_EQ(reader.features(), QList<Models::PackageVDBridgeData::Feature>{Models::PackageVDBridgeData::FeatureName});

    Models::PDBridgeData disk;
    ASSERT_TRUE(disk.parseXMLContent(QStringLiteral("<PD><SupportSpare>1</SupportSpare></PD>")));
    const QByteArray diskData = diskBytes(DiskMarker, 1, false, 0);
    QDataStream diskStream(diskData);
    ASSERT_TRUE(disk.deserialize(diskStream));
    // The two feature values have different sources: the list comes from the XML's Support
    // elements and stays, while pdFeature() is a field of the form and is replaced.
    EXPECT_EQ(disk.features(), QList<Models::PDBridgeData::Feature>{Models::PDBridgeData::FeatureSpare});
    EXPECT_EQ(disk.pdFeature(), 0x80000040u);
}

// The event item's private part, as the model layer extends it: its own field after the record's.
class ExtendedEventPrivate : public Models::EventBridgeDataPrivate {
public:
    bool serialize(QDataStream& stream) const override
    {
        // The record's part goes first, and if it fails the extra field is not written. The order
        // has to match deserialize below, since nothing in the bytes marks where the extension
        // starts.
        if (!EventBridgeDataPrivate::serialize(stream)) {
            return false;
        }
        stream << seen;
        return stream.status() != QDataStream::WriteFailed;
    }
    bool deserialize(QDataStream& stream) override
    {
        if (!EventBridgeDataPrivate::deserialize(stream)) {
            return false;
        }
        stream >> seen;
        // Only corrupt data counts as failure, in line with the record itself. When the bytes end
        // before the extension, the flag reads as false and the call still succeeds.
        return stream.status() != QDataStream::ReadCorruptData;
    }
    bool seen = false;
};

class ExtendedEvent : public Models::EventBridgeData {
public:
    ExtendedEvent() : EventBridgeData(std::make_unique<ExtendedEventPrivate>(), nullptr) {}
    // The unchecked cast relies on the constructor above, which installs this private type.
    ExtendedEventPrivate* extension() const { return static_cast<ExtendedEventPrivate*>(m_private); }
};

TEST_F(BridgeClientRecordBinary, TheEventItemsFieldsFollowTheTimeStamp)
{
    ExtendedEvent written;
    ASSERT_TRUE(written.parseXMLContent(QString::fromUtf8(EventXml)));
    written.extension()->seen = true;
    const QByteArray bytes = serialized(&written);
    const QByteArray record = eventBytes(EventMarker, 1, false, 0);
    EXPECT_EQ(bytes, record + RecordBytes().u8(1).bytes());

    ExtendedEvent read;
    QDataStream stream(bytes);
    ASSERT_TRUE(read.deserialize(stream));
    EXPECT_TRUE(read.extension()->seen);
    EXPECT_EQ(read.timeStamp(), 4102444800ull);
    EXPECT_TRUE(stream.atEnd());

    // A plain event record stops exactly where the extension begins.
    QBuffer buffer;
    // A QBuffer is used for its position: pos() tells how far the plain record has read, and that
    // must be the length of the record without the extension byte.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream plainStream(&buffer);
    Models::EventBridgeData plain;
    ASSERT_TRUE(plain.deserialize(plainStream));
    EXPECT_EQ(buffer.pos(), record.size());

    // A refused record is refused before the extension reads a byte.
    ExtendedEvent refused;
    // The extension byte is 1, so the flag would turn true if the extension went on reading after
    // the record's refusal. The false value below therefore proves the early return.
    const QByteArray other = eventBytes(ScheduleMarker, 1, false, 0) + RecordBytes().u8(1).bytes();
    QDataStream otherStream(other);
    EXPECT_FALSE(refused.deserialize(otherStream));
    EXPECT_FALSE(refused.extension()->seen);
}

TEST_F(BridgeClientRecordBinary, DamagedOrCraftedRecordsAreRefusedWithoutChangingAnything)
{
    for (const Fixture& f : fixtures()) {
        struct Case {
            const char* label;
            QByteArray bytes;
        };
        // Each entry spoils one thing. A stream that ends after the marker has no version to read,
        // so it counts as version 0 and is refused as corrupt, unlike a record cut later, which is
        // accepted.
        std::vector<Case> cases = {
            {"empty stream", QByteArray()},
            {"another record's marker", f.bytes(f.marker == EventMarker ? ArrayMarker : EventMarker, 1, false, 0)},
            {"marker in other letter case", f.bytes(f.marker.toLower(), 1, false, 0)},
            {"version 0", f.bytes(f.marker, 0, false, 0)},
            {"marker only", RecordBytes().text(f.marker).bytes()},
        };
        if (f.marker == EventMarker || f.marker == ScheduleMarker) {
            // Their second field is a text.
            cases.push_back({"text of odd byte length",
                             RecordBytes().text(f.marker).i32(1).i32(0).u32(3).u8(0).u8('a').u8(0).bytes()});
        }
        for (const Case& c : cases) {
            const auto record = f.make();
            // Filling the record first makes a partial change visible. On an empty record, fields
            // overwritten with zeros could go unnoticed.
            ASSERT_TRUE(recordOf(record.get())->parseXMLContent(f.xml));
            const auto before = propertiesOf(record.get());
            QDataStream stream(c.bytes);
            EXPECT_FALSE(recordOf(record.get())->deserialize(stream)) << f.name << ": " << c.label;
            EXPECT_EQ(stream.status(), QDataStream::ReadCorruptData) << f.name << ": " << c.label;
            EXPECT_EQ(propertiesOf(record.get()), before) << f.name << ": " << c.label;
        }
    }
}

TEST_F(BridgeClientRecordBinary, AnUnknownVersionIsRefusedWithAWarningNamingTheRecord)
{
    const std::map<std::string, const char*> operations{{"array", "PackageVDBridgeDataPrivate::deserialize"},
                                                        {"disk", "PDBridgeDataPrivate::deserialize"},
                                                        {"event", "EventBridgeDataPrivate::deserialize"},
                                                        {"schedule", "ScheduleBridgeDataPrivate::deserialize"}};
    for (const Fixture& f : fixtures()) {
        // A new capture for each fixture, created before the read, keeps the warnings of one
        // record from mixing with those of the next.
        MessageCapture messages;
        const auto record = f.make();
        // Everything but the version number is valid, so the refusal can only come from the 2.
        const QByteArray bytes = f.bytes(f.marker, 2, false, 0);
        QDataStream stream(bytes);
        EXPECT_FALSE(recordOf(record.get())->deserialize(stream)) << f.name;
        EXPECT_EQ(stream.status(), QDataStream::ReadCorruptData) << f.name;
        // The whole list is compared, so exactly one warning is allowed, and it must begin with
        // the class and method that refused the data.
        EXPECT_EQ(messages.warnings, QStringList{QString::fromLatin1(operations.at(f.name)) +
                                                 QStringLiteral(" Can't find deserialization implementation for 2 "
                                                                "version!")})
            << f.name;
    }
}

TEST_F(BridgeClientRecordBinary, ARecordCutShortReadsAsFarAsItGoes)
{
    for (const Fixture& f : fixtures()) {
        // The bytes up to the first list (or, for the schedule, to its date text), without it.
        QByteArray cut = f.bytes(f.marker, 1, true, 0);
        if (f.marker != ScheduleMarker) {
            // With the cut flag the builder still adds a four-byte count, and removing it ends the
            // bytes right in front of the list. The schedule builder adds no count, so its bytes
            // stay as they are.
            cut.chop(4);
        }
        // Then damaged or crafted list counts: nothing is reserved for them, the list ends with the
        // bytes (the schedule record has no list).
        const struct {
            const char* label;
            QByteArray bytes;
        } cases[] = {
            {"cut before the list", cut},
            {"huge list count", f.bytes(f.marker, 1, true, 0xFFFFFFF0u)},
            {"list count above the bytes left", f.bytes(f.marker, 1, true, 2) + QByteArray(4, '\0')},
        };
        // The schedule builder ignores the count, so the two list cases would say nothing about
        // that record and are skipped.
        const int caseCount = f.marker == ScheduleMarker ? 1 : 3;
        for (int i = 0; i < caseCount; ++i) {
            const auto record = f.make();
            ASSERT_TRUE(recordOf(record.get())->parseXMLContent(f.xml));
            QDataStream stream(cases[i].bytes);
            // A short record still returns true. Only the stream's status tells it from a complete
            // one, so a caller that needs the whole record has to check that too.
            EXPECT_TRUE(recordOf(record.get())->deserialize(stream)) << f.name << ": " << cases[i].label;
            EXPECT_EQ(stream.status(), QDataStream::ReadPastEnd) << f.name << ": " << cases[i].label;
        }
    }
    // What the stream failed to deliver reads as zero or empty.
    Models::EventBridgeData event;
    // All fields are filled from the XML first, so the zeros and the empty list below must come
    // from the read and cannot be leftovers of a new object.
    ASSERT_TRUE(event.parseXMLContent(QString::fromUtf8(EventXml)));
    QByteArray cut = eventBytes(EventMarker, 1, true, 0);
    cut.chop(4);
    QDataStream stream(cut);
    ASSERT_TRUE(event.deserialize(stream));
    // The name lies in front of the cut and is delivered. The parameter list and the fields behind
    // it lie past the end.
    EXPECT_EQ(event.packageVDName(), QStringLiteral("Media"));
    EXPECT_TRUE(event.params().isEmpty());
    EXPECT_EQ(static_cast<int>(event.RAIDAfterMigration()), 0);
    EXPECT_EQ(event.timeStamp(), 0u);
}

TEST_F(BridgeClientRecordBinary, ANameCountBeyondTheBytesLeftInTheDiskRecordReadsTheNamesThatAreThere)
{
    // Both counts exceed the two texts that follow, one slightly and one enormously. The huge one
    // must end at the last byte without memory being set aside for it.
    for (quint32 count : {3u, 0xFFFFFFF0u}) {
        Models::PDBridgeData disk;
        ASSERT_TRUE(disk.parseXMLContent(QString::fromUtf8(DiskXml)));
        const QByteArray bytes = diskBytes(DiskMarker, 1, true, count) +
                                 RecordBytes().text(QStringLiteral("Seek Error Rate")).nullText().bytes();
        QDataStream stream(bytes);
        EXPECT_TRUE(disk.deserialize(stream)) << count;
        EXPECT_EQ(stream.status(), QDataStream::ReadPastEnd) << count;
        // The null text is a real entry and gives an empty name, so two names are expected.
        // Running out of bytes adds no third.
        EXPECT_EQ(disk.smartAttributeNames(), (QStringList{QStringLiteral("Seek Error Rate"), QString()})) << count;
        // The disk had SMART IDs from DiskXml before the read, so an empty list shows that they
        // were replaced and not kept.
        EXPECT_TRUE(disk.smartIDs().isEmpty()) << count << ": the lists after it read empty";
    }
}

} // namespace
