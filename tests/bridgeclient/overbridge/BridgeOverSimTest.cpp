// The bridge client end to end: request objects go through Bridge, the device facade, the real
// bridge library and the controller library to the simulated controller, and the next answer
// shows what they changed.

#include "ManualClockScope.h"
#include "SimulatedMachine.h"

#include "bridgeclient/Bridge.h"
#include "BridgeFacadeMaker.h"
#include "bridgeclient/commands/AdapterConfig.h"
#include "bridgeclient/commands/CheckPackageVD.h"
#include "bridgeclient/commands/CreatePackageVD.h"
#include "bridgeclient/commands/DeletePackageVD.h"
#include "bridgeclient/commands/FreePD.h"
#include "bridgeclient/commands/PackageVDBGAControl.h"
#include "bridgeclient/commands/PackageVDConfig.h"
#include "bridgeclient/commands/SetPDFree.h"
#include "bridgeclient/commands/SparePD.h"
#include "ql_api/QlApi.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace platform::sim;

namespace {

// Gives each test its own simulated enclosure with four disks and a bridge client that has
// selected it. The machine is a member, so it is destroyed only after TearDown has shut the bridge
// down.
class BridgeOverSim : public ::testing::Test {
protected:
    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope time;  // the USB rescan pause after a create or delete
    // Kept so that a test can act on the simulated model directly, past the bridge, as when it
    // ends running activities.
    std::shared_ptr<QuilletEnclosure> enclosure;

    void SetUp() override
    {
        QuilletEnclosureConfig config;
        config.transport = QuilletTransport::MailboxAtapi;
        config.adapter.serial = "E2E0001";
        config.adapter.maxPD = 16;
        config.adapter.maxHD = 16;
        config.adapter.maxPDPerArray = 16;
        config.adapter.advancedFeatures = 0x48002000;
        // Ids and ports both run from 0 to 3. Each disk holds 1953525168 * 512 = 1000204886016
        // bytes, about 1 TB. The arrays in these tests use at most disks 0 to 2, so disk 3 stays
        // free for the spare commands.
        for (uint16_t id = 0; id < 4; ++id) {
            QuilletDisk disk;
            disk.id = id;
            disk.port = static_cast<uint8_t>(id);
            disk.blocks = 1953525168;
            disk.blockSize = 512;
            config.model.disks.push_back(disk);
        }
        enclosure = machine.plug(config);
        // The rescan follows the plugging so that the library can find the new enclosure, and both
        // come before the bridge is started and asked for the adapter by its serial.
        QL_API_RescanAdapter();
        BridgeFacadeMaker::install({});
        Bridge::init();
        // A fatal failure here makes the test framework skip the test body, so no command is sent
        // without a selected adapter.
        ASSERT_TRUE(Bridge::selectAdapter("E2E0001"));
    }
    void TearDown() override { Bridge::destroy(); }

    // Judges a command by its success signal. The returned status serves only the failure message,
    // together with the request's XML. The result is returned as well, so that a caller can stop
    // with ASSERT_TRUE where later steps depend on the command.
    static bool sent(Commands::AbstractCommand& command)
    {
        // The spy has to be connected before the command is sent, since it records only signals
        // emitted after that. The count must be exactly 1, so a signal emitted twice fails too.
        QSignalSpy success(&command, SIGNAL(success()));
        const EnumTypes::ErrorType status = Bridge::sendCommand(&command);
        if (success.count() != 1)
            ADD_FAILURE() << command.metaObject()->className() << " answered " << static_cast<int>(status) << " to "
                          << command.toXML().toStdString();
        return success.count() == 1;
    }
    static QString arrays() { return Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD); }
};

}  // namespace

TEST_F(BridgeOverSim, ArrayCreatedThroughTheGatewayShowsInTheNextList)
{
    // Shows that the name is absent at first, so finding it later is the work of the command.
    EXPECT_FALSE(arrays().contains("<Name>Fresh</Name>"));
    Commands::CreatePackageVD create;
    create.setName("Fresh");
    create.setRaid(EnumTypes::RAIDType::RAID_5);
    create.setDisks({0, 1, 2});
    create.setStripeSize(EnumTypes::StripeSizeType::StripeSize_64);
    ASSERT_TRUE(sent(create));
    const QString list = arrays();
    EXPECT_TRUE(list.contains("<Name>Fresh</Name>")) << list.toStdString();
}

