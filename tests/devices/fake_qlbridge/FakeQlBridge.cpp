#include "FakeQlBridge.h"

#include "devices/core/QlBridgeApi.h"

#include "platform/Clock.h"
#include "platform/ScsiTaskWatch.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace fakeqlbridge {

namespace {

struct SingleAnswer {
    std::optional<std::string> text;
    bool result = false;
};

struct State {
    std::vector<Adapter> adapters;
    std::optional<std::vector<Adapter>> adaptersOnRescan;
    std::map<std::string, SingleAnswer> single;
    std::map<std::string, std::string> array;
    std::optional<std::string> adapterListOverride;
    std::optional<std::string> condition;
    uint8_t commandStatus = 0;
    std::vector<Call> calls;
    std::string selected = "0";
    std::map<std::string, uint64_t> requestsSent; // by the controller's serial, or id without one
};

State& state()
{
    static State instance;
    return instance;
}

// The family's probe calls from a thread of its own: the script, the record and the answer buffer
// are the state of every thread's calls.
std::recursive_mutex& guard()
{
    static std::recursive_mutex instance;
    return instance;
}

// The one answer buffer. Every call scrambles it first, so a caller that kept the previous
// answer instead of copying it reads garbage.
char g_answer[1 << 16];

void scramble()
{
    std::memset(g_answer, '#', sizeof g_answer - 1);
    g_answer[sizeof g_answer - 1] = '\0';
}

char* answer(const std::string& text)
{
    const std::size_t length = std::min(text.size(), sizeof g_answer - 1);
    std::memcpy(g_answer, text.data(), length);
    g_answer[length] = '\0';
    return g_answer;
}

std::string show(const char* text)
{
    return text ? text : "(null)";
}

void record(const char* function, std::string args)
{
    state().calls.push_back(Call{function, std::move(args), state().selected, std::this_thread::get_id()});
}

std::string substitute(std::string text, const std::string& id)
{
    for (auto [key, value] : {std::pair<std::string, std::string>{"{id}", id}, {"{sel}", state().selected}}) {
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

const Adapter* selectedAdapter()
{
    for (const Adapter& adapter : state().adapters) {
        if (adapter.id == state().selected) {
            return &adapter;
        }
    }
    return nullptr;
}

// The transport's task time-out, and a request's command as the transport sends it (a vendor
// command, which only the controller answers).
constexpr std::chrono::milliseconds kTimeOut{8000};
constexpr uint8_t kRequestOperation = 0xF0;

// A request sent detached, as the platform's transport runs it: it ends when the controller
// answers (at once) or when the time-out has run out on the machine's clock.
class DetachedRequest final : public platform::ScsiDetachedTask {
public:
    DetachedRequest(platform::Clock::SteadyTime ends, bool unanswered) : m_ends(ends), m_unanswered(unanswered) {}
    std::optional<bool> unanswered() const override
    {
        if (platform::Clock::current().steadyNow() < m_ends) {
            return std::nullopt;
        }
        return m_unanswered;
    }

private:
    platform::Clock::SteadyTime m_ends;
    bool m_unanswered;
};

// One request to a controller, reported to the caller's watch as the real transport reports it:
// answered, or left unanswered for the transport's task time-out, which the real library waits;
// not sent when the watch fails it at once; sent detached, failing at once for the caller, when it
// is the watch's probe of the controller. True when the caller has no answer.
bool requestGoesUnanswered(const Adapter* adapter)
{
    if (!adapter) {
        return false;
    }
    // Each controller stands for a device of its own.
    const platform::RegistryEntryId device = std::hash<std::string>{}(adapter->serial.value_or(adapter->id));
    if (!platform::ScsiTaskWatch::mayExecute(device)) {
        return true;
    }
    ++state().requestsSent[adapter->serial.value_or(adapter->id)];
    if (platform::ScsiTaskWatch::detaches(device, kRequestOperation)) {
        const auto now = platform::Clock::current().steadyNow();
        platform::ScsiTaskWatch::taskDetached(
            device, std::make_shared<DetachedRequest>(adapter->answering ? now : now + kTimeOut, !adapter->answering));
        return true;
    }
    if (!adapter->answering) {
        platform::Clock::current().sleepFor(kTimeOut);
    }
    platform::ScsiTaskWatch::taskEnded(device, !adapter->answering);
    return !adapter->answering;
}

const Adapter* adapterOf(const std::string& id)
{
    for (const Adapter& adapter : state().adapters) {
        if (adapter.id == id) {
            return &adapter;
        }
    }
    return nullptr;
}

} // namespace

void reset()
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    state() = State();
    scramble();
}

void setAdapters(std::vector<Adapter> adapters)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    state().adapters = std::move(adapters);
}

void setAnswering(const std::string& serial, bool answering)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    for (Adapter& adapter : state().adapters) {
        if (adapter.serial == serial) {
            adapter.answering = answering;
        }
    }
}

void setAdaptersOnRescan(std::vector<Adapter> adapters)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    state().adaptersOnRescan = std::move(adapters);
}

void setSingleAnswer(const std::string& infoType, std::optional<std::string> text, bool result)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    state().single[infoType] = SingleAnswer{std::move(text), result};
}

