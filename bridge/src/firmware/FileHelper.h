#pragma once
// Read-only access to one image file, read page by page. Only a regular file of at most an
// image's size is taken, and opening never waits (a FIFO at the path is refused, not read).

#include <cstdint>
#include <string>

class FileHelper {
public:
    explicit FileHelper(const std::string& path);
    ~FileHelper();
    FileHelper(const FileHelper&) = delete;
    FileHelper& operator=(const FileHelper&) = delete;

    bool isOpen() const { return m_open; }
    /** The file's length, taken when it was opened. */
    uint32_t GetFileLen() const { return m_length; }
    /** Reads up to `size` bytes; `count` gets what the read returned (0 at the end, -1 on an
     *  error). Always 0. */
    int ReadFromFile(void* buffer, uint32_t size, int64_t* count);
    int64_t FileSeek(int64_t offset, int whence);
    void closeFile();

private:
    int m_fd = -1;
    uint32_t m_length = 0;
    bool m_open = false;
};
