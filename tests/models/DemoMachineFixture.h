#pragma once
// The real stack over the simulated demo machine: the gateway, the device facade, the real bridge
// library and the controller library. Test classes derive from DemoMachineTest, call its SetUp
// first and its TearDown last, and stop early when the set-up failed.

#include "BridgeFacadeMaker.h"
#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "sim/devices/led/LedController.h"
// The simulated HID enclosure names members after Qt's keywords, which a file may have defined.
#pragma push_macro("slots")
#pragma push_macro("emit")
#undef slots
#undef emit
#include "sim/devices/hid/HidEnclosure.h"
#pragma pop_macro("emit")
#pragma pop_macro("slots")

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>
#include <models/AdapterItem.h>
#include <models/AdapterListModel.h>
#include <models/EventItem.h>
#include <models/PDItem.h>
#include <models/PDListModel.h>
#include <models/PackageVDItem.h>
#include <models/PackageVDListModel.h>
#include <vocabulary/VocabularyRegistration.h>

#include "ql_api/QlApi.h"

#include <QString>
#include <QVector>
#include <gtest/gtest.h>

namespace modelstest {

/** The serial of the demo machine's controller enclosure, the first of its adapters. */
inline const QString DemoSerial = QStringLiteral("HXV24A000173");
/** The serial of the demo machine's two-bay enclosure, listed after it. */
inline const QString DemoTwoBaySerial = QStringLiteral("ALD2B0004127");

/** One event poll of the selected adapter, split by class as the event list hands it out. */
struct PolledEvents {
    QVector<Models::EventItem::Ptr> all;
    QVector<Models::EventItem::Ptr> vd;
    QVector<Models::EventItem::Ptr> hd;
};

inline PolledEvents pollBridgeEvents()
{
    PolledEvents polled;
    for (const QString& text : XMLDomParser::splitXMLByTag(Bridge::getEvent(), QStringLiteral("Event"))) {
        auto event = std::make_shared<Models::EventItem>();
        if (!event->parseXMLContent(text)) {
            continue;
        }
        polled.all << event;
        if (event->evtClass() == EnumTypes::EvtClassType::EvtClass_VD) {
            polled.vd << event;
        } else if (event->evtClass() == EnumTypes::EvtClassType::EvtClass_HD) {
            polled.hd << event;
        }
    }
    return polled;
}

/** Hands a poll to the array and disk lists as the event list does: array events, then disk events. */
inline void handToStorageLists(const PolledEvents& polled, Models::PackageVDListModel& arrays,
                               Models::PDListModel& disks)
{
    arrays.vdEventListReceived(polled.vd, false);
    arrays.hdEventListReceived(polled.hd, false);
    disks.vdEventListReceived(polled.vd, false);
    disks.hdEventListReceived(polled.hd, false);
}

/** Empties the program's adapter, array and disk lists, which outlive each test's bridge: a list
 *  still holding the last test's records finds the next machine's records unchanged and so never
 *  selects its device on the new bridge. Call it after DemoMachineTest::TearDown, with the machine
 *  empty; the bridge the lists read through is let go again. */
inline void emptyProgramLists()
{
    Models::AdapterListModel::instance()->fetchAll();
    Models::PackageVDListModel::instance()->fetchAll();
    Models::PDListModel::instance()->fetchAll();
    Bridge::destroy();
}

class DemoMachineTest : public ::testing::Test {
protected:
    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope time;

    /** The machine file the test runs over. */
    virtual const char* machineFile() const { return TW_DEMO_MACHINE; }

    void SetUp() override
    {
        registerVocabularyTypes();
        qRegisterMetaType<Models::AdapterItem::Ptr>("AdapterItem::Ptr");
        qRegisterMetaType<Models::PackageVDItem::Ptr>("PackageVDItem::Ptr");
        qRegisterMetaType<Models::PDItem::Ptr>("PDItem::Ptr");
        std::string error;
        ASSERT_TRUE(machine.world().loadScenarioFile(machineFile(), &error)) << error;
        // These tests follow the demo's controller and two-bay enclosures; its LED controller and
        // HID enclosure are left out.
        for (const auto& controller : platform::sim::LedController::plugged())
            controller->unplug();
        for (const auto& enclosure : platform::sim::HidEnclosure::plugged())
            enclosure->unplug();
        QL_API_RescanAdapter();
        BridgeFacadeMaker::install({});
        Bridge::init();
    }
    void TearDown() override
    {
        Bridge::destroy();
        machine.world().reset();
        QL_API_RescanAdapter();
    }
};

} // namespace modelstest
