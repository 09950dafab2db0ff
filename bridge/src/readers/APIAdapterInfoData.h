#pragma once
// The adapter information record (_Adapter_Info) of one adapter, and the RAID levels and stripe
// sizes it says the adapter supports.

#include "readers/APIAdapterIndexedData.h"

#include "ql_api/QlApi.h"

class APIAdapterInfoData : public APIAdapterIndexedData<_Adapter_Info> {
public:
    /** Adapter `key` (low byte); 255 is not an adapter and is not asked for. */
    _Adapter_Info* getData(uint16_t key, bool& ok) override;
    /** Reads the adapter given to readSingle/readRange; its status becomes the last status. */
    void read();
    uint8_t lastStatus() const { return m_lastStatus; }

    /** RAID level codes of SupportRAIDMode, at most `max` (the array's room). */
    void getRAIDSupportArray(uint8_t& count, uint16_t* array, uint8_t max) const;
    /** Stripe sizes in KiB of SupportStripeSize bits 0 to max - 1; sizes beyond 16 bits are
     *  left out. `array` has room for `max` entries. */
    void getStripeSizeSupportArray(uint8_t& count, uint16_t* array, uint8_t max) const;

private:
    uint8_t m_lastStatus = 0;
};
