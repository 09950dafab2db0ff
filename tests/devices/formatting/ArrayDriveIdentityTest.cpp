// Which drives a formatting task may erase: the enclosure's drives (its USB vendor and product)
// carrying the whole unit serial, forwards or backwards, or, where the enclosure reports no unit
// serial, every drive of its model. A stick whose serial merely starts like the unit's, or extends
// it, or comes from another maker, is never the array's.

#include "DriveTestSupport.h"
#include "devices/core/formatting/ArrayDriveIdentity.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace tw::test;

namespace {

constexpr uint16_t kEnclosureVendor = 0x1D7A;
constexpr uint16_t kEnclosureProduct = 0x0300;
constexpr uint16_t kStickVendor = 0x0781;
constexpr uint16_t kStickProduct = 0x5581;

Kelvor::ArrayDriveIdentity enclosureArray(std::vector<std::wstring> units)
{
    Kelvor::ArrayDriveIdentity identity;
    identity.vendorId = kEnclosureVendor;
    identity.productId = kEnclosureProduct;
    identity.units = std::move(units);
    return identity;
}

struct Drive {
    const char* what;
    const char* serial;
    uint16_t vendor;
    uint16_t product;
    bool owned;
};

class ArrayDriveIdentityTest : public ::testing::Test {
protected:
    /** Whether `identity` claims a drive plugged with that serial and those ids. */
    bool owns(const Kelvor::ArrayDriveIdentity& identity, const std::string& serial, uint16_t vendor, uint16_t product)
    {
        const std::string name = "disk" + std::to_string(nextUnit++);
        auto config = driveConfig(name, {}, vendor, product);
        config.serial = serial;
        config.size = 16'000'000'000;
        EXPECT_NE(machine.world().drives().plug(config), 0u);
        const auto drive = driveEntry(name);
        EXPECT_TRUE(drive);
        return drive && identity.owns(*drive);
    }

