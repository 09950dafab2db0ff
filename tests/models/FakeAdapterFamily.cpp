/*
 * Stands in for a bridge family by answering requests from a FakeAdapterState that the test shares
 * with it. The test fills the state with adapter records, arrays and queued event answers, and the
 * fake writes back the requests and commands it receives, so one object serves as both script and
 * record. installFakeFamily hands the bridge a maker for this family and then starts the bridge;
 * model code on top then reaches the fake through the ordinary wrapper. The state is read at each
 * request, so changes made between two calls take effect at the next.
 */
#include "FakeAdapterFamily.h"

#include "BridgeFacadeMaker.h"
#include "FamilyInjection.h"

#include <bridgeclient/Bridge.h>
#include <models/AdapterItem.h>
#include <vocabulary/VocabularyRegistration.h>
#include <devices/core/AnswerBuffer.h>
#include <devices/core/AbstractBridgeWrapper.h>
#include <devices/core/AbstractBridgeWrapperPrivate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace modelstest {

namespace {

void answerWith(const std::string& text, char** answer)
{
    // Callers often pass a temporary string, so the answer must not point into the text.
    Kelvor::AnswerBuffer::copy(text.c_str(), answer);
}

std::string arrayRecord(int id, const std::string& name)
{
    return "<PackageVD><ID>" + std::to_string(id) + "</ID><Name>" + name + "</Name></PackageVD>";
}

class FakeAdapterFamily : public Kelvor::AbstractBridgeWrapperPrivate {
public:
    explicit FakeAdapterFamily(std::shared_ptr<FakeAdapterState> state) : s(std::move(state)) {}

    const char* getBridgeVersion() const override { return "fake 1.0"; }

    // Kinds without prepared data leave the answer unwritten. Adapters are the exception: with
    // none in the state the answer is still an empty <Adapters> list.
    void getArrayInfo(const char* infoType, char** answer) override
    {
        if (std::strcmp(infoType, "Schedule") == 0) {
            // Counted before the check for prepared schedules, so requests that get no answer
            // count too.
            ++s->scheduleRequests;
        }
        if (std::strcmp(infoType, "Schedule") == 0 && !s->schedulesXml.empty()) {
            answerWith(s->schedulesXml, answer);
            return;
        }
        if (std::strcmp(infoType, "PackageVD") == 0 && !s->arrays.empty()) {
            std::string list = "<PackageVDs>";
            for (const auto& array : s->arrays) {
                list += arrayRecord(array.first, array.second);
            }
            answerWith(list + "</PackageVDs>", answer);
            return;
        }
        if (std::strcmp(infoType, "Adapter") != 0) {
            return;
        }
        std::string list = "<Adapters>";
        for (const FakeAdapter& adapter : s->adapters) {
            list += adapter.listXml;
        }
        answerWith(list + "</Adapters>", answer);
    }

    bool selectAdapter(const char* serial) override
    {
        s->log.push_back(std::string("select ") + serial);
        return true;
    }

    // Returns false for an unknown id, an empty record or a kind it doesn't know. Buzzer and
    // Adapter requests are logged before the lookup, so failed ones appear in the log as well;
    // array requests are not logged.
    bool getSingleInfo(const char* infoType, const char* id, char** answer) override
    {
        if (std::strcmp(infoType, "Buzzer") == 0) {
            s->log.push_back(std::string("buzzer ") + id);
            FakeAdapter* adapter = s->find(id);
            if (!adapter || adapter->buzzerXml.empty()) {
                return false;
            }
            answerWith(adapter->buzzerXml, answer);
            return true;
        }
        const bool record = std::strcmp(infoType, "PackageVD") == 0;
        if (record || std::strcmp(infoType, "VDDistribution") == 0) {
            const auto array = s->arrays.find(std::atoi(id));
            if (array == s->arrays.end()) {
                return false;
            }
            answerWith(record ? arrayRecord(array->first, array->second)
                              : "<VDDistribution><ID>" + std::to_string(array->first) + "</ID></VDDistribution>",
                       answer);
            return true;
        }
        if (std::strcmp(infoType, "Adapter") != 0) {
            return false;
        }
        s->log.push_back(std::string("single ") + id);
        FakeAdapter* adapter = s->find(id);
        if (!adapter || adapter->singleXml.empty()) {
            return false;
        }
        answerWith(adapter->singleXml, answer);
        return true;
    }

    void getCondition(const char*, char**) override {}
    int sendCommand(const char* request) override
    {
        s->commands.emplace_back(request);
        return s->commandAnswer;
    }
    int sendCommandWithoutDelay(const char* request) override { return sendCommand(request); }
    void getEvent(char** answer) override
    {
        // Requests are counted even when nothing is queued. Each queued answer is given once, in
        // order, and after the last one the answer stays unwritten, like a drained controller.
        ++s->eventRequests;
        if (!s->eventAnswers.empty()) {
            answerWith(s->eventAnswers.front(), answer);
            s->eventAnswers.erase(s->eventAnswers.begin());
        }
    }
    void setLedDirect(unsigned, unsigned, unsigned, unsigned, unsigned) override {}
    void syncLedDirect(const Kelvor::LEDGroupRGBConfigurationArgs&, const Kelvor::SyncDevicesArgs&) override {}
    bool start() override { return true; }
    bool stop() override { return true; }

private:
    std::shared_ptr<FakeAdapterState> s;
};

} // namespace

// Gives the first adapter with this serial, or null. The pointer goes into the vector, so adding
// or replacing adapters can leave it dangling.
FakeAdapter* FakeAdapterState::find(const std::string& serial)
{
    auto found =
        std::find_if(adapters.begin(), adapters.end(), [&](const FakeAdapter& a) { return a.serial == serial; });
    return found == adapters.end() ? nullptr : &*found;
}

int FakeAdapterState::count(const std::string& entry) const
{
    // Matches whole entries only, for example "single A" or "buzzer A".
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

std::string adapterXml(const std::string& serial, int subDevice, int link, const std::string& alias,
                       const std::string& extra)
{
    return "<Adapter><ID>0</ID><AdapterLinkType>" + std::to_string(link) + "</AdapterLinkType><Alias>" + alias +
           "</Alias><Serial>" + serial + "</Serial><SubDevice>" + std::to_string(subDevice) + "</SubDevice>" + extra +
           "</Adapter>";
}

FakeAdapter adapter(const std::string& serial, int subDevice, int link, const std::string& alias)
{
    const std::string xml = adapterXml(serial, subDevice, link, alias);
    // The same record is stored twice, so a test can later alter one copy and leave the other.
    return FakeAdapter{serial, xml, xml, {}};
}

void registerModelTypes()
{
    registerVocabularyTypes();
    qRegisterMetaType<Models::AdapterItem::Ptr>("AdapterItem::Ptr");
}

void installFakeFamily(std::shared_ptr<FakeAdapterState> state)
{
    // The maker keeps its own share of the state, so the fake can still use it after the caller
    // lets go. It is installed before Bridge::init so that the bridge starts with this family.
    BridgeFacadeMaker::install([state] {
        std::vector<Kelvor::BridgeWrapperFactory::Creator> creators{
            [state] { return std::make_unique<Kelvor::AbstractBridgeWrapper>(*new FakeAdapterFamily(state)); }};
        return Kelvor::FamilyInjection::facade(std::move(creators));
    });
    Bridge::init();
}

} // namespace modelstest
