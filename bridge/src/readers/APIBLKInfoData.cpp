/*
 * Logs the request before the call, because the answer arrives in the same buffer.
 */
#include "readers/APIBLKInfoData.h"

bool APIBLKInfoData::rebuildMap()
{
    keyLine("QL_BLK_GetInfo Info_Request", platform::bytes::u16le(buffer(), list_header::kStart), buffer(), 18);
    return takePage(QL_BLK_GetInfo);
}
