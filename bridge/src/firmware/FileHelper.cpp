#include "firmware/FileHelper.h"

#include "ql_api/FlashRecords.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileHelper::FileHelper(const std::string& path)
{
    // O_NONBLOCK: a FIFO or device at the path must not hold the caller; it is refused below.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd == -1)
        return;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<uint64_t>(info.st_size) > ql::flash::kMaxImageSize) {
        close(fd);
        return;
    }
    m_image.resize(static_cast<size_t>(info.st_size));
    size_t filled = 0;
    while (filled < m_image.size()) {
        const ssize_t got = pread(fd, m_image.data() + filled, m_image.size() - filled, static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // a file cut short while it was read: the image is what was read
        filled += static_cast<size_t>(got);
    }
    close(fd);
    m_image.resize(filled);
    m_open = true;
}

FileHelper::~FileHelper() { closeFile(); }

int FileHelper::ReadFromFile(void* buffer, uint32_t size, int64_t* count)
{
    const size_t left = m_open && m_position < m_image.size() ? m_image.size() - m_position : 0;
    const size_t got = size < left ? size : left;
    if (got)
        std::memcpy(buffer, m_image.data() + m_position, got);
    m_position += got;
    if (count)
        *count = static_cast<int64_t>(got);
    return 0;
}

int64_t FileHelper::FileSeek(int64_t offset, int whence)
{
    int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<int64_t>(m_position);
    else if (whence == SEEK_END)
        base = static_cast<int64_t>(m_image.size());
    const int64_t target = base + offset;
    if (!m_open || target < 0)
        return -1;
    m_position = static_cast<size_t>(target);
    return target;
}

void FileHelper::closeFile()
{
    m_open = false;
    m_image.clear();
    m_image.shrink_to_fit();
    m_position = 0;
}
