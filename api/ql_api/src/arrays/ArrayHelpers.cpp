/*
 * Tests member counts against the rules of a RAID level and passes adapter record reads on to
 * QL_ReadAdapterRecord.
 */
#include "ArrayHelpers.h"

#include "AdapterManagement.h"
#include "ListHeader.h"
#include "RequestFrame.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlArrayApi.h"

#include <cstring>

using namespace platform::bytes;
namespace lh = ql::list_header;
namespace hd = ql::hd_info;

namespace ql::array {

uint8_t checkLevelRules(uint8_t level, unsigned n, unsigned p)
{
    bool broken = false;
    switch (level) {
    case 1:
        broken = n != 2;
        break;
    case 16:
        broken = n % 2 != 0 || n < 4;
        break;
    case 17:
        broken = n % 2 == 0 || n < 3;
        break;
    case 5:
        broken = n < 3;
        break;
    case 80:
        broken = n % 2 != 0 || n < 6;
        break;
    case 6:
        // Parity must leave at least one member over: with n at 4, p of 2 passes and p of 4 fails.
        broken = n < 3 || p < 2 || p >= n;
        break;
    case 96:
        broken = n % 2 != 0 || n < 6 || p < 4;
        break;
    // Levels not listed, such as 0, pass whatever n and p are.
    default:
        break;
    }
    return broken ? ql::array_status::kLevelRule : 0;
}

uint8_t readAdapterRecord(uint8_t adapter, _Adapter_Info* info)
{
    return QL_ReadAdapterRecord(adapter, info);
}

} // namespace ql::array
