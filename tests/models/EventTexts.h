/*
 * Turns a small set of event fields into the bridge's XML, as one element in std::string or
 * QString form, or as a whole answer wrapping several of them.
 */
#pragma once
// Bridge "Event" elements for the tests of the event poller and the event log.

#include <QString>
#include <QStringList>

#include <string>

namespace modelstest {

// Tests fill this by position, so the field order matters: {1, 3, 2, "A", 300, 1} sets the fields
// up to id and leaves deviceID at 2.
struct EventSpec {
    int evtClass = 1;
    int code = 3;
    int severity = 2;
    std::string serial = "A";
    unsigned long long timeStamp = 1767225600;
    int id = 1;
    int deviceID = 2;
    std::string params = {}; // "<Param>5</Param>..."
};

inline std::string eventXml(const EventSpec& e)
{
    // Serial and params go in unescaped, so params can carry ready-made elements.
    return "<Event><AdapterID>0</AdapterID><Serial>" + e.serial + "</Serial><Code>" + std::to_string(e.code) +
           "</Code><DeviceID>" + std::to_string(e.deviceID) + "</DeviceID><Class>" + std::to_string(e.evtClass) +
           "</Class><Severity>" + std::to_string(e.severity) + "</Severity><Index>" + std::to_string(e.id) +
           "</Index><Params>" + e.params + "</Params><TimeStamp>" + std::to_string(e.timeStamp) +
           "</TimeStamp></Event>";
}

inline QString eventText(const EventSpec& e)
{
    return QString::fromStdString(eventXml(e));
}

inline std::string eventsAnswer(std::initializer_list<EventSpec> events)
{
    std::string answer = "<Events>";
    for (const EventSpec& e : events) {
        answer += eventXml(e);
    }
    return answer + "</Events>";
}

} // namespace modelstest
