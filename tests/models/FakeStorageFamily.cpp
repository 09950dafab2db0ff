/*
 * Feeds scripted XML records to the code under test from below the device facade.
 * installStorageFamily puts a facade over one FakeStorageFamily into the gateway and selects its
 * only device; list, single and command requests that come down to the family are then answered
 * from a FakeStorageState shared with the test. The test changes that state between requests and
 * reads back the calls and commands recorded in it. The XML builders produce the records that go
 * into the state's maps. registerStorageTypes makes the item types known to Qt's meta-type system.
 */
#include "FakeStorageFamily.h"

#include "BridgeFacadeMaker.h"
#include "FamilyInjection.h"

#include <bridgeclient/Bridge.h>
#include <devices/core/AnswerBuffer.h>
#include <devices/core/AbstractBridgeWrapper.h>
#include <devices/core/AbstractBridgeWrapperPrivate.h>
#include <models/AdapterItem.h>
#include <models/EventItem.h>
#include <models/PDItem.h>
#include <models/PackageVDItem.h>
#include <vocabulary/VocabularyRegistration.h>

#include <algorithm>

namespace modelstest {

namespace {

// Returns true so that getSingleInfo can find a record, copy it and report success in one
// expression.
bool answered(const std::string& text, char** answer)
{
    Kelvor::AnswerBuffer::copy(text.c_str(), answer);
    return true;
}

// Keeps no data of its own: answers are looked up in the shared state at request time, so a record
// changed by the test shows in the next answer.
class FakeStorageFamily : public Kelvor::AbstractBridgeWrapperPrivate {
public:
    explicit FakeStorageFamily(std::shared_ptr<FakeStorageState> state) : s(std::move(state)) {}

    const char* getBridgeVersion() const override { return "fake 1.0"; }

    void getArrayInfo(const char* infoType, char** answer) override
    {
        const std::string type = infoType;
        // The device list is fixed text and returns before the log line, so calls holds no "list
        // Adapter" entry. Its serial is the one installStorageFamily selects.
        if (type == "Adapter") {
            answered("<Adapters><Adapter><ID>0</ID><Serial>S1</Serial><SubDevice>4</SubDevice></Adapter></Adapters>",
                     answer);
            return;
        }
        s->calls.push_back("list " + type);
        const std::map<int, std::string>* records = type == "PackageVD" ? &s->arrays
                                                    : type == "PD"      ? &s->disks
                                                                        : nullptr;
        // A type without a map is logged, but the answer is left untouched.
        if (!records) {
            return;
        }
        // Joins the records in id order, since std::map iterates by key. Disks 3 and 2 come out as
        // <PDs>, record 2, record 3, </PDs>; an empty map still gives the pair of tags.
        std::string list = "<" + type + "s>";
        for (const auto& entry : *records) {
            list += entry.second;
        }
        answered(list + "</" + type + "s>", answer);
    }

    bool selectAdapter(const char*) override { return true; }

    bool getSingleInfo(const char* infoType, const char* id, char** answer) override
    {
        const std::string type = infoType;
        // Logged before the lookup, so requests for unknown ids count too.
        s->calls.push_back("single " + type + " " + id);
        const std::map<int, std::string>* records = type == "PackageVD"        ? &s->arrays
                                                    : type == "VDDistribution" ? &s->distributions
                                                    : type == "PD"             ? &s->disks
                                                                               : nullptr;
        if (!records) {
            return false;
        }
        // The disk's own answer wins over its list entry, and it is served even when disks has no
        // such id.
        if (type == "PD" && s->singleDisks.count(std::atoi(id))) {
            return answered(s->singleDisks.at(std::atoi(id)), answer);
        }
        const auto found = records->find(std::atoi(id));
        // An unknown id copies nothing and reports failure.
        return found != records->end() && answered(found->second, answer);
    }

