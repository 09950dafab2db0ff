// HID enclosure answers as the family receives them. Each input plugs a fresh simulated
// enclosure whose feature reports pass through the input's edits (AnswerEdits.h: every chunk
// replaced, cut, filled or failed, writes failed), then runs a model's bridge wrapper over it:
// start (negotiation, cache preparation), every document, the conditions, and a second of the
// event job after the enclosure has news; then the wrapper stops and the enclosure goes.
//
// The first byte chooses the set-up: bit 0 the model (Diradov2 or CedarDCv2), bit 1 whole event
// packets as event answers, bits 2-3 the controller's hardware type, bit 4 an older LED API. The
// edits follow. The family's event job and cache preparation run on threads of their own and
// take the edits in turn with the calling thread, so a run is not always repeated exactly.

#include "AnswerEdits.h"
#include "EditedHidAnswers.h"
#include "FamilyDocuments.h"
#include "FuzzClock.h"

#include "devices/hid/CedarDCv2PID0x1101/BridgeWrapper.h"
#include "devices/hid/Diradov2/BridgeWrapper.h"
#include "sim/World.h"
#include "sim/devices/hid/HidEnclosure.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>

namespace {

using tw::fuzz::freeAnswer;
using tw::fuzz::readDocuments;

constexpr char kSerial[] = "KLVHID-FZ";

platform::sim::HidEnclosureConfig configFor(uint8_t setup)
{
    platform::sim::HidEnclosureConfig config;
    config.hidSerial = kSerial;
    config.productId = (setup & 1) ? 0x1101 : 0x10F5;
    static const uint8_t kHardwareTypes[] = {1, 11, 22, 1};
    config.hardwareType = kHardwareTypes[(setup >> 2) & 3];
    if (setup & 0x10)
        config.ledVersion = {1, 0, 0, 2, 0x03};
    return config;
}

/** Lets the event job's next run come; waits a moment (real time) for it to ask the enclosure. */
void letEventJobRun(platform::sim::HidEnclosure& enclosure)
{
    enclosure.clearLog();
    tw::fuzz::manualClock().advance(std::chrono::seconds(1));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    while (enclosure.reports().empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
}

template <class Wrapper> void run(platform::sim::HidEnclosure& enclosure)
{
    Wrapper wrapper;
    if (wrapper.start() && wrapper.selectAdapter(kSerial)) {
        readDocuments(wrapper, kSerial);
        enclosure.firmware([](platform::sim::HidEnclosureFirmware& firmware) {
            firmware.setSlotState(1, 2);
            firmware.setTemperature(0, 1);
            firmware.setFan(0, 1);
            firmware.queueEvent({7, 1, 0});
        });
        letEventJobRun(enclosure);
        char* out = nullptr;
        wrapper.getEvent(&out);
        freeAnswer(out);
        readDocuments(wrapper, kSerial);
    }
    wrapper.stop();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tw::fuzz::manualClock();
    platform::sim::World::instance().reset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t setup = data[0];
    auto enclosure = platform::sim::HidEnclosure::plug(configFor(setup));
    enclosure->firmware(
        [setup](platform::sim::HidEnclosureFirmware& firmware) { firmware.setWholeEventAnswers(setup & 2); });
    tw::fuzz::EditedHidAnswers::wrap(enclosure->service());
    tw::fuzz::answerEdits().begin(data + 1, size - 1);
    if (setup & 1)
        run<Kelvor::CedarDCv2PID0x1101::BridgeWrapperPrivate>(*enclosure);
    else
        run<Kelvor::Diradov2::BridgeWrapperPrivate>(*enclosure);
    tw::fuzz::answerEdits().end();
    enclosure->unplug();
    tw::fuzz::afterInput();
    return 0;
}
