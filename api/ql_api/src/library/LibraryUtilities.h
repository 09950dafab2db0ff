#pragma once
// Small utilities shared by the function families: disk checks before array creation, text
// trimming and file reading.

#include <cstdint>

/** Every name is accepted. */
int onlycharandnum(const char* text);
/** Copies the printable part of `text` (up to `length` bytes) into `out` (length + 1 bytes):
 *  leading non-printable bytes skipped, cut at the first non-printable one. 1 when text remains. */
int trim(const char* text, int length, char* out);
int APIReadFromFile(int fd, void* buffer, uint32_t size, uint32_t* count);
long APIGetFileLen(int fd);
long APIFileSeek(int fd, long offset, int origin);
/** Major numbers of the "ql" devices in /proc/devices; the count stored. */
int getMajor(int* numbers, int most);
/** Checks that the disks exist, are not ATAPI devices and share one block size (and, when the
 *  adapter asks for it, one disk type); the block size goes out. */
uint8_t CheckUsabePdAndGetBlockSize(uint8_t adapter, uint8_t count, const uint16_t* disks, uint32_t* blockSize);
/** 73 with the owning disk group when a block of the disk belongs to an array, else 0. */
uint8_t HDisFreeDisk(uint8_t adapter, uint16_t disk, uint16_t* owner);
