// Disk arbitration and drives on the simulated machine: sessions told of disks, approvals that
// refuse mounts and unmounts, the mount table they keep.

#include "SimulatedMachine.h"
#include "platform/DiskArbitration.h"
#include "platform/MountTable.h"
#include "platform/ObserverThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

using namespace platform;

namespace {

// A session run on an observer thread, recording what it is told.
class ListeningSession {
public:
    explicit ListeningSession(bool approval)
    {
        // The first function sets the session up on the observer's loop and the second takes it
        // down there. The tests plug disks straight after construction, so they rely on the setup
        // being done once start returns.
        observer.start(
            [this, approval](RunLoop& loop) {
                session = approval ? DiskSession::createApproval() : DiskSession::create();
                session->registerDiskAppeared([this](const DiskRef& disk) { heard("+" + disk->bsdName()); });
                session->registerDiskDisappeared([this](const DiskRef& disk) { heard("-" + disk->bsdName()); });
                if (approval) {
                    session->registerMountApproval([this](const DiskRef&) -> DissenterRef {
                        // A null dissenter means consent. The flag is read at each request, so a
                        // test can change the answer without registering again.
                        return refuseMounts ? DiskArbitration::createDissenter(da::kNotPermitted, "mount disallowed")
                                            : nullptr;
                    });
                    session->registerUnmountApproval([this](const DiskRef&) -> DissenterRef {
                        return refuseUnmounts ? DiskArbitration::createDissenter(da::kBusy, "in use") : nullptr;
                    });
                }
                session->scheduleWithRunLoop(loop);
                return true;
            },
            [this](RunLoop& loop) {
                // The session leaves the loop before it is destroyed, while the loop is still
                // there to leave.
                session->unscheduleFromRunLoop(loop);
                session.reset();
            });
    }

    void heard(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
        changed.notify_all();
    }
    // Returns false if fewer than `count` events came within ten seconds. More than `count` also
    // passes, so the tests compare the whole list afterwards.
    bool waitForEvents(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return events.size() >= count; });
    }
    // Returns a copy made under the lock, because the observer thread may append while the caller
    // compares.
    std::vector<std::string> heardEvents()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }

    // The refusal flags are atomic because the test's thread sets them while approval callbacks
    // read them.
    std::atomic<bool> refuseMounts{false};
    std::atomic<bool> refuseUnmounts{false};
    std::unique_ptr<DiskSession> session;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> events;
    ObserverThread observer; // last: stops before the rest goes
};

// Partitions are numbered from 1 in the order given: {"A", "B"} on disk4 become disk4s1 and
// disk4s2. An empty list makes a drive with no partitions, and what is not set here keeps the
// config's defaults.
sim::SimulatedDriveConfig drive(const std::string& bsdName, std::vector<std::string> volumes)
{
    sim::SimulatedDriveConfig config;
    config.bsdName = bsdName;
    for (const std::string& volume : volumes) {
        sim::SimulatedPartition partition;
        partition.volumeName = volume;
        config.partitions.push_back(partition);
    }
    return config;
}

// Takes the device path, such as "/dev/disk4s1", not the bare disk name, and reads the mount table
// afresh on each call.
bool mounted(const std::string& device)
{
    for (const MountEntry& entry : MountTable::entries()) {
        if (entry.device == device)
            return true;
    }
    return false;
}

// Returns null when the mount succeeded, otherwise the dissenter that refused it. The name may be
// bare or start with "/dev/".
DissenterRef mountNow(const std::string& name)
{
    // Starts as a failure, so that a completion that never ran cannot pass for success. The
    // completion writes to this local by reference, so it has to run before the call returns; the
    // session is put on no run loop.
    DissenterRef result = DiskArbitration::createDissenter(da::kError, "no completion");
    auto session = DiskSession::create();
    DiskArbitration::mount(DiskArbitration::createDiskFromBSDName(*session, name),
                           [&](const DiskRef&, const DissenterRef& dissenter) { result = dissenter; });
    return result;
}

