// Controller events fetched in batches from the simulated controller's destructive queue.
#include "SimController.h"

#include "ql_api/QlArrayApi.h"

using namespace platform::sim;
using namespace platform::bytes;
using tw::test::simShelf;
namespace er = ql::event_record;

namespace {

// Posts events into the simulated controller's queue and checks what the library hands on, in
// which order and after how many requests. Fetching removes events from the queue, and the library
// keeps what one answer brought beyond the number wanted, so a later fetch depends on the earlier
// ones. The tests therefore clear the queue after start() and before posting their own events.
class EventsOverSim : public tw::test::SimControllerTest {
protected:
    // Sizes the buffer for the number wanted, then cuts it to the number delivered, so callers can
    // take size() as the delivered count. The status is dropped unless a pointer is given.
    std::vector<_Event_Record> fetch(uint8_t wanted, uint8_t* status = nullptr)
    {
        std::vector<_Event_Record> records(wanted);
        uint8_t delivered = 0;
        const uint8_t s = QL_EVT_GetEvent(0, wanted, &delivered, records.data());
        if (status)
            *status = s;
        records.resize(delivered);
        return records;
    }
    // Numbers the events through their device field, 0 to count - 1, so that a test can recognise
    // each one and its place in the order.
    void postEvents(int count)
    {
        for (int i = 0; i < count; ++i) {
            QuilletEvent e;
            e.eventClass = 2;
            e.code = 1;
            e.device = static_cast<uint16_t>(i);
            model().injectEvent(e);
        }
    }
};

TEST_F(EventsOverSim, ThirtyWantedFromEightPendingTakesTwoRequests)
{
    start(simShelf(1));
    model().events().clear();
    postEvents(8);
    const size_t before = model().events().requests();
    uint8_t status = 1;
    const auto records = fetch(30, &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(records.size(), 8u);
    // With six events to an answer, as the next test counts them, eight come as six and two. No
    // third request is made just to find the queue empty.
    EXPECT_EQ(model().events().requests() - before, 2u);
    EXPECT_EQ(model().pendingEvents(), 0u);
    // In order, with the controller's sequence numbers and the clock's time.
    for (size_t i = 1; i < records.size(); ++i)
        EXPECT_EQ(u32le(records[i].raw, er::kSequenceNo), u32le(records[i - 1].raw, er::kSequenceNo) + 1);
    EXPECT_EQ(u16le(records[7].raw, er::kDeviceID), 7);
    EXPECT_EQ(u32le(records[0].raw, er::kTimeStamp), 1767225600u);
    EXPECT_EQ(records[0].raw[er::kSeverity], 2);
}

TEST_F(EventsOverSim, SurplusOfAnAnswerIsHandedOutFirstAndDrainsWithinOnePoll)
{
    start(simShelf(1));
    model().events().clear();
    postEvents(9);
    ASSERT_EQ(fetch(2).size(), 2u);
    // Two were wanted but the answer took six: 9 - 6 = 3 stay pending and 6 - 2 = 4 wait in the
    // library.
    EXPECT_EQ(model().pendingEvents(), 3u); // six taken by the controller, four kept by the library
    // The bridge's poll asks for 30 until a fetch brings none.
    size_t total = 0;
    std::vector<uint16_t> devices;
    for (;;) {
        const auto batch = fetch(30);
        if (batch.empty())
            break;
        for (const auto& r : batch)
            devices.push_back(u16le(r.raw, er::kDeviceID));
        total += batch.size();
    }
    // The four kept events, devices 2 to 5, come before the three still queued, 6 to 8; devices 0
    // and 1 went to the first fetch.
    EXPECT_EQ(total, 7u);
    EXPECT_EQ(devices, (std::vector<uint16_t>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(fetch(30).size(), 0u);
}

TEST_F(EventsOverSim, EmptySlotsAndSpareNoticesAreNotDelivered)
{
    start(simShelf(1));
    model().events().clear();
    model().injectRawEvent(QuilletDriverEvent{}); // time stamp 0: an empty slot
    QuilletEvent spareNotice;
    spareNotice.eventClass = 2;
    spareNotice.code = 59;
    model().injectEvent(spareNotice);
    QuilletEvent real;
    real.eventClass = 1;
    real.code = 20;
    real.device = 3;
    model().injectEvent(real);
    const auto records = fetch(30);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(u16le(records[0].raw, er::kClass), 1);
    EXPECT_EQ(u16le(records[0].raw, er::kCode), 20);
    char text[256] = {};
    // The records are const, so the message call gets a copy it may modify.
    _Event_Record copy = records[0];
    fill_event_message(&copy, text);
    EXPECT_STREQ(text, "Consistency check on Virtual Disk 3 started");
}

TEST_F(EventsOverSim, StateChangesAreAnnounced)
{
    auto config = simShelf(3);
    config.model.arrays.push_back({"Pair", 1, 0, {0, 1}});
    start(config);
    model().events().clear();
    ASSERT_EQ(QL_LD_StartConsistencyCheck(0, 0, 1), 0);
    // Disk 2 is outside the array of disks 0 and 1, so its removal shows up as its own event, {2,
    // 0}, between the check's progress and its end. The expected pairs follow the order of these
    // calls.
    model().setProgress(30);
    model().removeDisk(2);
    model().finishActivities();
    std::vector<std::pair<uint16_t, uint16_t>> seen;
    for (const auto& r : fetch(30))
        seen.emplace_back(u16le(r.raw, er::kClass), u16le(r.raw, er::kCode));
    EXPECT_EQ(seen, (std::vector<std::pair<uint16_t, uint16_t>>{{1, 30}, {1, 36}, {2, 0}, {1, 35}}));
}

} // namespace
