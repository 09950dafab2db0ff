// The disk-arbitration handler over drives plugged into the simulated machine.

#include "DriveTestSupport.h"
#include "HidTestSupport.h"
#include "devices/core/DADiskHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

using namespace Kelvor;
using tw::test::driveConfig;
using tw::test::isMounted;

namespace {

// Watches `DADiskHandler` answer and report disk events while drives are plugged into and pulled
// from the simulated machine. `mountNow` asks for one mount and returns the dissenter, null
// meaning granted; it starts from a "no answer" dissenter, so a callback that did not run by the
// time `mount` returns counts as a refusal. The handler's callbacks write to locals of the test,
// which are therefore atomic or guarded by a mutex and declared before the handler. Reports may
// arrive late, so tests poll for them with `eventually` before comparing.
platform::DissenterRef mountNow(const std::string& name)
{
    platform::DissenterRef result = platform::DiskArbitration::createDissenter(platform::da::kError, "no answer");
    auto session = platform::DiskSession::create();
    platform::DiskArbitration::mount(
        platform::DiskArbitration::createDiskFromBSDName(*session, name),
        [&](const platform::DiskRef&, const platform::DissenterRef& dissenter) { result = dissenter; });
    return result;
}

class DADiskHandlerTest : public ::testing::Test {
protected:
    platform::sim::DriveBay& drives() { return machine.world().drives(); }
    tw::test::SimulatedMachine machine;
};

TEST_F(DADiskHandlerTest, AMountDissenterRefusesEveryMountWhileTheHandlerLives)
{
    // Lives outside the inner block because the handler's callback refers to it until the handler
    // is gone.
    std::atomic<int> asked{0};
    {
        DADiskHandler handler;
        // The callback's result is the verdict: a dissenter refuses the mount, and its status and
        // text reach whoever asked for it.
        ASSERT_TRUE(handler.registerDiskMountApproval([&](const platform::DiskRef&) {
            ++asked;
            return platform::DiskArbitration::createDissenter(platform::da::kNotPermitted, "mount disallowed");
        }));
        // Plugging a drive triggers mount attempts for its volumes, so the callback is asked
        // before any explicit request.
        drives().plug(driveConfig("disk4", {"New", "Second"}));
        drives().plug(driveConfig("disk5", {"Other"}));
        EXPECT_FALSE(isMounted("/dev/disk4s1") || isMounted("/dev/disk4s2") || isMounted("/dev/disk5s1"));
        const platform::DissenterRef refused = mountNow("disk4s1");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, platform::da::kNotPermitted);
        EXPECT_EQ(refused->text, "mount disallowed");
        // Three volumes on plugging (disk4s1, disk4s2, disk5s1) plus the explicit request for
        // disk4s1 make four; the whole disks are not asked about.
        EXPECT_EQ(asked, 4);
    }
    // The refused volumes stay unmounted until someone mounts them.
    EXPECT_FALSE(isMounted("/dev/disk4s1"));
    EXPECT_EQ(mountNow("disk4s1"), nullptr);
    EXPECT_TRUE(isMounted("/dev/disk4s1"));
    drives().plug(driveConfig("disk6", {"Later"}));
    EXPECT_TRUE(isMounted("/dev/disk6s1"));
}

TEST_F(DADiskHandlerTest, WithoutAnApprovalHandlerMountsAreGrantedAndNewDisksReported)
{
    // Plugged before the handler exists, so that its absence from `appeared` below means
    // something.
    drives().plug(driveConfig("disk3", {"Before"}));
    std::mutex mutex;
    std::vector<std::string> appeared, disappeared;
    DADiskHandler handler;
    ASSERT_TRUE(handler.registerAppearedHandler([&](const platform::DiskRef& disk) {
        std::lock_guard<std::mutex> lock(mutex);
        appeared.push_back(disk->bsdName());
    }));
    ASSERT_TRUE(handler.registerDisappearedHandler([&](const platform::DiskRef& disk) {
        std::lock_guard<std::mutex> lock(mutex);
        disappeared.push_back(disk->bsdName());
    }));
    drives().plug(driveConfig("disk4", {"Data"}));
    EXPECT_TRUE(isMounted("/dev/disk4s1"));
    drives().unplug("disk4");
    // The disappearances are the last events caused here, so the later check of `appeared` relies
    // on events being delivered in order.
    ASSERT_TRUE(tw::test::eventually([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return disappeared.size() == 2;
    }));
    // Declared after `handler`, so the mutex is free again before the handler is destroyed.
    std::lock_guard<std::mutex> lock(mutex);
    // The disks present at the start are not reported as appearing.
    EXPECT_EQ(appeared, (std::vector<std::string>{"disk4", "disk4s1"}));
    // The volume goes before its disk, the reverse of the order in which they appeared.
    EXPECT_EQ(disappeared, (std::vector<std::string>{"disk4s1", "disk4"}));
}

TEST_F(DADiskHandlerTest, DescriptionChangesListTheirTextKeysOnly)
{
    drives().plug(driveConfig("disk4"));
    DADiskHandler handler;
    // Alone it starts nothing.
    std::mutex mutex;
    std::vector<std::string> keys;
    EXPECT_FALSE(handler.registerDiskDescriptionChanged(
        [&](const platform::DiskRef& disk, const std::vector<std::string>& changed) {
            std::lock_guard<std::mutex> lock(mutex);
            if (disk->bsdName() == "disk4")
                keys = changed;
        }));
    // This registration starts the handler, and the description callback registered earlier is
    // served from then on. Returning null approves an unmount.
    ASSERT_TRUE(handler.registerDiskUnmountApproval([](const platform::DiskRef&) { return nullptr; }));
    // Of the four values two are texts; the number and the boolean are dropped, and the texts keep
    // their order.
    machine.world().diskArbitration().announceDescriptionChanged(
        "disk4", {platform::PropertyValue("VolumePath"), platform::PropertyValue::number(7),
                  platform::PropertyValue::boolean(true), platform::PropertyValue("VolumeName")});
    ASSERT_TRUE(tw::test::eventually([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return !keys.empty();
    }));
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(keys, (std::vector<std::string>{"VolumePath", "VolumeName"}));
}

} // namespace
