#pragma once
// The dispatcher behind the eight exported functions: registries of info providers, commands
// and conditions keyed by element name (exact bytes), the enumeration tables, the one answer
// text, the selected adapter and the upload gate. One instance, the exported `management`,
// constructed when the library is loaded; it starts libql_api then and stops it at exit.
//
// Not locked: callers enter the library from one thread at a time. The firmware upload worker
// shares only the upload percentage with it.

#include "core/CommandInterface.h"
#include "core/ConditionInterface.h"
#include "core/Info.h"
#include "events/EventSources.h"
#include "parsers/U8Parser.h"
#include "ranges/Ranges.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class Log;

class Management {
public:
    static constexpr uint8_t kInvalidRequest = 6; // Error table "Invalid request"
    static constexpr uint8_t kDeviceBusy = 181;   // Error table "Device is busy"
    static constexpr size_t kMaxAdapters = 8;
    static constexpr size_t kNxpRecordSize = 72; // _Adapter_OEM_Data
    static constexpr size_t kSerialSize = 20;    // _Adapter_Info Serial
    static constexpr size_t kAnswerReserve = 64 * 1024;

    Management();
    ~Management();
    Management(const Management&) = delete;
    Management& operator=(const Management&) = delete;

    /** The adapter index for every later call: decimal text, kept modulo 256. */
    void select(const std::string& text);
    /** One object of an info class; `*out` is set to the answer whenever the provider ran. */
    bool getSingle(const std::string& infoClass, const std::string& id, const char** out);
    void getArray(const std::string& infoClass, const char** out);
    /** Runs a command request; the command's status, 6 for an invalid request, 181 while an
     *  upload runs. */
    uint8_t command(const std::string& request);
    void condition(const std::string& request, const char** out);
    const char* range(const std::string& name) const;
    void getEvent(const char** out);
    static const char* getVersion();

    /** Per adapter index, the enclosure version record kept by the adapter provider and whether
     *  it is valid; the Rescan command clears the indexes that hold no adapter any more. */
    std::array<std::array<uint8_t, kNxpRecordSize>, kMaxAdapters> nxpVersionCache{};
    std::array<bool, kMaxAdapters> nxpVersionValid{};
    /** Per adapter index, the serial of the adapter the kept record was read from. */
    std::array<std::array<uint8_t, kSerialSize>, kMaxAdapters>& nxpVersionSerial() { return m_nxpVersionSerial; }

private:
    friend class ManagementTestAccess; // tests file entries of their own and read the state

    /** Files an entry under its getName(); false (and the entry dropped) when the name is
     *  taken. The constructor files every registered class. */
    bool addInfo(std::unique_ptr<Info> info);
    bool addCommand(std::unique_ptr<CommandInterface> command);
    bool addCondition(std::unique_ptr<ConditionInterface> condition);
    /** The firmware upload's percentage: non-zero while an upload runs or its success has not
     *  been reported; the gate refuses controller requests then. */
    uint16_t uploadPercentage() const;
    bool uploadRunning(const char* tag);
    void logLine(int category, const char* tag, const char* format, ...) __attribute__((format(printf, 4, 5)));

    std::array<std::array<uint8_t, kSerialSize>, kMaxAdapters> m_nxpVersionSerial{};
    uint8_t selectedAdapter = 0;
    U8Parser adapterParser;
    Log* log = nullptr;
    EventSources eventSources;
    std::map<std::string, std::unique_ptr<Info>> infos;
    std::map<std::string, std::unique_ptr<CommandInterface>> commands;
    std::map<std::string, std::unique_ptr<ConditionInterface>> conditions;
    Ranges ranges;
    // Providers write into the scratch text, which is then copied into the answer: the answer
    // keeps its buffer, so a caller's pointer from an earlier call shows the newest answer
    // rather than freed memory (up to the reserved size).
    std::string answer;
    std::string m_scratch;
    void publish(const char** out);
};

/** The dispatcher, exported under this name. */
extern Management management;
/** Exported text, created empty; the schedule store's path is fixed. C linkage keeps the
 *  exported name plain (a std::string variable would otherwise carry an ABI tag). */
extern "C" std::string g_db_path;
