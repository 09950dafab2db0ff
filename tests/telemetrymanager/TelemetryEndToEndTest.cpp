// The program's telemetry over the real client library: the settings it is set up with, what the
// store keeps under each consent, the posts that reach the loopback server at quit, the bounded
// wait for the store to empty, a quit and a start that a silent service or an unknown name cannot
// hold past their bounds, the store folder's modes, and a library that cannot be set up.
#include "TelemetryTestAccess.h"
#include "ProgramTelemetryFixture.h"
#include "StalledNameLookups.h"
#include "TelemetryRunFixture.h"

#include "telemetry/ApplicationUpdateData.h"
#include "telemetrymanager/Manager.h"
#include "telemetry/TelemetryStatusData.h"

#include <models/CurrentItemsAggregator.h>
#include "telemetry/DeviceConnectedData.h"

#include "platform/Paths.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

using namespace Telemetry;
using tw::test::logged;

namespace {

using tw::test::modeOf;

// Runs the real client library against the loopback server. Records go into the store below
// folder(), the tests look at the waiting rows through storedItems(), and posts happen when a
// set-up, a periodic run or a quit flushes the store. The library is one instance for the process,
// so a second start within a test needs TelemetryTestAccess::release() first.
class ProgramTelemetry : public ::testing::Test {
protected:
    std::string folder() const { return getDbDirectoryPath(); }
    std::string store() const { return folder() + "/Telemetry/TWL.db"; }
    /** Stream rows waiting to be posted, as another connection sees them. */
    std::vector<Json::Value> storedItems() const
    {
        std::vector<Json::Value> items;
        TelemetryClientDatabase database;
        // Each call opens its own connection. A store that cannot be opened gives the same empty
        // list as a store without rows, so an empty result alone does not prove that the store
        // exists.
        if (!database.Open(store()))
            return items;
        for (const Event& row : database.fetch(kStatusNotProcessed, 1000, true))
            items.push_back(parseJsonText(row.payload));
        return items;
    }
    // Makes new records at each call: an array, an alert, a device and an install, with times 1 to
    // 4. The consent change is not among them, so without consent none of them may be stored.
    static std::vector<ActionData::Ptr> oneOfEachProducer()
    {
        std::vector<ActionData::Ptr> records;
        records.push_back(std::make_unique<BaseRAIDVolumeData>(ActionType::RaidVolumeCreate, 1, 5, 4));
        records.push_back(std::make_unique<ExtendedRAIDVolumeData>(ActionType::RaidAlert, 2, 5, 4, 1));
        records.push_back(std::make_unique<DeviceConnectedData>(3, "QL0000000001", 2, 0));
        records.push_back(std::make_unique<ApplicationUpdateData>(ActionType::ApplicationInstall, 4, "2.10.0.67"));
        return records;
    }

