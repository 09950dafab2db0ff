#pragma once
// The library's settings file "qlcli.ini" in "/twl/storage/": ini-style sections "[name-sub]"
// with "key=value" lines. The library reads the device filter from it. Key access is
// serialised between processes by the "QlApiConfigFile" lock.

#include <cstdint>
#include <cstdio>

struct QlLock;

struct ConfigFile {
    QlLock* lock;     // "QlApiConfigFile"
    char path[512];   // the settings file
    FILE* file;       // none when the file could not be opened
    long sectionPos;  // just after the current section's header line
    long keyPos;      // the line being rewritten
    /** Makes "[section-subsection]" current, appending it when missing. */
    void (*GotoSection)(ConfigFile* self, const char* section, const char* subsection);
    /** 1 when found (the value stored), else 0. */
    uint8_t (*GetKeyInt)(ConfigFile* self, const char* key, int32_t* value);
    void (*SetKeyInt)(ConfigFile* self, const char* key, uint32_t value);
    /** 1 when found; `text` holds the value without quotes and spaces, cut to `size`. */
    uint8_t (*GetKeyStr)(ConfigFile* self, const char* key, char* text, uint32_t size);
    void (*destructor)(ConfigFile** holder);
};

/** Opens (and creates) the settings file; nullptr when memory runs out. */
ConfigFile* ConfigFileClass();

/** The settings file's folder and name. */
constexpr const char* kConfigFileFolder = "/twl/storage/";
constexpr const char* kConfigFileName = "qlcli.ini";