// Follows mountNow: null is success, and a missing completion shows as kError. `options` chooses
// between the named volume and, with UnmountWhole, every volume of its disk.
DissenterRef unmountNow(const std::string& name, uint32_t options)
{
    DissenterRef result = DiskArbitration::createDissenter(da::kError, "no completion");
    auto session = DiskSession::create();
    DiskArbitration::unmount(DiskArbitration::createDiskFromBSDName(*session, name), options,
                             [&](const DiskRef&, const DissenterRef& dissenter) { result = dissenter; });
    return result;
}

// A session on an observer thread that claims every appearing disk with an unrecognised volume,
// and gives a claim up when asked unless told to refuse.
class ClaimingSession {
public:
    // Claims from inside the peek callback, so the claim is asked for before the machine goes on
    // to mount the disk. `match` chooses which disks are peeked at, and an empty one lets every
    // disk through.
    explicit ClaimingSession(DiskMatch match = diskmatch::volumeUnrecognized())
    {
        observer.start(
            [this, match](RunLoop& loop) {
                session = DiskSession::create();
                session->registerDiskPeek(match, [this](const DiskRef& disk) {
                    std::lock_guard<std::mutex> lock(mutex);
                    peeked.push_back(disk->bsdName());
                    // The mutex is still held during this call. The two callbacks passed here
                    // touch only atomics, so they may run inside it without a deadlock; taking the
                    // mutex in either could block the thread on itself.
                    DiskArbitration::claim(
                        *session, disk,
                        [this](const DiskRef&) -> DissenterRef {
                            // Counted whether the answer is yes or no, so a test can tell a claim
                            // that asked the holder from one that did not.
                            ++releaseRequests;
                            return refuseRelease ? DiskArbitration::createDissenter(da::kBusy, "formatting") : nullptr;
                        },
                        [this](const DiskRef&, const DissenterRef& dissenter) { claimFailed = dissenter != nullptr; });
                });
                session->scheduleWithRunLoop(loop);
                return true;
            },
            [this](RunLoop& loop) {
                session->unscheduleFromRunLoop(loop);
                session.reset();
            });
    }
    std::vector<std::string> peekedDisks()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return peeked;
    }

    std::atomic<bool> refuseRelease{false};
    std::atomic<int> releaseRequests{0};
    std::atomic<bool> claimFailed{false};
    std::unique_ptr<DiskSession> session;
    std::mutex mutex;
    std::vector<std::string> peeked;
    ObserverThread observer; // last: stops before the rest goes
};

// Takes the caller's session, unlike mountNow, because a claim belongs to its session and goes
// with it; one made through a local session would be lost on return. The release callback gives
// the claim up whenever asked. Null means the claim was granted.
DissenterRef claimNow(DiskSession& session, const std::string& name)
{
    DissenterRef result = DiskArbitration::createDissenter(da::kError, "no completion");
    DiskArbitration::claim(
        session, DiskArbitration::createDiskFromBSDName(session, name), [](const DiskRef&) { return nullptr; },
        [&](const DiskRef&, const DissenterRef& dissenter) { result = dissenter; });
    return result;
}

// Each test gets a machine of its own, so the same disk names can be used again. Sessions made in
// a test body are destroyed before the machine, which is a member of the fixture.
class DiskArbitrationTest : public ::testing::Test {
protected:
    tw::test::SimulatedMachine machine;
    sim::DriveBay& drives() { return machine.world().drives(); }
};

TEST_F(DiskArbitrationTest, ASessionHearsTheKnownDisksOnRegistrationThenEveryArrivalAndRemoval)
{
    ASSERT_NE(drives().plug(drive("disk4", {"A", "B"})), 0u);
    ListeningSession listener(false);
    ASSERT_TRUE(listener.waitForEvents(3));
    EXPECT_EQ(listener.heardEvents(), (std::vector<std::string>{"+disk4", "+disk4s1", "+disk4s2"}));

    ASSERT_NE(drives().plug(drive("disk5", {"C"})), 0u);
    ASSERT_TRUE(drives().unplug("disk4"));
    // Eight in all: the three already heard, two for disk5 and three for the removal of disk4. A
    // disk is announced before its partitions, but goes after them.
    ASSERT_TRUE(listener.waitForEvents(8));
    EXPECT_EQ(listener.heardEvents(), (std::vector<std::string>{"+disk4", "+disk4s1", "+disk4s2", "+disk5", "+disk5s1",
                                                                "-disk4s1", "-disk4s2", "-disk4"}));
    // Unplugging took the volumes out of the mount table; the other drive's stays.
    EXPECT_FALSE(mounted("/dev/disk4s1"));
    EXPECT_TRUE(mounted("/dev/disk5s1"));
    EXPECT_FALSE(drives().unplug("disk4"));
}

