#pragma once
// Discovery: the scanner with its three device searches, which fill the scanner's manager.

#include "DeviceIdentification.h"
#include "FileHandle.h"

#include <cstdint>

struct DeviceHandleManagement;

struct Scanner {
    DeviceHandleManagement* owner;
    void (*scan)(Scanner* self);
    void (*destructor)(Scanner** holder);
};

/** The scanner of a manager: takes "adascan" and runs the three searches in order; every
 *  identified handle is registered with the manager. */
Scanner* ScannerClass(DeviceHandleManagement* owner);
void MacScanner_scan(Scanner* self);
void MacScanner_atapi_scan(Scanner* self);
void MacScanner_driver_scan(Scanner* self);
void MacScanner_cdrom_scan(Scanner* self);

/** One candidate of each search; each takes over the service reference it is given. */
void DeviceDetect(Scanner* scanner, platform::RegistryEntryId service);
void DriverDetect(Scanner* scanner, platform::RegistryEntryId service);
void CDROMDetect(Scanner* scanner, platform::RegistryEntryId service);

/** The notification port of the CD-ROM search, served by the scanner's creating thread. */
extern platform::NotificationPort* gNotifyPort;
