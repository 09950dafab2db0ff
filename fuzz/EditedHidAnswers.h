#pragma once
// A simulated HID device whose feature reports pass through the fuzz input's edits (AnswerEdits.h):
// the device answers every GET, the edit changes the report the host receives or fails the
// transfer; a SET fails where the input says so and reaches the device otherwise.

#include "AnswerEdits.h"

#include "platform/ReturnCode.h"
#include "sim/HidBus.h"
#include "sim/World.h"

#include <memory>

namespace tw::fuzz {

/** What a failed transfer answers: the codes a HID device gives when it is gone, busy or slow. */
inline platform::ReturnCode transferFailure(uint8_t failure)
{
    static const platform::ReturnCode kCodes[] = {platform::ret::kError,           platform::ret::kNoDevice,
                                                  platform::ret::kTimeout,         platform::ret::kNoResources,
                                                  platform::ret::kExclusiveAccess, platform::ret::kNotOpen};
    return kCodes[failure % (sizeof kCodes / sizeof kCodes[0])];
}

class EditedHidAnswers final : public platform::sim::HidResponder {
public:
    explicit EditedHidAnswers(std::shared_ptr<platform::sim::HidResponder> device) : m_device(std::move(device)) {}

    /** Puts the edits between the device of `service` and the host. */
    static void wrap(platform::RegistryEntryId service)
    {
        platform::sim::HidBus& bus = platform::sim::World::instance().hid();
        bus.setResponder(service, std::make_shared<EditedHidAnswers>(bus.responder(service)));
    }

    platform::ReturnCode setFeatureReport(uint32_t reportId, const std::vector<uint8_t>& data) override
    {
        if (const auto failure = answerEdits().write())
            return transferFailure(*failure);
        return m_device->setFeatureReport(reportId, data);
    }
    platform::ReturnCode getFeatureReport(uint32_t reportId, size_t capacity, std::vector<uint8_t>* answer) override
    {
        const platform::ReturnCode result = m_device->getFeatureReport(reportId, capacity, answer);
        if (result != platform::ret::kSuccess)
            return result;
        if (const auto failure = answerEdits().edit(*answer, capacity))
            return transferFailure(*failure);
        return result;
    }

private:
    std::shared_ptr<platform::sim::HidResponder> m_device;
};

} // namespace tw::fuzz
