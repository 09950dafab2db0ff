#pragma once
// Scripted controllers for tests of the library frame: the device-handle manager's scanner is
// replaced by one that registers a handle per scripted controller, each answering the adapter
// information request from its record and every other request through a responder.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct Exchange {
    uint8_t block[16];
    uint32_t length;
    uint8_t direction;
    std::vector<uint8_t> data;  // what the buffer held when the request went out
};

struct ScriptedController {
    using Responder = std::function<uint8_t(const uint8_t* block, uint8_t* buffer, uint32_t length, uint8_t direction)>;

    uint8_t record[304] = {};
    bool answersInfo = true;
    uint8_t sendHeader = 0;
    Responder responder;  // requests other than F0 01; default: status 0, nothing changed
    std::vector<Exchange> log;

    ScriptedController();
    void setMaxTransferKB(uint16_t kb);
    void setSupportRAIDMode(uint16_t mode);
    void setSerial(const char* serial);
    /** Exchanges other than the adapter-information request. */
    std::vector<Exchange> requests() const;
};

/** Installs the scripted scanner; the controllers must outlive the scans that use them.
 *  Call again after every QL_API_Finalize (it destroys the device-handle manager). */
void installScriptedControllers(const std::vector<std::shared_ptr<ScriptedController>>& controllers);
/** Number of scans the scripted scanner has run. */
int scriptedScanCount();
