#pragma once
// Single-record reader keyed by adapter number: iterating it visits every adapter the controller
// library reports.

#include "readers/APISingleData.h"

#include "ql_api/QlApi.h"

template <typename T> class APIAdapterIndexedData : public APISingleData<T> {
public:
    /** The adapter number that the controller library reads as "every adapter". */
    static constexpr uint8_t kAllAdapters = 255;

    void resetRange() override
    {
        this->m_position = 0;
        m_count = QL_Adapter_GetCount();
    }
    void moveToNext() override { ++this->m_position; }
    bool isEnd() override { return this->m_position >= m_count; }

protected:
    uint8_t m_count = 0;
};
