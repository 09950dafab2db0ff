// The message-queue link over real System V queues on a key of the test's own, with a peer in
// this process (raw queue calls) or in a helper process.

#include "ChildProcess.h"
#include "HidTestSupport.h"
#include "ManualClockScope.h"
#include "TestEnvironment.h"
#include "devices/core/IPC/NamedPipe.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <sys/ipc.h>
#include <sys/msg.h>

using Kelvor::IPC::NamedPipe;
using Kelvor::IPC::PipeMsg;
using tw::test::eventually;

namespace {

PipeMsg message(uint8_t a, uint8_t b, uint8_t c)
{
    PipeMsg m;
    m.data[0] = a;
    m.data[1] = b;
    m.data[2] = c;
    return m;
}

std::vector<uint8_t> bytesOf(const PipeMsg& m)
{
    return {m.data[0], m.data[1], m.data[2]};
}

// Counts the callback's calls and waits for them.
struct Arrivals {
    std::mutex mutex;
    std::condition_variable changed;
    size_t count = 0;

    std::function<void()> callback()
    {
        return [this] {
            std::lock_guard<std::mutex> lock(mutex);
            ++count;
            changed.notify_all();
        };
    }
    bool waitFor(size_t wanted)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return count >= wanted; });
    }
};

class NamedPipeTest : public ::testing::Test {
protected:
    NamedPipeTest()
    {
        // A key of this test's own key folder, never the link's fixed one.
        const std::string file = platform::Paths::ipcKeyDir() + "namedpipe";
        tw::test::writeFile(file, "");
        settings.key = ftok(file.c_str(), 'n');
    }
    ~NamedPipeTest() override
    {
        const int id = msgget(settings.key, 0);
        if (id != -1)
            msgctl(id, IPC_RMID, nullptr);
    }
    bool queueExists() const { return msgget(settings.key, 0) != -1; }

    tw::test::ManualClockScope clock; // the polling thread waits without real time passing
    NamedPipe::Settings settings;
};

