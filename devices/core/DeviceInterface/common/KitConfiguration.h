#pragma once
// The values the kit and its kernel extension share for the session set-up: the challenge sent
// to the extension and the constant mixed with its answer. They are kept in the kit
// configuration file ("challenge=" and "session-constant=" lines, decimal or 0x hexadecimal);
// without the file, or for a line that does not read, the shipped values hold. Never logged.

#include <cstdint>

struct KitConfiguration {
    uint32_t challenge = 0;
    uint64_t sessionConstant = 0;

    /** The configuration in force, read afresh (the file is small and bounded). */
    static KitConfiguration current();
    /** The file's system path (mapped by platform::Paths). */
    static const char* path();
};
