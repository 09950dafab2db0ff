/*
 * Loads one page of group settings, keyed by each record's first two bytes.
 */
#include "readers/APIDGConfigData.h"

bool APIDGConfigData::rebuildMap()
{
    return takePage(QL_DG_GetConfig);
}
