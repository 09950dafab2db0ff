// The payload writer and the wrapper's event: which records pass the consent, what each item
// carries for its action, the header, the program's version on each item, and the configuration
// the library is set up with. The events are caught where the library would get them.
#include "ManualClockScope.h"
#include "ProgramTelemetryFixture.h"
#include "SimulatedMachine.h"

#include "telemetry/ApplicationUpdateData.h"
#include "telemetry/FirmwareUpdateData.h"
#include "telemetrymanager/StorageDatabaseWriter.h"
#include "telemetry/TelemetryStatusData.h"
#include "telemetry/TelemetryUtils.h"

#include "telemetry/DeviceConnectedData.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <map>
#include <set>

using namespace Telemetry;
using AdapterLinkType = EnumTypes::AdapterLinkType;
using SubDeviceType = EnumTypes::SubDeviceType;

namespace {

// Needs more than 32 bits and ends in 123, so a narrowing to int or a rounding to thousands on the
// way to activity_ts would show.
constexpr int64_t kTime = 1767225600123;
const QStringList kHardwareKeys{"host_model_name", "cpu", "memory", "os_storage_name", "os_storage_size"};
const QStringList kAdapterKeys{"product_type", "product_sn", "connection"};

// Makes the base record for whatever action it is given, also for actions that need another class:
// with RaidAlert or RaidFirmwareUpdate the writer has to turn the record down.
ActionData::Ptr volume(ActionType type, int raid, int disks)
{
    return std::make_unique<BaseRAIDVolumeData>(type, kTime, raid, disks);
}

class PayloadWriter : public ::testing::Test {
protected:
    // Stream mode is set through a free function and so outlasts the test; the destructor switches
    // it off again. Tests here count on it, for example when they expect no optional_headers.
    PayloadWriter() { setUsingKinesis(true); }
    ~PayloadWriter() override { setUsingKinesis(false); }

