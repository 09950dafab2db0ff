// The adapter list over a scripted device family behind the real gateway: what each refresh
// emits, in order, when devices stay, come, go or change places; which device stays current;
// row selection and refreshes of one device; the event slots; and the firmware-upload guard.

#include "AdapterListLog.h"
#include "BridgeFacadeMaker.h"
#include "FakeAdapterFamily.h"
#include "MessageCapture.h"
#include "QtPrinters.h"

#include <models/AdapterListModel.h>

#include <bridgeclient/Bridge.h>

#include <QStringListModel>
#include <gtest/gtest.h>

#include <memory>

using Models::AdapterItem;
using Models::AdapterListModel;
using Models::EventItem;
using namespace modelstest;

namespace {

// Scripted adapters answer the real gateway, the list model reads them, and an AdapterListLog
// turns the model's signals into text. A test changes the scripted state, calls fetchAll() or one
// of the extend methods, and compares the signals, the current device and the requests the fake
// recorded. Both records accumulate, so start() runs a first refresh and empties them before the
// step under test. The log watches the model, which in turn uses the gateway, so teardown releases
// them in that order.
constexpr int Dodvane = 4;
constexpr int Birch = 130;
constexpr int TB = 0;
constexpr int USB = 1;

class AdapterList : public ::testing::Test {
protected:
    // Shared with the installed family: a change made here is what the next request sees, while
    // the model learns of it when it next reads.
    std::shared_ptr<FakeAdapterState> state = std::make_shared<FakeAdapterState>();
    std::unique_ptr<AdapterListModel> model;
    std::unique_ptr<AdapterListLog> log;

    void SetUp() override
    {
        registerModelTypes();
        installFakeFamily(state);
        model = std::make_unique<AdapterListModel>(nullptr, nullptr);
        // Attached before any refresh, so the signals of the very first one are recorded too.
        log = std::make_unique<AdapterListLog>(*model);
    }
    // The log goes first because its tester and connections watch the model. The upload flag
    // belongs to the static gateway, so it is reset here even when a test stops before clearing it
    // itself.
    void TearDown() override
    {
        log.reset();
        model.reset();
        Bridge::setFirmwareUploadInProgress(false);
        Bridge::destroy();
        BridgeFacadeMaker::install({});
    }

