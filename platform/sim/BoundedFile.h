#pragma once
// Files of the machine's state folder, which several processes share: read whole but bounded,
// written by replacing them at once, and never through a link.

#include <cstddef>
#include <optional>
#include <string>

namespace platform::sim {

/** A regular file, at most `limit` bytes, without following a link; nothing when it is missing,
 *  not a regular file, or larger. */
std::optional<std::string> readBoundedFile(const std::string& path, size_t limit);
/** Writes `text` to a new file beside `path` (owner-only) and renames it over `path`. */
bool replaceFile(const std::string& path, const std::string& text);
/** Writes all of `text` to `fd`; false on a failed write. */
bool writeAll(int fd, const std::string& text);

} // namespace platform::sim
