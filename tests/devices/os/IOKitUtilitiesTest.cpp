// Registry getters with their fallbacks, entry-ID paths and the operating system's version.

#include "SimulatedMachine.h"
#include "devices/core/EntryIDPath.h"
#include "devices/core/IOKitUtilities.h"

#include <gtest/gtest.h>

using namespace Kelvor;
using platform::PropertyValue;
using platform::sim::RegistryEntryDescription;

namespace {

// Builds small registry trees in the simulated machine and asks IOKitUtilities about them, so each
// expected value can be traced to a property set a few lines earlier. The helpers describe an
// entry and its properties, and the fixture hands out owned handles where a getter takes an
// IOObject; the Service getters take the bare entry ID instead. Several expectations fix what
// comes back when a property is missing or has the wrong type, and that value differs from getter
// to getter. The path test needs no machine and so stands outside the fixture.
RegistryEntryDescription entry(std::string className, platform::PropertyDictionary properties)
{
    RegistryEntryDescription description;
    description.className = std::move(className);
    description.properties = std::move(properties);
    return description;
}

// The width is part of the stored value: -2 is stored with 64 bits below so that it reads back as
// a full 64-bit pattern, while the peripheral type is stored with 8.
PropertyValue number(int64_t value, uint8_t bits = 32)
{
    return PropertyValue::number(value, bits);
}

class IOKitUtilitiesTest : public ::testing::Test {
protected:
    /** A handle the caller owns, as the getters expect. */
    IOObject held(platform::RegistryEntryId id)
    {
        // Each call takes a reference of its own before wrapping the ID, so several handles to the
        // same entry can exist side by side, as with the repeated held(disk) below.
        platform::Registry::retain(id);
        return IOObject(id);
    }

