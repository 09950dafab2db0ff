/*
 * Turns the stored photographs of one device into an XML answer. For each kind, the queue is
 * walked in neighbouring pairs, and the builder for that kind appends its events to a shared root.
 * Reading consumes the history down to its last photograph.
 */
#include "devices/twobay/events/EventCapture.h"

#include "devices/core/AnswerBuffer.h"

#include <tinyxml2.h>

#include <typeinfo>

namespace Kelvor::EventCapture {

int64_t secondsNow()
{
    const auto since = platform::Clock::current().now().time_since_epoch();
    // The division drops the fraction: 1999999 microseconds give 1 second.
    return std::chrono::duration_cast<std::chrono::microseconds>(since).count() / 1000000;
}

bool printEvents(EventHistories& histories, const std::wstring& serial, uint8_t adapterId,
                 const Abstract2BayConstants& constants, const EventBuilders& builders, char** answer)
{
    if (!answer)
        return false;
    const auto found = serial.empty() ? histories.end() : histories.find(serial);
    // An empty or unknown serial still gets an answer, an empty Events element, along with the
    // false result.
    if (found == histories.end()) {
        AnswerBuffer::emptyElement("Events", answer);
        return false;
    }
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    tinyxml2::XMLElement* root = document.NewElement("Events");
    const std::string arrayName = constants.packageVDName();
    const EventBuildContext context{document, root, serial, adapterId, constants.packageVDID(), arrayName};
    for (size_t kind = 0; kind < kEventStateKinds; ++kind) {
        EventStateQueue& queue = found->second[kind];
        while (queue.size() >= 2) {
            const AbstractEventState& previous = *queue[0];
            const AbstractEventState& current = *queue[1];
            // Builders compare photographs of one class only.
            if (typeid(previous) == typeid(current) && builders[kind])
                builders[kind](previous, current, context);
            // Dropping only the older one makes the current photograph the next pair's previous.
            // Photographs A, B, C give A-B and B-C, and C stays as the baseline for the next call.
            queue.pop_front();
        }
    }
    document.InsertEndChild(root);
    AnswerBuffer::print(document, answer);
    return true;
}

} // namespace Kelvor::EventCapture
