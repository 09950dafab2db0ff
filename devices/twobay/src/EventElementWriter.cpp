/*
 * Builds the XML element for one event from its descriptor and the values of the occurrence, with
 * the parameters as a nested list.
 */
#include "devices/twobay/events/EventElementWriter.h"

#include "devices/twobay/XMLElementWriters.h"

namespace Kelvor {

// The element is created by the document but not yet linked into it; the caller inserts the
// returned pointer where it belongs. The children are appended in the order of the calls, so
// moving a line changes the output.
tinyxml2::XMLElement* EventElementWriter::makeEventElement(tinyxml2::XMLDocument& document, int64_t timeStamp,
                                                           uint8_t adapterId, const std::wstring& serial,
                                                           int32_t eventClass, const EventDescriptor& descriptor,
                                                           int64_t deviceId, const std::vector<int32_t>& params,
                                                           const std::string* arrayName)
{
    tinyxml2::XMLElement* event = document.NewElement("Event");
    // Index is written as 0 for each event.
    addChildElement(document, event, "Index", int32_t{0});
    addChildElement(document, event, "AdapterID", adapterId);
    addChildElement(document, event, "Class", eventClass);
    addChildElement(document, event, "ClassDescription", descriptor.classDescription);
    addChildElement(document, event, "Severity", descriptor.severity);
    addChildElement(document, event, "DeviceID", deviceId);
    // A null name leaves the element out, while an empty string still writes it.
    if (arrayName)
        addChildElement(document, event, "Name", *arrayName);
    addChildElement(document, event, "Code", descriptor.code);
    addChildElement(document, event, "CodeDescription", descriptor.codeDescription);
    addChildElementList(document, event, "Params", "Param", params);
    addChildElement(document, event, "TimeStamp", timeStamp);
    addChildElement(document, event, "Serial", serial);
    return event;
}

// The list element is made before the loop, so no values give an empty list rather than none.
void EventElementWriter::addChildElementList(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent,
                                             const char* listName, const char* itemName,
                                             const std::vector<int32_t>& values)
{
    tinyxml2::XMLElement* list = addChildGroup(document, parent, listName);
    for (int32_t value : values)
        addChildElement(document, list, itemName, value);
}

// Bytes are widened and go through the overload above: 200 stays 200.
void EventElementWriter::addChildElementList(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent,
                                             const char* listName, const char* itemName,
                                             const std::vector<uint8_t>& values)
{
    addChildElementList(document, parent, listName, itemName, std::vector<int32_t>(values.begin(), values.end()));
}

} // namespace Kelvor
