// The sleep-check thread that follows the machine's power messages; filled in with the power
// notifications.
#include "LibraryStartup.h"

void init_sleepcheck() {}
void close_sleepcheck() {}
