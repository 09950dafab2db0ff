/* A preloaded library that notes the names of the variables a program's `main` finds in its
 * environment, one a line, once every library's start and the program's own static start have run.
 * A test compares them with what the program should keep.
 *
 *   LD_PRELOAD=libtw_environment_at_main.so
 *   TW_ENVIRONMENT_AT_MAIN=<file>   where the names go: written beside it and renamed into place,
 *                                   so the file is whole once it is there
 *
 * The file's name is taken from the environment the program was started with, since the program
 * may have dropped the variable by then. It wraps the C library's start, which calls `main`. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "start_environment.h"

extern char** environ;

typedef int (*Main)(int, char**, char**);
typedef int (*StartMain)(Main, int, char**, void (*)(void), void (*)(void), void (*)(void), void*);

static Main realMain;

static void writeAll(int fd, const char* text, size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, text, size);
        if (written <= 0)
            return;
        text += written;
        size -= (size_t)written;
    }
}

static void noteTheNames(void)
{
    const char* file = tw_start_value("TW_ENVIRONMENT_AT_MAIN");
    char part[4096];
    if (!file || !*file || snprintf(part, sizeof part, "%s.part", file) >= (int)sizeof part)
        return;
    const int fd = open(part, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    for (char** entry = environ; entry && *entry; ++entry) {
        writeAll(fd, *entry, strcspn(*entry, "="));
        writeAll(fd, "\n", 1);
    }
    close(fd);
    rename(part, file);
}

static int mainAfterTheNames(int argc, char** argv, char** envp)
{
    noteTheNames();
    return realMain(argc, argv, envp);
}

int __libc_start_main(Main main, int argc, char** argv, void (*init)(void), void (*fini)(void), void (*rtldFini)(void),
                      void* stackEnd)
{
    const StartMain real = (StartMain)dlsym(RTLD_NEXT, "__libc_start_main");
    realMain = main;
    return real(mainAfterTheNames, argc, argv, init, fini, rtldFini, stackEnd);
}
