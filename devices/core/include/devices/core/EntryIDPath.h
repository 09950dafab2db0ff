#pragma once
// A path-like text for a registry entry made from its entry id ("EntryID:42"), used wherever
// the service-plane path cannot be had.

#include <cstdint>
#include <string>

namespace EntryIDPath {

constexpr const char* kPrefix = "EntryID:";

std::string createPathFromEntryID(uint64_t entryId);
bool isEntryIdPath(const std::string& path);
/** The id after the prefix; 0 without the prefix or without a number after it. */
uint64_t getEntryIdFromPath(const std::string& path);

} // namespace EntryIDPath
