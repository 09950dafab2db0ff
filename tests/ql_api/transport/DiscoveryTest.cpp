/*
 * Plugs simulated enclosures into a made-up machine, starts the library and checks which of them
 * become device handles and then numbered adapters. A device passes its registry properties first,
 * then an INQUIRY, takes a handle slot and gets an adapter number once it answers the
 * adapter-information request. The tests look at both ends of that path: the library's counts and
 * serials on one side, the enclosure's exchange log and the registry's reference counts on the
 * other. Devices are plugged in before QL_API_Initialize, since a later arrival is seen after a
 * rescan. The handle and adapter managers are shared by the whole process, so each test must
 * finalize the library before the next one starts.
 */
#include "ActingAsUser.h"
#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "TestEnvironment.h"

#include "AdapterData.h"
#include "AdapterManagement.h"
#include "ConfigFile.h"
#include "DeviceHandleManagement.h"
#include "MacFileHandle.h"
#include "platform/Paths.h"
#include "platform/RunLoop.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlStatus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace platform;
using namespace platform::sim;

namespace {

std::vector<std::string> adapterSerials()
{
    // Eight records are enough for a full answer, because the adapter table holds 8.
    std::vector<_Adapter_Info> records(8);
    uint8_t count = 0;
    // With 255 in place of an adapter number, one call fills a record for each adapter and sets
    // count.
    EXPECT_EQ(QL_Adapter_GetInfo(255, &count, records.data()), 0);
    std::vector<std::string> serials;
    // The serial is a field of fixed length that need not end in a zero byte, so strnlen keeps the
    // read inside it.
    for (uint8_t i = 0; i < count; ++i)
        serials.emplace_back(reinterpret_cast<const char*>(records[i].raw + ql::adapter_info::kSerial),
                             strnlen(reinterpret_cast<const char*>(records[i].raw + ql::adapter_info::kSerial),
                                     ql::adapter_info::kSerialLength));
    return serials;
}

// Tells a device turned away by its registry properties from one turned away by its answer: the
// first has no INQUIRY (operation code 0x12) in its log.
bool sawInquiry(const QuilletEnclosure& enclosure)
{
    for (const ScsiExchange& exchange : enclosure.exchanges()) {
        if (exchange.cdb[0] == 0x12)
            return true;
    }
    return false;
}

class DiscoveryTest : public ::testing::Test {
protected:
    // Runs while the simulated machine still exists, so references given back by the finalize can
    // be counted. The finalize has to come first, since live handles hold one reference each. Some
    // tests have finalized already, so this may be a second call.
    void TearDown() override
    {
        QL_API_Finalize();
        EXPECT_EQ(machine.world().registry().totalReferences(), 0u) << "a registry reference was never given back";
    }

    // Declared before the clock scope and therefore destroyed after it.
    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope time;
};

TEST_F(DiscoveryTest, InitializeFindsAdaptersInDiscoveryOrder)
{
    // Described in another order: ATAPI devices come first, then driver devices, then CD-ROMs.
    std::string error;
    // The text lists CDROM-1, DRIVER-1, ATAPI-1, DEXT-1. The search goes by kind, which gives
    // ATAPI-1, DRIVER-1, DEXT-1, CDROM-1; the two driver devices share one search and keep their
    // order from the text.
    ASSERT_TRUE(machine.world().loadScenarioText(R"({"devices": [
        {"kind": "quillet-enclosure", "transport": "mailbox-cdrom", "serial": "CDROM-1", "vendor": "KELVOR"},
        {"kind": "quillet-enclosure", "transport": "driver", "serial": "DRIVER-1"},
        {"kind": "quillet-enclosure", "transport": "mailbox-atapi", "serial": "ATAPI-1"},
        {"kind": "quillet-enclosure", "transport": "driver-dext", "serial": "DEXT-1"}]})",
                                                 &error))
        << error;
    ASSERT_EQ(QL_API_Initialize(), 0);
    EXPECT_EQ(QL_Adapter_GetCount(), 4);
    EXPECT_EQ(adapterSerials(), (std::vector<std::string> {"ATAPI-1", "DRIVER-1", "DEXT-1", "CDROM-1"}));
    // Devices that are ready are found without a single wait on the clock.
    EXPECT_TRUE(time.clock().sleeps().empty());

    DeviceHandleManagement* handles = DeviceHandleManagementClass();
    // A DriverKit device gets the same handle kind as a kernel driver device, so kDriver stands
    // twice.
    const uint8_t kinds[] = {ql::handle_kind::kAtapi, ql::handle_kind::kDriver, ql::handle_kind::kDriver,
                             ql::handle_kind::kCdrom};
    for (uint8_t i = 0; i < 4; ++i)
        EXPECT_EQ(handles->getFileHandle(handles, i)->kind, kinds[i]) << int(i);
    // Slots run from 0 to 11. An index past them gives the shared default handle, not null, so
    // callers can use the result without a check.
    EXPECT_EQ(handles->getFileHandle(handles, 12), DefaultFileHandleClass());
    EXPECT_EQ(machine.world().registry().totalReferences(), 4u);  // one per handle
}