void setArrayAnswer(const std::string& infoType, std::string text)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    state().array[infoType] = std::move(text);
}

void setAdapterListOverride(std::optional<std::string> text)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    state().adapterListOverride = std::move(text);
}

void setConditionAnswer(std::optional<std::string> text)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    state().condition = std::move(text);
}

void setCommandStatus(uint8_t status)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    state().commandStatus = status;
}

std::vector<Call> calls()
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    return state().calls;
}

void clearCalls()
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    state().calls.clear();
}

uint64_t requestsSent(const std::string& serial)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    const auto sent = state().requestsSent.find(serial);
    return sent == state().requestsSent.end() ? 0 : sent->second;
}

std::string selected()
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    return state().selected;
}

const char* answerBuffer()
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    return g_answer;
}

} // namespace fakeqlbridge

using namespace fakeqlbridge;

extern "C" {

const char* getBridgeVersion()
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    record("getBridgeVersion", "");
    return "1.0.0.38";
}

void selectAdapter(const char* index)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    scramble();
    record("selectAdapter", show(index));
    state().selected = show(index);
}

bool getSingleInfo(const char* infoClass, const char* id, char** out)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    scramble();
    record("getSingleInfo", show(infoClass) + "," + show(id));
    if (!infoClass || !id || !out) {
        return false;
    }
    const std::string type = infoClass;
    if (type == "Adapter") {
        if (const Adapter* adapter = adapterOf(id)) {
            // The record read at the scan is the library's own; the requests for the rest fail.
            const bool failed = requestGoesUnanswered(adapter);
            std::string text = "<Adapter><ID>" + adapter->id + "</ID>";
            if (adapter->serial) {
                text += "<Serial>" + *adapter->serial + "</Serial>";
            }
            text += "<SubDevice>" + adapter->subDevice + "</SubDevice></Adapter>";
            *out = answer(text);
            return !failed;
        }
        // The provider fails but the answer text is handed out all the same.
        *out = answer("");
        return false;
    }
    if (requestGoesUnanswered(selectedAdapter())) {
        return false;
    }
    auto found = state().single.find(type);
    if (found == state().single.end() || !found->second.text) {
        return false;
    }
    *out = answer(substitute(*found->second.text, id));
    return found->second.result;
}

void getArrayInfo(const char* infoClass, char** out)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    scramble();
    record("getArrayInfo", show(infoClass));
    if (!infoClass || !out) {
        return;
    }
    const std::string type = infoClass;
    if (type == "Adapter") {
        if (state().adapterListOverride) {
            *out = answer(*state().adapterListOverride);
            return;
        }
        std::string text = "<Adapters>";
        for (const Adapter& adapter : state().adapters) {
            requestGoesUnanswered(&adapter); // each listed controller's settings are read
            text += "<Adapter><Alias>Box" + adapter.id + "</Alias><ID>" + adapter.id +
                    "</ID><MaxPD>8</MaxPD><SubDevice>" + adapter.subDevice + "</SubDevice></Adapter>";
        }
        *out = answer(text + "</Adapters>");
        return;
    }
    if (requestGoesUnanswered(selectedAdapter())) {
        return;
    }
    auto found = state().array.find(type);
    if (found != state().array.end()) {
        *out = answer(substitute(found->second, ""));
    }
}

void getRange(const char* name, char** out)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    scramble();
    record("getRange", show(name));
    if (name && out) {
        *out = answer("<NotFound/>");
    }
}

void getCondition(const char* request, char** out)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    scramble();
    record("getCondition", show(request));
    if (!request || !out) {
        return;
    }
    requestGoesUnanswered(selectedAdapter());
    if (std::strstr(request, "<GetOEMStatus>")) {
        const Adapter* adapter = selectedAdapter();
        if (!adapter) {
            return;
        }
        std::string text = "<GetOEMStatus>";
        if (adapter->oemId) {
            text += "<OEMID>" + *adapter->oemId + "</OEMID>";
        }
        *out = answer(text + "<OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>");
        return;
    }
    if (state().condition) {
        *out = answer(substitute(*state().condition, ""));
    }
}

uint8_t sendCommand(const char* request)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    scramble();
    record("sendCommand", show(request));
    if (!request) {
        return 6;
    }
    if (std::strcmp(request, "<Rescan/>") == 0) {
        if (state().adaptersOnRescan) {
            state().adapters = std::move(*state().adaptersOnRescan);
            state().adaptersOnRescan.reset();
        }
        // A controller that does not answer the scan's request gets no adapter number.
        std::vector<Adapter>& adapters = state().adapters;
        adapters.erase(std::remove_if(adapters.begin(), adapters.end(),
                                      [](const Adapter& adapter) { return requestGoesUnanswered(&adapter); }),
                       adapters.end());
        return 0;
    }
    if (requestGoesUnanswered(selectedAdapter())) {
        return 1;
    }
    return state().commandStatus;
}

void getEvent(char** out)
{
    std::lock_guard<std::recursive_mutex> lock(guard());
    scramble();
    record("getEvent", "");
    if (!out) {
        return;
    }
    const Adapter* adapter = selectedAdapter();
    if (requestGoesUnanswered(adapter)) {
        adapter = nullptr;
    }
    *out = answer(adapter ? adapter->events : "<Events/>");
}

} // extern "C"
