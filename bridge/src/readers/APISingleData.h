#pragma once
// Reader of a getter that returns one record. Its "list" is the adapters (position 0 up to the
// adapter count) for the adapter-wide readers, and a single record for the others.

#include "readers/APIData.h"

#include <cstring>

template <typename T> class APISingleData : public APIData<T> {
public:
    APISingleData() { std::memset(&m_record, 0, sizeof(T)); }

    void readSingle(uint8_t adapter) override
    {
        m_adapter = adapter;
        m_position = 0;
    }
    void readRange(uint8_t adapter) override
    {
        readSingle(adapter);
        resetRange();
    }
    uint16_t getID() override { return m_position; }
    void clear() override { std::memset(&m_record, 0, sizeof(T)); }

    virtual void resetRange() = 0;

    /** The record last read (zeros when none was). */
    const T& record() const { return m_record; }

protected:
    T m_record;
    uint8_t m_adapter = 0;
    uint16_t m_position = 0;
};
