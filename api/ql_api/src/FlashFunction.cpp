// The flash registry: which firmware-writing method each adapter uses. Filled in with the
// flash functions; until then nothing is registered.
#include "LibraryStartup.h"

void FlashFunction_Init() {}
void FlashFunctionMNT_addAdapter(AdapterData*) {}
void FlashFunctionMNT_destructor() {}
