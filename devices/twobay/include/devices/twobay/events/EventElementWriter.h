#pragma once
// The "Event" elements of the event document that the two-bay and HID families answer: the
// same children in the same order as the controller's events, so every consumer reads them alike.

#include "devices/twobay/events/EventDescriptor.h"

#include <tinyxml2.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor {

class EventElementWriter {
public:
    /** A new "Event" element (not yet attached): Index, AdapterID, Class, ClassDescription,
     *  Severity, DeviceID, then for an array event (`arrayName` given) Name, then Code,
     *  CodeDescription, Params, TimeStamp and Serial (UTF-8). */
    static tinyxml2::XMLElement* makeEventElement(tinyxml2::XMLDocument& document, int64_t timeStamp, uint8_t adapterId,
                                                  const std::wstring& serial, int32_t eventClass,
                                                  const EventDescriptor& descriptor, int64_t deviceId,
                                                  const std::vector<int32_t>& params,
                                                  const std::string* arrayName = nullptr);
    /** Appends `listName` with one `itemName` per value, in order; the list also when empty;
     *  nothing when `parent` is null. */
    static void addChildElementList(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent, const char* listName,
                                    const char* itemName, const std::vector<int32_t>& values);
    static void addChildElementList(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent, const char* listName,
                                    const char* itemName, const std::vector<uint8_t>& values);
};

} // namespace Kelvor
