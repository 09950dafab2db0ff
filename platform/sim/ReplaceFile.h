#pragma once
// Files of the machine's state folder, which several processes share, are written by replacing
// them at once and never through a link (and read through platform::Paths::readBoundedFile).

#include <string>

namespace platform::sim {

/** Writes `text` to a new file beside `path` (owner-only) and renames it over `path`. */
bool replaceFile(const std::string& path, const std::string& text);

} // namespace platform::sim
