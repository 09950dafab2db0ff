// The HID family's bridge wrapper of each model over simulated enclosures: its table through
// start, hot plug and stop, and the requests answered without a selected enclosure.

#include "HidFamilyBridgeFixture.h"

using namespace Kelvor;
using tw::test::eventually;

namespace {

using HidBridgeWrapperTest = tw::test::HidFamilyBridgeTest;

size_t count(const std::string& text, const std::string& part)
{
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

} // namespace

TEST_F(HidBridgeWrapperTest, ListsTwoEnclosuresInSerialOrderAndFollowsPlugAndUnplug)
{
    auto second = plugSerial("KLVHID-B");
    auto first = plugSerial("KLVHID-A");
    auto& wrapper = start();

    ASSERT_EQ(wrapper.adaptersList().size(), 2u);
    EXPECT_EQ(wrapper.findAdapterID("KLVHID-A"), 1);
    EXPECT_EQ(wrapper.findAdapterID("KLVHID-B"), 2);
    EXPECT_EQ(wrapper.findAdapterID("KLVHID-C"), 0);
    // Every enclosure of the model is listed, whichever is selected; the IDs count from 0 there.
    const std::string list = arrayInfo(wrapper, "Adapter");
    EXPECT_EQ(count(list, "<Adapter>"), 2u) << list;
    EXPECT_NE(list.find("<ID>0</ID><MaxPD>2</MaxPD><Serial>KLVHID-A</Serial><SubDevice>133</SubDevice>"),
              std::string::npos)
        << list;
    EXPECT_NE(singleInfo(wrapper, "Adapter", "KLVHID-B").find("<ID>2</ID>"), std::string::npos);

    // Unplugging releases the enclosure and moves the later one's ID.
    first->unplug();
    ASSERT_TRUE(eventually([&] { return wrapper.findAdapterPtr("KLVHID-A") == nullptr; }));
    EXPECT_EQ(wrapper.findAdapterID("KLVHID-B"), 1);

    // A new enclosure is inserted once it arrives; one already listed stays as it is.
    const auto kept = wrapper.findAdapterPtr("KLVHID-B");
    plugSerial("KLVHID-C");
    ASSERT_TRUE(eventually([&] { return wrapper.findAdapterPtr("KLVHID-C") != nullptr; }));
    EXPECT_EQ(wrapper.findAdapterPtr("KLVHID-B"), kept);
    EXPECT_EQ(wrapper.findAdapterID("KLVHID-C"), 2);

    EXPECT_TRUE(wrapper.stop());
    EXPECT_TRUE(wrapper.adaptersList().empty());
    EXPECT_EQ(arrayInfo(wrapper, "Adapter"), "<Adapters/>");
}

TEST_F(HidBridgeWrapperTest, EachModelListsOnlyItsOwnProductId)
{
    plugSerial("KLVHID-D");
    platform::sim::HidEnclosureConfig other;
    other.productId = 0x1101;
    plugSerial("KLVHID-P", other);

    auto& diradov = start<Diradov2::BridgeWrapperPrivate>();
    auto& cedar = start<CedarDCv2PID0x1101::BridgeWrapperPrivate>();
    EXPECT_TRUE(diradov.findAdapterPtr("KLVHID-D"));
    EXPECT_FALSE(diradov.findAdapterPtr("KLVHID-P"));
    EXPECT_TRUE(cedar.findAdapterPtr("KLVHID-P"));
    EXPECT_NE(arrayInfo(cedar, "Adapter").find("<SubDevice>134</SubDevice>"), std::string::npos);
}

TEST_F(HidBridgeWrapperTest, AnswersWithoutASelectedEnclosure)
{
    plugSerial("KLVHID-A");
    auto& wrapper = start();
    EXPECT_STREQ(wrapper.getBridgeVersion(), "1.0.0.0");
    EXPECT_EQ(wrapper.sendCommand(nullptr), 6);
    EXPECT_EQ(wrapper.sendCommand("<Rescan/>"), 13);
    EXPECT_FALSE(wrapper.selectAdapter("KLVHID-X"));
    EXPECT_EQ(wrapper.sendCommandWithoutDelay("<Rescan/>"), 13);
    EXPECT_FALSE(wrapper.selectAdapter(nullptr));

    // Lists of the selected enclosure are empty; unknown types and conditions leave the slot alone.
    EXPECT_EQ(arrayInfo(wrapper, "PD"), "<PDs/>");
    EXPECT_EQ(arrayInfo(wrapper, "Events"), "(none)");
    EXPECT_EQ(condition(wrapper, "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>"), "(none)");
    EXPECT_EQ(events(wrapper), "<Events/>");

    EXPECT_TRUE(wrapper.selectAdapter("KLVHID-A"));
    EXPECT_EQ(wrapper.sendCommand("<Rescan/>"), 0);
    // An id that is no number answers nothing and leaves the slot as it was.
    char sentinel = 0;
    char* out = &sentinel;
    EXPECT_FALSE(wrapper.getSingleInfo("PD", "first", &out));
    EXPECT_EQ(out, &sentinel);
    // The low 8 bits of the id count.
    EXPECT_EQ(singleInfo(wrapper, "PD", "258"), singleInfo(wrapper, "PD", "2"));
    EXPECT_EQ(singleInfo(wrapper, "Events", "1"), "(none)");
}

TEST_F(HidBridgeWrapperTest, WithoutAnEnclosureStartsAndListsNone)
{
    Diradov2::BridgeWrapper wrapper;
    EXPECT_TRUE(wrapper.start());
    EXPECT_EQ(wrapper.sendCommand("<Rescan/>"), 13);
    char* out = nullptr;
    wrapper.getArrayInfo("Adapter", &out);
    EXPECT_EQ(tw::test::answerText(out), "<Adapters/>");
    EXPECT_TRUE(wrapper.stop());
}

TEST_F(HidBridgeWrapperTest, WithoutConstantsStartsNothing)
{
    plugSerial("KLVHID-A");
    // The model's companions, all but the constants that name the enclosures to look for.
    AbstractHIDLegendBridgeWrapperPrivate wrapper(
        nullptr, std::make_unique<Diradov2::XMLGenerator>(), std::make_unique<Diradov2::CommandExecutor>(),
        std::make_unique<Diradov2::ConditionExecutor>(), std::make_unique<Diradov2::EventAggregator>());
    EXPECT_FALSE(wrapper.start());
    EXPECT_TRUE(wrapper.adaptersList().empty());
    EXPECT_TRUE(wrapper.stop());
}

TEST_F(HidBridgeWrapperTest, ARemovalAlsoDropsEnclosuresThatClosedAndAReconnectKeepsTheAdapter)
{
    plugSerial("KLVHID-A");
    auto second = plugSerial("KLVHID-B");
    plugSerial("KLVHID-C");
    auto& wrapper = start();
    const auto first = wrapper.findAdapterPtr("KLVHID-A");
    ASSERT_TRUE(first);
    const std::wstring firstPath = first->getHIDPath();

    // A second device with a serial already listed is a reconnect: the adapter in use stays.
    plugSerial("KLVHID-A");
    // Arrivals are handled in order: once D is listed, the duplicate's turn is over.
    plugSerial("KLVHID-D");
    ASSERT_TRUE(eventually([&] { return wrapper.findAdapterPtr("KLVHID-D") != nullptr; }));
    EXPECT_EQ(wrapper.findAdapterPtr("KLVHID-A"), first);
    EXPECT_EQ(first->getHIDPath(), firstPath);
    EXPECT_EQ(wrapper.adaptersList().size(), 4u);

    // C's device closes without a removal of its own; B's removal takes C along.
    wrapper.findAdapterPtr("KLVHID-C")->closeHID();
    second->unplug();
    ASSERT_TRUE(eventually([&] { return wrapper.findAdapterPtr("KLVHID-B") == nullptr; }));
    EXPECT_EQ(wrapper.findAdapterPtr("KLVHID-C"), nullptr);
    EXPECT_EQ(wrapper.findAdapterPtr("KLVHID-A"), first);
    EXPECT_EQ(wrapper.findAdapterID("KLVHID-D"), 2);
}
