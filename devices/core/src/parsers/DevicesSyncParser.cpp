/*
 * Translates the Device children of a sync request into a list of numeric device codes. Each name
 * is looked up in a fixed table, and its code is then checked against those already collected, so
 * duplicates and a mix of "ALL" with single devices are refused.
 */
#include "devices/core/parsers/DevicesSyncParser.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>

namespace Kelvor {

namespace {

constexpr int32_t AllDevices = 12;

struct DeviceKind {
    const char* name;
    int32_t code;
};

// Code 11 is not used.
constexpr DeviceKind Kinds[] = {
    {"Aspen", 0},   {"Linden", 1},  {"Sumac", 2},  {"Rowan", 3},   {"Poplar", 4},  {"Maple", 5},
    {"Cypress", 6}, {"Hemlock", 7}, {"Laurel", 8}, {"Myrtle1", 9}, {"Sumac2", 10}, {"ALL", AllDevices},
};

// The match is exact and case-sensitive; an unknown name leaves code untouched.
bool codeOf(const char* name, int32_t& code)
{
    for (const auto& kind : Kinds) {
        if (std::strcmp(kind.name, name) == 0) {
            code = kind.code;
            return true;
        }
    }
    return false;
}

} // namespace

bool DevicesSyncParser::parseXMLData(const tinyxml2::XMLNode* node, SyncDevicesArgs& args) const
{
    if (!node) {
        return false;
    }
    try {
        // A request without Device children passes and adds nothing to the list.
        for (const tinyxml2::XMLElement* device = node->FirstChildElement("Device"); device;
             device = device->NextSiblingElement("Device")) {
            const tinyxml2::XMLNode* first = device->FirstChild();
            const tinyxml2::XMLText* text = first ? first->ToText() : nullptr;
            int32_t code = -1;
            if (!text || !text->Value() || !*text->Value() || !codeOf(text->Value(), code)) {
                return false;
            }
            auto& list = args.devices;
            // A second "ALL" fails here too, because the first one is already in the list.
            if (code == AllDevices) {
                // "ALL" stands alone.
                if (!list.empty()) {
                    return false;
                }
            } else if (std::find(list.begin(), list.end(), code) != list.end() ||
                       std::find(list.begin(), list.end(), AllDevices) != list.end()) {
                return false;
            }
            // Codes keep request order: "Rowan" then "Aspen" gives 3, 0.
            list.push_back(code);
        }
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace Kelvor
