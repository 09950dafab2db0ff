#pragma once
// What the store-file and store-folder parts of platform::Paths share: an open file read in
// bounded chunks, its content copied into another open file, and the system-log line about a
// store. Plain POSIX.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform::storecopy {

enum class Read { Whole, Failed, TooLarge };

/** Hands what the open file `fd` holds to `take` chunk by chunk, at most `limit` bytes in all; a
 *  file that grows past the bound while it is read is too large. `take` answers false to stop. */
Read readChunks(int fd, uint64_t limit, const std::function<bool(const char*, size_t)>& take);

enum class Copied { Whole, Unreadable, TooLarge, Unwritable };

/** Copies what the open file `from` holds, at most `limit` bytes, into the open file `to` and
 *  has it reach the disk. `error` gets the error number of a failed read or write. */
Copied copyContent(int from, int to, uint64_t limit, int* error);

/** What `prepare` answers for the copy at `copy` (nothing when there is no `prepare`); no
 *  exception of the caller's comes through. */
std::string ready(const std::function<std::string(const std::string&)>& prepare, const std::string& copy);

/** The system-log line about the store (or store folder) at `path`. */
void logStore(const std::string& path, const std::string& what);

} // namespace platform::storecopy
