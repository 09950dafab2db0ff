/*
 * Loads one page of RAID roles into the id map.
 */
#include "readers/APIPdRaidStatus.h"

bool APIPdRaidStatus::rebuildMap()
{
    return takePage(QL_PD_GetHDRaidStatus);
}
