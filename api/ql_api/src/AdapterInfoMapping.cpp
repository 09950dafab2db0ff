// Normalisation of the adapter record; filled in with the adapter functions.
#include "AdapterData.h"

void inner_MapAdapterInfo(uint8_t*) {}
