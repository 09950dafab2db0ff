#pragma once
// The start-up and clean-up steps of the library, called in a fixed order by the life cycle.
// Each is filled in by the part of the library it belongs to.

struct AdapterData;

/** Sets up the flash registry (before the manager exists). */
void FlashFunction_Init();
/** Registers the flash method of an adapter. */
void FlashFunctionMNT_addAdapter(AdapterData* adapter);
/** Destroys the flash registry entries. */
void FlashFunctionMNT_destructor();
/** Sends the controller its time synchronisation when the adapter asks for it. */
void TimeSyncFunctionModuleClass(AdapterData* adapter);
/** Starts and stops the sleep-check thread that follows the machine's power state. */
void init_sleepcheck();
void close_sleepcheck();

void inter_QL_API_Initialize();
void inter_QL_API_Finalize();
void inter_QL_API_RescanAdapter();

#include <cstdint>

/** Seconds since 1970, through local calendar time and back. */
int64_t inter_QL_Get_NOW();
/** The 36-byte SET TIMESTAMP pass-through packet for `now`. */
void QL_BuildTimeSyncPacket(uint8_t* packet, int64_t now);
