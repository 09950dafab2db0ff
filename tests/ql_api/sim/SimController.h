#pragma once
// A test over one simulated Quillet enclosure with its controller model, reached through the
// real library: the machine is built, the library started on it and finished afterwards.

#include "ManualClockScope.h"
#include "SimulatedMachine.h"

#include "ListHeader.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"
#include "sim/devices/quillet/QuilletEnclosure.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace tw::test {

/** A disk of `blocks` blocks of `blockSize` bytes. */
inline platform::sim::QuilletDisk simDisk(uint16_t id, uint64_t blocks = 1953525168, uint32_t blockSize = 512)
{
    platform::sim::QuilletDisk disk;
    disk.id = id;
    disk.port = static_cast<uint8_t>(id);
    disk.blocks = blocks;
    disk.blockSize = blockSize;
    return disk;
}

/** An enclosure behind its USB bridge with `count` free 1 TB disks, ids 0 on. */
inline platform::sim::QuilletEnclosureConfig
simShelf(uint16_t count, platform::sim::QuilletTransport transport = platform::sim::QuilletTransport::MailboxAtapi)
{
    platform::sim::QuilletEnclosureConfig config;
    config.transport = transport;
    config.adapter.serial = "SIM0001";
    config.adapter.maxPD = 16;
    config.adapter.maxHD = 16;
    config.adapter.maxPDPerArray = 16;
    config.adapter.advancedFeatures = 0x48002000; // OEM blocks, ATA pass-through, time sync
    for (uint16_t id = 0; id < count; ++id)
        config.model.disks.push_back(simDisk(id));
    return config;
}

/** A list buffer: header (type, start, capacity) and room for the records. */
inline std::vector<uint8_t> listBuffer(uint8_t type, uint16_t start, uint16_t capacity, size_t recordSize)
{
    std::vector<uint8_t> list(ql::list_header::kSize + capacity * recordSize, 0);
    ql::list_header::setType(list.data(), type);
    ql::list_header::setStart(list.data(), start);
    ql::list_header::setRequested(list.data(), capacity);
    return list;
}

inline const uint8_t* record(const std::vector<uint8_t>& list, size_t index, size_t recordSize)
{
    return list.data() + ql::list_header::kSize + index * recordSize;
}

inline std::string text(const uint8_t* field, size_t room)
{
    return std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), room));
}

class SimControllerTest : public ::testing::Test {
protected:
    void TearDown() override { QL_API_Finalize(); }

    /** Plugs the enclosure and starts the library on the machine. */
    platform::sim::QuilletEnclosure& start(const platform::sim::QuilletEnclosureConfig& config)
    {
        enclosure = machine.plug(config);
        EXPECT_TRUE(enclosure->modelError().empty()) << enclosure->modelError();
        EXPECT_EQ(QL_API_Initialize(), 0);
        EXPECT_EQ(QL_Adapter_GetCount(), 1);
        return *enclosure;
    }
    platform::sim::QuilletModel& model() { return enclosure->model(); }
    platform::sim::QuilletController& controller() { return enclosure->controller(); }

    /** Requests of (class, function) the controller took, header pre-sends left out. */
    std::vector<platform::sim::QuilletController::LoggedRequest> requests(uint8_t requestClass, uint8_t function)
    {
        std::vector<platform::sim::QuilletController::LoggedRequest> result;
        for (const auto& r : controller().requestLog())
            if (r.block[0] == requestClass && r.block[1] == function && !r.headerOnly)
                result.push_back(r);
        return result;
    }

    SimulatedMachine machine;
    ManualClockScope time;
    std::shared_ptr<platform::sim::QuilletEnclosure> enclosure;
};

} // namespace tw::test
