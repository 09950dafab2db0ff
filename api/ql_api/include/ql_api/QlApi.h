#pragma once
// The exported function interface of libql_api: the library life cycle and the adapter
// functions. Every function returns a one-byte status (ql_api/QlStatus.h) unless said otherwise.

#include "ql_api/AdapterInfo.h"

#include <cstdint>

extern "C" {

/** The library version text "5.0.0.1079". */
const char* QL_API_Version(void);
/** Sets up shared memory, scans the controllers and starts the sleep check; a second call
 *  while the library runs does nothing. Always 0. */
uint8_t QL_API_Initialize(void);
/** Drops every adapter and releases shared memory; the last process removes the segments. */
uint8_t QL_API_Finalize(void);
/** Rebuilds every adapter object from a new scan. Always 0. */
uint8_t QL_API_RescanAdapter(void);
uint8_t QL_API_GetRescanCount(void);

/** Number of adapters; 0 before initialisation. */
uint8_t QL_Adapter_GetCount(void);
/** Copies the cached information record of one adapter, or of all adapters for 255, into
 *  `records` (room for one record, or for 8 with 255) and sets `count`. */
uint8_t QL_Adapter_GetInfo(uint8_t adapter, uint8_t* count, _Adapter_Info* records);
}
