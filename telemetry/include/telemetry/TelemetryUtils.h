#pragma once
// Free functions the telemetry library shares: JSON text, time, the machine's identity, the
// store's path and the two process-wide settings that the client's set-up writes.

#include <json/value.h>

#include <cstdint>
#include <string>

namespace Telemetry {

/** One line, no blanks after separators, doubles with 15 significant digits. */
std::string jsonToString(Json::Value value);
/** The parsed text with jsoncpp's default reader settings; null when it does not parse. */
Json::Value parseJsonText(const std::string& text);
/** Whether the text parses (comments allowed, text after the first value ignored); false for
 *  a null pointer. */
bool isJSONValid(const char* text);
/** The text without leading and trailing white space. */
std::string trim(const std::string& text);
/** Milliseconds since 1970-01-01 UTC, from the process clock. */
uint64_t MillisecondsNow();
/** The machine's platform UUID; empty when the machine has none. */
std::string GetClientUuid();

/** Unsent records of a computer that never reached the service: far more than a store ever
 *  holds. A store, or a file in the store's folders, that an earlier version left is carried over
 *  up to this size. */
constexpr uint64_t kMaxCarriedOverStoreBytes = 256ull << 20;

/** The store file of `name`: "<database directory>/Telemetry/<name>.db". Makes the database
 *  directory and "Telemetry" the user's own and owner-only first (creating them when missing, and
 *  carrying over folders an earlier version left as another's, platform::Paths::adoptStoreFolders)
 *  and keeps an existing store owner-only. Throws std::runtime_error when the folder cannot be
 *  made or is not the user's own. */
std::string getDatabaseFilePath(const std::string& name);

void setDatabaseDirectoryPath(const std::string& path);
std::string getDatabaseDirectoryPath();
void setUsingKinesis(bool kinesis);
bool isUsingKinesis();

} // namespace Telemetry
