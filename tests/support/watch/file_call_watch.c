/* A preloaded library that notes every file-system call a program makes on a path below the
 * folders it watches, with the file-system user the kernel judged that call as. A test runs a
 * program with it and reads the notes, a line each: "<file-system user> <call> <path>".
 *
 *   LD_PRELOAD=libtw_file_call_watch.so
 *   TW_WATCH_ROOTS=<folder>[:<folder>...]   absolute folders (their own names and what lies below)
 *   TW_WATCH_LOG=<file>                     where the notes go (appended; any user may write there)
 *
 * Both are taken from the environment the program was started with, whatever it keeps of it; so is
 * the account and PAM wrappers' setting that keeps them from binding deeply (keepTheWrappersShallow).
 *
 * The calls are those of the C library that take a path, wrapped by name; a relative path, or one
 * relative to an open folder, is made absolute first. The notes are written with the system calls
 * themselves, so noting a call makes none that would be noted. Written in C: the C library's
 * declarations carry C++ exception specifications that a C++ definition would have to repeat. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include "start_environment.h"

enum { kMaxRoots = 8, kPathRoom = 4096 };

static _Thread_local int noting;
static char roots[kMaxRoots][kPathRoom];
static size_t rootLengths[kMaxRoots];
static int rootCount = -1;
static char logPath[kPathRoom];

/* The account and PAM wrappers a test preloads beside the watch load the libraries they wrap when
 * first needed, bound deeply unless told not to, which a sanitizer's runtime refuses. A program
 * started on another user's behalf has dropped that setting by then: it is put back from the
 * environment the program started with. A flag alone, it neither loads code nor names a path. */
__attribute__((constructor)) static void keepTheWrappersShallow(void)
{
    static const char* const flags[] = {"NSS_WRAPPER_DISABLE_DEEPBIND", "PAM_WRAPPER_DISABLE_DEEPBIND",
                                        "UID_WRAPPER_DISABLE_DEEPBIND"};
    for (size_t i = 0; i < sizeof flags / sizeof flags[0]; ++i) {
        const char* value = tw_start_value(flags[i]);
        if (value)
            setenv(flags[i], value, 0);
    }
}

static void readWatch(void)
{
    const char* all = tw_start_value("TW_WATCH_ROOTS");
    const char* log = tw_start_value("TW_WATCH_LOG");
    rootCount = 0;
    if (!all || !log || !*log || strlen(log) >= kPathRoom)
        return;
    strcpy(logPath, log);
    while (*all && rootCount < kMaxRoots) {
        const char* end = strchr(all, ':');
        size_t length = end ? (size_t)(end - all) : strlen(all);
        while (length > 1 && all[length - 1] == '/')
            --length;
        if (length > 0 && length < kPathRoom && all[0] == '/') {
            memcpy(roots[rootCount], all, length);
            roots[rootCount][length] = '\0';
            rootLengths[rootCount] = length;
            ++rootCount;
        }
        if (!end)
            break;
        all = end + 1;
    }
}

static int watched(const char* path)
{
    for (int i = 0; i < rootCount; ++i) {
        if (strncmp(path, roots[i], rootLengths[i]) == 0 &&
            (path[rootLengths[i]] == '\0' || path[rootLengths[i]] == '/'))
            return 1;
    }
    return 0;
}

/* The absolute form of `path` into `out`: relative to the open folder `dirfd`, or to the working
 * folder. Empty when it cannot be told. */
static void absolute(int dirfd, const char* path, char* out, size_t room)
{
    out[0] = '\0';
    if (path[0] == '/') {
        snprintf(out, room, "%s", path);
        return;
    }
    char folder[kPathRoom];
    long length;
    if (dirfd == AT_FDCWD) {
        length = syscall(SYS_getcwd, folder, sizeof folder);
        if (length <= 0)
            return;
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        length = syscall(SYS_readlinkat, AT_FDCWD, link, folder, sizeof folder - 1);
        if (length <= 0)
            return;
        folder[length] = '\0';
    }
    snprintf(out, room, "%s/%s", folder, path);
}