TEST_F(DiskArbitrationTest, ARefusedMountStaysUnmountedAndIsRecordedThenMountsWhenAllowed)
{
    ListeningSession approver(true);
    approver.refuseMounts = true;
    drives().plug(drive("disk6", {"Data"}));
    // No wait is needed after plugging: the approver has been asked and has answered by the time
    // plug returns. Only the partition is put to it, hence one refusal and not two.
    EXPECT_FALSE(mounted("/dev/disk6s1"));
    const auto refusals = machine.world().diskArbitration().refusals();
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].bsdName, "disk6s1");
    EXPECT_EQ(refusals[0].request, "mount");
    EXPECT_EQ(refusals[0].status, da::kNotPermitted);
    EXPECT_EQ(refusals[0].text, "mount disallowed");

    // Asked again while refused: still refused, with the approver's dissenter.
    DissenterRef again = mountNow("/dev/disk6s1");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, da::kNotPermitted);

    approver.refuseMounts = false;
    // The refusal did not stick to the disk. Each mount request asks the approvers anew, so the
    // same volume mounts once the flag is cleared.
    EXPECT_EQ(mountNow("disk6s1"), nullptr);
    EXPECT_TRUE(mounted("/dev/disk6s1"));
    auto session = DiskSession::create();
    const auto description =
        DiskArbitration::copyDescription(DiskArbitration::createDiskFromBSDName(*session, "disk6s1"));
    ASSERT_TRUE(description);
    EXPECT_EQ(*description->at(diskkey::kVolumePath).toString(), "/Volumes/Data");
    EXPECT_EQ(*description->at(diskkey::kVolumeName).toString(), "Data");
    EXPECT_EQ(description->at(diskkey::kMediaWhole).toBool(), false);
}

TEST_F(DiskArbitrationTest, UnmountAsksTheApproversAndAWholeUnmountTakesEveryVolumeOfTheDisk)
{
    drives().plug(drive("disk7", {"One", "Two"}));
    // The name disk70 begins with "disk7", so a whole unmount that compared names by prefix would
    // wrongly take this drive's volume too. The check on disk70s1 below guards against that.
    drives().plug(drive("disk70", {"Other"}));
    ASSERT_TRUE(mounted("/dev/disk7s1") && mounted("/dev/disk7s2") && mounted("/dev/disk70s1"));
    {
        ListeningSession approver(true);
        approver.refuseUnmounts = true;
        DissenterRef refused = unmountNow("disk7", DiskArbitration::UnmountWhole);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, da::kBusy);
        EXPECT_TRUE(mounted("/dev/disk7s1"));
    }
    // The approver has gone: nothing refuses any more.
    EXPECT_EQ(unmountNow("disk7s2", DiskArbitration::UnmountDefault), nullptr);
    EXPECT_FALSE(mounted("/dev/disk7s2"));
    // One volume of the disk is already unmounted. A whole unmount takes what is left and still
    // succeeds, whereas naming an unmounted volume by itself, as below, fails with kNotMounted.
    EXPECT_EQ(unmountNow("disk7", DiskArbitration::UnmountWhole), nullptr);
    EXPECT_FALSE(mounted("/dev/disk7s1"));
    EXPECT_TRUE(mounted("/dev/disk70s1"));

    DissenterRef notMounted = unmountNow("disk7s1", DiskArbitration::UnmountDefault);
    ASSERT_TRUE(notMounted);
    EXPECT_EQ(notMounted->status, da::kNotMounted);
}

