#pragma once
// Reader of a list getter: owns the list buffer (_Request_Header + records) that the controller
// function fills, pages through the list, and finds a record by its 16-bit id, calling the
// controller only when the id is not in the current page.
//
// Controller answers are outside input: the returned count is bounded by the page's room, a
// failed page ends the list, and a next start that does not move forward ends it too, so no
// controller can keep a caller paging for ever.
//
// The adapter's largest transfer decides how many records a page may ask for (at most 32); the
// buffer holds the header and the records the current request asks for, no more, and only that
// much is cleared before each fetch. A reader reused for a longer request grows its buffer.

#include "readers/APIData.h"
#include "readers/AdapterLookup.h"

#include "platform/Bytes.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace list_header {
constexpr size_t kSize = 16;
constexpr size_t kType = 1;
constexpr size_t kStart = 2;
constexpr size_t kRequested = 4;
constexpr size_t kReturned = 6;
constexpr size_t kNextStart = 8;
constexpr uint8_t kTypeFromStart = 1;
constexpr uint8_t kTypeById = 2;
constexpr uint16_t kEnd = 0xFFFF;
} // namespace list_header

template <typename T> class APIRequestData : public APIData<T> {
public:
    static constexpr uint8_t kNoAdapter = 255;
    static constexpr uint16_t kMaxPage = 32;
    static constexpr size_t kFallbackBuffer = 2048;
    static constexpr uint16_t kFallbackPage = 2;

    explicit APIRequestData(size_t idOffset) : m_idOffset(idOffset) { std::memset(&m_copy, 0, sizeof(T)); }

    T* getData(uint16_t id, bool& ok) override
    {
        ok = false;
        if (!m_hasBuffer)
            return &m_copy;
        if (copyOut(id)) {
            ok = true;
            return &m_copy;
        }
        // A miss costs one call: in single mode the start is the object id, in range mode a
        // start index. The next start of the iteration stays as it was.
        fetch(id);
        m_position = m_map.begin();
        ok = copyOut(id);
        return &m_copy;
    }

    void clear() override
    {
        m_map.clear();
        m_position = m_map.end();
        if (!m_hasBuffer)
            return;
        const size_t used = requestBytes();
        if (m_buffer.size() < used)
            m_buffer.resize(used); // new bytes come zeroed
        std::memset(m_buffer.data(), 0, used);
    }

    uint16_t getID() override { return m_position == m_map.end() ? 0 : m_position->first; }

    void moveToNext() override
    {
        if (!m_hasBuffer)
            return;
        if (m_position != m_map.end())
            ++m_position;
        if (m_position == m_map.end())
            fetchPageFrom(m_nextStart);
    }

    bool isEnd() override { return !m_hasBuffer || (m_position == m_map.end() && m_pageNext == list_header::kEnd); }

    void readRange(uint8_t adapter) override
    {
        checkAdapter(adapter);
        clear();
        m_requestType = list_header::kTypeFromStart;
        m_requested = m_capacity;
        if (!m_hasBuffer) {
            m_position = m_map.end();
            return;
        }
        fetchPageFrom(0);
    }

    void readSingle(uint8_t adapter) override
    {
        checkAdapter(adapter);
        m_requestType = list_header::kTypeById;
        m_requested = 1;
    }

    /** Fetches one page into the buffer and rebuilds the id map; false when nothing came. */
    virtual bool rebuildMap() = 0;

    /** Records a page of `bufferSize` bytes (not 0) asks for: those that fit after the header,
     *  counted in 16 bits like the header's count field, then held to 32. */
    static uint16_t pageCapacityFor(uint64_t bufferSize)
    {
        const auto fit = static_cast<uint16_t>((bufferSize - list_header::kSize) / sizeof(T));
        return std::min(fit, kMaxPage);
    }

    /** Records per request for the current adapter. */
    uint16_t pageCapacity() const { return m_capacity; }
    /** Bytes a full page takes (header and pageCapacity records); 0 without a buffer. */
    size_t pageBytes() const { return m_hasBuffer ? list_header::kSize + size_t{m_capacity} * sizeof(T) : 0; }
    /** Bytes the reader holds now: what its longest request so far needed. */
    size_t bufferSize() const { return m_buffer.size(); }

protected:
    uint8_t adapter() const { return m_adapter; }
    uint8_t* buffer() { return m_buffer.data(); }

    /** The body of every rebuildMap: calls the controller function on the buffer and files the
     *  returned records under their ids (the first of two equal ids stays). */
    template <typename Function> bool takePage(Function function)
    {
        const uint16_t start = platform::bytes::u16le(m_buffer.data(), list_header::kStart);
        const uint8_t status = function(m_adapter, m_buffer.data());
        const uint8_t* header = m_buffer.data();
        const uint16_t next = platform::bytes::u16le(header, list_header::kNextStart);
        m_pageNext = next;
        if (status != 0) {
            m_pageNext = list_header::kEnd;
            return false;
        }
        if (m_requestType == list_header::kTypeFromStart && next != list_header::kEnd && next <= start)
            m_pageNext = list_header::kEnd;
        const size_t room = (requestBytes() - list_header::kSize) / sizeof(T);
        const uint16_t returned = static_cast<uint16_t>(
            std::min<size_t>({platform::bytes::u16le(header, list_header::kReturned), m_requested, room}));
        for (uint16_t i = 0; i < returned; ++i) {
            const uint8_t* record = m_buffer.data() + list_header::kSize + static_cast<size_t>(i) * sizeof(T);
            m_map.emplace(platform::bytes::u16le(record, m_idOffset), i);
        }
        return returned != 0;
    }

private:
    void checkAdapter(uint8_t adapter)
    {
        if (adapter == m_adapter)
            return;
        m_adapter = adapter;
        freeMemory();
        allocMemory();
    }

    void allocMemory()
    {
        // 255 names every adapter at once in the controller library: no list of it is read.
        if (m_adapter == kNoAdapter)
            return;
        _Adapter_Info record;
        size_t size = kFallbackBuffer;
        uint16_t capacity = kFallbackPage;
        if (AdapterLookup::read(m_adapter, record)) {
            size = static_cast<size_t>(platform::bytes::u16le(record.raw, ql::adapter_info::kMaxTransferKB)) * 1024;
            capacity = kMaxPage;
            if (size != 0)
                capacity = pageCapacityFor(size);
        }
        m_capacity = capacity;
        m_hasBuffer = size != 0;
    }

    void freeMemory()
    {
        m_map.clear();
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        m_hasBuffer = false;
        m_position = m_map.end();
    }

    // The header and the records the current request asks for: all the controller function
    // may write.
    size_t requestBytes() const { return list_header::kSize + size_t{m_requested} * sizeof(T); }

    void resetHeader(uint16_t start)
    {
        uint8_t* header = m_buffer.data();
        platform::bytes::setU8(header, list_header::kType, m_requestType);
        platform::bytes::setU16le(header, list_header::kStart, start);
        platform::bytes::setU16le(header, list_header::kRequested, m_requested);
        platform::bytes::setU16le(header, list_header::kReturned, 0);
        platform::bytes::setU16le(header, list_header::kNextStart, list_header::kEnd);
    }

    bool fetch(uint16_t start)
    {
        clear();
        resetHeader(start);
        return rebuildMap();
    }

    // Iteration: the page at `start`, and while a page brings nothing but names a later start,
    // the pages after it, so the caller never sees a position without a record before the end.
    void fetchPageFrom(uint16_t start)
    {
        fetch(start);
        while (m_map.empty() && m_pageNext != list_header::kEnd && m_pageNext > start) {
            start = m_pageNext;
            fetch(start);
        }
        m_nextStart = m_pageNext;
        m_position = m_map.begin();
    }

    bool copyOut(uint16_t id)
    {
        const auto found = m_map.find(id);
        if (found == m_map.end())
            return false;
        std::memcpy(&m_copy, m_buffer.data() + list_header::kSize + static_cast<size_t>(found->second) * sizeof(T),
                    sizeof(T));
        return true;
    }

    std::vector<uint8_t> m_buffer;
    bool m_hasBuffer = false;
    uint16_t m_capacity = kMaxPage;
    uint8_t m_adapter = kNoAdapter;
    std::map<uint16_t, uint16_t> m_map; // record id -> its place in the buffer
    typename std::map<uint16_t, uint16_t>::iterator m_position = m_map.end();
    uint16_t m_nextStart = 0;
    uint8_t m_requestType = list_header::kTypeById;
    uint16_t m_requested = 1;
    T m_copy;
    size_t m_idOffset;
    uint16_t m_pageNext = list_header::kEnd; // header bytes 8-9 of the last page, as trusted
};