    tw::test::ManualClockScope clock;
    tw::test::TelemetryServer https;
    tw::test::ProgramSettingsScope settings;
    tw::test::StoreFolderScope storeFolder;
    tw::test::TelemetryStateScope state; // the library ends before the store, the server and the clock
};

TEST_F(ProgramTelemetry, TheLibraryIsSetUpWithTheProgramsSevenSettingsAndKeepsItsOwnDefaults)
{
    const TelvaneWrapper wrapper;
    const TelemetryClient* client = TelemetryClient::getInstance();
    ASSERT_NE(client, nullptr);
    const Json::Value properties = client->getProperties();
    EXPECT_EQ(properties[kClientIdKey].asString(), GetClientUuid());
    EXPECT_EQ(properties[kRequestTypeKey].asString(), "TWL");
    EXPECT_EQ(properties[kModuleVersionKey].asString(), "2.10.0.67");
    EXPECT_EQ(properties[kDatabaseDirectoryKey].asString(), folder());
    EXPECT_EQ(properties[kProcessorModeKey].asString(), "periodic_batched");
    // In milliseconds, 15 minutes. The tests that wait for a periodic run advance the manual clock
    // by this same 900000, so a change here has to be made there too.
    EXPECT_EQ(properties[kPeriodicIntervalKey].asInt(), 900000);
    EXPECT_EQ(properties[kEnvironmentKey].asString(), "prod");
    EXPECT_TRUE(properties[kKinesisKey].asBool());
    EXPECT_EQ(properties[kRetryFailedIntervalKey].asInt(), 5000);
    EXPECT_EQ(properties[kNumThreadsKey].asInt(), 4) << "every other key keeps the library's default";
    EXPECT_EQ(properties[kBatchedEventSizeKey].asInt(), 100);
    EXPECT_TRUE(isUsingKinesis());
}

TEST_F(ProgramTelemetry, WithoutConsentOnlyTheConsentRecordIsStored)
{
    ProxyModels::CurrentItemsAggregator aggregator;
    Manager manager(&aggregator);
    auto item = std::make_shared<Models::AdapterItem>();
    item->setSerial("QL0000000001");
    item->setSubDevice(EnumTypes::SubDeviceType::SubDevice_Kelvor_Pentvane);
    item->setAdapterLinkType(EnumTypes::AdapterLinkType::AdapterLink_TB);
    aggregator.setCurrentAdapterItemPtr(item);

    EXPECT_FALSE(manager.addAction(oneOfEachProducer()));
    for (const ActionData::Ptr& record : oneOfEachProducer())
        EXPECT_FALSE(manager.addAction(record));
    EXPECT_TRUE(storedItems().empty());

    // Answered with the box ticked, then switched off on the settings page.
    manager.setTelemetryWizardAccepted(true);
    manager.setTelemetryEnabled(true);
    // The last record goes into the store although consent is now off; with the one from switching
    // on that makes two rows.
    manager.setTelemetryEnabled(false);
    EXPECT_FALSE(manager.addAction(oneOfEachProducer()));
    const auto items = storedItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["action"].asString(), "telemetry_enabled");
    EXPECT_TRUE(items[0]["telemetry_enabled"].asBool());
    EXPECT_FALSE(items[1]["telemetry_enabled"].asBool());
    EXPECT_TRUE(https.server().requests().empty()) << "nothing is posted before the periodic run or quit";
}

TEST_F(ProgramTelemetry, WithConsentTheRecordsReachTheServiceAtQuit)
{
    ProxyModels::CurrentItemsAggregator aggregator;
    Manager manager(&aggregator);
    auto item = std::make_shared<Models::AdapterItem>();
    item->setSerial("QL0000000001");
    item->setSubDevice(EnumTypes::SubDeviceType::SubDevice_Kelvor_Dodvane);
    item->setAdapterLinkType(EnumTypes::AdapterLinkType::AdapterLink_USB);
    aggregator.setCurrentAdapterItemPtr(item);
    // Consent comes before the acceptance here, so no consent record is made and the array record
    // is the single row in the store.
    manager.setTelemetryEnabled(true);
    manager.setTelemetryWizardAccepted(true);

    ActionData::Ptr created = std::make_unique<BaseRAIDVolumeData>(ActionType::RaidVolumeCreate, 1234, 5, 4);
    EXPECT_TRUE(manager.addAction(created));
    EXPECT_EQ(storedItems().size(), 1u);
    manager.waitForSendPayloads();

    const auto requests = https.server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].target, "/rest/v1/twl/records");
    const Json::Value body = parseJsonText(requests[0].body);
    ASSERT_EQ(body["payload"].size(), 1u);
    const Json::Value posted = body["payload"][0];
    EXPECT_EQ(posted["action"].asString(), "raid_volume_create");
    EXPECT_EQ(posted["activity_ts"].asInt64(), 1234);
    EXPECT_EQ(posted["twl_current_version"].asString(), "2.10.0.67");
    EXPECT_EQ(posted["app_version"].asString(), "2.10.0.67");
    EXPECT_EQ(posted["product_type"].asString(), "Dodvane");
    EXPECT_EQ(posted["raid_mode"].asString(), "Raid5");
    // The writer puts client_id and request_ts into the event's header; in the posted stream
    // record they stand beside the item's own fields.
    EXPECT_EQ(posted["client_id"].asString(), GetClientUuid());
    EXPECT_EQ(posted["host_uuid"].asString(), GetClientUuid());
    EXPECT_TRUE(posted["request_ts"].isIntegral());
    EXPECT_TRUE(storedItems().empty());
    EXPECT_TRUE(clock.sleepsMs().empty()) << "an empty store ends the wait at its first check";
}