TEST_F(DiscoveryTest, IdentificationFollowsTheVendorAndProductRules)
{
    // found is the library's verdict and inquired how far it got. False and false means the
    // registry properties settled it without a command; false and true means the INQUIRY answer
    // did.
    struct Case {
        const char* what;
        QuilletEnclosureConfig config;
        bool found;
        bool inquired;
    };
    // Starts from a default configuration, sets the transport and lets the case change only what
    // it is about, so the remaining fields still describe an enclosure that would be found.
    auto make = [](QuilletTransport transport, std::function<void(QuilletEnclosureConfig&)> change) {
        QuilletEnclosureConfig config;
        config.transport = transport;
        change(config);
        return config;
    };
    using T = QuilletTransport;
    using C = QuilletEnclosureConfig;
    // Case matters in the vendor property, where "quillet" is refused, but not in the INQUIRY
    // vendor, where the same text passes. A foreign INQUIRY vendor can still be outweighed by a
    // known product, as with "ACME" and "Console 2". A missing property does not refuse a device,
    // it leaves the decision to the INQUIRY.
    const Case cases[] = {
        {"ATAPI with the maker's vendor property", make(T::MailboxAtapi, [](C&) {}), true, true},
        {"ATAPI vendor property in lower case", make(T::MailboxAtapi, [](C& c) { c.vendorProperty = "quillet"; }), false,
         false},
        {"ATAPI vendor property of another maker", make(T::MailboxAtapi, [](C& c) { c.vendorProperty = "Kelvor"; }),
         false, false},
        {"ATAPI without vendor property, INQUIRY vendor in lower case",
         make(T::MailboxAtapi, [](C& c) { c.omitVendorProperty = true; c.inquiryVendor = "quillet"; }), true, true},
        {"INQUIRY product \"Console\" at the start",
         make(T::MailboxAtapi, [](C& c) { c.inquiryVendor = "ACME"; c.inquiryProduct = "Console 2"; }), true, true},
        {"INQUIRY product \"VIRTUAL\"",
         make(T::MailboxAtapi, [](C& c) { c.inquiryVendor = "ACME"; c.inquiryProduct = "VIRTUAL DISK"; }), true, true},
        {"chip configuration device",
         make(T::MailboxAtapi, [](C& c) { c.inquiryVendor = "ACME"; c.inquiryProduct = "QR3500-1D7A"; }), true, true},
        {"chip family configuration device",
         make(T::MailboxAtapi, [](C& c) { c.inquiryVendor = "ACME"; c.inquiryProduct = "QR35 Config"; }), true, true},
        {"INQUIRY product case counts",
         make(T::MailboxAtapi, [](C& c) { c.inquiryVendor = "ACME"; c.inquiryProduct = "hexvane usb3.1"; }), false,
         true},
        {"foreign INQUIRY answer",
         make(T::MailboxAtapi, [](C& c) { c.inquiryVendor = "ACME"; c.inquiryProduct = "Scanner"; }), false, true},
        {"CD-ROM of a foreign vendor with a bridge product",
         make(T::MailboxCdrom, [](C& c) { c.productName = "hexvane usb3.1"; c.inquiryVendor = "ACME"; }), true, true},
        {"CD-ROM of another product", make(T::MailboxCdrom, [](C& c) { c.productName = "Other Drive"; }), false, false},
        {"CD-ROM without device characteristics", make(T::MailboxCdrom, [](C& c) { c.omitDeviceCharacteristics = true; }),
         true, true},
        {"CD-ROM without device characteristics, foreign INQUIRY",
         make(T::MailboxCdrom, [](C& c) { c.omitDeviceCharacteristics = true; c.inquiryProduct = "Blank"; }), false,
         true},
        {"driver device", make(T::Driver, [](C&) {}), true, true},
        {"driver device answering for another maker",
         make(T::Driver, [](C& c) { c.inquiryVendor = "ACME"; c.inquiryProduct = "RAID"; }), false, true},
    };
    for (const Case& c : cases) {
        // Empties the machine so that the count can be 1 or 0 for this case alone. The library was
        // finalized at the end of the previous round and holds nothing from the old world.
        machine.world().reset();
        auto enclosure = machine.plug(c.config);
        ASSERT_EQ(QL_API_Initialize(), 0);
        EXPECT_EQ(QL_Adapter_GetCount(), c.found ? 1 : 0) << c.what;
        EXPECT_EQ(sawInquiry(*enclosure), c.inquired) << c.what;
        // Finalizing inside the loop makes the next initialize scan afresh, and ties a lost
        // reference to the case that lost it.
        QL_API_Finalize();
        EXPECT_EQ(machine.world().registry().totalReferences(), 0u) << c.what;
    }
}