TEST_F(NamedPipeTest, LocalQueuesBeforeTheLinkRuns)
{
    NamedPipe pipe("pipe", NamedPipe::Client, nullptr, settings);
    EXPECT_EQ(pipe.bufSize(), 3u);
    const PipeMsg nothing = pipe.read();
    EXPECT_EQ(nothing.mtype, 255);
    EXPECT_EQ(bytesOf(nothing), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(pipe.readAll().empty());
    EXPECT_EQ(pipe.readMsgQueueSize(), 0u);
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(pipe.write(message(1, 2, static_cast<uint8_t>(i)))) << i;
    EXPECT_FALSE(pipe.write(message(1, 2, 16))); // the seventeenth waiting one

    // Stopping a server that never ran removes no queue, not even one at its key.
    const int existing = msgget(settings.key, IPC_CREAT | 0600);
    ASSERT_NE(existing, -1);
    NamedPipe server("pipe", NamedPipe::Server, nullptr, settings);
    server.write(message(1, 1, 1));
    server.stop();
    EXPECT_TRUE(queueExists());
    server.run(); // a stopped pipe stays stopped
    EXPECT_TRUE(queueExists());
}

TEST_F(NamedPipeTest, TheServerReadsClientMessagesCutToThreeBytesAndRemovesItsQueue)
{
    Arrivals arrivals;
    NamedPipe server("pipe", NamedPipe::Server, arrivals.callback(), settings);
    server.run();
    server.run(); // a second run does nothing
    ASSERT_TRUE(eventually([&] { return queueExists(); }));
    const int id = msgget(settings.key, 0);
    struct {
        long mtype;
        char text[5];
    } longer{11, {'\x01', '\x02', '\x03', '\x04', '\x05'}};
    ASSERT_EQ(msgsnd(id, &longer, sizeof(longer.text), 0), 0);
    struct {
        long mtype;
        char text[3];
    } forClient{10, {'\x09', '\x09', '\x09'}};
    ASSERT_EQ(msgsnd(id, &forClient, sizeof(forClient.text), 0), 0); // not for the server
    ASSERT_TRUE(arrivals.waitFor(1));
    EXPECT_EQ(server.readMsgQueueSize(), 1u);
    const PipeMsg got = server.read();
    EXPECT_EQ(got.mtype, 11);
    EXPECT_EQ(bytesOf(got), (std::vector<uint8_t>{1, 2, 3}));

    // Its answers go out as type 10.
    EXPECT_TRUE(server.write(message(7, 8, 9)));
    struct {
        long mtype;
        char text[3];
    } answer{};
    ASSERT_TRUE(eventually(
        [&] { return msgrcv(id, &answer, sizeof(answer.text), 10, IPC_NOWAIT) == 3 && answer.text[0] == 7; }));
    server.stop();
    EXPECT_FALSE(queueExists());
}

TEST_F(NamedPipeTest, AClientLeavesAQueueOfAnotherOwnerAlone)
{
    // The queue is there, but its owner is not among those the client accepts.
    const int id = msgget(settings.key, IPC_CREAT | 0666);
    ASSERT_NE(id, -1);
    settings.acceptedOwners = {4242};
    NamedPipe client("pipe", NamedPipe::Client, nullptr, settings);
    ASSERT_TRUE(client.write(message(1, 2, 3)));
    client.run();
    // Let it look several times: nothing may reach the queue.
    for (int pass = 0; pass < 50; ++pass) {
        msqid_ds info{};
        ASSERT_EQ(msgctl(id, IPC_STAT, &info), 0);
        ASSERT_EQ(info.msg_qnum, 0u);
    }
    client.stop();

    // The same queue handed to an accepted owner is used.
    msqid_ds info{};
    ASSERT_EQ(msgctl(id, IPC_STAT, &info), 0);
    info.msg_perm.uid = 4242;
    ASSERT_EQ(msgctl(id, IPC_SET, &info), 0);
    settings.acceptedOwners = {4242, getuid()};
    NamedPipe accepted("pipe", NamedPipe::Client, nullptr, settings);
    ASSERT_TRUE(accepted.write(message(4, 5, 6)));
    accepted.run();
    struct {
        long mtype;
        char text[3];
    } sent{};
    ASSERT_TRUE(eventually([&] { return msgrcv(id, &sent, sizeof(sent.text), 11, IPC_NOWAIT) == 3; }));
    EXPECT_EQ(sent.text[2], 6);
}

TEST_F(NamedPipeTest, AClientTakesEveryWaitingMessageBeforeItSendsAgain)
{
    const int id = msgget(settings.key, IPC_CREAT | 0600);
    ASSERT_NE(id, -1);
    constexpr int kWaiting = 100;
    for (int i = 0; i < kWaiting; ++i) {
        struct {
            long mtype;
            char text[3];
        } answer{10, {'\x01', '\x02', static_cast<char>(i)}};
        ASSERT_EQ(msgsnd(id, &answer, sizeof(answer.text), 0), 0);
    }
    // The first arrival queues a message for the server; until the last has arrived, none may
    // have gone out.
    std::atomic<int> arrived{0};
    std::atomic<int> sentBefore{0};
    std::unique_ptr<NamedPipe> client;
    client = std::make_unique<NamedPipe>(
        "pipe", NamedPipe::Client,
        [&] {
            if (++arrived == 1)
                client->write(message(5, 5, 5));
            struct {
                long mtype;
                char text[3];
            } sent{};
            if (sentBefore == 0 && msgrcv(id, &sent, sizeof(sent.text), 11, IPC_NOWAIT) == 3)
                sentBefore = arrived.load();
        },
        settings);
    client->run();
    ASSERT_TRUE(eventually([&] { return arrived == kWaiting; }));
    struct {
        long mtype;
        char text[3];
    } sent{};
    const bool out =
        eventually([&] { return sentBefore != 0 || msgrcv(id, &sent, sizeof(sent.text), 11, IPC_NOWAIT) == 3; });
    client->stop();
    ASSERT_TRUE(out);
    EXPECT_EQ(sentBefore, 0) << "a send went out after " << sentBefore << " arrivals";
    EXPECT_EQ(client->readMsgQueueSize(), 0u) << "stopped: emptied";
}

// Received messages wait for their reader however many come: none is dropped on the way in.
TEST_F(NamedPipeTest, ReceivedMessagesWaitForTheirReaderWithoutLimit)
{
    const int id = msgget(settings.key, IPC_CREAT | 0600);
    ASSERT_NE(id, -1);
    constexpr int kWaiting = 1500;
    for (int i = 0; i < kWaiting; ++i) {
        struct {
            long mtype;
            char text[3];
        } answer{10, {'\x07', static_cast<char>(i >> 8), static_cast<char>(i)}};
        ASSERT_EQ(msgsnd(id, &answer, sizeof(answer.text), 0), 0) << i;
    }
    Arrivals arrivals;
    NamedPipe client("pipe", NamedPipe::Client, arrivals.callback(), settings);
    client.run();
    ASSERT_TRUE(arrivals.waitFor(kWaiting));
    EXPECT_EQ(client.readMsgQueueSize(), size_t{kWaiting});
    const std::vector<PipeMsg> received = client.readAll();
    ASSERT_EQ(received.size(), size_t{kWaiting});
    for (int i = 0; i < kWaiting; ++i)
        EXPECT_EQ(bytesOf(received[i]),
                  (std::vector<uint8_t>{7, static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)}));
    client.stop();
}

