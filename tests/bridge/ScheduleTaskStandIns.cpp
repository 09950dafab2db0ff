// The three commands a schedule starts, as the array and disk commands define them, for this
// test program while the library registers no command of these names. Registered after the
// library's own registrations, so a command the library has is always the one that runs.

#include "commands/Command.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "readers/APIDGInfoData.h"

#include "platform/Bytes.h"
#include "ql_api/ArrayRecords.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlArrayApi.h"

namespace {

constexpr uint8_t kGroupNotListed = 1;

// The first virtual disk of a group, 255 when the group has none; false when the group is not
// listed.
bool firstVirtualDisk(uint8_t adapter, uint16_t group, uint16_t& virtualDisk)
{
    APIDGInfoData groups;
    groups.readSingle(adapter);
    bool read = false;
    const DGInfoRecord* record = groups.getData(group, read);
    virtualDisk = 255;
    if (!read)
        return false;
    for (size_t i = 0; i < ql::dg_info::kVDIDCount; ++i) {
        const uint16_t id = platform::bytes::u16le(record->raw, ql::dg_info::kVDIDs + 2 * i);
        if (id != 0xFFFF) {
            virtualDisk = id;
            break;
        }
    }
    return true;
}

class StandInCheckPackageVD : public Command<unsigned char> {
public:
    StandInCheckPackageVD() : Command<unsigned char>("CheckPackageVD", "ID") {}
    void prepare(unsigned char adapter) override { m_adapter = adapter; }
    void replacePara(const StructMiddle& request) override { RequestFields(request).number("CheckType", m_record); }
    void run() override
    {
        uint16_t virtualDisk = 0;
        if (!firstVirtualDisk(m_adapter, m_keyValue, virtualDisk)) {
            m_ret = kGroupNotListed;
            return;
        }
        m_record = m_record == 2 ? 1 : m_record == 4 ? 0 : m_record;
        m_ret = QL_LD_StartConsistencyCheck(m_adapter, virtualDisk, m_record);
    }
};

class StandInInitPackageVD : public Command<unsigned char> {
public:
    StandInInitPackageVD() : Command<unsigned char>("InitPackageVD", "ID") {}
    void prepare(unsigned char adapter) override { m_adapter = adapter; }
    void replacePara(const StructMiddle& request) override { RequestFields(request).number("InitType", m_record); }
    void run() override
    {
        uint16_t virtualDisk = 0;
        if (m_record == 1 || !firstVirtualDisk(m_adapter, m_keyValue, virtualDisk)) {
            m_ret = kGroupNotListed;
            return;
        }
        m_record = m_record == 16 ? 2 : m_record == 8 ? 0 : m_record;
        m_ret = QL_LD_StartINIT(m_adapter, virtualDisk, m_record);
    }
};

class StandInMediaPatrolPD : public CommandInterface {
public:
    StandInMediaPatrolPD() : CommandInterface("MediaPatrolPD", "ID") {}
    void prepare(unsigned char adapter) override
    {
        m_adapter = adapter;
        m_ret = 0;
    }
    void replacePara(const StructMiddle&) override {}
    void run() override { m_ret = QL_PD_StartMediaPatrol(m_adapter, m_keyValue); }
};

} // namespace

QLBRIDGE_REGISTER_COMMAND(StandInCheckPackageVD);
QLBRIDGE_REGISTER_COMMAND(StandInInitPackageVD);
QLBRIDGE_REGISTER_COMMAND(StandInMediaPatrolPD);