    std::vector<QJsonObject> items() const { return sent.items(); }
    QJsonObject onlyItem() const
    {
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
        // void. The checks therefore do not stop the function, and an empty object is returned
        // instead of calling front() on an empty vector.
        EXPECT_EQ(sent.events.size(), 1u);
        const auto all = items();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? QJsonObject() : all.front();
    }
    // Takes plain integers so that a case can name values such as -1 for nothing selected or 256
    // for a sub-device without a description.
    void selectAdapter(const QString& serial, int subDevice, int link)
    {
        writer.changeCurrentItem(serial, SubDeviceType(subDevice), AdapterLinkType(link));
    }

    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope clock;
    tw::test::CapturedEvents sent;
    StorageDatabaseWriter writer;
};

TEST_F(PayloadWriter, ConsentLetsEveryKnownActionPassAndTheConsentChangeAlways)
{
    // Runs past both ends of the known range 0 to 9. With consent, -1 and 10 are refused while 0
    // and 9 pass; without it 8, the consent change, is the one value that passes.
    for (int type = -2; type <= 13; ++type) {
        const bool known = type >= 0 && type <= 9;
        EXPECT_EQ(writer.canAddAction(ActionType(type), true), known) << type;
        EXPECT_EQ(writer.canAddAction(ActionType(type), false), type == 8) << type;
    }
}

TEST_F(PayloadWriter, WithoutConsentOnlyTheConsentRecordIsSent)
{
    selectAdapter("QL0000000001", 2, 0);
    std::vector<ActionData::Ptr> mixed;
    mixed.push_back(volume(ActionType::RaidVolumeCreate, 5, 4));
    mixed.push_back(std::make_unique<TelemetryStatusData>(kTime, false));
    mixed.push_back(std::make_unique<DeviceConnectedData>(kTime, "QL0000000001", 2, 0));
    mixed.push_back(std::make_unique<ApplicationUpdateData>(ActionType::ApplicationInstall, kTime, "2.10.0.67"));
    // The array record on its own is refused and yields no event. The same vector is used again
    // below, so this call must leave the record in it.
    EXPECT_FALSE(writer.write(mixed.front(), false));
    EXPECT_TRUE(sent.events.empty());

    // The consent is false, yet the batch succeeds, because one of its four records may pass; the
    // other three are left out of the message instead of failing it.
    EXPECT_TRUE(writer.write(mixed, false));
    EXPECT_EQ(sent.actions(), std::vector<QString>{"telemetry_enabled"});
    EXPECT_EQ(onlyItem().value("telemetry_enabled"), QJsonValue(false));
}

TEST_F(PayloadWriter, ABatchSendsOneMessageWithTheItemsThatCanBeMade)
{
    selectAdapter("QL0000000001", 2, 0);
    std::vector<ActionData::Ptr> batch;
    // One usable record stands between a null, an action outside the known range and an alert in
    // the base class, so a bad entry on either side must be skipped without ending the batch.
    batch.push_back(nullptr);
    batch.push_back(volume(ActionType(12), 5, 4));
    batch.push_back(volume(ActionType::RaidVolumeDelete, 1, 2));
    batch.push_back(volume(ActionType::RaidAlert, 1, 2)); // an alert needs the extended record
    EXPECT_TRUE(writer.write(batch, true));
    ASSERT_EQ(sent.events.size(), 1u);
    EXPECT_EQ(sent.actions(), std::vector<QString>{"raid_volume_delete"});

    EXPECT_FALSE(writer.write(std::vector<ActionData::Ptr>(), true));
    EXPECT_FALSE(writer.write(ActionData::Ptr(), true));
    EXPECT_TRUE(writer.prepare(*volume(ActionType::Undefined, 5, 4)).isEmpty());
    std::vector<ActionData::Ptr> nothing;
    // A batch that is not empty but yields no item counts as nothing to send: the result is false,
    // and the number of events stays at one.
    nothing.push_back(volume(ActionType::RaidAlert, 1, 2));
    EXPECT_FALSE(writer.write(nothing, true));
    EXPECT_EQ(sent.events.size(), 1u);
}

TEST_F(PayloadWriter, EachActionCarriesItsOwnFields)
{
    struct Case {
        const char* name;
        std::function<ActionData::Ptr()> record;
        // The selected adapter: serial, sub-device, link.
        std::tuple<QString, int, int> adapter;
        // Nothing expected: no message at all.
        std::map<QString, QJsonValue> fields;
        QStringList absent;
    };
    const QString serial = QStringLiteral("QL0000000001");
    // How the numbers come out: RAID levels 5, 16 and 255 become Raid5, Raid10 and RaidJBOD, while
    // 7 has no name and its field is dropped, as is a drive count of -1. Sub-devices 1, 2 and 132
    // are Octvane, Pentvane and Cedar; link 0 is Thunderbolt and 1 is USB. An undescribed
    // sub-device blocks an array record, as with 256, but a device record is still sent without
    // product_type, as with 300. Install and update share the action name twl_install.
    const Case cases[] = {
        {"array created",
         [] { return volume(ActionType::RaidVolumeCreate, 5, 4); },
         {serial, 2, 0},
         {{"action", "raid_volume_create"},
          {"product_type", "Pentvane"},
          {"product_sn", serial},
          {"connection", "Thunderbolt"},
          {"raid_mode", "Raid5"},
          {"drive_quantity", 4}},
         kHardwareKeys},
        {"array of a level and size not given",
         [] { return volume(ActionType::RaidVolumeModify, 7, -1); },
         {serial, 132, 1},
         {{"action", "raid_volume_modify"}, {"product_type", "Cedar"}, {"connection", "USB"}},
         QStringList{"raid_mode", "drive_quantity"}},
        {"array of an adapter without description",
         [] { return volume(ActionType::RaidVolumeCreate, 0, 2); },
         {serial, 256, 0},
         {},
         {}},
        {"array while no adapter is selected",
         [] { return volume(ActionType::RaidVolumeDelete, 0, 2); },
         {QString(), -1, -1},
         {},
         {}},
        {"alert",
         [] { return std::make_unique<ExtendedRAIDVolumeData>(ActionType::RaidAlert, kTime, 16, 4, 1); },
         {serial, 1, 1},
         {{"action", "raid_alert"},
          {"product_type", "Octvane"},
          {"raid_mode", "Raid10"},
          {"raid_status", "Degraded"},
          {"drive_quantity", 4}},
         {}},
        {"alert of an undescribed state",
         [] { return std::make_unique<ExtendedRAIDVolumeData>(ActionType::RaidAlert, kTime, 255, 2, 7); },
         {serial, 1, 1},
         {{"raid_mode", "RaidJBOD"}},
         QStringList{"raid_status"}},
        {"RAID firmware without its first version",
         [] { return std::make_unique<FirmwareUpdateData>(ActionType::RaidFirmwareUpdate, kTime, "", "3.2.0.42"); },
         {serial, 2, 0},
         {{"action", "firmware_update"}, {"chipset", "Willow"}, {"final_version", "3.2.0.42"}},
         QStringList{"initial_version"} + kHardwareKeys},
        {"system firmware",
         [] { return std::make_unique<FirmwareUpdateData>(ActionType::SystemFirmwareUpdate, kTime, "1.0", "1.1"); },
         {serial, 2, 0},
         {{"chipset", "System"}, {"initial_version", "1.0"}, {"final_version", "1.1"}},
         {}},
        {"firmware record of the wrong class",
         [] { return volume(ActionType::RaidFirmwareUpdate, 0, 2); },
         {serial, 2, 0},
         {},
         {}},
        {"device connected: its own adapter, described or not",
         [] { return std::make_unique<DeviceConnectedData>(kTime, "HZ0000000009", 300, 1); },
         {serial, 2, 0},
         {{"action", "device_connected"}, {"product_sn", "HZ0000000009"}, {"connection", "USB"}},
         QStringList{"product_type"}},
        {"install",
         [] { return std::make_unique<ApplicationUpdateData>(ActionType::ApplicationInstall, kTime, "2.10.0.67"); },
         {QString(), -1, -1},
         {{"action", "twl_install"}, {"twl_new_version", "2.10.0.67"}},
         kAdapterKeys},
        {"update without its version",
         [] { return std::make_unique<ApplicationUpdateData>(ActionType::ApplicationUpdate, kTime, ""); },
         {QString(), -1, -1},
         {{"action", "twl_install"}},
         QStringList{"twl_new_version"}},
        {"consent changed",
         [] { return std::make_unique<TelemetryStatusData>(kTime, true); },
         {QString(), -1, -1},
         {{"action", "telemetry_enabled"}, {"telemetry_enabled", true}},
         kAdapterKeys + kHardwareKeys},
        {"undefined action", [] { return volume(ActionType(-1), 0, 2); }, {serial, 2, 0}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.events.clear();
        const auto& [adapterSerial, subDevice, link] = c.adapter;
        // The writer is shared by the cases and keeps the last selection, so each case sets its
        // own, even if that is the empty one.
        selectAdapter(adapterSerial, subDevice, link);
        const bool written = writer.write(c.record(), true);
        if (c.fields.empty()) {
            EXPECT_FALSE(written);
            EXPECT_TRUE(sent.events.empty());
            continue;
        }
        EXPECT_TRUE(written);
        const QJsonObject item = onlyItem();
        // A missing key reads as Undefined, which equals none of the expected values. Fields that
        // are in neither list go unchecked.
        for (const auto& [key, value] : c.fields)
            EXPECT_EQ(item.value(key), value) << key.toStdString();
        for (const QString& key : c.absent)
            EXPECT_FALSE(item.contains(key)) << key.toStdString();
    }
}

TEST_F(PayloadWriter, EveryItemHasTheCommonFieldsAndTheMessageItsHeader)
{
    selectAdapter("QL0000000001", 4, 0);
    std::vector<ActionData::Ptr> batch;
    batch.push_back(volume(ActionType::RaidVolumeCreate, 6, 5));
    batch.push_back(std::make_unique<DeviceConnectedData>(kTime, "QL0000000001", 4, 0));
    batch.push_back(std::make_unique<TelemetryStatusData>(kTime, true));
    ASSERT_TRUE(writer.write(batch, true));
    ASSERT_EQ(sent.events.size(), 1u);
    EXPECT_EQ(sent.requestTypes, std::vector<std::string>{"TWL"});

    const QString platformUuid = QString::fromStdString(GetClientUuid());
    // Without this an empty UUID would let the comparisons with client_id and host_uuid pass on
    // two empty strings.
    ASSERT_FALSE(platformUuid.isEmpty());
    const QJsonObject header = sent.events[0].value("header").toObject();
    EXPECT_EQ(header.value("request_type"), "KelvorTarnwell");
    EXPECT_EQ(header.value("client_id"), platformUuid);
    // Nothing in this test moves the manual clock, so the time read now is the one the header was
    // stamped with.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(clock.clock().now().time_since_epoch());
    EXPECT_EQ(header.value("request_ts").toVariant().toLongLong(), now.count());
    EXPECT_FALSE(sent.events[0].contains("optional_headers")) << "stream mode";

    // Five groups of four uppercase hex digits joined by hyphens, 24 characters in all, for
    // example 0A1B-2C3D-4E5F-6789-ABCD.
    const QRegularExpression fingerprint("^([0-9A-F]{4}-){4}[0-9A-F]{4}$");
    for (const QJsonObject& item : items()) {
        EXPECT_EQ(item.value("status"), 0);
        EXPECT_EQ(item.value("activity_ts").toVariant().toLongLong(), kTime);
        EXPECT_EQ(item.value("twl_current_version"), "2.10.0.67");
        EXPECT_EQ(item.value("app_version"), "2.10.0.67");
        EXPECT_EQ(item.value("host_uuid"), platformUuid);
        EXPECT_TRUE(fingerprint.match(item.value("host_id").toString()).hasMatch());
        EXPECT_FALSE(item.value("host_os").toString().isEmpty());
        EXPECT_TRUE(item.contains("host_os_version"));
    }
    // The hardware of the simulated computer, on the device's item.
    const QJsonObject device = items()[1];
    // Item 1 is the device record, as items keep the order of the batch. The array and consent
    // items would not do: they carry no hardware keys.
    EXPECT_EQ(device.value("host_model_name"), "Apple Inc. Mac-0000SIMULATED Macmini8,1");
    EXPECT_EQ(device.value("cpu"), "Intel(R) Core(TM) i7-8700B CPU @ 3.20GHz");
    EXPECT_EQ(device.value("memory"), "8.00 GB DDR4 2667 MHz; 8.00 GB DDR4 2667 MHz");
    EXPECT_EQ(device.value("os_storage_name"), "SIMULATED SSD 512GB");
    EXPECT_EQ(device.value("os_storage_size").toVariant().toLongLong(), 500107862016);
}

TEST_F(PayloadWriter, WithoutAPlatformUuidTheFingerprintIdentifiesTheClient)
{
    auto& registry = machine.world().registry();
    registry.removeProperty(registry.root(), "IOPlatformUUID");
    const size_t before = sent.events.size();
    // The fixture's writer was built while the UUID was still there, so a new one is made after
    // its removal. With no UUID, client_id and host_uuid both take the fingerprint.
    const StorageDatabaseWriter fallback;
    ASSERT_TRUE(fallback.write(std::make_unique<TelemetryStatusData>(kTime, false), false));
    ASSERT_EQ(sent.events.size(), before + 1);
    EXPECT_EQ(sent.events.back().value("header").toObject().value("client_id"),
              StorageDatabaseWriter::systemUniqueId());
    EXPECT_EQ(sent.items().back().value("host_uuid"), StorageDatabaseWriter::systemUniqueId());
}

TEST_F(PayloadWriter, TheVersionGoesOnEachItemInStreamModeElseIntoTheHeaders)
{
    const QJsonObject message{{"header", QJsonObject{{"client_id", "c"}}},
                              {"payload", QJsonArray{QJsonObject{{"a", 1}}, QJsonObject{{"b", 2}}, 7}}};
    // Replaces the sink of the fixture's own capture, so both messages land here and sent stays
    // empty.
    tw::test::CapturedEvents events;
    const TelvaneWrapper wrapper;
    wrapper.send(message);
    // Switched between two sends of the same wrapper: the mode is looked at for each send, not
    // fixed when the wrapper is made.
    setUsingKinesis(false);
    wrapper.send(message);
    ASSERT_EQ(events.events.size(), 2u);

    const QJsonObject stream = events.events[0];
    EXPECT_EQ(stream.value("header"), message.value("header"));
    EXPECT_FALSE(stream.contains("optional_headers"));
    const QJsonArray stamped = stream.value("payload").toArray();
    ASSERT_EQ(stamped.size(), 3);
    EXPECT_EQ(stamped[0].toObject(), (QJsonObject{{"a", 1}, {"app_version", "2.10.0.67"}}));
    EXPECT_EQ(stamped[1].toObject(), (QJsonObject{{"b", 2}, {"app_version", "2.10.0.67"}}));
    // The payload's third entry was the number 7, not an object; it comes out as an object holding
    // the version alone. In the other mode the payload, 7 included, passes unchanged.
    EXPECT_EQ(stamped[2].toObject(), (QJsonObject{{"app_version", "2.10.0.67"}}));

    const QJsonObject collected = events.events[1];
    EXPECT_EQ(collected.value("payload"), message.value("payload"));
    EXPECT_EQ(collected.value("optional_headers").toObject(), (QJsonObject{{"app_version", "2.10.0.67"}}));
}

} // namespace
