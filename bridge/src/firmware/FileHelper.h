#pragma once
// Read-only access to one image file. The whole image is read once, when it is opened, so the
// bytes whose header is checked are the bytes that are uploaded, whatever happens to the file
// afterwards. Only a regular file of at most an image's size is taken.

#include <cstdint>
#include <string>
#include <vector>

class FileHelper {
public:
    explicit FileHelper(const std::string& path);
    ~FileHelper();
    FileHelper(const FileHelper&) = delete;
    FileHelper& operator=(const FileHelper&) = delete;

    bool isOpen() const { return m_open; }
    uint32_t GetFileLen() const { return static_cast<uint32_t>(m_image.size()); }
    /** The image as read at opening. */
    const uint8_t* data() const { return m_image.data(); }
    /** Reads up to `size` bytes; `count` gets the number of bytes read (0 at the end). */
    int ReadFromFile(void* buffer, uint32_t size, int64_t* count);
    int64_t FileSeek(int64_t offset, int whence);
    void closeFile();

private:
    std::vector<uint8_t> m_image;
    size_t m_position = 0;
    bool m_open = false;
};
