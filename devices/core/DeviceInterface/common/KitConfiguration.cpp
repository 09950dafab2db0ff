/*
 * Builds the session values by starting from the shipped pair and letting lines of the
 * configuration file replace them one by one. The file is read on each call and nothing is cached,
 * so an edit counts from the next call. A missing file reads as empty text and leaves both values
 * as shipped.
 */
#include "DeviceInterface/common/KitConfiguration.h"

#include "platform/FileIdentity.h"
#include "platform/Paths.h"

#include <cstdlib>
#include <string>

namespace {
constexpr const char* kPath = "/Library/Application Support/Kelvor/DeviceAccess/kit.conf";
constexpr uint32_t kShippedChallenge = 0x5A3C9E71u;
constexpr uint64_t kShippedConstant = 0x8D2F6A1B4C7E9035ull;
constexpr size_t kMaxBytes = 4096;
} // namespace

const char* KitConfiguration::path()
{
    return kPath;
}

KitConfiguration KitConfiguration::current()
{
    KitConfiguration configuration{kShippedChallenge, kShippedConstant};
    const platform::AdministratorFileRights system; // the system's own configuration
    const std::string text = platform::Paths::readBoundedFile(platform::Paths::system(kPath), kMaxBytes).value_or("");
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t equals = line.find('=');
        // An empty value is skipped here because strtoull would turn it into a valid-looking 0.
        if (equals == std::string::npos || equals + 1 == line.size())
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        char* rest = nullptr;
        const unsigned long long number = std::strtoull(value.c_str(), &rest, 0);
        // The whole value must be a number: "12x" is dropped. The minus test is needed because
        // strtoull accepts "-1" and wraps it to the largest value.
        if (!rest || *rest != '\0' || value[0] == '-')
            continue;
        // A challenge above 32 bits is ignored, not cut; when a key repeats, the last valid line
        // wins.
        if (key == "challenge" && number <= 0xFFFFFFFFull)
            configuration.challenge = static_cast<uint32_t>(number);
        else if (key == "session-constant")
            configuration.sessionConstant = number;
    }
    return configuration;
}