TEST_F(DiscoveryTest, FailedInquiryLeavesNoHandle)
{
    auto enclosure = machine.plug(QuilletTransport::MailboxAtapi, "I");
    // The fault stays in force for each command, so trying again cannot get past it.
    machine.world().scsi().faults(enclosure->service()).outcome.always = InjectedOutcome {ScsiTaskStatus::Busy, {}};
    // A device that fails does not fail the library: initialize still returns 0, with nothing
    // found.
    ASSERT_EQ(QL_API_Initialize(), 0);
    EXPECT_EQ(QL_Adapter_GetCount(), 0);
    // The adapter count alone would be 0 even if an unidentified device had kept a slot, so the
    // handles are counted too.
    EXPECT_EQ(DeviceHandleManagementClass()->getCount(DeviceHandleManagementClass()), 0);
}

TEST_F(DiscoveryTest, ThirteenIdentifiedDevicesKeepTwelveHandles)
{
    // Holding the pointers lets the test read the thirteenth enclosure's log after the library has
    // dropped its handle.
    std::vector<std::shared_ptr<QuilletEnclosure>> enclosures;
    for (int i = 0; i < 13; ++i)
        enclosures.push_back(machine.plug(QuilletTransport::MailboxAtapi, "ATAPI-" + std::to_string(i)));
    ASSERT_EQ(QL_API_Initialize(), 0);
    DeviceHandleManagement* handles = DeviceHandleManagementClass();
    EXPECT_EQ(handles->getCount(handles), 12);
    EXPECT_EQ(QL_Adapter_GetCount(), 8);  // the adapter table holds 8
    // The thirteenth was identified, then destroyed: its reference is back.
    EXPECT_TRUE(sawInquiry(*enclosures[12]));
    EXPECT_EQ(machine.world().registry().referenceCount(enclosures[12]->service()), 0u);
    // One reference for each of the 12 kept handles, including the four that found no room among
    // the 8 adapters.
    EXPECT_EQ(machine.world().registry().totalReferences(), 12u);
}

TEST_F(DiscoveryTest, SecondHandleManagerHasSlotsOfItsOwnAndNoScan)
{
    auto enclosure = machine.plug(QuilletTransport::MailboxAtapi, "A");
    ASSERT_EQ(QL_API_Initialize(), 0);
    DeviceHandleManagement* first = DeviceHandleManagementClass();
    DeviceHandleManagement* second = EDeviceHandleManagementClass();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Asking again returns the same second manager, not a new one.
    EXPECT_EQ(EDeviceHandleManagementClass(), second);
    second->scan(second); // finds nothing: it has no scanner
    EXPECT_EQ(second->getCount(second), 0);
    // Thirteen handles on the enclosure's service, each owning a reference of its own.
    const RegistryEntryId service = enclosure->service();
    // Taken after the scan, so it already includes the reference held by the first manager's
    // handle.
    const uint32_t before = machine.world().registry().referenceCount(service);
    std::vector<FileHandle*> handles;
    for (int i = 0; i < 13; ++i) {
        // The handle takes over a reference and gives it back when destroyed. Without this retain,
        // thirteen handles would give back references that were never taken.
        Registry::retain(service);
        handles.push_back(MacDeviceHandleClass(service));
        second->registerFileHandle(second, handles.back());
    }
    EXPECT_EQ(second->getCount(second), 12);
    // Compares the twelve kept pointers only. handles[12] was destroyed during registration and
    // must not be used.
    for (uint8_t i = 0; i < 12; ++i)
        EXPECT_EQ(second->getFileHandle(second, i), handles[i]) << int(i);
    EXPECT_EQ(second->getFileHandle(second, 12), DefaultFileHandleClass());
    // The thirteenth is not kept, and destroyed: its reference is back.
    EXPECT_EQ(machine.world().registry().referenceCount(service), before + 12);
    EXPECT_EQ(first->getCount(first), 1);
    // Gives back twelve references, which returns the count to its earlier value and leaves the
    // first manager's reference alone.
    second->releaseAll(second);
    EXPECT_EQ(second->getCount(second), 0);
    EXPECT_EQ(machine.world().registry().referenceCount(service), before);
    // The second manager must not be touched after this. The checks that follow show that the
    // first one and its adapter live on.
    second->destructor(second);
    EXPECT_EQ(first->getCount(first), 1);
    EXPECT_EQ(QL_Adapter_GetCount(), 1);
}

