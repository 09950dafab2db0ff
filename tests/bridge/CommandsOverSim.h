#pragma once
// Commands and conditions over one simulated enclosure, reached the way the program reaches
// them: sendCommand, getCondition, getSingleInfo and getArrayInfo of the loaded bridge. The
// controller's request log shows what each call sent.

#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "qlbridge/QlBridge.h"

#include "ql_api/QlApi.h"
#include "sim/devices/quillet/QuilletEnclosure.h"
#include "sim/devices/quillet/QuilletModel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tw::test {

/** Blocks of a simulated 1 TB disk, and what the controller lists of it (KiB). */
constexpr uint64_t kDiskBlocks = 1953525168;
constexpr uint64_t kDiskKiB = kDiskBlocks / 2;
/** What an array gets of each member: the controller keeps 2048 blocks for itself. */
constexpr uint64_t kMemberKiB = (kDiskBlocks - 2048) / 2;

inline platform::sim::QuilletEnclosureConfig
commandShelf(uint16_t disks, bool oneStep,
             platform::sim::QuilletTransport transport = platform::sim::QuilletTransport::MailboxAtapi)
{
    platform::sim::QuilletEnclosureConfig config;
    config.transport = transport;
    config.adapter.serial = oneStep ? "SHELF-ONE" : "SHELF-TWO";
    config.adapter.maxPD = 16;
    config.adapter.maxHD = 16;
    config.adapter.maxPDPerArray = 16;
    config.adapter.advancedFeatures = 0x48002000; // OEM blocks, ATA pass-through, time sync
    config.adapter.advancedFeatures2 = oneStep ? 0x6 : 0x4;
    for (uint16_t id = 0; id < disks; ++id) {
        platform::sim::QuilletDisk disk;
        disk.id = id;
        disk.port = static_cast<uint8_t>(id);
        disk.blocks = kDiskBlocks;
        disk.serial = "QD" + std::to_string(1000 + id);
        config.model.disks.push_back(disk);
    }
    return config;
}

class CommandsOverSim : public ::testing::Test {
protected:
    using Logged = platform::sim::QuilletController::LoggedRequest;

    void TearDown() override
    {
        enclosure.reset();
        machine.world().reset();
        QL_API_RescanAdapter();
    }

    /** Plugs the enclosure as adapter 0 and selects it. */
    platform::sim::QuilletEnclosure& start(const platform::sim::QuilletEnclosureConfig& config)
    {
        enclosure = machine.plug(config);
        EXPECT_TRUE(enclosure->modelError().empty()) << enclosure->modelError();
        QL_API_RescanAdapter();
        EXPECT_EQ(QL_Adapter_GetCount(), 1);
        selectAdapter("0");
        controller().clearLog();
        time.clock().clearSleeps();
        return *enclosure;
    }
    platform::sim::QuilletModel& model() { return enclosure->model(); }
    platform::sim::QuilletController& controller() { return enclosure->controller(); }

    static uint8_t send(const std::string& request) { return sendCommand(request.c_str()); }
    static std::string condition(const std::string& request)
    {
        char* out = nullptr;
        getCondition(request.c_str(), &out);
        return out ? out : "(none)";
    }
    static std::string single(const char* cls, const char* id)
    {
        char* out = nullptr;
        getSingleInfo(cls, id, &out);
        return out ? out : "(none)";
    }
    static std::string list(const char* cls)
    {
        char* out = nullptr;
        getArrayInfo(cls, &out);
        return out ? out : "(none)";
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    /** Requests of (class, function) the controller took, header pre-sends left out. */
    std::vector<Logged> requests(uint8_t requestClass, uint8_t function) const
    {
        std::vector<Logged> result;
        for (const auto& r : enclosure->controller().requestLog())
            if (r.block[0] == requestClass && r.block[1] == function && !r.headerOnly)
                result.push_back(r);
        return result;
    }
    /** Requests that are not reads of records: anything that changes the controller, and the
     *  size queries. */
    std::vector<Logged> changes() const
    {
        static const std::set<uint16_t> reads = {0xF001, 0xF002, 0xF010, 0xF013, 0xF102, 0xF103, 0xF105,
                                                 0xF106, 0xF10E, 0xF114, 0xF11E, 0xF122, 0xF12A, 0xF200,
                                                 0xF201, 0xF300, 0xF303, 0xF309, 0xF400, 0xF115};
        std::vector<Logged> result;
        for (const auto& r : enclosure->controller().requestLog())
            if (!r.headerOnly && reads.count(static_cast<uint16_t>(r.block[0] << 8 | r.block[1])) == 0)
                result.push_back(r);
        return result;
    }
    /** INQUIRY commands the enclosure answered: one per scan of the controllers. */
    size_t inquiries() const
    {
        size_t count = 0;
        for (const auto& exchange : enclosure->exchanges())
            if (!exchange.cdb.empty() && exchange.cdb[0] == 0x12)
                ++count;
        return count;
    }

    SimulatedMachine machine;
    ManualClockScope time;
    std::shared_ptr<platform::sim::QuilletEnclosure> enclosure;
};

/** "<Disks><ID>a</ID>...</Disks>" */
inline std::string disks(const std::vector<int>& ids)
{
    std::string text = "<Disks>";
    for (int id : ids)
        text += "<ID>" + std::to_string(id) + "</ID>";
    return text + "</Disks>";
}

/** A creation request as the program writes it: every field. */
inline std::string createRequest(const std::string& name, int raid, const std::vector<int>& ids, int spare = 0,
                                 int spareDisk = 0, int pdCache = 1, int initType = 0)
{
    return "<CreatePackageVD>" + disks(ids) + "<InitType>" + std::to_string(initType) + "</InitType><Name>" + name +
           "</Name><PDCache>" + std::to_string(pdCache) + "</PDCache><ParityNumber>0</ParityNumber><RAID>" +
           std::to_string(raid) + "</RAID><RoundingScheme>0</RoundingScheme><Spare>" + std::to_string(spare) +
           "</Spare><SpareDiskID>" + std::to_string(spareDisk) + "</SpareDiskID><StripeSize>64</StripeSize>" +
           "</CreatePackageVD>";
}

} // namespace tw::test
