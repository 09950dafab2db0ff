#pragma once
// The adapter record that list readers size their pages by. A bridge call opens a CallScope;
// every reader made inside it shares one look-up per adapter instead of reading the record
// again for each reader. Outside a scope every look-up reads the record.
//
// The record only sizes pages: should a rescan inside the call change it, the controller library
// still fits every request to the adapter it goes to.

#include "ql_api/QlApi.h"

#include <cstdint>

class AdapterLookup {
public:
    /** Open while a bridge call runs on this thread; scopes may nest (the outermost counts). */
    class CallScope {
    public:
        CallScope();
        ~CallScope();
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;
    };

    /** The record of `adapter` (never 255); false when it cannot be read. */
    static bool read(uint8_t adapter, _Adapter_Info& record);
};
