#pragma once
// Property lists in their XML form, as the system's tools print them ("system_profiler -xml"):
// read into property values. The reader is bounded: nesting, element count and value sizes are
// limited, and anything malformed gives no value rather than a part of one.

#include "platform/PropertyValue.h"

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

class PropertyList {
public:
    static constexpr size_t kMaxNesting = 32;
    static constexpr size_t kMaxElements = 200000;

    /** The value the "plist" element holds. Integers become 64-bit numbers, "true" and "false"
     *  booleans, "data" its decoded bytes; "real" and "date" keep their texts. Nothing when the
     *  text is no property list, breaks a bound, or holds an element of another kind. */
    static std::optional<PropertyValue> fromXml(const std::string& text);
};

} // namespace platform
