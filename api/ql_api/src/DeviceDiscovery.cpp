// The three device searches of a scan. The transport and discovery over the platform registry
// fill them in; until then a scan finds no device.
#include "DeviceHandleManagement.h"

void MacScanner_atapi_scan(Scanner*) {}
void MacScanner_driver_scan(Scanner*) {}
void MacScanner_cdrom_scan(Scanner*) {}
