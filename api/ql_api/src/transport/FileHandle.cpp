/*
 * Supplies one static handle that stands for no device and can be called like a real one: commands
 * fail with kInvalidAdapter and destroying it frees nothing.
 */
#include "FileHandle.h"

#include "ql_api/QlStatus.h"

namespace {
uint8_t nullIdentify(FileHandle*) { return 0; }
uint8_t nullProcess(FileHandle*, const uint8_t*, void*, uint32_t, uint8_t) { return ql::status::kInvalidAdapter; }
void nullDestructor(FileHandle**) {}
uint8_t anyOrder(FileHandle*) { return 255; }
}  // namespace

FileHandle* DefaultFileHandleClass()
{
    static FileHandle nullHandle = {0, nullIdentify, nullProcess, nullDestructor, nullptr, 255, 0, anyOrder, nullptr};
    return &nullHandle;
}