    SimulatedMachine machine;
    int nextUnit = 4;
};

TEST_F(ArrayDriveIdentityTest, OnlyTheEnclosuresDriveWithTheWholeUnitSerialBelongsToTheArray)
{
    const auto identity = enclosureArray({L"SER-disk5"});
    const Drive drives[] = {
        {"the true serial", "SER-disk5", kEnclosureVendor, kEnclosureProduct, true},
        {"reversed, as some bridges report it", "5ksid-RES", kEnclosureVendor, kEnclosureProduct, true},
        {"blanks around it", "  SER-disk5 ", kEnclosureVendor, kEnclosureProduct, true},
        {"a prefix", "SER-d", kEnclosureVendor, kEnclosureProduct, false},
        {"one character", "S", kEnclosureVendor, kEnclosureProduct, false},
        {"an extension", "SER-disk5-OTHER", kEnclosureVendor, kEnclosureProduct, false},
        {"the reversed prefix", "5ksid", kEnclosureVendor, kEnclosureProduct, false},
        {"the true serial on another maker's stick", "SER-disk5", kStickVendor, kStickProduct, false},
        {"reversed on another maker's stick", "5ksid-RES", kStickVendor, kStickProduct, false},
        {"another product of the maker", "SER-disk5", kEnclosureVendor, kEnclosureProduct + 1, false},
    };
    for (const Drive& drive : drives)
        EXPECT_EQ(owns(identity, drive.serial, drive.vendor, drive.product), drive.owned) << drive.what;
}

// A unit serial too short to tell drives apart is no unit serial: alone, the enclosure's model
// decides; beside one long enough, it names no drive.
TEST_F(ArrayDriveIdentityTest, AUnitSerialTooShortToTellDrivesApartIsNoUnitSerial)
{
    const std::wstring shortest(Kelvor::ArrayDriveIdentity::kShortestUnit - 1, L'7');
    EXPECT_FALSE(Kelvor::ArrayDriveIdentity::unitMatches(shortest, shortest));
    EXPECT_FALSE(enclosureArray({shortest}).hasUnitSerial());
    EXPECT_TRUE(owns(enclosureArray({shortest}), "KD4K00000301", kEnclosureVendor, kEnclosureProduct));
    const auto named = enclosureArray({L"A1", L"KLV2410000004711"});
    EXPECT_TRUE(named.hasUnitSerial());
    EXPECT_FALSE(owns(named, "A1", kEnclosureVendor, kEnclosureProduct));
    EXPECT_TRUE(owns(named, "KLV2410000004711", kEnclosureVendor, kEnclosureProduct));
}

// At least kShortestUnit characters make a unit serial: one of exactly that length names its
// drive, forwards or backwards, and no other drive of the model; one shorter leaves it to the model.
TEST_F(ArrayDriveIdentityTest, AUnitSerialOfTheShortestLengthNamesItsDriveAndOneShorterDoesNot)
{
    static_assert(Kelvor::ArrayDriveIdentity::kShortestUnit == 8);
    struct Case {
        const char* unit;
        const char* reversed;
        bool isUnitSerial;
    };
    const Case cases[] = {
        {"A1B2C3D", "D3C2B1A", false},
        {"A1B2C3D4", "4D3C2B1A", true},
        {"A1B2C3D4E", "E4D3C2B1A", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const std::wstring unit(c.unit, c.unit + std::strlen(c.unit));
        const auto identity = enclosureArray({unit});
        EXPECT_EQ(identity.hasUnitSerial(), c.isUnitSerial);
        EXPECT_EQ(Kelvor::ArrayDriveIdentity::unitMatches(unit, unit), c.isUnitSerial);
        EXPECT_TRUE(owns(identity, c.unit, kEnclosureVendor, kEnclosureProduct));
        EXPECT_TRUE(owns(identity, c.reversed, kEnclosureVendor, kEnclosureProduct));
        EXPECT_EQ(owns(identity, "ALD2B0009999", kEnclosureVendor, kEnclosureProduct), !c.isUnitSerial)
            << "another drive of the model";
    }
}

// Without a unit serial every drive of the enclosure's model is the array's, whatever its serial
// (the task then takes blank ones only, and none when too many come); without the enclosure's
// vendor and product no drive is.
TEST_F(ArrayDriveIdentityTest, WithoutAUnitSerialTheEnclosuresModelDecidesAndWithoutItsIdsNothingIsTheArrays)
{
    struct Case {
        const char* what;
        Kelvor::ArrayDriveIdentity identity;
        bool known;
        bool byModel; // every drive of the model is the array's
    };
    Kelvor::ArrayDriveIdentity noIds;
    noIds.units = {L"ALD2B0004127"};
    Kelvor::ArrayDriveIdentity noProduct = enclosureArray({});
    noProduct.productId = 0;
    const Case cases[] = {
        {"no unit serial", enclosureArray({}), true, true},
        {"only blank units", enclosureArray({L"   ", L""}), true, true},
        {"only units too short", enclosureArray({L"A1", L" 1234567 "}), true, true},
        {"a unit serial", enclosureArray({L"ALD2B0004127"}), true, false},
        {"no vendor and product", noIds, false, false},
        {"no product", noProduct, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.identity.isKnown(), c.known) << c.what;
        EXPECT_EQ(c.identity.isKnown() && !c.identity.hasUnitSerial(), c.byModel) << c.what;
        EXPECT_EQ(owns(c.identity, "ALD2B0004127", kEnclosureVendor, kEnclosureProduct), c.known) << c.what;
        EXPECT_EQ(owns(c.identity, "ALD2B0009999", kEnclosureVendor, kEnclosureProduct), c.byModel) << c.what;
        EXPECT_FALSE(owns(c.identity, "ALD2B0004127", kStickVendor, kStickProduct)) << c.what;
        EXPECT_FALSE(owns(c.identity, "ALD2B0004127", kEnclosureVendor, kEnclosureProduct + 1)) << c.what;
    }
}

} // namespace
