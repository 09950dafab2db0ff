// Time synchronisation of a controller at start; filled in with the adapter functions.
#include "LibraryStartup.h"

void TimeSyncFunctionModuleClass(AdapterData*) {}
