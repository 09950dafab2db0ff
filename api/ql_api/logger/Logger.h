#pragma once
// The library's rotating debug log ("qlapilib.log"). Nothing in the system switches it on; it
// is offered to clients of the library.

#include <cstdio>

enum LogLevel { LogLevel_TRACE = 0, LogLevel_DEBUG, LogLevel_INFO, LogLevel_WARN, LogLevel_ERROR, LogLevel_FATAL };

/** Opens the log under the home folder (1 MiB files, 5 backups, everything, flushed every 100 ms);
 *  0 on success, -1 otherwise. */
int log_init();
/** Builds the log path "$HOME/Library/Application Support/Pellum/Log/qlapilib.log"; false
 *  without a home folder or when it does not fit. */
bool config_debug(char* path, size_t size);
void log_uninit();

int logger_initFileLogger(const char* fileName, long maxFileSize, unsigned char maxBackupFiles);
int logger_initConsoleLogger(FILE* output);
void logger_setLevel(int level);
int logger_getLevel();
int logger_isEnabled(int level);
void logger_autoFlush(long intervalMs);
void logger_flush();
void logger_log(int level, const char* file, int line, const char* format, ...) __attribute__((format(printf, 4, 5)));

#define QL_LOG(level, ...) logger_log(level, __FILE__, __LINE__, __VA_ARGS__)