TEST_F(DiscoveryTest, DriverKitAncestorWithinFiveEntriesSendsListHeaders)
{
    machine.plug(QuilletTransport::Driver, "KEXT");
    // Distances 1 and 4 lie inside the range searched for the DriverKit ancestor, 5 is the first
    // outside it.
    for (int distance : {1, 4, 5}) {
        QuilletEnclosureConfig config;
        config.transport = QuilletTransport::DriverDext;
        config.dextDistance = distance;
        config.adapter.serial = "DEXT-" + std::to_string(distance);
        machine.plug(config);
    }
    ASSERT_EQ(QL_API_Initialize(), 0);
    // Fixes which adapter number belongs to which enclosure, as the flags below are matched by
    // number alone. It must hold before they mean anything.
    ASSERT_EQ(adapterSerials(), (std::vector<std::string> {"KEXT", "DEXT-1", "DEXT-4", "DEXT-5"}));
    // KEXT has no DriverKit ancestor. DEXT-5 has one but too far up, so it is found all the same
    // and treated like KEXT.
    const uint8_t expected[] = {0, 1, 1, 0};
    for (uint8_t i = 0; i < 4; ++i) {
        AdapterData* adapter = gAdapterManagement->getAdapter(gAdapterManagement, i);
        EXPECT_EQ(adapter->needSendHeader(adapter), expected[i]) << int(i);
    }
}

TEST_F(DiscoveryTest, ControllerSilentOnAdapterInformationGetsNoNumber)
{
    auto silent = machine.plug(QuilletTransport::MailboxAtapi, "SILENT");
    machine.plug(QuilletTransport::MailboxAtapi, "SECOND");
    // Request 0xF0 0x01 is answered with status 1 instead of adapter information, although the
    // INQUIRY before it works.
    silent->controller().injectStatus(0xF0, 0x01, 1);
    ASSERT_EQ(QL_API_Initialize(), 0);
    EXPECT_EQ(adapterSerials(), std::vector<std::string> {"SECOND"});
}

// A lock that cannot be had is not looked at: whatever another account left at the key files of
// the scan, exchange and clean-up locks, every controller is still found and answers.
TEST_F(DiscoveryTest, ControllersAreFoundAndAnswerWhateverSitsAtTheLockKeys)
{
    // The folder name ends in a slash, so key names are appended directly, and the slash is cut
    // off where the bare folder is needed.
    const std::string dir = Paths::ipcKeyDir();
    const std::string victim = Paths::tempDir() + "/lock-victim";
    // The planted links lead here. If a lock were opened through a link and written, the text
    // "keep" would be gone at the end.
    ASSERT_TRUE(tw::test::writeFile(victim, "keep"));
    constexpr uint32_t kOtherAccount = 4321;
    constexpr uint32_t kUser = 4322;
    struct Case {
        const char* what;
        std::function<bool(const std::string& key)> plant;
        bool asUser; // the library runs for an account that cannot open what was planted
    };
    // The first three obstacles hinder any account. A file with mode 0600 hinders only accounts
    // other than its owner and not root, so that case runs the library as user 4322 against a file
    // owned by 4321. Giving a file to another account needs root.
    const Case cases[] = {
        {"link", [&](const std::string& key) { return symlink(victim.c_str(), key.c_str()) == 0; }, false},
        {"fifo", [](const std::string& key) { return mkfifo(key.c_str(), 0600) == 0; }, false},
        {"folder", [](const std::string& key) { return mkdir(key.c_str(), 0700) == 0; }, false},
        {"another account's own file",
         [](const std::string& key) {
             return tw::test::writeFile(key, "") && chown(key.c_str(), kOtherAccount, kOtherAccount) == 0 &&
                    chmod(key.c_str(), 0600) == 0;
         },
         true},
    };
    // The key folder is shared by every account, as "/tmp/" is.
    ASSERT_EQ(chmod(dir.c_str(), 01777), 0);
    tw::test::letUsersPassTo(dir.substr(0, dir.size() - 1));
    auto atapi = machine.plug(QuilletTransport::MailboxAtapi, "ATAPI-1");
    auto driver = machine.plug(QuilletTransport::Driver, "DRIVER-1");
    const char* const locks[] = {"adascan", "adalock", "g_ada_lock"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : locks) {
            const std::string key = dir + name;
            // Clears what the previous case planted, since symlink, mkfifo and mkdir fail on a
            // name that exists. rmdir removes a folder and fails on anything else, which unlink
            // then removes. In the first round there may be nothing to remove.
            if (rmdir(key.c_str()) != 0)
                unlink(key.c_str());
            ASSERT_TRUE(c.plant(key)) << name;
        }
        // Goes through a whole library life, so the scan, the exchanges and the clean-up all meet
        // the planted keys. A failed ASSERT in here leaves the lambda only, and the loop goes on
        // with the next case.
        const auto run = [&] {
            SCOPED_TRACE(c.what); // traces are per thread
            ASSERT_EQ(QL_API_Initialize(), 0);
            EXPECT_EQ(adapterSerials(), (std::vector<std::string>{"ATAPI-1", "DRIVER-1"}));
            const std::shared_ptr<QuilletEnclosure> enclosures[] = {atapi, driver};
            for (uint8_t i = 0; i < 2; ++i) {
                // A higher request count afterwards proves that the controller itself was asked,
                // and that the answer was not merely something kept from the scan.
                const size_t before = enclosures[i]->controller().requestCount();
                _Adapter_Config_V2 config{};
                uint8_t count = 0;
                EXPECT_EQ(QL_Adapter_GetConfig(i, &count, &config), ql::status::kSuccess) << int(i);
                EXPECT_GT(enclosures[i]->controller().requestCount(), before) << int(i);
            }
            EXPECT_EQ(QL_API_Finalize(), 0);
        };
        if (c.asUser)
            ASSERT_TRUE(tw::test::asUserHimself(kUser, run));
        else
            run();
    }
    // Checked once after all cases, as the file was never written again in between.
    EXPECT_EQ(tw::test::readFile(victim), "keep");
}