TEST_F(NamedPipeTest, AClientStartedBeforeItsServerLosesNoMessages)
{
    Arrivals arrivals;
    NamedPipe client("pipe", NamedPipe::Client, arrivals.callback(), settings);
    client.run();
    ASSERT_TRUE(client.write(message(0x10, 0x20, 0x30)));
    ASSERT_TRUE(client.write(message(0x11, 0x21, 0x31)));

    // The tool suite's end, in another process, comes up only now.
    tw::test::ChildProcess server(TW_DEVICE_IPC_HELPER, {"pipe-server", std::to_string(settings.key), "2"});
    ASSERT_TRUE(server.started());
    EXPECT_EQ(server.readLine(), "11 10 20 30");
    EXPECT_EQ(server.readLine(), "11 11 21 31");
    ASSERT_TRUE(arrivals.waitFor(2));
    const auto answers = client.readAll();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].mtype, 10);
    EXPECT_EQ(bytesOf(answers[0]), (std::vector<uint8_t>{0x11, 0x21, 0x31}));
    EXPECT_EQ(bytesOf(answers[1]), (std::vector<uint8_t>{0x12, 0x22, 0x32}));
    server.closeInput();
    EXPECT_EQ(server.wait(), 0);
    EXPECT_FALSE(queueExists()); // the server removed it when it stopped
    client.stop();
}

TEST_F(NamedPipeTest, TheServerUsesOnlyAnOwnerOnlyQueueOfItsOwnAndRemakesAnyOther)
{
    struct Case {
        const char* name;
        bool existing;
        mode_t mode;
        uid_t owner; // 0: this process's user
        bool kept;
    };
    const Case cases[] = {
        {"no queue yet", false, 0, 0, false},
        {"its own, left by an earlier run", true, 0600, 0, true},
        {"its own, open to everyone", true, 0666, 0, false},
        {"another user's", true, 0600, 4242, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.owner != 0 && geteuid() != 0)
            continue; // handing a queue to another user needs the superuser, as CI has
        int before = -1;
        if (c.existing) {
            before = msgget(settings.key, IPC_CREAT | IPC_EXCL | c.mode);
            ASSERT_NE(before, -1);
            if (c.owner != 0) {
                msqid_ds info{};
                ASSERT_EQ(msgctl(before, IPC_STAT, &info), 0);
                info.msg_perm.uid = c.owner;
                ASSERT_EQ(msgctl(before, IPC_SET, &info), 0);
            }
            // Waiting in the queue before the server came: only its own queue's may arrive.
            struct {
                long mtype;
                char text[3];
            } planted{11, {'\x0E', '\x0E', '\x0E'}};
            ASSERT_EQ(msgsnd(before, &planted, sizeof(planted.text), 0), 0);
        }
        Arrivals arrivals;
        NamedPipe server("pipe", NamedPipe::Server, arrivals.callback(), settings);
        server.run();
        msqid_ds info{};
        ASSERT_TRUE(eventually([&] {
            const int id = msgget(settings.key, 0);
            return id != -1 && (c.kept || id != before) && msgctl(id, IPC_STAT, &info) == 0;
        }));
        EXPECT_EQ(info.msg_perm.mode & 0777, 0600u);
        EXPECT_EQ(info.msg_perm.uid, geteuid());
        EXPECT_EQ(info.msg_perm.cuid, geteuid());

        const int id = msgget(settings.key, 0);
        struct {
            long mtype;
            char text[3];
        } fromClient{11, {'\x01', '\x02', '\x03'}};
        ASSERT_EQ(msgsnd(id, &fromClient, sizeof(fromClient.text), 0), 0);
        ASSERT_TRUE(arrivals.waitFor(c.kept ? 2 : 1));
        std::vector<std::vector<uint8_t>> received;
        for (const PipeMsg& m : server.readAll())
            received.push_back(bytesOf(m));
        auto expected = std::vector<std::vector<uint8_t>>{{1, 2, 3}};
        if (c.kept)
            expected.insert(expected.begin(), {0x0E, 0x0E, 0x0E});
        EXPECT_EQ(received, expected);
        server.stop();
        EXPECT_FALSE(queueExists());
    }
}

} // namespace
