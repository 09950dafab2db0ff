/*
 * Puts a device family that answers from a script behind the program's bridge.
 * installScriptedFamily() registers a maker that builds the facade over this one family, then
 * starts the bridge. Calls arriving at the family read their answers from the shared
 * ScriptedFamilyState and log themselves there, and the test inspects the log through count() and
 * take(). As the state is shared and not copied, a test can change the script after installation
 * and the next call sees it.
 */
#include "ScriptedFamily.h"

#include "BridgeFacadeMaker.h"
#include "FamilyInjection.h"

#include <bridgeclient/Bridge.h>
#include <devices/core/AnswerBuffer.h>
#include <devices/core/AbstractBridgeWrapper.h>
#include <devices/core/AbstractBridgeWrapperPrivate.h>
#include <devices/core/UniversalAdapterWrapper.h>

#include <algorithm>
#include <cstring>

namespace tw::test {

namespace {

void answerWith(const std::string& text, char** answer)
{
    Kelvor::AnswerBuffer::copy(text.c_str(), answer);
}

class ScriptedFamily : public Kelvor::AbstractBridgeWrapperPrivate {
public:
    explicit ScriptedFamily(std::shared_ptr<ScriptedFamilyState> state) : s(std::move(state)) {}

    const char* getBridgeVersion() const override { return "scripted 1.0"; }

    void getArrayInfo(const char* infoType, char** answer) override
    {
        const std::string type = infoType;
        // Listing the adapters leaves no entry in the call log; other types are logged as "list"
        // and the type.
        if (type == "Adapter") {
            std::string list = "<Adapters>";
            for (const ScriptedAdapter& adapter : s->adapters)
                list += adapterRecord(adapter);
            answerWith(list + "</Adapters>", answer);
            return;
        }
        s->calls.push_back("list " + type);
        const auto found = s->lists.find(type);
        // A type without a script leaves the caller's answer pointer untouched.
        if (found != s->lists.end())
            answerWith(found->second, answer);
    }

    bool selectAdapter(const char* serial) override
    {
        // Logged before the lookup, so a refused or unknown serial shows in the log too;
        // s->selected then keeps the earlier adapter.
        s->calls.push_back(std::string("select ") + serial);
        const auto adapter = std::find_if(s->adapters.begin(), s->adapters.end(),
                                          [&](const ScriptedAdapter& a) { return a.serial == serial; });
        if (adapter == s->adapters.end() || adapter->refusesSelection)
            return false;
        s->selected = serial;
        return true;
    }

    bool getSingleInfo(const char* infoType, const char* id, char** answer) override
    {
        // Scripts are keyed by type and id with one space between: type "Fan" and id "2" look up
        // "Fan 2" and log "single Fan 2". Adapter records are built from the adapter list instead
        // and are not logged.
        const std::string key = std::string(infoType) + " " + id;
        if (std::strcmp(infoType, "Adapter") == 0) {
            for (const ScriptedAdapter& adapter : s->adapters) {
                if (adapter.serial == id) {
                    answerWith(adapterRecord(adapter), answer);
                    return true;
                }
            }
            return false;
        }
        s->calls.push_back("single " + key);
        const auto found = s->singles.find(key);
        if (found == s->singles.end())
            return false;
        answerWith(found->second, answer);
        return true;
    }

    void getCondition(const char* request, char** answer) override
    {
        s->calls.push_back(std::string("condition ") + request);
        // Calling an empty std::function would throw, hence the test. An empty text counts as no
        // answer and leaves the pointer untouched.
        const std::string text = s->conditions ? s->conditions(request) : std::string();
        if (!text.empty())
            answerWith(text, answer);
    }

    int sendCommand(const char* request) override
    {
        // A rescan is kept out of the log but still gets the scripted status. Other commands are
        // logged with the selected serial, such as "command A1 <X/>".
        if (std::strcmp(request, "<Rescan/>") != 0)
            s->calls.push_back("command " + s->selected + " " + request);
        return s->commandStatus;
    }
    // Takes the same path, so the log does not tell the two kinds of sending apart.
    int sendCommandWithoutDelay(const char* request) override { return sendCommand(request); }
    void getEvent(char**) override {}
    void setLedDirect(unsigned, unsigned, unsigned, unsigned, unsigned) override {}
    void syncLedDirect(const Kelvor::LEDGroupRGBConfigurationArgs&, const Kelvor::SyncDevicesArgs&) override {}
    bool start() override { return true; }
    bool stop() override { return true; }

private:
    std::shared_ptr<ScriptedFamilyState> s;
};

} // namespace

int ScriptedFamilyState::count(const std::string& prefix) const
{
    // rfind with position 0 matches only at the start of an entry, so "select " counts "select
    // A1"; an empty prefix counts the whole log.
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
}

std::vector<std::string> ScriptedFamilyState::take()
{
    std::vector<std::string> taken;
    // The swap empties the log, so the next take() gives only the calls made since.
    taken.swap(calls);
    return taken;
}

std::string adapterRecord(const ScriptedAdapter& adapter)
{
    // The ID is 0 in every record, so the serial tells adapters apart. The texts go in unescaped,
    // which lets extra carry further elements.
    return "<Adapter><ID>0</ID><Serial>" + adapter.serial + "</Serial><SubDevice>" + std::to_string(adapter.subDevice) +
           "</SubDevice>" + adapter.extra + "</Adapter>";
}

void installScriptedFamily(const std::shared_ptr<ScriptedFamilyState>& state)
{
    // The maker must be in place before Bridge::init() runs. Both lambdas hold the shared pointer
    // by value, so the state outlives the caller's reference.
    BridgeFacadeMaker::install([state] {
        std::vector<Kelvor::BridgeWrapperFactory::Creator> creators{
            [state] { return std::make_unique<Kelvor::AbstractBridgeWrapper>(*new ScriptedFamily(state)); }};
        return Kelvor::FamilyInjection::facade(std::move(creators));
    });
    Bridge::init();
}

} // namespace tw::test
