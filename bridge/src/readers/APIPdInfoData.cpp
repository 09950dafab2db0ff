/*
 * Loads one page of disks; the fallback getter reuses the same buffer, and its status then
 * decides.
 */
#include "readers/APIPdInfoData.h"

bool APIPdInfoData::rebuildMap()
{
    return takePage([](uint8_t adapter, uint8_t* list) {
        const uint8_t status = QL_PD_GetHDInfo_Ext(adapter, list);
        return status == ql::status::kSuccess ? status : QL_PD_GetHDInfo(adapter, list);
    });
}
