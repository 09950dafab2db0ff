// The four two-bay models over simulated enclosures of their own: identity, feature tests, the
// cache reset and Juniper's document.

#include "TwoBayFixture.h"
#include "devices/twobay/Alder/BridgeWrapper.h"
#include "devices/twobay/Birch/BridgeWrapper.h"
#include "devices/twobay/Hazel/BridgeWrapper.h"
#include "devices/twobay/Juniper/BridgeWrapper.h"

#include <algorithm>

using namespace Kelvor;
using platform::sim::TwoBayEnclosureConfig;
using platform::sim::TwoBayModel;

namespace {

// Checks the four models against simulated enclosures configured to look like them. A test fills
// in a configuration, and prepared plugs the enclosure, builds the matching adapter and runs its
// first-usage pass; the test then asks the adapter or reads the enclosure's request log. The
// configuration must be complete before that, because the pass already reads the device into the
// cache. The identity test goes through the bridge wrappers instead, which find the enclosures by
// themselves.
struct Identity {
    TwoBayModel model;
    std::unique_ptr<Abstract2BayConstants> constants;
    int subDevice;
    uint16_t productId;
};

// Builds a fresh list on each call, as the constants are held by unique_ptr and cannot be copied.
// The order matters: the identity test pairs the entries by index with its wrappers and serial
// numbers.
std::vector<Identity> identities()
{
    std::vector<Identity> list;
    list.push_back({TwoBayModel::Alder, std::make_unique<Alder::Constants>(), 0x80, 0x0081});
    list.push_back({TwoBayModel::Birch, std::make_unique<Birch::Constants>(), 0x82, 0x10CB});
    list.push_back({TwoBayModel::Hazel, std::make_unique<Hazel::Constants>(), 0x81, 0x0082});
    list.push_back({TwoBayModel::Juniper, std::make_unique<Juniper::Constants>(), 0x83, 0x10C8});
    return list;
}

class TwoBayModelsTest : public tw::test::TwoBayTest {
protected:
    /** A model's adapter over an enclosure of its own, prepared as the wrapper prepares it. */
    std::shared_ptr<Abstract2BayAdapter> prepared(TwoBayEnclosureConfig config,
                                                  std::shared_ptr<platform::sim::TwoBayEnclosure>* out = nullptr)
    {
        auto enclosure = plug(config);
        // Hands the enclosure to tests that need its request log or change its state after the
        // adapter is prepared.
        if (out)
            *out = enclosure;
        // Widens the path character by character, which is correct for plain ASCII paths.
        const std::string path = enclosure->path();
        const std::wstring widePath(path.begin(), path.end());
        std::shared_ptr<Abstract2BayAdapter> adapter;
        // Each model needs a case here: without one the adapter stays null and the preparation
        // below dereferences it.
        switch (config.model) {
        case TwoBayModel::Alder:
            adapter = std::make_shared<Alder::Adapter>(widePath, true);
            break;
        case TwoBayModel::Birch:
            adapter = std::make_shared<Birch::Adapter>(widePath, true);
            break;
        case TwoBayModel::Hazel:
            adapter = std::make_shared<Hazel::Adapter>(widePath, true);
            break;
        case TwoBayModel::Juniper:
            adapter = std::make_shared<Juniper::Adapter>(widePath, true);
            break;
        }
        // get() blocks until the pass has ended, so the cache is filled when the adapter is
        // returned. A failure is recorded but the adapter is still handed out.
        EXPECT_TRUE(adapter->safePrepareForFirstUsage().get());
        return adapter;
    }
};

// Looks for a SET that begins 0x03 0x03. The length is checked first, so shorter requests are not
// read past their end.
bool askedForLinkType(const platform::sim::TwoBayEnclosure& enclosure)
{
    const auto sets = enclosure.sentRequests(true);
    return std::any_of(sets.begin(), sets.end(), [](const std::vector<uint8_t>& request) {
        return request.size() >= 2 && request[0] == 0x03 && request[1] == 0x03;
    });
}

TEST_F(TwoBayModelsTest, EachModelHasItsIdentityAndFindsOnlyItsOwnEnclosures)
{
    int serial = 0;
    for (const Identity& identity : identities()) {
        EXPECT_EQ(identity.constants->subDevice(), identity.subDevice);
        EXPECT_EQ(identity.constants->productID(), identity.productId);
        // The simulated enclosures enumerate under the ids the models look for.
        EXPECT_EQ(platform::sim::twoBayProductId(identity.model), identity.productId);
        EXPECT_EQ(identity.constants->vendorID(), TwoBayEnclosureConfig().vendorId);
        EXPECT_EQ(identity.constants->packageVDID(), 1);
        EXPECT_EQ(identity.constants->packageVDName(), "Array");
        EXPECT_EQ(identity.constants->diskPackageVDID(), 1);
        TwoBayEnclosureConfig config;
        config.model = identity.model;
        // The serials become TB-1 to TB-4 in list order, which lets the loop below work out the
        // one that wrapper i must report.
        config.serial = "TB-" + std::to_string(++serial);
        plug(config);
    }
    // All four enclosures are plugged by now, so each wrapper has three foreign ones to pass over.
    // The wrappers must stand in the order of identities().
    std::vector<std::unique_ptr<AbstractBridgeWrapper>> wrappers;
    wrappers.push_back(std::make_unique<Alder::BridgeWrapper>());
    wrappers.push_back(std::make_unique<Birch::BridgeWrapper>());
    wrappers.push_back(std::make_unique<Hazel::BridgeWrapper>());
    wrappers.push_back(std::make_unique<Juniper::BridgeWrapper>());
    const auto expected = identities();
    for (size_t i = 0; i < wrappers.size(); ++i) {
        // The wrappers stay started until the end of the test, so the later ones have to find
        // their enclosure while the earlier ones are still running.
        ASSERT_TRUE(wrappers[i]->start());
        char* out = nullptr;
        wrappers[i]->getArrayInfo("Adapter", &out);
        // The answer is a buffer the caller must release; taken() copies the text and deletes it.
        const std::string list = tw::test::taken(out);
        // The sub-device appears in decimal: the first wrapper must list TB-1 with 128, which is
        // 0x80.
        EXPECT_NE(list.find("<Serial>TB-" + std::to_string(i + 1) + "</Serial><SubDevice>" +
                            std::to_string(expected[i].subDevice) + "</SubDevice>"),
                  std::string::npos)
            << list;
        // Two neighbouring adapter elements would mean that the wrapper also picked up another
        // model's enclosure.
        EXPECT_EQ(list.find("</Adapter><Adapter>"), std::string::npos) << "one enclosure each: " << list;
    }
    for (auto& wrapper : wrappers)
        EXPECT_TRUE(wrapper->stop());
}

TEST_F(TwoBayModelsTest, FeatureTests)
{
    // The cases are filled by position, so the four flags must stay in this order: on-board disk
    // information, the system's drives, unit serial, suspend. Many cases differ from a neighbour
    // in one setting, which shows what the setting decides.
    struct Case {
        const char* what;
        TwoBayModel model;
        std::function<void(TwoBayEnclosureConfig&)> setUp;
        bool onBoard, associated, unitSerial, suspend;
    } cases[] = {
        {"Alder", TwoBayModel::Alder, [](TwoBayEnclosureConfig&) {}, true, false, false, true},
        {"Alder in JBOD", TwoBayModel::Alder, [](TwoBayEnclosureConfig& c) { c.raid = 3; }, false, false, false, false},
        {"Alder, array offline", TwoBayModel::Alder, [](TwoBayEnclosureConfig& c) { c.arrayState = 3; }, false, false,
         false, false},
        {"Alder, array in conflict", TwoBayModel::Alder, [](TwoBayEnclosureConfig& c) { c.arrayState = 127; }, true,
         false, false, false},
        {"Alder in low power", TwoBayModel::Alder, [](TwoBayEnclosureConfig& c) { c.powerMode = 1; }, false, false,
         false, false},
        {"Birch", TwoBayModel::Birch, [](TwoBayEnclosureConfig&) {}, true, false, true, true},
        {"Birch in JBOD with a unit serial", TwoBayModel::Birch,
         [](TwoBayEnclosureConfig& c) {
             // With layout 3, JBOD, and a unit serial, Birch uses both sources of disk
             // information. The next case leaves out the serial and loses the system's drives, but
             // nothing else.
             c.raid = 3;
             c.unitSerial = "UNIT0001";
         },
         true, true, true, true},
        // A JBOD whose unit serial is not known has no drives of the system to match.
        {"Birch in JBOD without a unit serial", TwoBayModel::Birch, [](TwoBayEnclosureConfig& c) { c.raid = 3; }, true,
         false, true, true},
        {"Birch in RAID 0, offline, revision 9", TwoBayModel::Birch,
         [](TwoBayEnclosureConfig& c) {
             c.raid = 0;
             c.arrayState = 3;
             // One below the limit: an offline RAID 0 at revision 9 does not offer the unit
             // serial, while the next case, equal but for revision 10, does.
             c.mcuVersion[4] = 9;
         },
         true, false, false, false},
        {"the same at revision 10", TwoBayModel::Birch,
         [](TwoBayEnclosureConfig& c) {
             c.raid = 0;
             c.arrayState = 3;
             c.mcuVersion[4] = 10;
         },
         true, false, true, false},
        {"Birch in low power", TwoBayModel::Birch, [](TwoBayEnclosureConfig& c) { c.powerMode = 1; }, false, false,
         false, false},
        {"Hazel", TwoBayModel::Hazel, [](TwoBayEnclosureConfig&) {}, true, false, false, false},
        {"Hazel 2.x revision 4", TwoBayModel::Hazel,
         [](TwoBayEnclosureConfig& c) {
             // Hazel offers the unit serial when both numbers fit: mcuVersion[1] at 2 and
             // mcuVersion[4] at 4. The two cases after this one change one of them each, and both
             // lose it.
             c.mcuVersion[1] = 2;
             c.mcuVersion[4] = 4;
         },
         true, false, true, false},
        {"Hazel 2.x revision 3", TwoBayModel::Hazel,
         [](TwoBayEnclosureConfig& c) {
             c.mcuVersion[1] = 2;
             c.mcuVersion[4] = 3;
         },
         true, false, false, false},
        {"Hazel 1.x revision 4", TwoBayModel::Hazel, [](TwoBayEnclosureConfig& c) { c.mcuVersion[4] = 4; }, true, false,
         false, false},
        {"Hazel in JBOD with a unit serial", TwoBayModel::Hazel,
         [](TwoBayEnclosureConfig& c) {
             c.raid = 3;
             c.unitSerial = "UNIT0002";
             // The version that offers the unit serial is set on purpose, as matching the system's
             // drives depends on that serial.
             c.mcuVersion[1] = 2;
             c.mcuVersion[4] = 4;
         },
         false, true, true, false},
        {"Hazel in JBOD without a unit serial", TwoBayModel::Hazel,
         [](TwoBayEnclosureConfig& c) {
             c.raid = 3;
             c.mcuVersion[1] = 2;
             c.mcuVersion[4] = 4;
         },
         false, false, true, false},
        {"Juniper", TwoBayModel::Juniper, [](TwoBayEnclosureConfig&) {}, true, false, true, false},
        {"Juniper in JBOD with a unit serial", TwoBayModel::Juniper,
         [](TwoBayEnclosureConfig& c) {
             c.raid = 3;
             c.unitSerial = "UNIT0003";
         },
         true, true, true, false},
        {"Juniper in JBOD without a unit serial", TwoBayModel::Juniper, [](TwoBayEnclosureConfig& c) { c.raid = 3; },
         true, false, true, false},
        {"Juniper with a locked disk", TwoBayModel::Juniper,
         [](TwoBayEnclosureConfig& c) {
             c.raid = 3;
             c.unitSerial = "UNIT0004";
             // The one difference from the JBOD case with a unit serial above. A disk in state 5,
             // locked, turns off both sources of disk information but not the unit serial.
             c.bays[1].state = 5;
         },
         false, false, true, false},
    };
    int serial = 0;
    for (const Case& c : cases) {
        TwoBayEnclosureConfig config;
        config.model = c.model;
        config.serial = "TB-F" + std::to_string(++serial);
        // Runs before the enclosure is plugged: the feature tests answer from what the preparation
        // read, so a later change would not show.
        c.setUp(config);
        const auto adapter = prepared(config);
        EXPECT_EQ(adapter->test(OnBoardHDDRequest), c.onBoard) << c.what;
        EXPECT_EQ(adapter->test(AssociatedHDDRequest), c.associated) << c.what;
        EXPECT_EQ(adapter->test(UnitSerialNumberRequest), c.unitSerial) << c.what;
        EXPECT_EQ(adapter->test(SuspendRequest), c.suspend) << c.what;
    }
}

TEST_F(TwoBayModelsTest, TheCacheResetAsksWhatTheModelDoesNotKnowByItself)
{
    // Alder asks for its link and power mode; the others are on USB, and Hazel and Juniper never
    // in low power, whatever the device says.
    struct Case {
        // The link and power expected in the cache. The enclosure reports 1 for both, so a 2 or a
        // 0 here can come only from the model's own knowledge.
        TwoBayModel model;
        bool asksLink;
        uint8_t link, power;
    } cases[] = {
        {TwoBayModel::Alder, true, 1, 1},
        {TwoBayModel::Birch, false, 2, 1},
        {TwoBayModel::Hazel, false, 2, 0},
        {TwoBayModel::Juniper, false, 2, 0},
    };
    int serial = 0;
    for (const Case& c : cases) {
        TwoBayEnclosureConfig config;
        config.model = c.model;
        config.serial = "TB-R" + std::to_string(++serial);
        // Set alike for all models. Alder and Birch take over the low power mode, while Hazel and
        // Juniper must still show 0.
        config.interfaceType = 1;
        config.powerMode = 1;
        std::shared_ptr<platform::sim::TwoBayEnclosure> enclosure;
        const auto adapter = prepared(config, &enclosure);
        const char* name = platform::sim::twoBayModelName(c.model);
        // The log has not been cleared since plugging, so this covers the requests of the
        // first-usage pass.
        EXPECT_EQ(askedForLinkType(*enclosure), c.asksLink) << name;
        EXPECT_EQ(adapter->getInterfaceType(true), c.link) << name;
        EXPECT_EQ(adapter->getPowerModeState(true), c.power) << name;
        // Being suspended follows the power mode in the cache, not the one the enclosure reports:
        // Hazel counts as awake although its enclosure says low power.
        EXPECT_EQ(adapter->isSuspended(), c.power == 1) << name;

        // Later resets keep the link as the model knows it.
        enclosure->clearRequests();
        EXPECT_TRUE(adapter->resetCacheData(nullptr)) << name;
        EXPECT_EQ(askedForLinkType(*enclosure), c.asksLink) << name;
        EXPECT_EQ(adapter->getInterfaceType(true), c.link) << name;
    }
}

TEST_F(TwoBayModelsTest, TheCacheResetWaitsForAnInitialisingDeviceAndKeepsAnUnknownLayoutUnknown)
{
    TwoBayEnclosureConfig config;
    std::shared_ptr<platform::sim::TwoBayEnclosure> enclosure;
    const auto adapter = prepared(config, &enclosure);
    ASSERT_EQ(adapter->getBaseRAID(true), RAID1);

    // Still initialising: nothing read, nothing changed, not even the layout.
    enclosure->setInitialising(std::chrono::hours(1));
    // Gives the enclosure a state that differs from the cached 0. If the refused reset read
    // anything after all, the array state below would show it.
    enclosure->setArrayState(2);
    bool changed = false;
    EXPECT_FALSE(adapter->resetCacheData(&changed));
    EXPECT_FALSE(changed);
    EXPECT_EQ(adapter->getBaseRAID(true), RAID1);
    EXPECT_EQ(adapter->getPackageVDState(true), 0);

    // A RAID byte that is no layout (2 here) is kept as unknown, and the reset still succeeds;
    // with no change of this program's on record, the change record is unknown too.
    config.serial = "TB-NOLAYOUT";
    // A second enclosure with a serial of its own, as the first one is still plugged and still
    // initialising.
    config.raid = 2;
    const auto noLayout = prepared(config);
    EXPECT_EQ(noLayout->getBaseRAID(true), Undefined);
    // Both bytes are 0x0F, that is 15, the number the cache also uses for states it cannot name.
    EXPECT_EQ(noLayout->getAcknowledgeRAID(), 0x0F0F);
    EXPECT_TRUE(noLayout->resetCacheData(nullptr));
}

TEST_F(TwoBayModelsTest, JuniperOffersRAID0AndRAID1Only)
{
    TwoBayEnclosureConfig config;
    config.model = TwoBayModel::Juniper;
    const auto juniper = prepared(config);
    const std::string document = Juniper::XMLGenerator().getSingleAdapterInfo(juniper, 1);
    // The closing tag is part of the text searched for, so a third mode after RAID 1 would make
    // this fail.
    EXPECT_NE(document.find("<SupportRAIDMode><RAID>0</RAID><RAID>1</RAID></SupportRAIDMode>"), std::string::npos)
        << document;
    // 131 is 0x83, Juniper's sub-device in decimal.
    EXPECT_NE(document.find("<SubDevice>131</SubDevice>"), std::string::npos);
    // Everything else is the family's, as for a missing adapter.
    EXPECT_EQ(Juniper::XMLGenerator().getSingleAdapterInfo(nullptr, 1), "<Adapter/>");

    // The counterpart: Alder's list goes on with 255 after the same two modes, so the shorter list
    // is Juniper's own and not the family's.
    config.model = TwoBayModel::Alder;
    config.serial = "TB-ALDER";
    EXPECT_NE(Alder::XMLGenerator()
                  .getSingleAdapterInfo(prepared(config), 1)
                  .find("<SupportRAIDMode><RAID>0</RAID><RAID>1</RAID><RAID>255</RAID></SupportRAIDMode>"),
              std::string::npos);
}

} // namespace
