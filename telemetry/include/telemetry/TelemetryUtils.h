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

/** The store file of `name`: "<database directory>/Telemetry/<name>.db". Creates the folders
 *  when missing (the database directory with the default mode, "Telemetry" owner-only) and
 *  keeps an existing store owner-only. Throws std::runtime_error when the folder cannot be made. */
std::string getDatabaseFilePath(const std::string& name);

void setDatabaseDirectoryPath(const std::string& path);
std::string getDatabaseDirectoryPath();
void setUsingKinesis(bool kinesis);
bool isUsingKinesis();

} // namespace Telemetry
