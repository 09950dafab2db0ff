// The two HID enclosure models: their constants, their feature tests over the cache and their
// full cache refresh over a simulated enclosure.

#include "HidFamilyFixture.h"
#include "devices/hid/CedarDCv2PID0x1101/BridgeWrapper.h"
#include "devices/hid/Diradov2/BridgeWrapper.h"

using namespace Kelvor;

namespace {

/** The models' device logic with its cache in reach of the test. */
class ModelDevice : public HIDLegendModelAdapterPrivate {
public:
    using HIDLegendModelAdapterPrivate::HIDLegendModelAdapterPrivate;
    ~ModelDevice() override { safeRelease(); }

    using AbstractHIDLegendAdapterPrivate::acknowledgeRAID;
    using AbstractHIDLegendAdapterPrivate::baseRAIDMode;
    using AbstractHIDLegendAdapterPrivate::deviceSerial;
    using AbstractHIDLegendAdapterPrivate::hddStates;
    using AbstractHIDLegendAdapterPrivate::powerModeState;
    using AbstractHIDLegendAdapterPrivate::raidStateInfo;
};

// The model is built through `device()` in each test body. As a member of the derived fixture, it
// is destroyed before any member of `HidFamilyTest`.
class HidModelsTest : public tw::test::HidFamilyTest {
protected:
    // Plugs a default enclosure only if the test has not plugged one, so a test that wants its own
    // configuration must call `plug(config)` first. Each call replaces `model`, which leaves a
    // reference from an earlier call dangling.
    ModelDevice& device()
    {
        if (!enclosure)
            plug();
        model = std::make_unique<ModelDevice>(tw::test::pathOf(enclosure->service()), false, pipeSettings);
        // The tests write cache fields directly from their own thread, so the event thread is
        // stopped before the reference is handed out.
        model->stopEventThread();
        return *model;
    }

    std::unique_ptr<ModelDevice> model;
};

TEST(HidModelConstants, TheModelsDifferInSubDeviceAndProductIdAlone)
{
    const Diradov2::Constants diradov;
    const CedarDCv2PID0x1101::Constants cedar;
    EXPECT_EQ(diradov.getSubDevice(), 133);
    EXPECT_EQ(cedar.getSubDevice(), 134);
    EXPECT_EQ(diradov.getUSBProductID(), 0x10F5);
    EXPECT_EQ(cedar.getUSBProductID(), 0x1101);
    // The values both models share are read through the common base, which is also the single
    // element type the list needs.
    for (const AbstractHIDLegendConstants* constants : {static_cast<const AbstractHIDLegendConstants*>(&diradov),
                                                        static_cast<const AbstractHIDLegendConstants*>(&cedar)}) {
        EXPECT_EQ(constants->getUSBVendorID(), HIDLegendIdentity::kVendorId);
        EXPECT_EQ(constants->getPackageVDID(), 1);
        EXPECT_EQ(constants->getPackageVDName(), "Array");
        EXPECT_EQ(constants->getPDPackageVDID(), 1);
    }
}

TEST_F(HidModelsTest, FeatureTestsFollowTheCache)
{
    struct Row {
        const char* what;
        uint8_t power, raid, state;
        bool withSerial;
        bool onBoard, associated, unitSerial, suspend;
    };
    // After the three cache values and `withSerial` come the four expected answers. With power 1
    // only the associated-HDD request is expected; the rows with power 0 expect the on-board
    // request instead. Suspend is expected just in rows one and three, which pair state 0 with
    // layout 1 or 3.
    const std::vector<Row> rows = {
        {"RAID 1, functional", 0, 1, 0, true, true, false, true, true},
        {"low power", 1, 3, 0, true, false, true, false, false},
        {"JBOD without a unit serial", 0, 3, 0, false, true, false, true, true},
        {"RAID 0 offline", 0, 0, 3, true, true, false, false, false},
        {"RAID 1, state unknown", 0, 1, 127, true, true, false, true, false},
        {"RAID 1, state 15", 0, 1, 15, true, true, false, true, false},
        {"no layout", 0, 15, 0, true, true, false, true, false},
    };
    ModelDevice& d = device();
    for (const Row& row : rows) {
        // One device serves all rows, so each row must set all four fields or it would inherit
        // values from the row before.
        d.powerModeState = row.power;
        d.baseRAIDMode = row.raid;
        d.raidStateInfo = row.state;
        d.deviceSerial = row.withSerial ? "KLV00000000000A1" : "";
        EXPECT_EQ(d.testOnBoardHDDRequest(), row.onBoard) << row.what;
        EXPECT_EQ(d.testAssociatedHDDRequest(), row.associated) << row.what;
        EXPECT_EQ(d.testUnitSerialNumberRequest(), row.unitSerial) << row.what;
        EXPECT_EQ(d.testSuspendRequest(), row.suspend) << row.what;
        // This request has no column because it is expected in every row, whatever the cache
        // holds.
        EXPECT_TRUE(d.testRAIDModificationRequest()) << row.what;
    }
}

TEST_F(HidModelsTest, ResetCacheDataReadsTheWholeCache)
{
    platform::sim::HidEnclosureConfig config;
    config.raidMode = 3;
    plug(config);
    ModelDevice& d = device();
    // Both modes start undefined, so the 3 found in them afterwards can only have come from the
    // refresh.
    d.acknowledgeRAID = {kUndefinedRAIDMode, kUndefinedRAIDMode};
    bool changed = false;
    ASSERT_TRUE(d.resetCacheData(&changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(d.baseRAIDMode, JBOD);
    EXPECT_EQ(d.hddStates.size(), 2u);
    EXPECT_EQ(d.acknowledgeRAID.currentMode, 3) << "no change known: the mode read";
    EXPECT_EQ(d.acknowledgeRAID.targetMode, 3);

    // An unknown RAID state leaves the cache as it was.
    enclosure->firmware([](auto& firmware) { firmware.setRaidState(127); });
    // The value 1 differs from the configured mode 3, so a refresh that wrote the mode before
    // giving up would show here.
    d.baseRAIDMode = 1;
    EXPECT_FALSE(d.resetCacheData(nullptr));
    EXPECT_EQ(d.baseRAIDMode, 1);
}

TEST_F(HidModelsTest, ARAIDByteOfNoLayoutReadsAsNoMode)
{
    platform::sim::HidEnclosureConfig config;
    config.raidMode = 176;
    plug(config);
    ModelDevice& d = device();
    // The refresh itself succeeds with the odd byte; only the mode ends up as
    // `kUndefinedRAIDMode`.
    ASSERT_TRUE(d.resetCacheData(nullptr));
    EXPECT_EQ(d.baseRAIDMode, kUndefinedRAIDMode);
}

} // namespace
