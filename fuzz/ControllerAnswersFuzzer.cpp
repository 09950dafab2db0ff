// Controller answers as the controller library's transport receives them. The demo machine's
// enclosure answers every command itself; the input then rewrites the bytes that come back to the
// host, command by command, before the library reads them. Each input runs a rescan and the
// bridge's reads of every record kind, so discovery, the list readers and the record readers all
// meet the damaged answers.
//
// The input is a sequence of edits, one per data-in command, used in order; once it is used up
// the answers pass unchanged. An edit starts with one byte:
//   0: pass the answer unchanged
//   1: overwrite: offset (2 bytes), count (1 byte), then the bytes
//   2: cut the answer short: the new length (2 bytes)
//   3: fill the whole answer with the next byte

#include "FuzzMachine.h"

#include "sim/ScsiBus.h"
#include "sim/devices/quillet/QuilletEnclosure.h"

#include <qlbridge/QlBridge.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// The input being replayed; the world's lock serialises the commands that read it.
const uint8_t* g_edits = nullptr;
size_t g_left = 0;

bool take(void* into, size_t count)
{
    if (g_left < count)
        return false;
    std::memcpy(into, g_edits, count);
    g_edits += count;
    g_left -= count;
    return true;
}

void edit(uint8_t* buffer, uint64_t length, uint64_t& transferred)
{
    uint8_t op = 0;
    if (!buffer || length == 0 || !take(&op, 1))
        return;
    switch (op % 4) {
    case 1: {
        uint16_t offset = 0;
        uint8_t count = 0;
        if (!take(&offset, 2) || !take(&count, 1))
            return;
        const uint64_t start = offset % length;
        const size_t n = static_cast<size_t>(std::min<uint64_t>({count, length - start, g_left}));
        take(buffer + start, n);
        break;
    }
    case 2: {
        uint16_t cut = 0;
        if (take(&cut, 2))
            transferred = std::min<uint64_t>(transferred, cut);
        break;
    }
    case 3: {
        uint8_t fill = 0;
        if (take(&fill, 1))
            std::memset(buffer, fill, static_cast<size_t>(length));
        break;
    }
    default:
        break;
    }
}

class EditedAnswers final : public platform::sim::ScsiTarget {
public:
    explicit EditedAnswers(std::shared_ptr<platform::sim::ScsiTarget> device) : m_device(std::move(device)) {}

    bool supportsClient(platform::ScsiUserClientType type) const override { return m_device->supportsClient(type); }

    platform::sim::ScsiResponse execute(const platform::sim::ScsiCommand& command) override
    {
        platform::sim::ScsiResponse response = m_device->execute(command);
        if (command.direction == platform::ScsiDataDirection::FromTargetToInitiator)
            edit(command.buffer, command.length, response.transferred);
        return response;
    }

private:
    std::shared_ptr<platform::sim::ScsiTarget> m_device;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tw::fuzz::loadDemoMachine();
    platform::sim::ScsiBus& bus = platform::sim::World::instance().scsi();
    for (const auto& enclosure : platform::sim::QuilletEnclosure::plugged())
        bus.attach(enclosure->service(), std::make_shared<EditedAnswers>(bus.target(enclosure->service())));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_edits = data;
    g_left = size;
    QL_API_RescanAdapter();
    selectAdapter("0");
    for (const char* infoClass : {"Adapter", "PD", "PackageVD", "VDDistribution", "Buzzer"}) {
        char* out = nullptr;
        getArrayInfo(infoClass, &out);
    }
    char* out = nullptr;
    getSingleInfo("PD", "0", &out);
    getSingleInfo("PackageVD", "0", &out);
    getEvent(&out);
    g_edits = nullptr;
    g_left = 0;
    tw::fuzz::afterInput();
    return 0;
}