    void getCondition(const char*, char**) override {}
    int sendCommand(const char* command) override
    {
        // The text is recorded whatever status the test has scripted, so refused commands can be
        // checked as well.
        s->commands.push_back(command);
        return s->commandStatus;
    }
    int sendCommandWithoutDelay(const char*) override { return 0; }
    void getEvent(char**) override {}
    void setLedDirect(unsigned, unsigned, unsigned, unsigned, unsigned) override {}
    void syncLedDirect(const Kelvor::LEDGroupRGBConfigurationArgs&, const Kelvor::SyncDevicesArgs&) override {}
    bool start() override { return true; }
    bool stop() override { return true; }

private:
    std::shared_ptr<FakeStorageState> s;
};

std::string idList(const std::vector<int>& ids)
{
    std::string text;
    for (int id : ids) {
        text += "<ID>" + std::to_string(id) + "</ID>";
    }
    return text;
}

} // namespace

// Matches at the start of an entry only, because rfind with position 0 looks nowhere else. "single
// PD" counts "single PD 2" but not "single PackageVD 3"; "single PD 2" would also count "single PD
// 21".
int FakeStorageState::count(const std::string& prefix) const
{
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
}

// pdCount is written as given and not derived from disks, so a test can make the two disagree. The
// activity is fixed at 0.
std::string arrayXml(int id, int raid, int status, const std::vector<int>& disks, int pdCount, const std::string& extra)
{
    return "<PackageVD><ID>" + std::to_string(id) + "</ID><Name>Array" + std::to_string(id) + "</Name><RAID>" +
           std::to_string(raid) + "</RAID><VDStatus>" + std::to_string(status) + "</VDStatus><VDBGAType>0</VDBGAType>" +
           "<Disks>" + idList(disks) + "</Disks><PDCount>" + std::to_string(pdCount) + "</PDCount>" + extra +
           "</PackageVD>";
}

std::string distributionXml(int id, unsigned long long available, unsigned long long backup, unsigned long long unused)
{
    return "<VDDistribution><ID>" + std::to_string(id) + "</ID><Available>" + std::to_string(available) +
           "</Available><Backup>" + std::to_string(backup) + "</Backup><Unused>" + std::to_string(unused) +
           "</Unused></VDDistribution>";
}

std::string diskXml(int id, const std::string& serial, int status, int packageVDID, unsigned long long sizeKiB,
                    const std::string& extra)
{
    return "<PD><ID>" + std::to_string(id) + "</ID><Serial>" + serial + "</Serial><PDStatus>" + std::to_string(status) +
           "</PDStatus><PackageVDID>" + std::to_string(packageVDID) + "</PackageVDID><Size>" + std::to_string(sizeKiB) +
           "</Size>" + extra + "</PD>";
}

void installStorageFamily(std::shared_ptr<FakeStorageState> state)
{
    // Both lambdas hold the state by value, so it outlives this call and each family created works
    // on the same state.
    BridgeFacadeMaker::install([state] {
        std::vector<Kelvor::BridgeWrapperFactory::Creator> creators{
            [state] { return std::make_unique<Kelvor::AbstractBridgeWrapper>(*new FakeStorageFamily(state)); }};
        return Kelvor::FamilyInjection::facade(std::move(creators));
    });
    // The maker is in place before the gateway starts, and the device is selected only after that.
    Bridge::init();
    Bridge::selectAdapter(QStringLiteral("S1"));
}

void registerStorageTypes()
{
    // The names are registered without the Models namespace, so that code which spells the types
    // this way can look them up by name.
    registerVocabularyTypes();
    qRegisterMetaType<Models::AdapterItem::Ptr>("AdapterItem::Ptr");
    qRegisterMetaType<Models::PackageVDItem::Ptr>("PackageVDItem::Ptr");
    qRegisterMetaType<Models::PDItem::Ptr>("PDItem::Ptr");
    qRegisterMetaType<Models::EventItem::Ptr>("EventItem::Ptr");
}

} // namespace modelstest