TEST_F(ProgramTelemetry, QuitWaitsAboutTenSecondsAtMostForRowsThatStay)
{
    Manager manager(nullptr);
    manager.setTelemetryWizardAccepted(true);
    manager.setTelemetryEnabled(true);
    ASSERT_EQ(storedItems().size(), 1u);
    https.useShortTimeouts();
    https.server().setSilent(true);

    clock.clock().clearSleeps();
    manager.waitForSendPayloads();
    const std::vector<double> sleeps = clock.sleepsMs();
    EXPECT_EQ(storedItems().size(), 1u);
    ASSERT_FALSE(sleeps.empty());
    for (double sleep : sleeps)
        EXPECT_EQ(sleep, 500.0);
    // Sleeps of 500 ms make this 19 to 21 rounds: 19 x 0.5 s is 9.5 s and 21 x 0.5 s is 10.5 s.
    const double waited = std::chrono::duration<double>(clock.clock().totalSlept()).count();
    EXPECT_GE(waited, 9.5);
    EXPECT_LE(waited, 10.5);
}

// A loopback port that takes connections and never says a word: a post stalls in its handshake.
class MuteListener {
public:
    // Port 0 lets the system pick a free one, and getsockname() reads back which. accept() is not
    // called: the kernel completes connections from the backlog, so a client connects and then
    // gets no bytes. On any failure port_ stays 0, which the tests assert against before they use
    // it.
    MuteListener() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd_, 8) == 0 && ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~MuteListener()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    MuteListener(const MuteListener&) = delete;
    MuteListener& operator=(const MuteListener&) = delete;
    int port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

// The quit of a program whose posts cannot get through. Their own time-outs are far longer than
// the flush's bound, so only the bound can end the quit in time.
class ProgramQuit : public ProgramTelemetry {
protected:
    static constexpr std::chrono::milliseconds kFlushBound{10000};
    // Real time, measured with steady_clock. It lies between the short time a bounded quit or
    // start needs and the 20 s time-outs, so exceeding it means that a post's own time-out was
    // waited for.
    static constexpr auto kHung = std::chrono::seconds(8); // the posts alone would take 20 s