TEST_F(DiscoveryTest, LaterArrivalsWaitForARescan)
{
    ASSERT_EQ(QL_API_Initialize(), 0);
    EXPECT_EQ(QL_Adapter_GetCount(), 0);
    machine.plug(QuilletTransport::MailboxCdrom, "LATE");
    // Gives pending run loop events a chance to be handled, so that the count of 0 below is not
    // just a matter of timing.
    RunLoop::current().runFor(std::chrono::milliseconds(0));  // the CD-ROM search watches nothing
    EXPECT_EQ(QL_Adapter_GetCount(), 0);
    EXPECT_EQ(QL_API_RescanAdapter(), 0);
    EXPECT_EQ(adapterSerials(), std::vector<std::string> {"LATE"});
}

TEST_F(DiscoveryTest, DemoControllerAnswersWithItsOwnStatusCodes)
{
    std::string error;
    ASSERT_TRUE(machine.world().loadScenarioFile(TW_DEMO_MACHINE, &error)) << error;
    ASSERT_EQ(QL_API_Initialize(), 0);
    ASSERT_EQ(QL_Adapter_GetCount(), 1);
    // The scenario file created the enclosure, so the test fetches it from the list of plugged
    // ones.
    auto enclosure = QuilletEnclosure::plugged().front();
    EXPECT_EQ(adapterSerials(), std::vector<std::string> {enclosure->controller().identity().serial});

    // Through the USB bridge's mailbox the controller's own status reaches the caller ...
    enclosure->controller().injectStatus(0xF1, 0x23, 76);
    // The first two bytes choose the request and match the pair given to injectStatus; the rest
    // stays zero.
    uint8_t block[16] = {0xF1, 0x23};
    uint8_t parameters[16] = {};
    AdapterData* adapter = gAdapterManagement->getAdapter(gAdapterManagement, 0);
    EXPECT_EQ(adapter->process(adapter, block, parameters, sizeof(parameters), 0), 76);

    // ... where the driver path reports only the first sense byte.
    QL_API_Finalize();
    // Comes after the finalize, so no handle still points into the world that is emptied here.
    machine.world().reset();
    auto driver = machine.plug(QuilletTransport::Driver, "DRV");
    ASSERT_EQ(QL_API_Initialize(), 0);
    driver->controller().injectStatus(0xF1, 0x23, 76);
    // Fetched again because the earlier pointer belongs to the library life that has ended.
    adapter = gAdapterManagement->getAdapter(gAdapterManagement, 0);
    // 0x70 is the response code that opens fixed-format sense data. The same injected 76 is lost
    // on this path.
    EXPECT_EQ(adapter->process(adapter, block, parameters, sizeof(parameters), 0), 0x70);
}

}  // namespace
