/*
 * Loads one page of disk settings, keyed by the id at byte 6.
 */
#include "readers/APIPdConfigData.h"

bool APIPdConfigData::rebuildMap()
{
    return takePage(QL_PD_GetConfig);
}
