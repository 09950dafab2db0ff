/*
 * Loads one page of disk background activities into the id map.
 */
#include "readers/APIPdBgaInfoData.h"

bool APIPdBgaInfoData::rebuildMap()
{
    return takePage(QL_PD_GetBGAStatus);
}
