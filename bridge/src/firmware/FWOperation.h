#pragma once
// The process-wide firmware upload: its worker thread writes an image to an adapter page by
// page while the caller's thread polls the percentage; the dispatcher refuses every other
// controller request while the percentage is not 0.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

class Log;

class FWOperation {
public:
    static FWOperation& getInstance();
    /** Destroys the instance, waiting for a running worker. */
    static void clear();

    /** Starts an upload when none runs (percentage 0, or 100 not yet reported). */
    void upload(uint8_t adapter, const std::string& path);
    uint16_t getPercentage();
    uint16_t getRet() const { return m_lastRet.load(); }
    void resetPercentage() { m_percentage.store(0); }

private:
    friend class FWOperationTestAccess;
    /** Seams for tests: the thread starter can be made to fail; the worker calls s_beforeEnd after
     *  its last page, before it reports the end. */
    static bool s_failThreadStart;
    static std::function<void()> s_beforeEnd;

    FWOperation();
    ~FWOperation();
    void run();
    void fail(uint16_t status);
    bool pass(class FileHelper& file, uint8_t type, bool twoPass, bool second);

    std::atomic<uint16_t> m_percentage{0};
    std::atomic<uint16_t> m_lastRet{0};
    uint8_t m_adapter = 0;
    std::string m_path;
    Log& m_log;
    std::thread m_worker;

    static FWOperation* s_instance;
};
