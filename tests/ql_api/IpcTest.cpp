// Named locks and the shared-memory allocator, across real processes and real System V objects
// keyed in the test's own key folder.

#include "EnvOverride.h"
#include "ManualClockScope.h"
#include "QlLock.h"
#include "ScriptedController.h"
#include "ShareMemory.h"
#include "TestEnvironment.h"
#include "platform/Paths.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlStatus.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

int semaphoreValue(const QlLock* lock)
{
    return semctl(lock->semId, 0, GETVAL);
}

bool pageZeroExists()
{
    const std::string path = platform::Paths::ipcKeyDir() + "QlShareMemory0";
    const key_t key = ftok(path.c_str(), 1);
    return key != -1 && shmget(key, 0, 0) != -1;
}

// The key file and semaphore of a lock name as another account can make them before any of our
// processes does: open to every account, and taken (value 0). The semaphore's id, or -1.
int plantTakenSemaphore(const char* name)
{
    const std::string path = platform::Paths::ipcKeyDir() + name;
    const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0666);
    if (fd == -1 || fchmod(fd, 0666) != 0)
        return -1;
    close(fd);
    const int id = semget(ftok(path.c_str(), 'a'), 1, IPC_CREAT | 0666);
    if (id == -1 || semctl(id, 0, SETVAL, 0) != 0)
        return -1;
    return id;
}

struct LockOwner {
    QlLock* lock = QL_LOCK_Class();
    explicit LockOwner(const char* name) { lock->initLock(lock, name); }
    ~LockOwner() { lock->destructor(&lock); }
};

} // namespace

TEST(QlLock, SecondOpenKeepsTheValueAndDestroyingKeepsTheSemaphore)
{
    LockOwner first("adalock");
    ASSERT_NE(first.lock->semId, -1);
    EXPECT_EQ(std::string(first.lock->path), platform::Paths::ipcKeyDir() + "adalock");
    EXPECT_EQ(semaphoreValue(first.lock), 1);
    first.lock->lock(first.lock);
    {
        LockOwner second("adalock");
        EXPECT_EQ(second.lock->semId, first.lock->semId);
        EXPECT_EQ(semaphoreValue(second.lock), 0); // not reset by the second open
    }
    first.lock->unlock(first.lock);
    EXPECT_EQ(semaphoreValue(first.lock), 1);
}

TEST(QlLock, AHolderThatEndsGivesTheLockBack)
{
    LockOwner lock("adalock");
    ASSERT_EQ(tw::test::runHelper(TW_IPC_HELPER, {"hold-adalock"}), 0);
    EXPECT_EQ(semaphoreValue(lock.lock), 1);
}

