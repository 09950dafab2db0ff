/*
 * Remembers adapter records per thread while a CallScope is open, so repeated look-ups cost one
 * read. Adapters numbered 8 and above bypass the store.
 */
#include "readers/AdapterLookup.h"

#include "readers/APIAdapterInfoData.h"

#include <array>
#include <cstring>

namespace {

constexpr size_t kKept = 8; // adapters the controller library serves

struct CallState {
    int depth = 0;
    std::array<bool, kKept> known{};
    std::array<bool, kKept> readable{};
    std::array<_Adapter_Info, kKept> records{};
};

thread_local CallState tCall;

bool readNow(uint8_t adapter, _Adapter_Info& record)
{
    APIAdapterInfoData info;
    info.readSingle(adapter);
    bool ok = false;
    record = *info.getData(adapter, ok);
    return ok;
}

} // namespace

AdapterLookup::CallScope::CallScope()
{
    // Only the outermost scope forgets earlier answers; a nested one keeps them.
    if (tCall.depth++ == 0)
        tCall.known.fill(false);
}

AdapterLookup::CallScope::~CallScope()
{
    --tCall.depth;
}

bool AdapterLookup::read(uint8_t adapter, _Adapter_Info& record)
{
    if (tCall.depth == 0 || adapter >= kKept)
        return readNow(adapter, record);
    if (!tCall.known[adapter]) {
        // A failed read is remembered too, so it is not tried again within the scope.
        tCall.readable[adapter] = readNow(adapter, tCall.records[adapter]);
        tCall.known[adapter] = true;
    }
    std::memcpy(&record, &tCall.records[adapter], sizeof(record));
    return tCall.readable[adapter];
}
