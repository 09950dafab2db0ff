/*
 * Refills the page of virtual-disk records by handing QL_LD_GetInfo to takePage.
 */
#include "readers/APIVDInfoData.h"

bool APIVDInfoData::rebuildMap()
{
    return takePage(QL_LD_GetInfo);
}
