/*
 * Loads one page of disk groups into the base class's id map.
 */
#include "readers/APIDGInfoData.h"

bool APIDGInfoData::rebuildMap()
{
    return takePage(QL_DG_GetInfo);
}