    void SetUp() override
    {
        SenderOptions patient = https.options();
        patient.connectTimeoutMs = 20000;
        patient.transferTimeoutMs = 20000;
        https.setOptions(patient);
    }
    // The times 11 and 12 serve as identities: the tests compare them in order to see that both
    // records are kept, and later posted, once each.
    static std::vector<ActionData::Ptr> twoRecords()
    {
        std::vector<ActionData::Ptr> records;
        records.push_back(std::make_unique<ApplicationUpdateData>(ActionType::ApplicationInstall, 11, "2.10.0.67"));
        records.push_back(std::make_unique<TelemetryStatusData>(12, true));
        return records;
    }
    static std::vector<int64_t> activityTimes(const std::vector<Json::Value>& items)
    {
        std::vector<int64_t> times;
        for (const Json::Value& item : items)
            times.push_back(item["activity_ts"].asInt64());
        return times;
    }
    /** Quits as the program does, on a thread of its own, and lets the flush's bound pass on the
     *  process clock once the flush has begun; returns once the quit has ended. */
    void quitPastTheFlushBound(const StorageDatabaseWriter& writer)
    {
        // flush() blocks until its bound has passed on the manual clock, and that clock has to be
        // moved from outside, hence the second thread.
        std::thread quit([&writer] { writer.flush(); });
        // The clock may move only after the flush has begun; moved earlier, the bound would still
        // lie ahead once the flush started counting. EXPECT and not ASSERT: returning here with
        // the thread unjoined would end the process in std::terminate.
        EXPECT_TRUE(tw::test::eventually([] { return logged("flushing the telemetry DB"); }));
        clock.clock().advance(kFlushBound);
        quit.join();
    }
    /** The next start is a new process: the library starts afresh, with no quit under way, and
     *  posts what the store kept. */
    void startAgainWithAServiceThatAnswers()
    {
        TelemetryTestAccess::release();
        https.server().setSilent(false);
        // Puts the server's own routing back in place of whatever a Network case installed;
        // without it the posts would still go to the dead end.
        https.setOptions(https.options());
        const size_t before = https.server().requests().size();
        // The set-up itself flushes the store, and the post is over when the constructor returns,
        // so the requests can be read without waiting. Exactly one more is expected, with both
        // records in one batch.
        StorageDatabaseWriter next;
        const auto requests = https.server().requests();
        ASSERT_EQ(requests.size(), before + 1) << "the records kept are posted at the next start";
        const Json::Value body = parseJsonText(requests.back().body);
        std::vector<Json::Value> posted(body["payload"].begin(), body["payload"].end());
        EXPECT_EQ(activityTimes(posted), (std::vector<int64_t>{11, 12}));
        EXPECT_TRUE(storedItems().empty());
    }
};

/** What a test can make of the network its posts meet. */
struct Network {
    tw::test::TelemetryServer& https;
    const MuteListener& mute;
    std::optional<tw::test::StalledNameLookups>& lookups;
};

struct Unreachable {
    const char* name;
    std::function<void(Network&)> apply;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; otherwise a failure
// would show the struct's raw bytes.
void PrintTo(const Unreachable& unreachable, std::ostream* out)
{
    *out << unreachable.name;
}

class ProgramQuitUnreachable : public ProgramQuit, public ::testing::WithParamInterface<Unreachable> {
protected:
    // Runs even when an ASSERT has left the test early, so stalled look-ups are released before
    // the members and the library end. Resetting an empty optional does nothing.
    void TearDown() override { lookups.reset(); }