    tw::test::SimulatedMachine machine;
    // Bound to the world of `machine`, so it has to be declared after it: members are initialised
    // in the order of declaration.
    platform::sim::RegistryModel& registry = machine.world().registry();
};

TEST(EntryIDPathTest, PathsRoundTripAndOnlyThePrefixCounts)
{
    // The last two IDs lie above the signed 64-bit range, so a parser that went through a signed
    // number would fail here.
    for (uint64_t id : {uint64_t(0), uint64_t(42), uint64_t(1) << 63, UINT64_MAX}) {
        const std::string path = EntryIDPath::createPathFromEntryID(id);
        EXPECT_TRUE(EntryIDPath::isEntryIdPath(path)) << path;
        EXPECT_EQ(EntryIDPath::getEntryIdFromPath(path), id) << path;
    }
    EXPECT_EQ(EntryIDPath::createPathFromEntryID(42), "EntryID:42");
    struct Case {
        const char* path;
        bool isEntryId;
        uint64_t id;
    };
    // The prefix alone decides whether a text is an entry-ID path, and its case matters. The
    // number is read leniently: blanks are skipped and reading stops at the first non-digit, so "
    // 17x9" gives 17. An ID of 0 is therefore ambiguous: it is the answer for "EntryID:0", for a
    // prefix without digits and for a text that is no such path.
    for (const Case& c : {Case{"EntryID:", true, 0}, Case{"EntryID:  17x9", true, 17}, Case{"EntryID:x", true, 0},
                          Case{"EntryID", false, 0}, Case{"entryid:5", false, 0},
                          Case{"IOService:/Box@14100000/HID@14100000,0", false, 0}}) {
        EXPECT_EQ(EntryIDPath::isEntryIdPath(c.path), c.isEntryId) << c.path;
        EXPECT_EQ(EntryIDPath::getEntryIdFromPath(c.path), c.id) << c.path;
    }
}

TEST_F(IOKitUtilitiesTest, IdentityKeysFallBackInOrder)
{
    const auto usb = registry.add(0, entry("IOUSBHostDevice", {{"idVendor", number(0)},
                                                               {"Vendor_ID", number(0x1D7A)},
                                                               {"USB Serial Number", "USB-SN"},
                                                               {"USB Vendor Name", "Kelvor"},
                                                               {"Model", "Hexbay"}}));
    // The disk hangs below the USB device and each carries keys the other lacks, so the lookups
    // have to search in both directions.
    const auto disk = registry.add(usb, entry("IOMedia", {{"BSD Name", "disk4"}, {"Product_ID", number(0x0202)}}));
    const IOObject handle = held(usb);
    EXPECT_EQ(IOKitUtilities::getVendorID(handle), 0x1D7A);            // "idVendor" 0 passes on
    EXPECT_EQ(IOKitUtilities::getProductID(handle), 0x0202);           // found below
    EXPECT_EQ(IOKitUtilities::getSerialNumber(held(disk)), L"USB-SN"); // found above
    EXPECT_EQ(IOKitUtilities::getVendorName(held(disk)), L"Kelvor");
    EXPECT_EQ(IOKitUtilities::getProductName(handle), L"Hexbay");
    EXPECT_EQ(IOKitUtilities::getBSDName(handle), L"/dev/disk4");
    EXPECT_EQ(IOKitUtilities::getBSDName(held(disk)), L"/dev/disk4");
    // An empty handle is a valid argument: numbers come back as 0 and texts as empty.
    const IOObject none;
    EXPECT_EQ(IOKitUtilities::getVendorID(none), 0);
    EXPECT_EQ(IOKitUtilities::getSerialNumber(none), L"");

    // A text that does not convert still ends the search.
    const auto bad = registry.add(0, entry("IOUSBHostDevice", {{"Serial Number", "\xff\xfe"}, {"GUID", "G"}}));
    EXPECT_EQ(IOKitUtilities::getSerialNumber(held(bad)), L"");
}

TEST_F(IOKitUtilitiesTest, NumbersConvertByWidthAndMissingOnesFallBack)
{
    const auto service = registry.add(0, entry("IOService", {{"Wide", number(0x12345)},
                                                             {"Negative", number(-1)},
                                                             {"Big", number(-2, 64)},
                                                             {"Text", "x"},
                                                             {"Peripheral Device Type", number(14, 8)}}));
    // Only the low 16 bits are kept: 0x12345 becomes 0x2345, and -1 becomes 0xFFFF.
    EXPECT_EQ(IOKitUtilities::GetServiceUShortProperty(service, "Wide"), 0x2345);
    EXPECT_EQ(IOKitUtilities::GetServiceUShortProperty(service, "Negative"), 0xFFFF);
    EXPECT_EQ(IOKitUtilities::GetServiceUShortProperty(service, "Text"), 0);
    // The int and char getters report a missing key as -1, which a stored -1 would also give; the
    // 16-bit getter answers 0 for a value of the wrong type.
    EXPECT_EQ(IOKitUtilities::GetServiceIntProperty(service, "Missing"), -1);
    EXPECT_EQ(IOKitUtilities::GetServiceIntProperty(service, "Wide"), 0x12345);
    EXPECT_EQ(IOKitUtilities::GetServiceUInt64Property(service, "Big"), UINT64_MAX - 1);
    // The low byte of 0x12345 is 0x45.
    EXPECT_EQ(IOKitUtilities::GetServiceCharProperty(service, "Wide"), 0x45);
    EXPECT_EQ(IOKitUtilities::GetServiceCharProperty(service, "Missing"), -1);
    EXPECT_EQ(IOKitUtilities::GetServiceStringProperty(service, "Text"), "x");
    EXPECT_FALSE(IOKitUtilities::GetServiceTypeRefProperty(service, "Missing"));
    EXPECT_FALSE(IOKitUtilities::GetServiceDictionaryProperty(service, "Text"));

    struct Case {
        std::optional<int64_t> type;
        bool block;
        bool optical;
        uint8_t scsiType;
    };
    for (const Case& c : {Case{0, true, false, 0}, Case{14, true, false, 14}, Case{5, false, true, 5},
                          Case{std::nullopt, false, false, 255}}) {
        // Without a type the key is left out altogether, so the last case tests a missing
        // property: neither block nor optical, with 255 as the type.
        platform::PropertyDictionary properties;
        if (c.type)
            properties["Peripheral Device Type"] = number(*c.type, 8);
        const auto device = registry.add(0, entry("IOSCSIPeripheralDeviceNub", properties));
        EXPECT_EQ(IOKitUtilities::IsBlockStorageDevice(device), c.block);
        EXPECT_EQ(IOKitUtilities::IsOpticalDevice(device), c.optical);
        EXPECT_EQ(IOKitUtilities::GetDeviceSCSIType(device), c.scsiType);
    }
}

TEST_F(IOKitUtilitiesTest, BsdNamesAndProfilerListsAreLookedUp)
{
    const auto disk = registry.add(0, entry("IOMedia", {{"BSD Name", "disk7"}}));
    const auto found = IOKitUtilities::GetIORegistryEntryFromBSDName("disk7");
    EXPECT_EQ(found, disk);
    // The entry found comes with a reference that the caller must give back. The count of 0 below
    // holds only if this release happened and the failed lookup of "disk9" kept nothing.
    platform::Registry::release(found);
    EXPECT_EQ(IOKitUtilities::GetIORegistryEntryFromBSDName("disk9"), 0u);
    EXPECT_EQ(registry.totalReferences(), 0u);

    // The first element is not a dictionary, so the search has to step over it to reach the
    // matching one.
    const platform::PropertyArray profile{
        PropertyValue("not a dictionary"),
        PropertyValue::dictionary(
            {{"_dataType", "SPUSBDataType"}, {"_items", PropertyValue::array({PropertyValue("hub")})}}),
    };
    EXPECT_FALSE(IOKitUtilities::FindDictionaryForDataType({}, "SPUSBDataType"));
    EXPECT_FALSE(IOKitUtilities::FindDictionaryForDataType(profile, "SPPCIDataType"));
    const auto usb = IOKitUtilities::FindDictionaryForDataType(profile, "SPUSBDataType");
    ASSERT_TRUE(usb);
    const auto items = IOKitUtilities::GetItemsArrayFromDictionary(*usb);
    ASSERT_TRUE(items && items->toArray());
    EXPECT_EQ(items->toArray()->size(), 1u);
    EXPECT_FALSE(IOKitUtilities::GetItemsArrayFromDictionary({}));
}

TEST_F(IOKitUtilitiesTest, TheMacOsVersionComesFromTheKernelRelease)
{
    struct Case {
        const char* release;
        const char* version;
    };
    // Darwin 19 reads as 15.x, as stored values expect, though Darwin 24 reads the same.
    for (const Case& c : {Case{"19.6.0", "15.6.0"}, Case{"20.6.0", "11.6.0"}, Case{"23.1.0", "14.1.0"},
                          Case{"24.0.0", "15.0.0"}, Case{"23.1", ""}, Case{"garbage", ""}}) {
        // Copied, changed and set back as a whole, so the other fields of the system state keep
        // their values.
        platform::sim::OsState os = machine.world().os();
        os.darwinRelease = c.release;
        machine.world().setOs(os);
        EXPECT_EQ(IOKitUtilities::DetermineMacOsVersion(), c.version) << c.release;
    }
}

} // namespace
