#pragma once
// The private parts of the HID providers, shared by the entry point that derives from both.

#include "devices/core/FileBasedMutex.h"
#include "devices/core/HIDFeatureReportProvider.h"
#include "devices/core/HIDInputReportProvider.h"
#include "devices/core/HandleContainer.h"
#include "devices/core/HexBytes.h"
#include "devices/core/LockFreeQueue.h"
#include "devices/core/WideText.h"
#include "platform/Clock.h"
#include "platform/ObserverThread.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Kelvor {

class HIDFeatureReportProvider::Data : public HandleContainer {
public:
    using HandleContainer::HandleContainer;

    /** Opens the device when none is held and reads its ceiling. */
    bool start();

    /** The path as the transfer log lines write it, narrowed once. */
    const std::string logPath = narrowLow8(path);
    std::atomic<uint64_t> maxFeatureReportSize{0};
    std::string lockName;
    std::unique_ptr<FileBasedMutex> sessionLock;
    std::mutex lockCreation;
};

class HIDInputReportProvider::Data : public HandleContainer {
public:
    explicit Data(std::wstring devicePath, IEntryPoint::AccessMode access, IEntryPoint::ShareMode share);

    /** Opens the device when none is held, reads the report sizes and starts the reader. */
    bool start();
    bool startReadInputReportsAsync();
    bool stopReadInputReportsAsync();
    void hidInputReportCallback(const uint8_t* report, size_t length);
    /** Adds the report; false only when the queue cannot grow. */
    bool enqueue(InputReport&& report);
    bool dequeue(InputReport& report);

    uint16_t maxOutputReportSize = 0;
    uint16_t maxInputReportSize = 0;
    LockFreeQueue<InputReport> queue;
    std::vector<uint8_t> receiveBuffer; // owned by the reader while it runs
    platform::ObserverThread observer{"hid-reports"};
};

} // namespace Kelvor
