#pragma once
// The request frame: the fixed sequence of checks and steps that every exported function that
// talks to a controller follows (manager check, index check, adapter look-up, capability check,
// reference hold, exchange). The adapter table is held shared for the whole call.

#include "AdapterData.h"
#include "AdapterManagement.h"
#include "AdapterTableGuard.h"
#include "ql_api/QlStatus.h"

#include <cstdint>
#include <functional>

enum class FrameVariant {
    Checked,        // index check, no reference hold
    Lookup,         // no index check: an unknown number reaches the null adapter
    Held,           // reference hold around the exchange
    HeldWithIndex,  // index check and reference hold
};

/** A capability test on the adapter record; false refuses the call with 19, sending nothing. */
using CapabilityTest = bool (*)(const uint8_t* record);

/** The status of a call missing a required buffer: 187 before the library runs, else 7. */
uint8_t QL_MissingArgument();

/** Bit `mask` of AdvancedFeatures must be set. */
bool QL_HasAdvancedFeature(const uint8_t* record, uint32_t mask);
/** Bit `mask` of AdvancedFeatures2 must be set. */
bool QL_HasAdvancedFeature2(const uint8_t* record, uint32_t mask);

/** Runs the frame around `exchange`, which performs step 6 and returns its status.
 *  `preset` is the held frame's initial status returned when the reference is refused. */
template <class Exchange>
uint8_t QL_RunFrame(uint8_t adapterNo, FrameVariant variant, CapabilityTest capable, Exchange&& exchange,
                    uint8_t preset = ql::status::kNotInitialized)
{
    SharedTableHold hold;
    AdapterManagement* manager = gAdapterManagement;
    if (!manager)
        return ql::status::kNotInitialized;
    if ((variant == FrameVariant::Checked || variant == FrameVariant::HeldWithIndex) &&
        adapterNo >= manager->getCount(manager))
        return ql::status::kInvalidAdapter;
    AdapterData* adapter = manager->getAdapter(manager, adapterNo);
    if (capable && !capable(adapter->record))
        return ql::status::kNotSupported;
    if (variant == FrameVariant::Held || variant == FrameVariant::HeldWithIndex) {
        if (!manager->AddSelfRef(manager))
            return preset;
        const uint8_t status = exchange(adapter);
        manager->ReduceSelfRef(manager);
        return status;
    }
    return exchange(adapter);
}

/** What the header's requested count says after a list exchange: the caller's capacity again,
 *  or the count the controller was asked for (lowered by the page package where it had to be). */
enum class ListCountAfter { Capacity, Asked };

/** One list exchange through the adapter's data package: the caller's buffer starts with the
 *  list header (type, start or id, count requested). The returned count is cleared, the request
 *  is fitted to the controller, `premark` may mark the records once the count is final, the
 *  header goes first when the handle needs it (unless `headerFirst` is false), then the answer
 *  is read; afterwards the header holds the count `after` says and a returned count within the
 *  count asked. */
uint8_t QL_ListExchange(AdapterData* adapter, uint8_t* buffer, uint16_t recordSize, uint8_t* block,
                        const std::function<void()>& premark = {}, ListCountAfter after = ListCountAfter::Capacity,
                        bool headerFirst = true);

/** After an exchange into a list buffer: the header's requested count is set to `requested`
 *  (the caller's capacity, or the fitted count `asked`) and the returned count cut to the `asked`
 *  records the controller was given room for, whatever the answer wrote over them. */
void QL_RestoreListHeader(uint8_t* list, uint16_t requested, uint16_t asked);

enum class ListEntry { Keep, Drop, Stop };

/** Runs `map` over the returned records (never more than the capacity the header asks for),
 *  keeps the surviving records in order at the front and sets the returned count to their
 *  number. `Stop` ends the walk without keeping that record. */
void QL_MapList(uint8_t* list, uint16_t recordSize, const std::function<ListEntry(uint8_t* record)>& map);

/** The exchange of a record that the controller answers in place: when the handle needs it the
 *  record is first sent (its status ignored), then the answer is read into it. */
uint8_t QL_ExchangeRecord(AdapterData* adapter, const uint8_t* block, void* record, uint32_t length);

struct _Adapter_Info;
/** The cached information record of one adapter. 255 ("all adapters") is refused with 13:
 *  internal callers hold room for one record only. */
uint8_t QL_ReadAdapterRecord(uint8_t adapter, _Adapter_Info* info);
