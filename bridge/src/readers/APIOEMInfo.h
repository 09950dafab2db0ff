#pragma once
// The OEM information of the enclosure firmware (_Adapter_OEM_Info): the support word and the
// adapter's link type.

#include "readers/APIAdapterIndexedData.h"

#include "ql_api/QlApi.h"

class APIOEMInfo : public APIAdapterIndexedData<_Adapter_OEM_Info> {
public:
    /** Reads the adapter given to readSingle/readRange (the key is not used). */
    _Adapter_OEM_Info* getData(uint16_t key, bool& ok) override;
    /** Reads the adapter given to readSingle/readRange; its status becomes the last status. */
    void readData();
    uint8_t lastStatus() const { return m_lastStatus; }

    /** True when the firmware supports identify (bit 0 of the support word clear). */
    bool supportID() const;
    /** 0 "TB", 1 "USB". */
    uint8_t returnLinkType() const;

private:
    uint8_t m_lastStatus = 0;
};
