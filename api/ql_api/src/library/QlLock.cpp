#include "QlLock.h"

#include "platform/Clock.h"
#include "platform/Paths.h"

#include <cerrno>
#include <mutex>
#include <set>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// semctl's fourth argument; glibc leaves its declaration to the caller.
union SemArg {
    int val;
    semid_ds* buf;
    unsigned short* array;
};

// A holder keeps a lock for one controller exchange at most (the firmware's 6 s to get ready, the
// device's 4 s to open and the command's 8-s time-out); a semaphore still taken after this wait
// has no holder that will give it back (one another account made and left at 0).
constexpr uint32_t kLockWaitSliceMs = 10;
constexpr uint32_t kLockWaitSlices = 2000; // 20 s

bool semStep(int32_t semId, short delta, short flags)
{
    sembuf op{};
    op.sem_num = 0;
    op.sem_op = delta;
    op.sem_flg = static_cast<short>(SEM_UNDO | flags); // a holder that ends gives the semaphore back
    // A step cut short by a signal is taken up again: otherwise the caller's unlock would raise
    // the semaphore above 1 and let two holders in from then on.
    while (semop(semId, &op, 1) == -1) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Whether the semaphore `semId` was given up; `giveUp` adds it.
bool givenUp(int32_t semId, bool giveUp)
{
    static std::mutex mutex;
    static std::set<int32_t> ids;
    const std::lock_guard<std::mutex> guard(mutex);
    if (giveUp)
        ids.insert(semId);
    return ids.count(semId) != 0;
}

void initLock(QlLock* self, const char* name)
{
    if (!self || !name)
        return;
    const std::string path = platform::Paths::ipcKeyDir() + name;
    if (path.size() >= sizeof(self->path))
        return; // a cut path would key another file
    std::memcpy(self->path, path.c_str(), path.size() + 1);
    // The file must exist for ftok; other users' processes share the name, hence 0666.
    if (!QL_EnsureKeyFile(self->path, O_RDONLY, 0666))
        return;
    const key_t key = ftok(self->path, 'a');
    if (key == -1)
        return;
    int id = semget(key, 1, IPC_CREAT | IPC_EXCL | 0666);
    if (id != -1) {
        SemArg arg{};
        arg.val = 1;
        semctl(id, 0, SETVAL, arg);
    } else if (errno == EEXIST) {
        id = semget(key, 1, IPC_CREAT | 0666); // an existing set keeps its value
    }
    self->semId = id;
}

// Results are not looked at: without its semaphore the lock serialises nothing and its callers
// run unprotected. The wait is bounded on the clock: a semaphore that stays taken is given up, the
// lock goes on without it (its unlock then gives nothing back) and the caller runs unprotected.
void lock(QlLock* self)
{
    if (!self || self->semId == -1)
        return;
    // A semaphore given up once stays given up in this process: the adapters' and the scan's locks
    // are made anew at every rescan, and each would wait again.
    if (givenUp(self->semId, false)) {
        self->semId = -1;
        return;
    }
    for (uint32_t slice = 0; !semStep(self->semId, -1, IPC_NOWAIT); ++slice) {
        if (errno != EAGAIN)
            return;
        if (slice == kLockWaitSlices) {
            givenUp(self->semId, true);
            self->semId = -1;
            return;
        }
        platform::Clock::sleepMs(kLockWaitSliceMs);
    }
}

void unlock(QlLock* self)
{
    if (self && self->semId != -1)
        semStep(self->semId, +1, 0);
}

void destructor(QlLock** holder)
{
    // The semaphore set belongs to the name and stays for the other holders.
    if (!holder || !*holder)
        return;
    std::free(*holder);
    *holder = nullptr;
}

void noop(QlLock*) {}
void noopInit(QlLock*, const char*) {}
void noopDestructor(QlLock**) {}

} // namespace

bool QL_EnsureKeyFile(const char* path, int openFlags, unsigned mode)
{
    // O_NOFOLLOW: a link planted in the shared folder is refused, not followed; O_NONBLOCK: a
    // planted FIFO cannot stall the open; O_EXCL on creation: nothing is ever created elsewhere.
    const int common = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = open(path, openFlags | common);
    if (fd == -1 && errno == ENOENT) {
        fd = open(path, openFlags | common | O_CREAT | O_EXCL, mode);
        if (fd == -1 && errno == EEXIST)
            fd = open(path, openFlags | common);
    }
    if (fd == -1)
        return false;
    struct stat info {};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    close(fd);
    return regular;
}

QlLock* QL_LOCK_Class()
{
    auto* self = static_cast<QlLock*>(std::calloc(1, sizeof(QlLock)));
    if (!self)
        return nullptr;
    self->semId = -1;
    self->initLock = initLock;
    self->lock = lock;
    self->unlock = unlock;
    self->destructor = destructor;
    return self;
}

QlLock* QL_D_LOCK_Class()
{
    static QlLock noLock = {0, {0}, noopInit, noop, noop, noopDestructor};
    return &noLock;
}
