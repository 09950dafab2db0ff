/* What a preloaded library reads of the environment the program was started with, whatever the
 * program keeps of it: a program started with rights on another user's behalf drops the variables
 * it does not name as its libraries load, before a preloaded library starts. Compiled into each
 * library that needs it, and private to it. */
#ifndef TW_START_ENVIRONMENT_H
#define TW_START_ENVIRONMENT_H

#ifdef __cplusplus
extern "C" {
#endif

/* The value of `name` in the environment the program was started with, as /proc/self/environ
 * shows it, or NULL. Read with the system calls themselves, so a library that watches the C
 * library's calls sees none; the first call takes a copy of the whole (up to 1 MiB) and must come
 * while no other thread of the library calls. */
__attribute__((visibility("hidden"))) const char* tw_start_value(const char* name);

#ifdef __cplusplus
}
#endif

#endif