TEST_F(DiskArbitrationTest, DiskNamesAndSessionKindsAreChecked)
{
    auto plain = DiskSession::create();
    // The form accepted is "disk", a number and at most one "s" with its number, with "/dev/"
    // allowed in front. The list breaks it at each place: no number, no slice number, a trailing
    // letter, a second slice.
    for (const char* bad : {"", "/dev/", "disk", "disks1", "disk1s", "disk1x", "/dev/sda1", "disk1s1s1"})
        EXPECT_EQ(DiskArbitration::createDiskFromBSDName(*plain, bad), nullptr) << bad;
    // A well-formed name gives a reference even when no such disk is attached, and the prefix is
    // dropped from it. Only asking for the description shows that the disk is missing.
    const DiskRef disk = DiskArbitration::createDiskFromBSDName(*plain, "/dev/disk12s3");
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->bsdName(), "disk12s3");
    EXPECT_FALSE(DiskArbitration::copyDescription(disk)); // not attached

    // Only approval sessions answer approvals.
    EXPECT_EQ(plain->registerMountApproval([](const DiskRef&) { return DissenterRef(); }), 0u);
    EXPECT_NE(DiskSession::createApproval()->registerMountApproval([](const DiskRef&) { return DissenterRef(); }), 0u);
    // A drive name must be a whole disk that is not plugged yet.
    EXPECT_EQ(drives().plug(drive("disk4s1", {})), 0u);
    EXPECT_NE(drives().plug(drive("disk4", {})), 0u);
    EXPECT_EQ(drives().plug(drive("disk4", {})), 0u);
}

TEST_F(DiskArbitrationTest, MachineFilesDescribeDrivesAndBadOnesAreRefused)
{
    std::string error;
    ASSERT_TRUE(machine.world().loadScenarioText(R"({"devices": [{"kind": "drive", "bsdName": "disk4",
        "vendorId": 7546, "productId": 768, "interconnect": "USB", "removable": false,
        "partitions": [{"volumeName": "Archive", "fsType": "exfat", "size": 1048576, "blockSize": 512},
                       {"volumeName": "Spare", "mountable": false}]}]})",
                                                 &error))
        << error;
    // A drive loaded from a scenario gets a block storage device like a plugged one, where 0
    // stands for none. Its first partition is mounted during the load; the second says it is not
    // mountable and is left alone.
    EXPECT_NE(drives().blockStorageDevice("disk4"), 0u);
    EXPECT_TRUE(mounted("/dev/disk4s1"));
    EXPECT_FALSE(mounted("/dev/disk4s2"));
    EXPECT_EQ(machine.world().diskArbitration().mountPoint("disk4s1"), "/Volumes/Archive");

    struct Case {
        const char* drive;
        const char* reason;
    };
    // Each entry breaks one rule: a wrong type, a name that is no whole disk, a number out of
    // range, or an unknown key. Keys are matched by case, so "bsdname" is unknown.
    const Case cases[] = {
        {R"({"kind": "drive", "bsdName": 4})", "\"bsdName\" must be a text"},
        {R"({"kind": "drive", "bsdName": "sda"})", "must name a whole disk"},
        {R"({"kind": "drive", "bsdName": "disk4s1"})", "must name a whole disk"},
        {R"({"kind": "drive", "vendorId": 70000})", "\"vendorId\" must be a number up to 65535"},
        {R"({"kind": "drive", "size": -1})", "\"size\" must be a number"},
        {R"({"kind": "drive", "removable": "yes"})", "\"removable\" must be true or false"},
        {R"({"kind": "drive", "partitions": {}})", "\"partitions\" must be a list"},
        {R"({"kind": "drive", "partitions": [5]})", "a partition must be an object"},
        {R"({"kind": "drive", "partitions": [{"mountable": 1}]})", "\"mountable\" must be true or false"},
        {R"({"kind": "drive", "bsdname": "disk4"})", "unknown key \"bsdname\""},
        {R"({"kind": "drive", "partitions": [{"name": "A"}]})", "unknown key \"name\""},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(R"({"devices": [)") + c.drive + "]}";
        EXPECT_FALSE(machine.world().loadScenarioText(text, &error)) << c.drive;
        // Looks for the reason anywhere in the message, so the text around it may change without
        // breaking the test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.drive << " gave " << error;
    }
    std::string many = R"({"devices": [{"kind": "drive", "partitions": [)";
    // Seventeen empty partitions, one over the limit of 16. An empty object is valid by itself, so
    // the count is the only thing to refuse.
    for (int i = 0; i < 17; ++i)
        many += std::string(i ? "," : "") + "{}";
    EXPECT_FALSE(machine.world().loadScenarioText(many + "]}]}", &error));
    EXPECT_NE(error.find("at most 16"), std::string::npos) << error;
}

