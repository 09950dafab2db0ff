#pragma once
// Identification of the devices discovery finds: INQUIRY vendor and product texts, and whether
// a driver device is served by the controller driver's DriverKit extension.

#include "FileHandle.h"

#include <cstdint>

/** 1 when the handle's device answers INQUIRY as a controller of this library. */
uint8_t IdentifyByInquiry(FileHandle* handle);
/** The same test. */
uint8_t DeviceIdentify(FileHandle* handle);
/** 1 when the service or one of its 4 nearest ancestors is the DriverKit extension's. */
uint8_t IsDextConnected(platform::RegistryEntryId service);
/** Turns the trailing spaces of the `length` bytes of `text` into zero bytes. */
void StripWhiteSpace(char* text, uint32_t length);
/** True when `product` is a product text of an enclosure's USB bridge: equal ignoring case, or
 *  (case counting) beginning with one. */
bool isBridgeProduct(const char* product, bool ignoreCase);
