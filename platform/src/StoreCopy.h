#pragma once
// What the store-file and store-folder parts of platform::Paths share: an open file read in
// bounded chunks, its content copied into another open file, the names in an open folder, the
// random part of the names a carry-over makes, and the system-log line about a store. Plain POSIX.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

/** The names in the open folder `folder` but "." and "..", at most `most` of them (`more` is set
 *  when it holds more); none when it cannot be listed. The folder's own descriptor stays open. */
std::vector<std::string> namesIn(int folder, size_t most, bool* more = nullptr);

/** The words every name a carry-over makes beside a store or store folder carries after the
 *  store's own name ("<store>.tarnwell-carry-over-XXXXXX",
 *  ".<folder>.tarnwell-carry-over-new-XXXXXX"): the program's own, which no copy a person or another
 *  program makes carries. A next start removes what a carry-over cut short left only under such a
 *  name, and so never the user's own copies of a store ("settings.ini.backup",
 *  "settings.ini.202612"), whatever their owner or age. */
constexpr char kCarryOverMark[] = "tarnwell-carry-over";

/** How many letters the random part of a name a carry-over makes beside a store has (a copy, as
 *  mkstemp makes it, or a folder beside a store folder). */
constexpr size_t kDrawnLetters = 6;

/** True when `text` could be such a random part: kDrawnLetters ASCII letters and digits. */
bool isDrawn(const std::string& text);

/** The system-log line about the store (or store folder) at `path`. */
void logStore(const std::string& path, const std::string& what);

} // namespace platform::storecopy
