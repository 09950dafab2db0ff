#include "QlLock.h"

#include "Logger.h"
#include "platform/Paths.h"

#include <cerrno>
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

void semStep(int32_t semId, short delta)
{
    if (semId == -1)
        return;
    sembuf op {};
    op.sem_num = 0;
    op.sem_op = delta;
    op.sem_flg = SEM_UNDO;  // a holder that ends gives the semaphore back
    // A wait cut short by a signal is taken up again: otherwise the caller's unlock would raise
    // the semaphore above 1 and let two holders in from then on.
    while (semop(semId, &op, 1) == -1 && errno == EINTR) {
    }
}

void initLock(QlLock* self, const char* name)
{
    if (!self || !name)
        return;
    const std::string path = platform::Paths::ipcKeyDir() + name;
    if (path.size() >= sizeof(self->path)) {
        QL_LOG(LogLevel_ERROR, "lock %s: key path too long, the lock has no semaphore", name);
        return;  // a cut path would key another file
    }
    std::memcpy(self->path, path.c_str(), path.size() + 1);
    // The file must exist for ftok; other users' processes share the name, hence 0666.
    if (!QL_EnsureKeyFile(self->path, O_RDONLY, 0666)) {
        QL_LOG(LogLevel_ERROR, "lock %s: key file is not a regular file we can open, the lock has no semaphore",
               self->path);
        return;
    }
    const key_t key = ftok(self->path, 'a');
    if (key == -1) {
        QL_LOG(LogLevel_ERROR, "lock %s: no key (errno %d), the lock has no semaphore", self->path, errno);
        return;
    }
    int id = semget(key, 1, IPC_CREAT | IPC_EXCL | 0666);
    if (id != -1) {
        SemArg arg {};
        arg.val = 1;
        semctl(id, 0, SETVAL, arg);
    } else if (errno == EEXIST) {
        id = semget(key, 1, IPC_CREAT | 0666);  // an existing set keeps its value
    }
    if (id == -1)
        QL_LOG(LogLevel_ERROR, "lock %s: no semaphore (errno %d)", self->path, errno);
    self->semId = id;
}

// Results are not looked at: without its semaphore the lock serialises nothing and its callers
// run unprotected.
void lock(QlLock* self)
{
    if (self)
        semStep(self->semId, -1);
}

void unlock(QlLock* self)
{
    if (self)
        semStep(self->semId, +1);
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

}  // namespace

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
