#include "firmware/FileHelper.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

FileHelper::FileHelper(const std::string& path)
{
    m_fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd == -1)
        return;
    m_open = true;
    const off_t end = lseek(m_fd, 0, SEEK_END);
    m_length = end > 0 ? static_cast<uint32_t>(end) : 0;
    lseek(m_fd, 0, SEEK_SET);
}

FileHelper::~FileHelper() { closeFile(); }

int FileHelper::ReadFromFile(void* buffer, uint32_t size, int64_t* count)
{
    ssize_t got;
    do {
        got = read(m_fd, buffer, size);
    } while (got == -1 && errno == EINTR);
    if (count)
        *count = got;
    return 0;
}

int64_t FileHelper::FileSeek(int64_t offset, int whence) { return lseek(m_fd, offset, whence); }

void FileHelper::closeFile()
{
    if (m_open)
        close(m_fd);
    m_open = false;
    m_fd = -1;
}
