#pragma once
// The device handles of the three kinds of device through which a controller is reached, and
// the SCSI commands they send: the driver's device takes the request block as its command;
// the enclosure bridges (ATAPI and CD-ROM authoring devices) carry it in diagnostic pages.

#include "FileHandle.h"
#include "MacScsiTask.h"

#include <cstdint>

/** A handle on a driver device (kind 0); it owns `service` and checks the firmware is ready
 *  before each command. nullptr when memory runs out (the service is not taken then). */
FileHandle* MacDriverHandleClass(platform::RegistryEntryId service);
/** A handle on an enclosure bridge's ATAPI device (kind 2), mailbox exchange. */
FileHandle* MacDeviceHandleClass(platform::RegistryEntryId service);
/** A handle on an enclosure bridge's CD-ROM authoring device (kind 1), mailbox exchange
 *  through the multimedia user client. */
FileHandle* MacCDROMHandleClass(platform::RegistryEntryId service);
/** A handle that sends the request block as a 16-byte command to a service its creator keeps. */
FileHandle* SCSIFileHandleClass(platform::RegistryEntryId service, uint8_t kind);

/** The mailbox exchange: request page 0xE0 out, response page 0xE1 back; the controller's
 *  status from the response. A buffer that does not fit a 16-bit page is refused with 1. */
uint8_t ATAPIFileHandle_process(FileHandle* handle, const uint8_t* block, void* buffer, uint32_t length,
                                uint8_t direction);
/** SEND DIAGNOSTIC of the request page, then RECEIVE DIAGNOSTIC RESULTS of the response page
 *  (retried up to 5 more times); 1 on success, 0 on failure. */
uint8_t QLDiagnostic_sendAndRecev(FileHandle* handle, uint8_t* request, uint16_t requestLength, uint8_t* response,
                                  uint16_t responseLength);
uint8_t QLDiagnostic_send(FileHandle* handle, uint8_t* page, uint16_t length);
uint8_t QLDiagnostic_recev(FileHandle* handle, uint8_t* page, uint16_t length);
/** The write-and-read mailbox: one 2048-byte block written, then one read; 1 on success. */
uint8_t QLWriteRead(FileHandle* handle, uint8_t* request, uint8_t* response);
/** The mailbox exchange over QLWriteRead; pages longer than 2047 bytes are cut. */
uint8_t WRFileHandle_process(FileHandle* handle, const uint8_t* block, void* buffer, uint32_t length,
                             uint8_t direction);

/** The sub-vendor id of the driver's firmware-ready value, fixed at the first driver handle:
 *  the first vendor id of the filter settings, else the maker's PCI vendor id. */
uint16_t fillSubVenID();

namespace ql::mailbox {
constexpr uint8_t kRequestPage = 0xE0;
constexpr uint8_t kResponsePage = 0xE1;
constexpr uint32_t kPageOverhead = 64;  // page = data + 64 bytes
constexpr size_t kBlock = 8;            // the 16-byte request block
constexpr size_t kStatus = 24;          // the controller's status in the response
constexpr size_t kDataLength = 56;      // u32 data length, least significant byte first
constexpr size_t kData = 60;
constexpr uint8_t kDataFollows = 0x38;  // byte 6
constexpr uint32_t kWriteReadPage = 2048;
}  // namespace ql::mailbox
