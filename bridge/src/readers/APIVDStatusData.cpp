/*
 * Refills the page of virtual-disk activity records by handing QL_LD_GetStatus to takePage.
 */
#include "readers/APIVDStatusData.h"

bool APIVDStatusData::rebuildMap()
{
    return takePage(QL_LD_GetStatus);
}