    /** Connects the adapters, runs the first refresh and forgets what it emitted. */
    void start(std::vector<FakeAdapter> adapters)
    {
        state->adapters = std::move(adapters);
        // A failed assertion leaves this function, not the test that called it.
        ASSERT_TRUE(model->fetchAll());
        log->take();
        state->log.clear();
    }
    // Empty when no device is current.
    QString currentSerial() const { return model->currentItem() ? model->currentItem()->serial() : QString(); }
    QStringList serials() const
    {
        QStringList result;
        for (const AdapterItem::Ptr& item : model->data()) {
            result << item->serial();
        }
        return result;
    }
    // Unplugs the device in the scripted state; the model keeps its row until it next asks the
    // gateway.
    void remove(const std::string& serial)
    {
        state->adapters.erase(std::remove_if(state->adapters.begin(), state->adapters.end(),
                                             [&](const FakeAdapter& a) { return a.serial == serial; }),
                              state->adapters.end());
    }
    static EventItem::Ptr event(int code)
    {
        auto item = std::make_shared<EventItem>();
        item->setCode(code);
        return item;
    }
};

TEST_F(AdapterList, FirstRefreshSelectsTheFirstDeviceAndAnnouncesOnlyTheOthers)
{
    state->adapters = {adapter("A", Dodvane), adapter("B", Dodvane)};
    ASSERT_TRUE(model->fetchAll());

    // The order shows that rows and running numbers are in place before the current item is
    // announced, and that the selection signal closes the refresh. A is the current device, so B
    // alone is announced as connected.
    EXPECT_EQ(log->take(),
              (QStringList{"count", "inserted:0-1", "postfix:0-1", "current:A", "connected:B", "selected"}));
    EXPECT_EQ(serials(), (QStringList{"A", "B"}));
    EXPECT_EQ(currentSerial(), "A");
    EXPECT_TRUE(log->reports.empty()) << "devices present at start are never reported";
    // Every device is read once on its own; the first one is selected on the gateway.
    EXPECT_EQ(state->count("single A"), 1);
    EXPECT_EQ(state->count("single B"), 1);
    EXPECT_EQ(Bridge::selectedAdapterSerial(), "A");
}

TEST_F(AdapterList, GatewaySelectsTheNewCurrentDeviceBeforeListenersHearOfIt)
{
    start({adapter("A", Dodvane), adapter("B", Dodvane)});
    remove("A");
    ASSERT_TRUE(model->fetchAll());
    // The log noted the gateway's selection at the moment of the announcement. Asking the gateway
    // after fetchAll() would not prove which came first.
    ASSERT_EQ(log->selectedWhenAnnounced, QStringList{"B"});
}

TEST_F(AdapterList, UnchangedAnswersEmitNothing)
{
    start({adapter("A", Dodvane), adapter("B", Birch, TB, "Desk")});
    // Kept for comparing addresses: the same pointer after the refresh means that the item was not
    // rebuilt.
    const AdapterItem* before = model->currentItem();

    ASSERT_TRUE(model->fetchAll());
    EXPECT_TRUE(log->take().isEmpty());
    EXPECT_EQ(model->currentItem(), before) << "an unchanged refresh keeps the item objects";
    EXPECT_EQ(state->count("select A"), 0);
}

// One refresh after a change of the connected devices: what it emits, in order, and who is current.
struct RefreshCase {
    // Also used as the suffix of the test name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    std::vector<std::string> before; // serials at the start, all Dodvane on USB
    int currentRow;                  // row made current before the change
    std::vector<std::string> after;
    // The complete record of the refresh: an extra signal fails the case just as a lacking one
    // does.
    QStringList emitted;
    // Empty when no device is left.
    QString current;
};

// Found by the test framework through the parameter's type, so a failure shows the case's name
// instead of raw bytes.
void PrintTo(const RefreshCase& c, std::ostream* out)
{
    *out << c.name;
}

// Adds the parameter interface alone, because AdapterList already derives from the test base
// class.
class AdapterListRefresh : public AdapterList, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(AdapterListRefresh, EmitsInOrder)
{
    const RefreshCase& c = GetParam();
    std::vector<FakeAdapter> before;
    for (const std::string& serial : c.before) {
        before.push_back(adapter(serial, Dodvane));
    }
    start(before);
    // Row 0 is already current after start(), so this changes something only for the case that
    // begins on row 1. Whatever it emits is dropped by take().
    model->extendItem(c.currentRow);
    log->take();
    const AdapterItem* oldCurrent = model->currentItem();

    state->adapters.clear();
    for (const std::string& serial : c.after) {
        state->adapters.push_back(adapter(serial, Dodvane));
    }
    ASSERT_TRUE(model->fetchAll());

