#include "FakeQlBridge.h"

#include "devices/core/QlBridgeApi.h"

#include <ql_api/QlApi.h>

#include <algorithm>
#include <cstring>
#include <map>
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
};

State& state()
{
    static State instance;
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
    state().calls.push_back(Call{function, std::move(args), state().selected});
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

} // namespace

void reset()
{
    state() = State();
    scramble();
}

void setAdapters(std::vector<Adapter> adapters)
{
    state().adapters = std::move(adapters);
}

void setAdaptersOnRescan(std::vector<Adapter> adapters)
{
    state().adaptersOnRescan = std::move(adapters);
}

void setSingleAnswer(const std::string& infoType, std::optional<std::string> text, bool result)
{
    state().single[infoType] = SingleAnswer{std::move(text), result};
}

void setArrayAnswer(const std::string& infoType, std::string text)
{
    state().array[infoType] = std::move(text);
}

void setAdapterListOverride(std::optional<std::string> text)
{
    state().adapterListOverride = std::move(text);
}

void setConditionAnswer(std::optional<std::string> text)
{
    state().condition = std::move(text);
}

void setCommandStatus(uint8_t status)
{
    state().commandStatus = status;
}

const std::vector<Call>& calls()
{
    return state().calls;
}

void clearCalls()
{
    state().calls.clear();
}

std::string selected()
{
    return state().selected;
}

const char* answerBuffer()
{
    return g_answer;
}

} // namespace fakeqlbridge

using namespace fakeqlbridge;

extern "C" {

const char* getBridgeVersion()
{
    record("getBridgeVersion", "");
    return "1.0.0.38";
}

void selectAdapter(const char* index)
{
    scramble();
    record("selectAdapter", show(index));
    state().selected = show(index);
}

bool getSingleInfo(const char* infoClass, const char* id, char** out)
{
    scramble();
    record("getSingleInfo", show(infoClass) + "," + show(id));
    if (!infoClass || !id || !out) {
        return false;
    }
    const std::string type = infoClass;
    if (type == "Adapter") {
        for (const Adapter& adapter : state().adapters) {
            if (adapter.id == id) {
                std::string text = "<Adapter><ID>" + adapter.id + "</ID>";
                if (adapter.serial) {
                    text += "<Serial>" + *adapter.serial + "</Serial>";
                }
                text += "<SubDevice>" + adapter.subDevice + "</SubDevice></Adapter>";
                *out = answer(text);
                return true;
            }
        }
        // The provider fails but the answer text is handed out all the same.
        *out = answer("");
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
            text += "<Adapter><Alias>Box" + adapter.id + "</Alias><ID>" + adapter.id +
                    "</ID><MaxPD>8</MaxPD><SubDevice>" + adapter.subDevice + "</SubDevice></Adapter>";
        }
        *out = answer(text + "</Adapters>");
        return;
    }
    auto found = state().array.find(type);
    if (found != state().array.end()) {
        *out = answer(substitute(found->second, ""));
    }
}

void getRange(const char* name, char** out)
{
    scramble();
    record("getRange", show(name));
    if (name && out) {
        *out = answer("<NotFound/>");
    }
}

void getCondition(const char* request, char** out)
{
    scramble();
    record("getCondition", show(request));
    if (!request || !out) {
        return;
    }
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
        return 0;
    }
    return state().commandStatus;
}

void getEvent(char** out)
{
    scramble();
    record("getEvent", "");
    if (!out) {
        return;
    }
    const Adapter* adapter = selectedAdapter();
    *out = answer(adapter ? adapter->events : "<Events/>");
}

uint8_t QL_Adapter_GetAnswering(uint8_t adapter, uint8_t* answering)
{
    record("QL_Adapter_GetAnswering", std::to_string(adapter));
    for (const Adapter& scripted : state().adapters) {
        if (scripted.id == std::to_string(adapter)) {
            *answering = scripted.answering ? 1 : 0;
            return 0;
        }
    }
    return 13;
}

} // extern "C"
