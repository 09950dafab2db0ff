/* The environment the program was started with, where the kernel laid it out for the process:
 * unsetenv and setenv change which strings `environ` points at, never those. Found through
 * /proc/self/stat, which any file-system user may open, where /proc/self/environ is the process
 * owner's alone: a program started with rights on another user's behalf is that user in the file
 * system from its libraries' start on. */
#define _GNU_SOURCE
#include "start_environment.h"

#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

enum { kStartRoom = 1 << 20, kStatRoom = 4096 };
static char started[kStartRoom];

/* Where the environment's strings begin and end in the process's memory: /proc/self/stat's 50th
 * and 51st fields, counted after the name in parentheses, which may hold spaces. */
static int findStart(unsigned long* begin, unsigned long* end)
{
    char stat[kStatRoom];
    const long fd = syscall(SYS_openat, AT_FDCWD, "/proc/self/stat", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    long length = 0;
    long got = 0;
    while (length < kStatRoom - 1 && (got = syscall(SYS_read, fd, stat + length, (size_t)(kStatRoom - 1 - length))) > 0)
        length += got;
    syscall(SYS_close, fd);
    stat[length] = '\0';
    const char* at = strrchr(stat, ')');
    if (!at)
        return 0;
    ++at;
    unsigned long fields[52] = {0};
    for (int field = 3; field <= 51; ++field) {
        char* after = NULL;
        while (*at == ' ')
            ++at;
        if (field == 3) {
            ++at; /* the state, a letter */
            continue;
        }
        fields[field] = strtoul(at, &after, 10);
        if (after == at)
            return 0;
        at = after;
    }
    *begin = fields[50];
    *end = fields[51];
    return *end > *begin;
}

const char* tw_start_value(const char* name)
{
    static long length = -1;
    if (length < 0) {
        length = 0;
        unsigned long begin = 0;
        unsigned long end = 0;
        if (findStart(&begin, &end)) {
            length = end - begin < (unsigned long)kStartRoom - 1 ? (long)(end - begin) : kStartRoom - 1;
            memcpy(started, (const char*)begin, (size_t)length);
        }
        started[length] = '\0';
    }
    const size_t size = strlen(name);
    for (long at = 0; at < length; at += (long)strlen(started + at) + 1) {
        if (strncmp(started + at, name, size) == 0 && started[at + (long)size] == '=')
            return started + at + (long)size + 1;
    }
    return NULL;
}
