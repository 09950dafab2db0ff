// Two-bay enclosure answers as the family receives them. Each input plugs a fresh simulated
// enclosure of one model whose feature reports pass through the input's edits (AnswerEdits.h:
// every report replaced, cut, filled or failed, writes failed), then runs the model's bridge
// wrapper over it: start (the controller's identity, the cache), every document, the conditions,
// then the enclosure's news as input reports (state changes, and one report of the input's own
// bytes) and a second of the wrapper's refresh, the events, and the documents again.
//
// Layout: the set-up byte (bits 0-1 the model: Alder, Birch, Hazel, Juniper; bit 2 no unit
// serial; bit 3 a second fan and sensor), the length of the raw input report (1 byte, at most 64)
// and its bytes, then the edits. The wrapper's refresh runs on a thread of its own and takes the
// edits in turn with the calling thread, so a run is not always repeated exactly.

#include "AnswerEdits.h"
#include "EditedHidAnswers.h"
#include "FamilyDocuments.h"
#include "FuzzClock.h"

#include "devices/twobay/Alder/BridgeWrapper.h"
#include "devices/twobay/Birch/BridgeWrapper.h"
#include "devices/twobay/Hazel/BridgeWrapper.h"
#include "devices/twobay/Juniper/BridgeWrapper.h"
#include "sim/World.h"
#include "sim/devices/twobay/TwoBayEnclosure.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

using tw::fuzz::freeAnswer;
using tw::fuzz::readDocuments;

constexpr char kSerial[] = "TB-FUZZ";
constexpr size_t kMaxInputReport = 64;

using platform::sim::TwoBayEnclosure;
using platform::sim::TwoBayModel;

platform::sim::TwoBayEnclosureConfig configFor(uint8_t setup)
{
    static const TwoBayModel kModels[] = {TwoBayModel::Alder, TwoBayModel::Birch, TwoBayModel::Hazel,
                                          TwoBayModel::Juniper};
    platform::sim::TwoBayEnclosureConfig config;
    config.model = kModels[setup & 3];
    config.serial = kSerial;
    if (!(setup & 4))
        config.unitSerial = "KLV2B0000000FZ01";
    if (setup & 8) {
        config.fans = {0, 0};
        config.temperatures = {0, 0};
    }
    return config;
}

/** Lets the wrapper's next refresh come; waits a moment (real time) for it to ask the enclosure. */
void letRefreshRun(TwoBayEnclosure& enclosure)
{
    enclosure.clearRequests();
    tw::fuzz::manualClock().advance(std::chrono::seconds(1));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    while (enclosure.requests().empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
}

template <class Wrapper> void run(TwoBayEnclosure& enclosure, const std::vector<uint8_t>& inputReport)
{
    Wrapper wrapper;
    if (wrapper.start() && wrapper.selectAdapter(kSerial)) {
        readDocuments(wrapper, kSerial);
        char* out = nullptr;
        wrapper.getEvent(&out);
        freeAnswer(out);
        enclosure.setBayState(1, 2);
        enclosure.setFanState(0, 1);
        enclosure.setTemperatureState(0, 1);
        enclosure.startRebuild();
        if (!inputReport.empty())
            enclosure.sendInputReport(inputReport);
        letRefreshRun(enclosure);
        out = nullptr;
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
    if (size < 2)
        return 0;
    const uint8_t setup = data[0];
    const size_t reportLength = std::min<size_t>({data[1], kMaxInputReport, size - 2});
    const std::vector<uint8_t> inputReport(data + 2, data + 2 + reportLength);
    const size_t editsAt = 2 + reportLength;

    auto enclosure = TwoBayEnclosure::plug(configFor(setup));
    tw::fuzz::EditedHidAnswers::wrap(enclosure->service());
    tw::fuzz::answerEdits().begin(data + editsAt, size - editsAt);
    switch (setup & 3) {
    case 0:
        run<Kelvor::Alder::BridgeWrapperPrivate>(*enclosure, inputReport);
        break;
    case 1:
        run<Kelvor::Birch::BridgeWrapperPrivate>(*enclosure, inputReport);
        break;
    case 2:
        run<Kelvor::Hazel::BridgeWrapperPrivate>(*enclosure, inputReport);
        break;
    default:
        run<Kelvor::Juniper::BridgeWrapperPrivate>(*enclosure, inputReport);
        break;
    }
    tw::fuzz::answerEdits().end();
    enclosure->unplug();
    tw::fuzz::afterInput();
    return 0;
}
