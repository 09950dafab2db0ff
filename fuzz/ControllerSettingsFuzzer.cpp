// The controller library's settings file: any bytes as "qlcli.ini", read by the device filter the
// way the library reads it at start-up, then read and rewritten key by key.

#include "ConfigFile.h"
#include "GlobalSetting.h"

#include "platform/Paths.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

std::string settingsPath()
{
    const std::string folder = platform::Paths::system(kConfigFileFolder);
    platform::Paths::makeDirs(folder);
    return folder + kConfigFileName;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = settingsPath();
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }

    GlobalSetting* filter = GlobalSettingClass();
    if (filter) {
        filter->pass(filter, 0x1234, 0x5678);
        filter->destructor(&filter);
    }

    ConfigFile* config = ConfigFileClass();
    if (!config)
        return 0;
    config->GotoSection(config, "Filter", "");
    int32_t number = 0;
    char text[64] = {};
    config->GetKeyInt(config, "Type", &number);
    config->GetKeyStr(config, "Vendor", text, sizeof(text));
    config->SetKeyInt(config, "Type", 2);
    config->GotoSection(config, "Log", "Level");
    config->GetKeyStr(config, "Device", text, sizeof(text));
    config->destructor(&config);
    return 0;
}