    EXPECT_EQ(log->take(), c.emitted);
    EXPECT_EQ(currentSerial(), c.current);
    // With all devices unplugged there is no item to compare, and the gateway's selection is left
    // unchecked.
    if (model->currentItem()) {
        EXPECT_NE(model->currentItem(), oldCurrent) << "a changed list brings new item objects";
        EXPECT_EQ(Bridge::selectedAdapterSerial(), c.current);
    }
}

// Row signals follow the change in length, not the place of the device: from A, B to C, A, B the
// list grows at its end (inserted:2-2), the two older rows are rewritten (changed:0-1), and
// numbering covers 0-2. "selected" appears when the current serial differs from before, so A
// staying current gives "current:A" alone. A newcomer that becomes current, such as D, is reported
// in telemetry but not as "connected"; C, which does not, gets both.
INSTANTIATE_TEST_SUITE_P(
    Changes, AdapterListRefresh,
    ::testing::Values(
        RefreshCase{"CurrentUnplugged",
                    {"A", "B"},
                    1,
                    {"A"},
                    {"count", "removed:1-1", "changed:0-0", "postfix:0-0", "current:A", "selected"},
                    "A"},
        RefreshCase{"OtherUnplugged",
                    {"A", "B"},
                    0,
                    {"A"},
                    {"count", "removed:1-1", "changed:0-0", "postfix:0-0", "current:A"},
                    "A"},
        // The new device is listed where the bridge puts it; the current one keeps its serial.
        RefreshCase{"ThirdPluggedInFront",
                    {"A", "B"},
                    0,
                    {"C", "A", "B"},
                    {"count", "inserted:2-2", "changed:0-1", "postfix:0-2", "current:A", "connected:C", "telemetry:C"},
                    "A"},
        RefreshCase{"Reordered", {"A", "B"}, 0, {"B", "A"}, {"changed:0-1", "postfix:0-1", "current:A"}, "A"},
        RefreshCase{"AllUnplugged", {"A", "B"}, 0, {}, {"count", "removed:0-1", "current:-", "selected"}, ""},
        RefreshCase{"ReplacedByAnother",
                    {"A"},
                    0,
                    {"D"},
                    {"changed:0-0", "postfix:0-0", "current:D", "telemetry:D", "selected"},
                    "D"}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

TEST_F(AdapterList, DevicesShowingTheSameNameAreNumberedInListOrder)
{
    start({adapter("A", Dodvane), adapter("B", Birch), adapter("C", Dodvane)});
    // Reads the running number of each row in list order.
    auto postfixes = [this] {
        QList<int> result;
        for (int row = 0; row < model->count(); ++row) {
            result << model->get(row, "subDeviceCurrentNamePostfix").toInt();
        }
        return result;
    };
    // A and C show the same model text, so C gets 2; B has a name of its own and stays at 1.
    EXPECT_EQ(postfixes(), (QList<int>{1, 1, 2}));

    // An alias sets the third device apart: every name is single again.
    *state->find("C") = adapter("C", Dodvane, USB, "Archive");
    // The change sits in the scripted state until this refresh, which renumbers the rows as well.
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(postfixes(), (QList<int>{1, 1, 1}));
    EXPECT_EQ(model->get(2, "subDeviceCurrentName").toString(), "Archive");
}

TEST_F(AdapterList, SelectingARowRefreshesItAndAnnouncesTheChange)
{
    start({adapter("A", Dodvane), adapter("B", Dodvane)});

    // Same data: only the change of object and of serial are announced.
    EXPECT_FALSE(model->extendItem(1));
    // extendItem() returned false although the current device changed: its result tells whether
    // the device's data differed, not whether the selection moved.
    EXPECT_EQ(log->take(), (QStringList{"current:B", "selected"}));
    // The gateway selects the device before reading it on its own.
    EXPECT_EQ(state->log, (std::vector<std::string>{"select B", "single B"}));

    // Changed data on another device: announced by the row refresh and by the change of object.
    state->find("A")->singleXml = adapterXml("A", Dodvane, USB, "Renamed");
    // The new alias is in the single answer alone, so the change can only come from the read of
    // this row. Here the device is chosen by serial instead of by row.
    EXPECT_TRUE(model->extendItem(QStringLiteral("A")));
    EXPECT_EQ(log->take(), (QStringList{"changed:0-0", "postfix:0-1", "current:A", "current:A", "selected"}));
    EXPECT_EQ(model->currentItem()->alias(), "Renamed");

    // The current row again, unchanged: nothing.
    EXPECT_FALSE(model->extendItem(0));
    EXPECT_TRUE(log->take().isEmpty());
}

TEST_F(AdapterList, SelectingWhenADeviceHasGoneRunsAFullRefreshInstead)
{
    start({adapter("A", Dodvane), adapter("B", Dodvane)});
    remove("A");
    // The call notices that the list is out of date and refreshes it, which leaves B alone in row
    // 0. The result is true because the list changed, even though the requested row is gone.
    EXPECT_TRUE(model->extendItem(1)) << "row 1 no longer exists after the refresh";
    EXPECT_EQ(serials(), QStringList{"B"});
    EXPECT_EQ(currentSerial(), "B");
}

TEST_F(AdapterList, SelectingAnUnknownSerialOrRowChangesNothing)
{
    start({adapter("A", Dodvane)});
    log.reset(); // the model tester's own probes would add messages
    bridgeclienttest::MessageCapture messages;
    // Serials are compared with regard to case, so "a" does not find "A". This failure is silent,
    // which is why three calls leave two messages: those for rows 1 and -1.
    EXPECT_FALSE(model->extendItem(QStringLiteral("a")));
    EXPECT_FALSE(model->extendItem(1));
    EXPECT_FALSE(model->extendItem(-1));
    // All three are turned down before anything is asked of the device.
    EXPECT_TRUE(state->log.empty());
    EXPECT_EQ(messages.criticals, (QStringList{"error: Index not in range!", "error: Index not in range!"}));
}

TEST_F(AdapterList, RefreshOfTheCurrentDeviceReportsOnlyChanges)
{
    // The model has not been refreshed yet, so there is nothing to read.
    EXPECT_FALSE(model->extendCurrentItem()) << "no current device yet";
    start({adapter("A", Dodvane), adapter("B", Dodvane)});

    EXPECT_FALSE(model->extendCurrentItem());
    EXPECT_TRUE(log->take().isEmpty());

    state->find("A")->singleXml = adapterXml("A", Dodvane, USB, "", "<SupportMute>1</SupportMute>");
    EXPECT_TRUE(model->extendCurrentItem());
    // Compared with selecting another row, "selected" is absent, because the serial stays the
    // same.
    EXPECT_EQ(log->take(), (QStringList{"changed:0-0", "postfix:0-1", "current:A"}));
    EXPECT_TRUE(model->currentItem()->supportMute());

    // A device that no longer answers reports no change.
    state->find("A")->singleXml.clear();
    EXPECT_FALSE(model->extendCurrentItem());
}

TEST_F(AdapterList, CurrentItemPointerFollowsTheCurrentDevice)
{
    // Bound as a reference while still null. A copy of the pointer would stay null, whereas this
    // one has to show each later change of the current device without being fetched again.
    const AdapterItem::Ptr& held = model->currentItemPtr();
    EXPECT_FALSE(held);
    start({adapter("A", Dodvane), adapter("B", Dodvane)});
    EXPECT_EQ(held->serial(), "A");
    model->extendItem(1);
    EXPECT_EQ(held->serial(), "B");
}

// One call of an event slot: the codes delivered and whether they should cause a read of the
// current device.
struct EventSlotCase {
    const char* name;
    // A pointer to member lets one test body drive all four event slots.
    void (AdapterListModel::*slot)(const QVector<EventItem::Ptr>&, bool);
    QList<int> codes;
    // Passed on as the slot's second argument; the backlog case expects no read when it is true.
    bool firstFetch;
    bool refreshes;
};

void PrintTo(const EventSlotCase& c, std::ostream* out)
{
    *out << c.name;
}

class AdapterListEventSlots : public AdapterList, public ::testing::WithParamInterface<EventSlotCase> {};

TEST_P(AdapterListEventSlots, RefreshTheCurrentDeviceOnlyForItsCodes)
{
    const EventSlotCase& c = GetParam();
    start({adapter("A", Dodvane)});
    // Every list starts with a null item, which the slots must step over. In the "Empty" case it
    // is the only entry.
    QVector<EventItem::Ptr> events{nullptr};
    for (int code : c.codes) {
        events << event(code);
    }
    (model.get()->*c.slot)(events, c.firstFetch);
    // start() emptied the request log, so this counts reads made by the slot. A list with several
    // codes still leads to one read at most.
    EXPECT_EQ(state->count("single A"), c.refreshes ? 1 : 0);
}

// The cases pair codes around the borders of each set: 15 refreshes and 16 does not, 0 refreshes
// and -1 does not. {6, 513} against {6, 65535} shows that 6 has no effect by itself and that one
// fitting code in a list is enough.
INSTANTIATE_TEST_SUITE_P(
    Codes, AdapterListEventSlots,
    ::testing::Values(
        EventSlotCase{"AdapterAlarm", &AdapterListModel::adapterEventListReceived, {2}, false, true},
        EventSlotCase{"AdapterDecrypted", &AdapterListModel::adapterEventListReceived, {6, 513}, false, true},
        EventSlotCase{"AdapterPatrolRateOnly", &AdapterListModel::adapterEventListReceived, {6, 65535}, false, false},
        EventSlotCase{"AdapterBacklog", &AdapterListModel::adapterEventListReceived, {0}, true, false},
        EventSlotCase{"MiscSyncRate", &AdapterListModel::miscEventListReceived, {22}, false, true},
        EventSlotCase{"MiscAlarmMute", &AdapterListModel::miscEventListReceived, {28}, false, true},
        EventSlotCase{"MiscCode26Only", &AdapterListModel::miscEventListReceived, {26}, false, false},
        EventSlotCase{"OemLast", &AdapterListModel::oemEventListReceived, {15}, false, true},
        EventSlotCase{"OemPastTheSet", &AdapterListModel::oemEventListReceived, {16, -1}, false, false},
        EventSlotCase{"ForceUpdate", &AdapterListModel::internalForceUpdateEventListReceived, {0}, false, true},
        EventSlotCase{
            "ForceUpdateNegative", &AdapterListModel::internalForceUpdateEventListReceived, {-1}, false, false},
        EventSlotCase{"Empty", &AdapterListModel::adapterEventListReceived, {}, false, false}),
    [](const ::testing::TestParamInfo<EventSlotCase>& info) { return std::string(info.param.name); });

TEST_F(AdapterList, FirmwareUploadSkipsTheRefreshEntirely)
{
    start({adapter("A", Dodvane)});
    state->adapters.push_back(adapter("B", Dodvane));
    Bridge::setFirmwareUploadInProgress(true);
    // The skipped refresh still returns true, so the result alone does not tell that the device
    // was asked; the empty logs below do.
    EXPECT_TRUE(model->fetchAll());
    EXPECT_TRUE(log->take().isEmpty());
    EXPECT_TRUE(state->log.empty());
    // Selecting falls back to the skipped refresh: the gateway lists no device while uploading.
    EXPECT_TRUE(model->extendItem(0));
    EXPECT_TRUE(log->take().isEmpty());

    Bridge::setFirmwareUploadInProgress(false);
    // B was plugged in during the upload and is picked up by the first refresh after it.
    EXPECT_TRUE(model->fetchAll());
    EXPECT_EQ(serials(), (QStringList{"A", "B"}));
}

TEST_F(AdapterList, FirstRefreshDuringAnUploadDoesNotCountAsTheFirst)
{
    Bridge::setFirmwareUploadInProgress(true);
    state->adapters = {adapter("A", Dodvane)};
    model->fetchAll();
    Bridge::setFirmwareUploadInProgress(false);
    // This refresh is the first to read devices. Had the skipped one counted, A would now look
    // newly plugged in and be reported.
    model->fetchAll();
    EXPECT_TRUE(log->reports.empty()) << "the devices of the first real refresh are not reported";
}

TEST_F(AdapterList, RowDataByRoleAndItsErrors)
{
    start({adapter("A", Dodvane, TB, "Main"), adapter("B", Birch)});
    EXPECT_EQ(model->roleNames().size(), 47);
    EXPECT_EQ(model->data(model->index(0, 0), model->roleForName("serial")).toString(), "A");
    EXPECT_EQ(model->data(model->index(0, 0), model->roleForName("subDeviceCurrentName")).toString(), "Main");
    EXPECT_EQ(model->get(1).value("serial").toString(), "B");

    // data() reads only the row of the index, so rows past the end come from a longer model.
    QStringListModel longer(QStringList{"0", "1", "2"});
    // The model tester probes the model on its own, so it is removed before messages are captured.
    log.reset();
    bridgeclienttest::MessageCapture messages;
    // The model has rows 0 and 1, so row 2 of the longer list is one past its end.
    EXPECT_FALSE(model->data(longer.index(2, 0), Qt::UserRole + 1).isValid());
    EXPECT_FALSE(model->data(QModelIndex(), Qt::UserRole + 1).isValid());
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::DisplayRole).isValid());
    // Three calls leave two messages, as the invalid index is answered in silence. Qt::DisplayRole
    // has the value 0, hence the number in the second text.
    EXPECT_EQ(messages.criticals, (QStringList{"Adapter row not in range: 2", "unknown role: 0"}));
}

} // namespace