static void note(const char* call, int dirfd, const char* path)
{
    if (noting || !path || !*path)
        return;
    noting = 1;
    const int saved = errno;
    if (rootCount < 0)
        readWatch();
    char full[2 * kPathRoom + 2];
    if (rootCount > 0) {
        absolute(dirfd, path, full, sizeof full);
        if (full[0] && watched(full)) {
            const long user = syscall(SYS_setfsuid, (uid_t)-1);
            char line[sizeof full + 96];
            const int length = snprintf(line, sizeof line, "%ld %s %s\n", user, call, full);
            const long fd = syscall(SYS_openat, AT_FDCWD, logPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
            if (fd >= 0) {
                /* Made by whichever user notes first (the administrator, as the program loads): every
                 * user the program acts as notes there after. */
                syscall(SYS_fchmod, fd, 0666);
                if (length > 0)
                    syscall(SYS_write, fd, line, (size_t)(length < (int)sizeof line ? length : (int)sizeof line - 1));
                syscall(SYS_close, fd);
            }
        }
    }
    errno = saved;
    noting = 0;
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

/* A wrapper that notes the path and hands the call on unchanged. */
#define WRAP(ret, name, params, args, dirfd, path)                                                                     \
    ret name params                                                                                                    \
    {                                                                                                                  \
        static __typeof__(&name) real;                                                                                 \
        if (!real)                                                                                                     \
            real = NEXT(name);                                                                                         \
        note(#name, dirfd, path);                                                                                      \
        return real args;                                                                                              \
    }

static mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(arguments, int) : 0;
}

#define WRAP_OPEN(name)                                                                                                \
    int name(const char* path, int flags, ...)                                                                         \
    {                                                                                                                  \
        static int (*real)(const char*, int, ...);                                                                     \
        if (!real)                                                                                                     \
            real = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, #name);                                            \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        const mode_t mode = modeOf(flags, arguments);                                                                  \
        va_end(arguments);                                                                                             \
        note(#name, AT_FDCWD, path);                                                                                   \
        return real(path, flags, mode);                                                                                \
    }
#define WRAP_OPENAT(name)                                                                                              \
    int name(int dirfd, const char* path, int flags, ...)                                                              \
    {                                                                                                                  \
        static int (*real)(int, const char*, int, ...);                                                                \
        if (!real)                                                                                                     \
            real = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, #name);                                       \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        const mode_t mode = modeOf(flags, arguments);                                                                  \
        va_end(arguments);                                                                                             \
        note(#name, dirfd, path);                                                                                      \
        return real(dirfd, path, flags, mode);                                                                         \
    }

WRAP_OPEN(open)
WRAP_OPEN(open64)
WRAP_OPENAT(openat)
WRAP_OPENAT(openat64)
int __open_2(const char* path, int flags);
int __open64_2(const char* path, int flags);
int __openat_2(int dirfd, const char* path, int flags);
int __openat64_2(int dirfd, const char* path, int flags);
WRAP(int, __open_2, (const char* p, int f), (p, f), AT_FDCWD, p)
WRAP(int, __open64_2, (const char* p, int f), (p, f), AT_FDCWD, p)
WRAP(int, __openat_2, (int d, const char* p, int f), (d, p, f), d, p)
WRAP(int, __openat64_2, (int d, const char* p, int f), (d, p, f), d, p)
WRAP(int, creat, (const char* p, mode_t m), (p, m), AT_FDCWD, p)
WRAP(int, creat64, (const char* p, mode_t m), (p, m), AT_FDCWD, p)
WRAP(FILE*, fopen, (const char* p, const char* m), (p, m), AT_FDCWD, p)
WRAP(FILE*, fopen64, (const char* p, const char* m), (p, m), AT_FDCWD, p)
WRAP(FILE*, freopen, (const char* p, const char* m, FILE* f), (p, m, f), AT_FDCWD, p)
WRAP(FILE*, freopen64, (const char* p, const char* m, FILE* f), (p, m, f), AT_FDCWD, p)
WRAP(DIR*, opendir, (const char* p), (p), AT_FDCWD, p)
WRAP(int, stat, (const char* p, struct stat* s), (p, s), AT_FDCWD, p)
WRAP(int, stat64, (const char* p, struct stat64* s), (p, s), AT_FDCWD, p)
WRAP(int, lstat, (const char* p, struct stat* s), (p, s), AT_FDCWD, p)
WRAP(int, lstat64, (const char* p, struct stat64* s), (p, s), AT_FDCWD, p)
WRAP(int, fstatat, (int d, const char* p, struct stat* s, int f), (d, p, s, f), d, p)
WRAP(int, fstatat64, (int d, const char* p, struct stat64* s, int f), (d, p, s, f), d, p)
WRAP(int, statx, (int d, const char* p, int f, unsigned int m, struct statx* s), (d, p, f, m, s), d, p)
WRAP(int, statfs, (const char* p, struct statfs* s), (p, s), AT_FDCWD, p)
WRAP(int, statfs64, (const char* p, struct statfs64* s), (p, s), AT_FDCWD, p)
WRAP(int, access, (const char* p, int m), (p, m), AT_FDCWD, p)
WRAP(int, euidaccess, (const char* p, int m), (p, m), AT_FDCWD, p)
WRAP(int, faccessat, (int d, const char* p, int m, int f), (d, p, m, f), d, p)
WRAP(int, mkdir, (const char* p, mode_t m), (p, m), AT_FDCWD, p)
WRAP(int, mkdirat, (int d, const char* p, mode_t m), (d, p, m), d, p)
WRAP(int, mkfifo, (const char* p, mode_t m), (p, m), AT_FDCWD, p)
WRAP(int, rmdir, (const char* p), (p), AT_FDCWD, p)
WRAP(int, unlink, (const char* p), (p), AT_FDCWD, p)
WRAP(int, unlinkat, (int d, const char* p, int f), (d, p, f), d, p)
WRAP(int, remove, (const char* p), (p), AT_FDCWD, p)
WRAP(int, chmod, (const char* p, mode_t m), (p, m), AT_FDCWD, p)
WRAP(int, fchmodat, (int d, const char* p, mode_t m, int f), (d, p, m, f), d, p)
WRAP(int, chown, (const char* p, uid_t u, gid_t g), (p, u, g), AT_FDCWD, p)
WRAP(int, lchown, (const char* p, uid_t u, gid_t g), (p, u, g), AT_FDCWD, p)
WRAP(int, fchownat, (int d, const char* p, uid_t u, gid_t g, int f), (d, p, u, g, f), d, p)
WRAP(int, truncate, (const char* p, off_t l), (p, l), AT_FDCWD, p)
WRAP(int, truncate64, (const char* p, off64_t l), (p, l), AT_FDCWD, p)
WRAP(int, utimensat, (int d, const char* p, const struct timespec t[2], int f), (d, p, t, f), d, p)
WRAP(int, utimes, (const char* p, const struct timeval t[2]), (p, t), AT_FDCWD, p)
WRAP(ssize_t, readlink, (const char* p, char* b, size_t s), (p, b, s), AT_FDCWD, p)
WRAP(ssize_t, readlinkat, (int d, const char* p, char* b, size_t s), (d, p, b, s), d, p)
WRAP(char*, realpath, (const char* p, char* r), (p, r), AT_FDCWD, p)
WRAP(int, mkstemp, (char* p), (p), AT_FDCWD, p)
WRAP(int, mkstemp64, (char* p), (p), AT_FDCWD, p)
WRAP(int, mkostemp, (char* p, int f), (p, f), AT_FDCWD, p)
WRAP(int, mkostemp64, (char* p, int f), (p, f), AT_FDCWD, p)
WRAP(int, mkstemps, (char* p, int s), (p, s), AT_FDCWD, p)
WRAP(char*, mkdtemp, (char* p), (p), AT_FDCWD, p)
WRAP(int, chdir, (const char* p), (p), AT_FDCWD, p)
WRAP(int, execve, (const char* p, char* const a[], char* const e[]), (p, a, e), AT_FDCWD, p)

/* Two paths: each is noted. */
#define WRAP_TWO(name, params, args, dirA, a, dirB, b)                                                                 \
    int name params                                                                                                    \
    {                                                                                                                  \
        static __typeof__(&name) real;                                                                                 \
        if (!real)                                                                                                     \
            real = NEXT(name);                                                                                         \
        note(#name, dirA, a);                                                                                          \
        note(#name, dirB, b);                                                                                          \
        return real args;                                                                                              \
    }
WRAP_TWO(rename, (const char* a, const char* b), (a, b), AT_FDCWD, a, AT_FDCWD, b)
WRAP_TWO(renameat, (int da, const char* a, int db, const char* b), (da, a, db, b), da, a, db, b)
WRAP_TWO(renameat2, (int da, const char* a, int db, const char* b, unsigned int f), (da, a, db, b, f), da, a, db, b)
WRAP_TWO(link, (const char* a, const char* b), (a, b), AT_FDCWD, a, AT_FDCWD, b)
WRAP_TWO(linkat, (int da, const char* a, int db, const char* b, int f), (da, a, db, b, f), da, a, db, b)
WRAP(int, symlink, (const char* t, const char* p), (t, p), AT_FDCWD, p)
WRAP(int, symlinkat, (const char* t, int d, const char* p), (t, d, p), d, p)

/* Local sockets are reached by name: binding and connecting count as calls on that path. */
static void noteSocket(const char* call, const struct sockaddr* address, socklen_t length)
{
    if (!address || address->sa_family != AF_UNIX || length <= offsetof(struct sockaddr_un, sun_path))
        return;
    const struct sockaddr_un* local = (const struct sockaddr_un*)address;
    const size_t room = length - offsetof(struct sockaddr_un, sun_path);
    if (local->sun_path[0] == '\0') /* an abstract name is no path */
        return;
    char path[sizeof local->sun_path + 1];
    const size_t used = strnlen(local->sun_path, room < sizeof local->sun_path ? room : sizeof local->sun_path);
    memcpy(path, local->sun_path, used);
    path[used] = '\0';
    note(call, AT_FDCWD, path);
}

int bind(int fd, const struct sockaddr* address, socklen_t length)
{
    static __typeof__(&bind) real;
    if (!real)
        real = NEXT(bind);
    noteSocket("bind", address, length);
    return real(fd, address, length);
}

int connect(int fd, const struct sockaddr* address, socklen_t length)
{
    static __typeof__(&connect) real;
    if (!real)
        real = NEXT(connect);
    noteSocket("connect", address, length);
    return real(fd, address, length);
}
