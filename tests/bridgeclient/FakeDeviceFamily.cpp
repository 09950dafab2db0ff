/*
 * Plays a device family from memory and puts it behind the universal facade. The test and the
 * family share one state: requests are noted in its calls, starts and stops in its lifecycle, and
 * answers are looked up by request kind at the moment of the request, so a test can change them
 * between requests. The adapter list is the exception, as it is built from the serials.
 */
#include "FakeDeviceFamily.h"

#include "FamilyInjection.h"

#include <devices/core/AnswerBuffer.h>
#include <devices/core/AbstractBridgeWrapperPrivate.h>

#include <cstring>

namespace bridgeclienttest {

namespace {

// Without a text the caller's pointer is left untouched, which stands for no answer; an empty text
// still counts as one.
void answerWith(const std::optional<std::string>& text, char** answer)
{
    if (!text) {
        return;
    }
    Kelvor::AnswerBuffer::copy(text->c_str(), answer);
}

class FakeFamilyPrivate : public Kelvor::AbstractBridgeWrapperPrivate {
public:
    explicit FakeFamilyPrivate(std::shared_ptr<FakeFamilyState> state) : s(std::move(state)) {}

    const char* getBridgeVersion() const override { return s->version.c_str(); }

    void getArrayInfo(const char* infoType, char** answer) override
    {
        // Returns before the recording below, so the facade's adapter refreshes stay out of the
        // calls. No serials give an empty list, not a missing answer.
        if (std::strcmp(infoType, "Adapter") == 0) {
            std::string list = "<Adapters>";
            for (std::size_t i = 0; i < s->serials.size(); ++i) {
                list += "<Adapter><ID>" + std::to_string(i) + "</ID><Serial>" + s->serials[i] +
                        "</Serial><SubDevice>4</SubDevice></Adapter>";
            }
            answerWith(list + "</Adapters>", answer);
            return;
        }
        s->calls.push_back(std::string("getArrayInfo ") + infoType);
        answerWith(scripted(std::string("array ") + infoType), answer);
    }

    bool selectAdapter(const char* serial) override
    {
        s->calls.push_back(std::string("selectAdapter ") + serial);
        return true;
    }

    // The id is recorded but is no part of the key: all ids get the same answer, and the result is
    // true even when none is scripted.
    bool getSingleInfo(const char* infoType, const char* id, char** answer) override
    {
        s->calls.push_back(std::string("getSingleInfo ") + infoType + " " + id);
        answerWith(scripted(std::string("single ") + infoType), answer);
        return true;
    }

    void getCondition(const char* request, char** answer) override
    {
        s->calls.push_back(std::string("getCondition ") + request);
        answerWith(scripted("condition"), answer);
    }

    int sendCommand(const char* request) override
    {
        // A rescan is left out of the calls but still gets the scripted status.
        if (std::strcmp(request, "<Rescan/>") != 0) {
            s->calls.push_back(std::string("sendCommand ") + request);
        }
        return s->commandStatus;
    }

    int sendCommandWithoutDelay(const char* request) override { return sendCommand(request); }

    void getEvent(char** answer) override
    {
        s->calls.push_back("getEvent");
        answerWith(scripted("event"), answer);
    }

    void setLedDirect(unsigned, unsigned, unsigned, unsigned, unsigned) override {}
    void syncLedDirect(const Kelvor::LEDGroupRGBConfigurationArgs&, const Kelvor::SyncDevicesArgs&) override {}

    bool start() override
    {
        s->lifecycle.push_back("start");
        return true;
    }

    bool stop() override
    {
        s->lifecycle.push_back("stop");
        return true;
    }

private:
    std::optional<std::string> scripted(const std::string& kind) const
    {
        auto found = s->answers.find(kind);
        return found == s->answers.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

    std::shared_ptr<FakeFamilyState> s;
};

} // namespace

std::unique_ptr<Kelvor::UniversalAdapterWrapper> makeFacade(std::shared_ptr<FakeFamilyState> state)
{
    // The creator holds its own share of the state, so each family it makes works on the same one.
    std::vector<Kelvor::BridgeWrapperFactory::Creator> creators{
        [state] { return std::make_unique<Kelvor::AbstractBridgeWrapper>(*new FakeFamilyPrivate(state)); }};
    return Kelvor::FamilyInjection::facade(std::move(creators));
}

} // namespace bridgeclienttest
