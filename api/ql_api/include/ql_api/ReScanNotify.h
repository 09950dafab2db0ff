#pragma once
// The rescan notifier and the shared periodic worker: exported objects of the library that
// clients may create; the library itself creates neither.

#include "ql_api/QlApiExport.h"

#include <atomic>
#include <cstdint>
#include <thread>

struct ReScanNotify {
    uint8_t flags[3]; // the second 1, the third the enabled flag
    uint32_t words[2];
    void (*init)(ReScanNotify* self);
    void (*send)(ReScanNotify* self);
    void (*close)(ReScanNotify** holder);
    void (*disable)(ReScanNotify* self);
    void (*enable)(ReScanNotify* self);
};

extern "C" {
QL_API_EXPORT ReScanNotify* CreateReScanNotify(void* argument);
QL_API_EXPORT ReScanNotify* CreateDefaultReScanNotify();
QL_API_EXPORT void QL_NOTIFY_enable(ReScanNotify* notifier);
QL_API_EXPORT void QL_NOTIFY_disable(ReScanNotify* notifier);
}
void init_rescan();

struct MemoryFunction;

/** A worker shared between processes: every process that runs a worker of one name adds to a
 *  counter in a shared area, and exactly one of them (the runner) calls the callback each period. */
struct APIThread {
    std::atomic<uint8_t> runner;
    std::atomic<uint8_t> stop;
    std::atomic<uint8_t> enabled;
    MemoryFunction* memory; // "Thread" + name, 12 bytes
    void* userData;
    void (*callback)(void* userData);
    uint16_t areaSize;
    std::thread thread;
    void (*pause)(APIThread* self);
    void (*resume)(APIThread* self);
    void (*close)(APIThread** holder);
    uint8_t (*exist)(APIThread* self);
};

extern "C" {
QL_API_EXPORT APIThread* APIThreadClass(const char* name, uint16_t periodSeconds, void (*callback)(void*),
                                        void* userData);
}