// One array goes through its whole life here, and each step builds on the state the earlier ones
// left. Steps that later ones need are asserted; the check and its abort are only expected, so the
// disk commands still run if those fail.
TEST_F(BridgeOverSim, MaintenanceAndDiskCommandsChangeTheNextAnswers)
{
    Commands::CreatePackageVD create;
    create.setName("Kept");
    create.setRaid(EnumTypes::RAIDType::RAID_1);
    create.setDisks({0, 1});
    ASSERT_TRUE(sent(create));
    const QString before = arrays();
    ASSERT_TRUE(before.contains("<Name>Kept</Name>")) << before.toStdString();

    // The new array's id as the list gives it: its record's own "ID" follows its "Disks" list.
    const int record = before.lastIndexOf("<PackageVD>", before.indexOf("<Name>Kept</Name>"));
    // The search starts behind the closing tag of the disk list, so an ID inside that list is not
    // taken for the array's own.
    const int at = before.indexOf("<ID>", before.indexOf("</Disks>", record));
    // The 4 is the length of "<ID>". With "<ID>12</ID>" found at 100, the number starts at 104,
    // the closing tag at 106, and the length is 106 - 100 - 4 = 2.
    const int id = before.mid(at + 4, before.indexOf("</ID>", at) - at - 4).toInt();

    Commands::PackageVDConfig config;
    config.setID(id);
    config.setName("Renamed");
    config.setPDCache(EnumTypes::PDCacheType::PDCache_Enable);
    config.setVDCache(EnumTypes::VDCacheType::VDCache_Performance);
    ASSERT_TRUE(sent(config)) << before.toStdString();
    EXPECT_TRUE(arrays().contains("<Name>Renamed</Name>"));

    enclosure->model().finishActivities();  // the new array's initialisation is done
    // The status must be 0 before the check is sent; otherwise the 1 expected afterwards could
    // come from the initialisation.
    EXPECT_TRUE(Bridge::getSingleInfo(Bridge::SingleInfo_PackageVD, id).contains("<BGAStatus>0</BGAStatus>"));
    Commands::CheckPackageVD check;
    check.setID(id);
    check.setCheckType(EnumTypes::CheckType::Check_CheckAndFix);
    EXPECT_TRUE(sent(check));
    EXPECT_TRUE(Bridge::getSingleInfo(Bridge::SingleInfo_PackageVD, id).contains("<BGAStatus>1</BGAStatus>"));

    Commands::PackageVDBGAControl abort;
    abort.setPackageVDID(id);
    abort.setBGAControl(EnumTypes::BGAControlType::BGAControl_Abort);
    EXPECT_TRUE(sent(abort));
    // Asks only that the status is no longer 1 and leaves open which other value follows an abort.
    EXPECT_FALSE(Bridge::getSingleInfo(Bridge::SingleInfo_PackageVD, id).contains("<BGAStatus>1</BGAStatus>"));

    Commands::SparePD spare;
    spare.setDiskID(3);
    ASSERT_TRUE(sent(spare));
    EXPECT_TRUE(Bridge::getSingleInfo(Bridge::SingleInfo_PD, 3).contains("<PDStatus>5</PDStatus>")); // "Global Spare (Free)"
    Commands::FreePD free;
    free.setDiskID(3);
    ASSERT_TRUE(sent(free));
    EXPECT_TRUE(Bridge::getSingleInfo(Bridge::SingleInfo_PD, 3).contains("<PDStatus>1</PDStatus>"));

    Commands::DeletePackageVD remove;
    remove.setID(id);
    ASSERT_TRUE(sent(remove));
    // Looks for the name given by the rename. A search for the first name could succeed without
    // any deletion.
    EXPECT_FALSE(arrays().contains("<Name>Renamed</Name>"));
}

TEST_F(BridgeOverSim, AdapterSettingsChangeTheNextAdapterAnswer)
{
    const QString before = Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QStringLiteral("E2E0001"));
    // Without this element the next line would silently read the setting as off.
    ASSERT_TRUE(before.contains("<AutoRebuild>")) << before.toStdString();
    // The test reads the present setting and sends its opposite, so it cannot pass on a value that
    // was there already: a 1 before means false is sent and 0 is expected after.
    const bool autoRebuild = before.contains("<AutoRebuild>1</AutoRebuild>");
    Commands::AdapterConfig config;  // every field, as the settings page fills it
    config.setSyncSpeed(2);
    config.setInitSpeed(2);
    config.setRebuildSpeed(2);
    config.setMigrateSpeed(2);
    config.setDiskCheckSpeed(2);
    config.setAlarmOn(true);
    config.setAutoRebuild(!autoRebuild);
    config.setSmartPoll(true);
    config.setAlias(QStringLiteral("Studio"));
    ASSERT_TRUE(sent(config));
    const QString after = Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QStringLiteral("E2E0001"));
    EXPECT_TRUE(after.contains(autoRebuild ? "<AutoRebuild>0</AutoRebuild>" : "<AutoRebuild>1</AutoRebuild>"))
        << after.toStdString();
}
