/*
 * Plays a device family from a state that the test holds, and provides the locked helpers that
 * tests use to follow other threads. The facade made here forwards to a private part that reads
 * its answers from the state and records calls in it. Start, stop and deletion go to the journal
 * instead, which several families can share and which takes a lock. Gate and Counter pair a flag
 * or a number with a condition variable and bound each wait, so a broken test ends instead of
 * hanging.
 */
#include "FakeFamily.h"

#include "devices/core/AbstractBridgeWrapperPrivate.h"

#include <devices/core/AnswerBuffer.h>

#include <chrono>
#include <cstring>

namespace devicestest {

void Journal::add(const std::string& line)
{
    std::lock_guard<std::mutex> lock(mutex);
    lines.push_back(line);
}

// Returns a copy made under the lock, so the caller can compare it while other threads go on
// adding lines.
std::vector<std::string> Journal::snapshot()
{
    std::lock_guard<std::mutex> lock(mutex);
    return lines;
}

namespace {

// Long enough for any sound run, sanitizers included.
constexpr std::chrono::seconds WaitBound{60};

} // namespace

// The flag changes under the mutex, so a waiter that has just found it false cannot miss the
// notification. Nothing closes the gate again, so later waits return at once.
void Gate::open()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
    }
    m_opened.notify_all();
}

bool Gate::wait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_opened.wait_for(lock, m_bound, [this] { return m_open; })) {
        return true;
    }
    // The wait has taken the lock again by the time it gives up, so the count needs no further
    // locking.
    ++m_timedOut;
    return false;
}

int Gate::waitsThatTimedOut()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_timedOut;
}

void Counter::add()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_count;
    }
    m_changed.notify_all();
}

// Compares with >= because the count may pass the wanted number before this thread looks. A count
// already reached returns without waiting.
bool Counter::reaches(int count)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, WaitBound, [this, count] { return m_count >= count; });
}

namespace {

// Makes the answer through AnswerBuffer and hands it to the caller, who has to release it.
char* copyOf(const std::string& text)
{
    char* copy = nullptr;
    Kelvor::AnswerBuffer::copy(text.c_str(), &copy);
    return copy;
}

// Building a std::string from a null pointer is undefined, so null arguments are recorded as a
// visible word.
std::string show(const char* text)
{
    return text ? text : "(null)";
}

class FakeFamilyPrivate : public Kelvor::AbstractBridgeWrapperPrivate {
public:
    // Shares the state with the test, which can therefore still read it after this object is
    // deleted.
    explicit FakeFamilyPrivate(std::shared_ptr<FakeFamilyState> state) : s(std::move(state)) {}
    ~FakeFamilyPrivate() override { journal("delete"); }

    // The pointer leads into the state's name, so it holds only while the state lives and the name
    // is unchanged.
    const char* getBridgeVersion() const override { return s->name.c_str(); }

    void getArrayInfo(const char* infoType, char** answer) override
    {
        s->calls.push_back("getArrayInfo " + show(infoType));
        // Lists other than "Adapter" name their owner, so a test can see which family answered:
        // "PD" on family F1 gives <PDs><Owner>F1</Owner></PDs>.
        if (std::strcmp(infoType, "Adapter") != 0) {
            *answer = copyOf("<" + std::string(infoType) + "s><Owner>" + s->name + "</Owner></" + infoType + "s>");
            return;
        }
        // Tested for presence, not content, so an override with an empty text still replaces the
        // scripted list.
        if (s->adapterListOverride) {
            *answer = copyOf(*s->adapterListOverride);
            return;
        }
        std::string text = "<Adapters>";
        for (const FakeAdapter& adapter : s->adapters) {
            text += "<Adapter><ID>" + adapter.id + "</ID><Serial>" + adapter.serial + "</Serial><SubDevice>" +
                    adapter.subDevice + "</SubDevice></Adapter>";
        }
        *answer = copyOf(text + "</Adapters>");
    }

    bool selectAdapter(const char* serial) override
    {
        s->calls.push_back("selectAdapter " + show(serial));
        for (const FakeAdapter& adapter : s->adapters) {
            if (adapter.serial == serial) {
                s->current = serial;
                return true;
            }
        }
        // An unknown serial leaves the earlier selection in place.
        return false;
    }

    bool getSingleInfo(const char* infoType, const char* id, char** answer) override
    {
        s->calls.push_back("getSingleInfo " + show(infoType) + " " + show(id));
        *answer = copyOf("<" + std::string(infoType) + "><Owner>" + s->name + "</Owner><Id>" + show(id) + "</Id></" +
                         infoType + ">");
        return true;
    }

    void getCondition(const char* request, char** answer) override
    {
        s->calls.push_back("getCondition " + show(request));
        *answer = copyOf("<Condition><Owner>" + s->name + "</Owner></Condition>");
    }

    int sendCommand(const char* request) override
    {
        s->calls.push_back("sendCommand " + show(request));
        return s->commandStatus;
    }

    int sendCommandWithoutDelay(const char* request) override
    {
        s->calls.push_back("sendCommandWithoutDelay " + show(request));
        return s->commandStatus;
    }

    void getEvent(char** answer) override
    {
        s->calls.push_back("getEvent");
        // Looks up the serial last selected, so events are found only after selectAdapter has
        // accepted their serial.
        auto found = s->events.find(s->current);
        if (found != s->events.end()) {
            *answer = copyOf(found->second);
        }
    }

    void setLedDirect(unsigned a, unsigned, unsigned, unsigned, unsigned e) override
    {
        s->calls.push_back("setLedDirect " + std::to_string(a) + ".." + std::to_string(e));
    }

    void syncLedDirect(const Kelvor::LEDGroupRGBConfigurationArgs& configuration,
                       const Kelvor::SyncDevicesArgs& devices) override
    {
        s->calls.push_back("syncLedDirect " + std::to_string(configuration.id) + " devices " +
                           std::to_string(devices.devices.size()));
    }

    bool start() override
    {
        // Recorded before the hook runs, so a start that throws or blocks still shows in the
        // journal.
        journal("start");
        if (s->onStart) {
            s->onStart();
        }
        return s->startResult;
    }

    bool stop() override
    {
        journal("stop");
        return true;
    }

private:
    void journal(const std::string& what)
    {
        // The journal is optional; a state without one simply records no lifecycle lines.
        if (s->journal) {
            s->journal->add(what + " " + s->name);
        }
    }

    std::shared_ptr<FakeFamilyState> s;
};

} // namespace

std::unique_ptr<Kelvor::AbstractBridgeWrapper> makeFakeFamily(std::shared_ptr<FakeFamilyState> state)
{
    // The facade takes the private part by reference and deletes it later, so the object made with
    // new has no other owner.
    return std::make_unique<Kelvor::AbstractBridgeWrapper>(*new FakeFamilyPrivate(std::move(state)));
}

Kelvor::BridgeWrapperFactory::Creator fakeFamilyCreator(std::shared_ptr<FakeFamilyState> state)
{
    // Captures the state by value, which keeps it alive as long as the creator. Calling the
    // creator again would give another wrapper on the same state.
    return [state] { return makeFakeFamily(state); };
}

} // namespace devicestest