    MuteListener mute;
    std::optional<tw::test::StalledNameLookups> lookups;
    Network network{https, mute, lookups};
};

TEST_P(ProgramQuitUnreachable, EndsWithinItsBoundAndKeepsTheRecordsForTheNextStart)
{
    ASSERT_NE(mute.port(), 0);
    {
        StorageDatabaseWriter writer;
        ASSERT_TRUE(writer.write(twoRecords(), true));
        ASSERT_EQ(storedItems().size(), 2u);
        // Only now is the network cut off: the writer's set-up ran against a server that answers,
        // so what is measured below is the quit alone.
        GetParam().apply(network);

        clock.clock().clearSleeps();
        const auto started = std::chrono::steady_clock::now();
        quitPastTheFlushBound(writer);
        EXPECT_LT(std::chrono::steady_clock::now() - started, kHung) << "the quit waited for the posts' own time-outs";
        // totalSlept() adds up the sleeps and not the 10 s the helper advances the clock by; if
        // those counted, the sum would be near 20 s.
        const double waited = std::chrono::duration<double>(clock.clock().totalSlept()).count();
        EXPECT_GE(waited, 9.5) << "then the wait for the store: rows stay";
        EXPECT_LE(waited, 10.5);
        EXPECT_EQ(activityTimes(storedItems()), (std::vector<int64_t>{11, 12}));
    }
    lookups.reset();
    startAgainWithAServiceThatAnswers();
}

const Unreachable kSilentService{"SilentService", [](Network& network) { network.https.server().setSilent(true); }};
const Unreachable kMuteListener{"MuteListener", [](Network& network) {
                                    SenderOptions routed = network.https.options();
                                    routed.connectTo = {"::127.0.0.1:" + std::to_string(network.mute.port())};
                                    Telemetry::setSenderOptions(routed);
                                }};
const Unreachable kNameThatDoesNotResolve{"NameThatDoesNotResolve", [](Network& network) {
                                              SenderOptions routed = network.https.options();
                                              // .invalid is a reserved top-level domain that does
                                              // not resolve, so this look-up fails, whereas the
                                              // case below has one that hangs.
                                              routed.connectTo = {"::no-such-telemetry-host.invalid:443"};
                                              Telemetry::setSenderOptions(routed);
                                          }};
// A name server that never answers: the service's own name is looked up, and the look-up never
// returns.
const Unreachable kNameLookupThatNeverReturns{"NameLookupThatNeverReturns", [](Network& network) {
                                                  SenderOptions direct = network.https.options();
                                                  direct.connectTo.clear();
                                                  Telemetry::setSenderOptions(direct);
                                                  network.lookups.emplace(tw::test::telemetryHostNames());
                                              }};

// GoogleTest appends this to the test's name and accepts just letters, digits and underscores, so
// a new Unreachable must have a name without spaces that no other has.
std::string nameOf(const ::testing::TestParamInfo<Unreachable>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Services, ProgramQuitUnreachable,
                         ::testing::Values(kSilentService, kMuteListener, kNameThatDoesNotResolve,
                                           kNameLookupThatNeverReturns),
                         nameOf);

// The start of a program whose store holds the records an earlier run left, and whose posts
// cannot get through: the set-up (the window's thread, in the program) gives up at its own bound,
// the records wait in the store, and the next periodic run posts them once the service answers.
class ProgramStartUnreachable : public ProgramQuitUnreachable {};

TEST_P(ProgramStartUnreachable, GivesUpAtItsBoundAndTheNextPeriodicRunPostsTheRecords)
{
    ASSERT_NE(mute.port(), 0);
    {
        StorageDatabaseWriter earlier;
        ASSERT_TRUE(earlier.write(twoRecords(), true));
    }
    // Without this the writer below would find the library already set up, and no start-up flush
    // would take place.
    TelemetryTestAccess::release(); // the earlier run has ended
    GetParam().apply(network);

    const auto started = std::chrono::steady_clock::now();
    StorageDatabaseWriter writer;
    // The test does not move the manual clock here, unlike at quit, so the set-up has to reach its
    // bound by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - started, kHung) << "the start waited for the posts' own time-outs";
    EXPECT_EQ(activityTimes(storedItems()), (std::vector<int64_t>{11, 12}));
    // Shows that the start did try to post. Without it a set-up that skipped its flush would pass
    // as well. The mute listener keeps no count, so that case has no such check.
    if (lookups) {
        EXPECT_TRUE(lookups->waitForLookups(1)) << "the start-up flush looked the service up";
    } else if (GetParam().name == std::string("SilentService")) {
        EXPECT_GE(https.server().connectionsTaken(), 1u) << "the start-up flush went out to the service";
    }

    // The network answers again.
    lookups.reset();
    https.server().setSilent(false);
    https.setOptions(https.options());
    const size_t before = https.server().requests().size();
    // One full periodic interval, after which the library's run posts on its own; hence the wait
    // for the request.
    clock.clock().advance(std::chrono::milliseconds(900000));
    ASSERT_TRUE(https.server().waitForRequests(before + 1)) << "the next periodic run posts";
    const Json::Value body = parseJsonText(https.server().requests().back().body);
    std::vector<Json::Value> posted(body["payload"].begin(), body["payload"].end());
    EXPECT_EQ(activityTimes(posted), (std::vector<int64_t>{11, 12}));
    // The rows go after the service has answered, so the store can still hold them for a moment
    // once the request has arrived.
    EXPECT_TRUE(tw::test::eventually([this] { return storedItems().empty(); }));
}

INSTANTIATE_TEST_SUITE_P(Services, ProgramStartUnreachable,
                         ::testing::Values(kSilentService, kMuteListener, kNameLookupThatNeverReturns), nameOf);

TEST_F(ProgramQuit, APostUnderWayWhenTheQuitBeginsIsCutAtTheBound)
{
    {
        StorageDatabaseWriter writer;
        ASSERT_TRUE(writer.write(twoRecords(), true));
        https.server().setSilent(true);
        // The periodic run posts and waits for an answer that never comes.
        clock.clock().advance(std::chrono::milliseconds(900000));
        // Makes sure the periodic post has reached the server before the quit begins; otherwise
        // the flush might make the first post itself.
        ASSERT_TRUE(https.server().waitForRequests(1));

        const auto started = std::chrono::steady_clock::now();
        // Once the quit has begun, its bound passes while the run still holds the store.
        quitPastTheFlushBound(writer);
        EXPECT_LT(std::chrono::steady_clock::now() - started, kHung) << "the post under way outlasted the quit";
        EXPECT_EQ(https.server().requests().size(), 1u) << "no post starts once the bound has passed";
        EXPECT_EQ(activityTimes(storedItems()), (std::vector<int64_t>{11, 12}));
    }
    startAgainWithAServiceThatAnswers();
}

TEST_F(ProgramTelemetry, AStoreThatIsGoneAtQuitIsMadeEmptyAndWaitedForAboutTenSeconds)
{
    Manager manager(nullptr);
    // Removes the file while the library runs. The ASSERT also proves that the set-up had created
    // the store.
    ASSERT_EQ(::unlink(store().c_str()), 0);
    clock.clock().clearSleeps();
    manager.waitForSendPayloads();
    struct stat info {};
    EXPECT_EQ(::lstat(store().c_str(), &info), 0) << "the wait's first check makes an empty store";
    // A count that fails is treated like rows that remain, so the wait uses its full time, about
    // 20 sleeps of 500 ms, instead of ending early.
    const double waited = std::chrono::duration<double>(clock.clock().totalSlept()).count();
    EXPECT_GE(waited, 9.5) << "the count fails on every check";
    EXPECT_LE(waited, 10.5);
}

TEST_F(ProgramTelemetry, AStoreFolderMadeNowIsTheUsersAloneOneThatWasThereIsLeftAlone)
{
    {
        Manager first(nullptr);
        EXPECT_EQ(modeOf(folder()), 0700u);
        EXPECT_EQ(modeOf(folder() + "/Telemetry"), 0700u);
        EXPECT_EQ(modeOf(store()), 0600u);
    }
    TelemetryTestAccess::release();
    // 0750 differs from the 0700 of a new folder, so a set-up that reset the mode would be caught.
    ASSERT_EQ(::chmod(folder().c_str(), 0750), 0);
    Manager second(nullptr);
    EXPECT_EQ(modeOf(folder()), 0750u);
}

TEST_F(ProgramTelemetry, ALibraryThatCannotBeSetUpLeavesTelemetryInert)
{
    auto& registry = platform::sim::World::instance().registry();
    // Done before the manager exists, since the client id is taken at set-up. The writer can fall
    // back to the fingerprint, but the library is given the UUID and refuses an empty one.
    registry.removeProperty(registry.root(), "IOPlatformUUID");
    Manager manager(nullptr); // does not throw
    EXPECT_TRUE(logged("Client Id is empty"));
    manager.setTelemetryWizardAccepted(true);
    manager.setTelemetryEnabled(true);
    manager.waitForSendPayloads();
    EXPECT_TRUE(clock.sleepsMs().empty());
    EXPECT_TRUE(https.server().requests().empty());
}

} // namespace
