// The name the enclosure keeps for the user, and its low-power mode.
#include "devices/core/Logging.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"
#include "platform/Clock.h"

#include <algorithm>

namespace Kelvor {

namespace {

using Bytes = AbstractHIDLegendAdapterPrivate::Bytes;
using Function = AbstractHIDLegendAdapterPrivate::Function;

// Checked before the device is asked for its own limit, so an overlong text is refused without any
// exchange.
constexpr size_t kMaxAliasBytes = 200;
constexpr uint8_t kAliasLimit = 0;
constexpr uint8_t kAliasText = 1;
constexpr uint8_t kEnterLowPower = 0;
constexpr uint32_t kAliasPauseMs = 100;
constexpr uint32_t kLowPowerPauseMs = 5;

} // namespace

// The answer ends at its first zero byte or, without one, at its last byte. An empty answer gives
// an empty name.
std::string AbstractHIDLegendAdapterPrivate::claimAlias() const
{
    const Bytes answer = getCommand(Function::Alias, {kAliasText});
    return std::string(answer.begin(), std::find(answer.begin(), answer.end(), 0));
}

// Both limits count bytes, not characters, and a text exactly as long as the limit is accepted.
bool AbstractHIDLegendAdapterPrivate::assignAlias(const std::string& text)
{
    if (text.size() > kMaxAliasBytes) {
        Logging::error() << "Max length in bytes (" << kMaxAliasBytes << ") of alias is exceeded";
        return false;
    }
    const Bytes limit = getCommand(Function::Alias, {kAliasLimit});
    if (limit.empty()) {
        Logging::error() << "Max length for device in bytes of alias is empty";
        return false;
    }
    if (limit[0] < text.size()) {
        Logging::error() << "Max length for device in bytes (" << unsigned(limit[0]) << ") of alias is exceeded";
        return false;
    }
    // The selector byte goes ahead of the text, without a terminating zero: "Box" is sent as 1,
    // 'B', 'o', 'x'.
    Bytes arguments(1 + text.size());
    arguments[0] = kAliasText;
    std::copy(text.begin(), text.end(), arguments.begin() + 1);
    const bool sent = setCommand(Function::Alias, arguments);
    // The pause comes before the name is read back. After a failed send the cached name stays as
    // it was.
    platform::Clock::sleepMs(kAliasPauseMs);
    if (sent)
        alias = claimAlias();
    return sent;
}

bool AbstractHIDLegendAdapterPrivate::assignLowPowerMode()
{
    const bool sent = setCommand(Function::LowPower, {kEnterLowPower});
    platform::Clock::sleepMs(kLowPowerPauseMs);
    if (sent)
        powerModeState = claimPowerModeState();
    return sent;
}

} // namespace Kelvor
