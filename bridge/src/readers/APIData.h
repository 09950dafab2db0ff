#pragma once
// The interface of every controller record reader: one record by its id (`getData`), or every
// record in turn (`readRange`, then `getID` / `getData` / `moveToNext` until `isEnd`). Readers
// live for one bridge operation; nothing they read survives it.

#include "log/Log.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdint>

template <typename T> class APIData {
public:
    APIData() : m_log(&Log::getLog()) {}
    virtual ~APIData() { Log::clear(); }
    APIData(const APIData&) = delete;
    APIData& operator=(const APIData&) = delete;

    /** The record of `key`; `ok` tells whether it was read. Never null; valid until the next
     *  getData on this reader. */
    virtual T* getData(uint16_t key, bool& ok) = 0;
    virtual void clear() = 0;
    virtual uint16_t getID() = 0;
    virtual void moveToNext() = 0;
    virtual bool isEnd() = 0;
    virtual void readRange(uint8_t adapter) = 0;
    virtual void readSingle(uint8_t adapter) = 0;

protected:
    Log& log() { return *m_log; }

    /** One [api_data] line "tag: (key is N)" with a dump of the bytes, when api_data is on. */
    void keyLine(const char* tag, unsigned key, const void* dump, size_t length)
    {
        if (!m_log->isOn(Log::api_data))
            return;
        m_log->startLine(Log::api_data, tag);
        m_log->writeFormatInfo("key is %d", static_cast<int>(key));
        if (dump)
            m_log->writeBin(dump, length);
        m_log->endLine();
    }

    /** One [api_data] line "tag: (text)", when api_data is on. */
    void apiLine(const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)))
    {
        if (!m_log->isOn(Log::api_data))
            return;
        char text[1024];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof(text), format, args);
        va_end(args);
        m_log->startLine(Log::api_data, tag);
        m_log->writeFormatInfo("%s", text);
        m_log->endLine();
    }

private:
    Log* m_log;
};