TEST(QlLock, KeyFilesInTheSharedFolderAreNotFollowedOrReplaced)
{
    const std::string dir = platform::Paths::ipcKeyDir();
    const std::string victim = platform::Paths::tempDir() + "/victim";
    ASSERT_TRUE(tw::test::writeFile(victim, "keep"));
    ASSERT_EQ(chmod(victim.c_str(), 0600), 0);

    // A planted link, a folder and a FIFO under lock names: no semaphore, nothing touched.
    ASSERT_EQ(symlink(victim.c_str(), (dir + "linked").c_str()), 0);
    ASSERT_EQ(mkdir((dir + "folder").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo((dir + "fifo").c_str(), 0600), 0);
    for (const char* name : {"linked", "folder", "fifo"}) {
        LockOwner lock(name);
        EXPECT_EQ(lock.lock->semId, -1) << name;
        lock.lock->lock(lock.lock); // does nothing, at once
        lock.lock->unlock(lock.lock);
    }
    // A planted link where a shared page's key file belongs: no segment, no mode change.
    ASSERT_EQ(symlink(victim.c_str(), (dir + "QlShareMemory5").c_str()), 0);
    ShareMemoryPage* page = ShareMemoryPageClass("QlShareMemory5", kSharePageSize);
    EXPECT_EQ(page->address, nullptr);
    page->destructor(&page);
    struct stat info {};
    ASSERT_EQ(stat(victim.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(tw::test::readFile(victim), "keep");

    // A name that would not fit the path is refused rather than cut.
    LockOwner longName(std::string(200, 'n').c_str());
    EXPECT_EQ(longName.lock->semId, -1);
}

// A lock that cannot be had is not looked at: with a link, FIFO or folder at the key of
// "adalock", or its semaphore taken away under a running library, the exchanges still go out.
TEST(QlLock, AnAdapterLockThatCannotBeHadIsNotLookedAt)
{
    const std::string key = platform::Paths::ipcKeyDir() + "adalock";
    const std::string victim = platform::Paths::tempDir() + "/lock-victim";
    ASSERT_TRUE(tw::test::writeFile(victim, "keep"));
    struct Plant {
        const char* kind;
        int (*make)(const std::string& path, const std::string& victim);
    };
    const Plant plants[] = {
        {"link", [](const std::string& p, const std::string& v) { return symlink(v.c_str(), p.c_str()); }},
        {"fifo", [](const std::string& p, const std::string&) { return mkfifo(p.c_str(), 0600); }},
        {"folder", [](const std::string& p, const std::string&) { return mkdir(p.c_str(), 0700); }},
    };
    std::vector<uint8_t> list(16 + 248, 0);
    list[1] = 1;
    list[4] = 1;
    for (const Plant& plant : plants) {
        SCOPED_TRACE(plant.kind);
        unlink(key.c_str());
        ASSERT_EQ(plant.make(key, victim), 0);
        auto controller = std::make_shared<ScriptedController>();
        installScriptedControllers({controller});
        QL_API_Initialize();
        _Adapter_Info info{};
        uint8_t count = 0;
        EXPECT_EQ(QL_Adapter_GetInfo(0, &count, &info), ql::status::kSuccess);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(QL_PD_GetHDInfo(0, list.data()), ql::status::kSuccess);
        EXPECT_EQ(controller->requests().size(), 1u);
        EXPECT_EQ(QL_API_Finalize(), ql::status::kSuccess);
        if (rmdir(key.c_str()) != 0)
            unlink(key.c_str());
    }
    EXPECT_EQ(tw::test::readFile(victim), "keep");

    // A semaphore removed while the library runs: the next request still goes out.
    auto controller = std::make_shared<ScriptedController>();
    installScriptedControllers({controller});
    QL_API_Initialize();
    ASSERT_EQ(QL_Adapter_GetCount(), 1);
    LockOwner lock("adalock");
    ASSERT_NE(lock.lock->semId, -1);
    ASSERT_EQ(semctl(lock.lock->semId, 0, IPC_RMID), 0);
    controller->log.clear();
    EXPECT_EQ(QL_PD_GetHDInfo(0, list.data()), ql::status::kSuccess);
    EXPECT_EQ(controller->requests().size(), 1u);
    EXPECT_EQ(QL_API_Finalize(), ql::status::kSuccess);
}

// Another account left every lock of the library taken before our start. Each lock is waited for
// a bounded time on the clock, then the start goes on without it and the exchanges go out; a
// semaphore the library never had it never gives back either (raised, it would let two holders
// in from then on).
TEST(QlLock, SemaphoresAnotherAccountLeftTakenHoldNoStart)
{
    // Removed at the end whatever happens, so the following tests of this process meet locks of
    // their own making, never one this process gave up.
    struct Planted {
        std::vector<int> ids;
        ~Planted()
        {
            for (int id : ids)
                semctl(id, 0, IPC_RMID);
        }
    } planted;
    for (const char* name : {"QlShareMemorylock", "adascan", "QlApiConfigFile", "adalock", "g_ada_lock"}) {
        planted.ids.push_back(plantTakenSemaphore(name));
        ASSERT_NE(planted.ids.back(), -1) << name;
    }
    {
        tw::test::ManualClockScope manual;
        auto controller = std::make_shared<ScriptedController>();
        installScriptedControllers({controller});
        EXPECT_EQ(QL_API_Initialize(), ql::status::kSuccess);
        EXPECT_EQ(QL_Adapter_GetCount(), 1);
        std::vector<uint8_t> list(16 + 248, 0);
        list[1] = 1;
        list[4] = 1;
        EXPECT_EQ(QL_PD_GetHDInfo(0, list.data()), ql::status::kSuccess);
        EXPECT_EQ(controller->requests().size(), 1u);
        // A rescan makes the locks anew: what was given up is not waited for again.
        const auto startWaited = manual.clock().totalSlept();
        QL_API_RescanAdapter();
        EXPECT_EQ(QL_PD_GetHDInfo(0, list.data()), ql::status::kSuccess);
        EXPECT_EQ(manual.clock().totalSlept(), startWaited);
        EXPECT_EQ(QL_API_Finalize(), ql::status::kSuccess);
        // A holder gets its time (a lock is not given up at once), and no lock is waited for twice.
        using std::chrono::seconds;
        EXPECT_GE(manual.clock().totalSlept(), seconds(20));
        EXPECT_LE(manual.clock().totalSlept(), planted.ids.size() * seconds(20) + seconds(1));
    }
    // The start of a process of its own, whose real scan finds a controller behind the driver
    // (whose first handle reads the device filter) and one behind an enclosure's bridge, reaches
    // its end with both.
    {
        const std::string machineFile = platform::Paths::tempDir() + "/two-paths.json";
        ASSERT_TRUE(tw::test::writeFile(
            machineFile, R"({"devices": [{"kind": "quillet-enclosure", "transport": "driver", "serial": "DRV000000001"},
                                         {"kind": "quillet-enclosure", "transport": "mailbox-cdrom", "serial": "CDR000000001"}]})"));
        tw::test::EnvOverride machine("TARNWELL_MACHINE", machineFile.c_str());
        tw::test::EnvOverride clock("TARNWELL_CLOCK", "manual");
        EXPECT_EQ(tw::test::runHelper(TW_IPC_HELPER, {"start-count"}), 2);
    }
    for (int id : planted.ids)
        EXPECT_EQ(semctl(id, 0, GETVAL), 0);
}

TEST(QlLock, NoOpLockIsOneStaticObject)
{
    QlLock* a = QL_D_LOCK_Class();
    EXPECT_EQ(a, QL_D_LOCK_Class());
    EXPECT_EQ(a->semId, 0);
    a->lock(a);
    a->unlock(a);
    a->destructor(&a);
    EXPECT_NE(a, nullptr);
}

TEST(ShareMemory, AreaKeys)
{
    struct Case {
        const char* name;
        uint16_t size;
        uint8_t key[16];
    };
    const Case cases[] = {
        {"abc", 16, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x30}},
        // a-z 0-25, A-Z 26-51, 0-9 52-61, others 62; sums per three characters; a last short
        // group adds nothing; byte 15 from the last character and the size's low bits.
        {"aB9_x", 7, {0 + 27 + 61, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, uint8_t('x' * 16 + 7)}},
        {"zzzzzzzzzzzzzzzzzzzzzzzz", 255, {75, 75, 75, 75, 75, 75, 75, 0, 0, 0, 0, 0, 0, 0, 0, uint8_t('z' * 16 + 15)}},
    };
    for (const Case& c : cases) {
        uint8_t key[16];
        ShareMemoryManagement_build_hash(c.name, c.size, key);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(key[i], c.key[i]) << c.name << " byte " << i;
    }
    char name[32];
    ShareMemoryManagement_build_name(3, name, sizeof(name));
    EXPECT_STREQ(name, "QlShareMemory3");
}

TEST(ShareMemory, PagesHandOutBlockRuns)
{
    ShareMemoryPage* page = ShareMemoryPageClass("QlShareMemory4", kSharePageSize);
    ASSERT_NE(page->address, nullptr);
    EXPECT_EQ(page->created, 1);
    EXPECT_EQ(page->blockSize, 128);
    // The bitmap takes block 0; the control node's 2688 bytes take 21 blocks from block 1.
    AreaToken node{};
    ASSERT_EQ(page->markUsed(page, kControlNodeSize, &node), 1);
    EXPECT_EQ(node.first, 1);
    EXPECT_EQ(node.count, 21);
    EXPECT_EQ(page->freeBytes, kSharePageSize - 22 * 128);
    // A used block inside a free stretch resets the run.
    AreaToken small{};
    ASSERT_EQ(page->markUsed(page, 100, &small), 1); // block 22
    uint8_t* bitmap = page->bitmap;
    bitmap[3] |= 0x80; // block 31 used by another process
    EXPECT_EQ(ShareMemoryPage_findFree(page, 9 * 128), 32);
    EXPECT_EQ(ShareMemoryPage_findFree(page, 8 * 128), 23);
    EXPECT_EQ(ShareMemoryPage_findFree(page, 300 * 128), 255);
    AreaToken tooBig{};
    EXPECT_EQ(page->markUsed(page, 40000, &tooBig), 0);
    page->destructor(&page);
}

TEST(ShareMemory, NamedAreasAreSharedByName)
{
    ShareMemoryManagement_init();
    EXPECT_EQ(MemoryIsNew("worker", 64), 1);
    MemoryFunction* first = MemoryFunctionClass("worker", 64);
    MemoryFunction* second = MemoryFunctionClass("worker", 64);
    MemoryFunction* other = MemoryFunctionClass("other", 64);
    EXPECT_EQ(MemoryIsNew("worker", 64), 0);
    EXPECT_EQ(first->firstUser, 1);
    EXPECT_EQ(second->firstUser, 0);
    EXPECT_EQ(first->token.page, 0);
    EXPECT_EQ(first->getMemory(first), second->getMemory(second));
    EXPECT_NE(first->getMemory(first), other->getMemory(other));
    first->lock(first);
    first->getMemory(first)[0] = 42;
    first->unlock(first);
    EXPECT_EQ(second->getMemory(second)[0], 42);
    first->destructor(&first);
    second->destructor(&second);
    other->destructor(&other);
    EXPECT_EQ(first, nullptr);
    ShareMemoryManagement_finally();
}

TEST(ShareMemory, TheLastProcessToFinaliseRemovesPageZero)
{
    QL_API_Initialize();
    ASSERT_TRUE(pageZeroExists());
    // A second process starts and stops the library: page 0 stays, since this one holds it.
    EXPECT_EQ(tw::test::runHelper(TW_IPC_HELPER, {"init-finalize"}), 0);
    EXPECT_TRUE(pageZeroExists());
    QL_API_Finalize();
    EXPECT_FALSE(pageZeroExists());
    // Now the helper is the only user: its finalise removes the page.
    EXPECT_EQ(tw::test::runHelper(TW_IPC_HELPER, {"init-finalize"}), 1);
    // Lock semaphores stay with their names.
    const std::string managerLock = platform::Paths::ipcKeyDir() + "g_ada_lock";
    EXPECT_NE(semget(ftok(managerLock.c_str(), 'a'), 0, 0), -1);
}

// Every account's processes key the same segments: a key file made here is open to all (set on
// the new file itself; a link in its place is never followed, see above).
TEST(ShareMemory, SegmentKeyFilesAreOpenToEveryAccount)
{
    ShareMemoryManagement_init();
    struct stat info {};
    ASSERT_EQ(lstat((platform::Paths::ipcKeyDir() + "QlShareMemory0").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0777u);
    ShareMemoryManagement_finally();
}

// The lock around changes of the shared bitmaps and the control node is not looked at either:
// with a folder at its key the areas are still handed out from shared page 0. The process keeps
// its first node lock, so a process of its own meets the folder whatever ran here before.
TEST(ShareMemory, ANodeLockThatCannotBeHadIsNotLookedAt)
{
    const std::string key = platform::Paths::ipcKeyDir() + "QlShareMemorylock";
    unlink(key.c_str());
    ASSERT_EQ(mkdir(key.c_str(), 0700), 0);
    EXPECT_EQ(tw::test::runHelper(TW_IPC_HELPER, {"node-areas"}), 0);
    EXPECT_EQ(rmdir(key.c_str()), 0);
}