TEST_F(DiskArbitrationTest, APeekerClaimsAppearingUnrecognisedVolumesAndOthersGetThemOnlyWhenItAgrees)
{
    sim::SimulatedDriveConfig before = drive("disk7", {"Blank"});
    before.partitions[0].fsType = ""; // no file system recognises it
    // Plugged before the claimer exists. The peek is not told of disks already there, unlike the
    // appeared callback, so disk7s1 must be missing from the list below.
    drives().plug(before);
    ClaimingSession claimer;

    sim::SimulatedDriveConfig config = drive("disk8", {"Blank", "Known"});
    config.partitions[0].fsType = "";
    drives().plug(config);
    // Only the new unrecognised volume was peeked at, before the plug returned, and claimed.
    EXPECT_EQ(claimer.peekedDisks(), std::vector<std::string>{"disk8s1"});
    EXPECT_FALSE(claimer.claimFailed);
    auto other = DiskSession::create();
    const DiskRef blank = DiskArbitration::createDiskFromBSDName(*other, "disk8s1");
    EXPECT_TRUE(DiskArbitration::isClaimed(blank));
    EXPECT_FALSE(mounted("/dev/disk8s1"));
    EXPECT_TRUE(mounted("/dev/disk8s2"));
    EXPECT_FALSE(mounted("/dev/disk7s1")); // unclaimed, but no file system to mount

    // Another claim asks the claimant: refused, it fails with the claimant's dissenter.
    claimer.refuseRelease = true;
    DissenterRef refused = claimNow(*other, "disk8s1");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, da::kBusy);
    EXPECT_EQ(claimer.releaseRequests, 1);

    // Agreed, the claim goes over; unclaimed, the disk is free.
    claimer.refuseRelease = false;
    // The holder is asked a second time and agrees, so the claim moves from its session to `other`
    // and the count of requests goes from 1 to 2.
    EXPECT_EQ(claimNow(*other, "disk8s1"), nullptr);
    EXPECT_EQ(claimer.releaseRequests, 2);
    EXPECT_EQ(claimNow(*other, "disk8s1"), nullptr); // one's own again: nobody is asked
    EXPECT_EQ(claimer.releaseRequests, 2);
    DiskArbitration::unclaim(*other, blank);
    EXPECT_FALSE(DiskArbitration::isClaimed(blank));

    // Releasing the session gives up its claims; a disk that is not there cannot be claimed.
    EXPECT_EQ(claimNow(*other, "disk8s1"), nullptr);
    // The claim is dropped with its session, without an unclaim. The check goes through a new
    // session, as claims are seen across sessions.
    other.reset();
    auto third = DiskSession::create();
    EXPECT_FALSE(DiskArbitration::isClaimed(DiskArbitration::createDiskFromBSDName(*third, "disk8s1")));
    // The name disk9s1 is well formed, so the reference is made; it is the claim that fails,
    // because no such drive was plugged.
    DissenterRef missing = claimNow(*third, "disk9s1");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, da::kNotFound);
}

TEST_F(DiskArbitrationTest, TheMachineDoesNotMountAClaimedVolumeUntilTheClaimGoes)
{
    // Held by pointer so that the test can end the session, and its claims with it, halfway
    // through.
    auto claimer = std::make_unique<ClaimingSession>(DiskMatch{}); // every disk matches
    drives().plug(drive("disk10", {"Data"}));
    // The whole disk is offered before its partition, and both are claimed. Data is a volume the
    // machine would otherwise have mounted while plugging, so the check below shows the claim
    // holding it back.
    EXPECT_EQ(claimer->peekedDisks(), (std::vector<std::string>{"disk10", "disk10s1"}));
    EXPECT_FALSE(mounted("/dev/disk10s1"));
    claimer.reset();
    // With the claimer gone, an explicit request mounts the volume, so it was the claim that had
    // kept it unmounted and not the volume itself.
    EXPECT_EQ(mountNow("disk10s1"), nullptr);
    EXPECT_TRUE(mounted("/dev/disk10s1"));
}

} // namespace
