#pragma once
// A photograph of one aspect of an adapter's cached state, taken at one moment. Events are made
// by comparing consecutive photographs of the same kind; a photograph is never changed after it
// is taken.

#include <cstdint>
#include <map>

namespace Kelvor {

/** Index to a one-byte state (bays, fans, sensors). */
using EventStateMap = std::map<uint8_t, uint8_t>;

/** The marker of a one-byte state that was not read. */
constexpr uint8_t kEventStateNoValue = 15;
/** The marker of a hardware type that was not read. */
constexpr uint8_t kEventStateNoHardwareType = 255;

class AbstractEventState {
public:
    virtual ~AbstractEventState();
    /** False when the photograph holds a value that was not read; such ones are not kept. */
    virtual bool isStateValid() const = 0;

    /** Seconds since the Unix epoch, from the system clock when the photograph was taken. */
    int64_t timeStamp = 0;
};

/** No state of the map is the marker of a value not read. */
bool holdsNoMarker(const EventStateMap& states);

} // namespace Kelvor
