/*
 * Writes the text to a neighbouring file and renames it over the target. The target changes only
 * by that rename, so a failed write or close leaves it as it was.
 */
#include "ReplaceFile.h"

#include "platform/Paths.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform::sim {

bool replaceFile(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = Paths::writeAll(fd, text);
    const bool closed = ::close(fd) == 0;
    return written && closed && std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace platform::sim
