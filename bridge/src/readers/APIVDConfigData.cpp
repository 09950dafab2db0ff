/*
 * Refills the page of virtual-disk settings by handing QL_LD_GetConfig to takePage.
 */
#include "readers/APIVDConfigData.h"

bool APIVDConfigData::rebuildMap()
{
    return takePage(QL_LD_GetConfig);
}
