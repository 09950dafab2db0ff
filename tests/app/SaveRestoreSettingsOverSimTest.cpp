// Saving, checking, restoring and resetting the current device's settings over the real stack and
// the simulated demo machine: what the device reports afterwards is what counts.

#include "DemoMachineFixture.h"
#include "MessageCapture.h"

#include "app/SaveRestoreSettingsManager.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/AdapterConfig.h>
#include <models/AdapterItem.h>
#include <models/AdapterListModel.h>

#include "ql_api/QlApi.h"

#include <QDataStream>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

using bridgeclienttest::MessageCapture;

namespace {

using Speeds = std::array<int, 5>;

// Gives each case a temporary folder for its files and a manager of its own. The device, though,
// is the current item of the program-wide adapter list, so what a test sees of it is as fresh as
// the last re-read.
class SaveRestoreSettings : public modelstest::DemoMachineTest {
protected:
    QTemporaryDir folder;
    SaveRestoreSettingsManager manager;

    void SetUp() override
    {
        DemoMachineTest::SetUp();
        // A failed ASSERT in the base's SetUp only leaves that function, so the failure must be
        // asked for here before going on.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.isValid());
        adapters()->fetchAll();
        ASSERT_NE(current(), nullptr);
    }
    void TearDown() override
    {
        DemoMachineTest::TearDown();
        modelstest::emptyProgramLists();
    }

    static Models::AdapterListModel* adapters() { return Models::AdapterListModel::instance(); }
    static Models::AdapterItem::Ptr current() { return adapters()->currentItemPtr(); }
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Sets the device's settings as the device settings page would, then re-reads them.
    static void configure(const Speeds& speeds, const QString& alias, bool autoRebuild, bool smartPoll,
                          bool alarmOn = false)
    {
        // Every setting is filled in, because a switch left unset would go out as false rather
        // than stay as it is on the device.
        Commands::AdapterConfig command;
        command.setSyncSpeed(speeds[0]);
        command.setInitSpeed(speeds[1]);
        command.setRebuildSpeed(speeds[2]);
        command.setMigrateSpeed(speeds[3]);
        command.setDiskCheckSpeed(speeds[4]);
        command.setAutoRebuild(autoRebuild);
        command.setSmartPoll(smartPoll);
        command.setAlarmOn(alarmOn);
        command.setAlias(alias);
        // A failure here leaves configure() only; the calling test is marked failed but runs on.
        ASSERT_EQ(Bridge::sendCommand(&command), EnumTypes::ErrorType::Error_NoError);
        adapters()->extendCurrentItem();
    }
    // Lists the speeds in the order configure() takes them, so both can be compared as whole
    // arrays. It reads the list's item, not the device: after a change, extendCurrentItem() has to
    // come first.
    static Speeds deviceSpeeds()
    {
        const auto item = current();
        return {item->syncSpeed(), item->initSpeed(), item->rebuildSpeed(), item->migrateSpeed(),
                item->diskCheckSpeed()};
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // WriteOnly truncates, so a name used again in a loop keeps nothing of a longer earlier
        // case. The bytes are flushed when the QFile goes out of scope, before the manager reads
        // them.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives the same empty array as an empty file, so absence is
        // checked with QFile::exists() instead.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A settings file holding `item`'s record under the given format version.
    static QByteArray fileOf(const Models::AdapterItem& item, qint32 version = 1)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // QDataStream writes big-endian by default: version 1 becomes the four bytes 00 00 00 01.
        // The refusal cases cut or replace exactly these.
        stream << version;
        item.serialize(stream);
        return bytes;
    }
};

TEST_F(SaveRestoreSettings, SavedSettingsComeBackAndTheAliasStays)
{
    // Five different speeds, so that two fields swapped on the way to the file or back would show.
    configure({10, 20, 30, 40, 50}, QStringLiteral("Studio"), true, false, true);
    ASSERT_EQ(deviceSpeeds(), (Speeds{10, 20, 30, 40, 50}));
    ASSERT_TRUE(current()->alarmStatus());
    const QString file = path("device.cfg");
    ASSERT_TRUE(manager.saveAll(QUrl::fromLocalFile(file)));
    EXPECT_TRUE(manager.checkFile(file));
    // checkFile() judges the file alone; verifySettings() also compares its model with the current
    // device.
    EXPECT_TRUE(manager.verifySettings(QUrl::fromLocalFile(file)));

    // The user renames the device and changes every setting after saving.
    configure({90, 90, 90, 90, 90}, QStringLiteral("Renamed"), false, true, false);
    // Created after the second configure(), so it counts the restore's signals alone.
    QSignalSpy applying(&manager, &SaveRestoreSettingsManager::applyingChanged);
    ASSERT_TRUE(manager.restoreAll(file));
    EXPECT_EQ(applying.size(), 2);
    EXPECT_TRUE(applying.at(0).at(0).toBool());
    EXPECT_FALSE(applying.at(1).at(0).toBool());
    EXPECT_FALSE(manager.applying());

    // restoreAll re-read the device itself.
    EXPECT_EQ(deviceSpeeds(), (Speeds{10, 20, 30, 40, 50}));
    // All three switches were set the other way just before, so these values can only have come
    // from the file.
    EXPECT_TRUE(current()->autoRebuild());
    EXPECT_FALSE(current()->smartPoll());
    EXPECT_TRUE(current()->alarmStatus());
    // The file does not carry the name; the device keeps the one it has now.
    EXPECT_EQ(current()->alias(), QStringLiteral("Renamed"));
}

TEST_F(SaveRestoreSettings, DefaultsResetOnlyTheSpeeds)
{
    // Without these abilities the switch checks below would say nothing about resending.
    ASSERT_TRUE(current()->supportAutoRebuild());
    ASSERT_TRUE(current()->supportSMARTStatus());
    ASSERT_TRUE(current()->supportAudibleAlarm());
    // Each flag is tried both ways: one that is not resent goes out as false and would be switched off.
    struct Flags {
        bool autoRebuild;
        bool smartPoll;
        bool alarmOn;
    };
    for (const Flags& flags : {Flags{true, false, true}, Flags{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "auto-rebuild " << flags.autoRebuild << ", SMART polling " << flags.smartPoll
                                        << ", alarm " << flags.alarmOn);
        configure({10, 20, 30, 40, 50}, QStringLiteral("Studio"), flags.autoRebuild, flags.smartPoll, flags.alarmOn);
        ASSERT_EQ(current()->alarmStatus(), flags.alarmOn);
        QSignalSpy applying(&manager, &SaveRestoreSettingsManager::applyingChanged);

        ASSERT_TRUE(manager.restoreDefaultSettings());
        // The reset is followed by an explicit re-read, so the checks see the device's answer and
        // not the item's earlier values.
        adapters()->extendCurrentItem();
        EXPECT_EQ(deviceSpeeds(), (Speeds{125, 125, 125, 125, 125}));
        EXPECT_EQ(current()->autoRebuild(), flags.autoRebuild);
        EXPECT_EQ(current()->smartPoll(), flags.smartPoll);
        EXPECT_EQ(current()->alarmStatus(), flags.alarmOn);
        EXPECT_EQ(current()->alias(), QStringLiteral("Studio"));
        // Unlike restoreAll(), a reset to the defaults does not announce itself through applying.
        EXPECT_EQ(applying.size(), 0);
    }
}

TEST_F(SaveRestoreSettings, FilesThatAreNotOneWholeRecordAreRefused)
{
    configure({10, 20, 30, 40, 50}, QString(), true, true);
    const QByteArray good = fileOf(*current());
    QByteArray otherMarker;
    {
        QDataStream stream(&otherMarker, QIODevice::WriteOnly);
        // The version is a valid 1, so the refusal comes from the marker string.
        stream << qint32(1) << QStringLiteral("not-an-adapter-record") << qint32(1);
    }
    struct Case {
        const char* name;
        QByteArray bytes;
        bool accepted;
        // The complete list of warnings expected; an empty one means the file is judged in
        // silence.
        QStringList warnings;
    };
    const QStringList broken{QStringLiteral("Broken file data")};
    // Reading a qint32 from fewer than four bytes yields 0, which is why 0 and 2 bytes both count
    // as version 0. The version 2 case holds an otherwise valid record, so it fails for its number
    // alone.
    const Case cases[] = {
        {"whole record", good, true, {}},
        {"bytes after the record are ignored", good + QByteArray(7, 'x'), true, {}},
        {"an empty file reads as version 0", QByteArray(), false, {}},
        {"so does a version cut short", good.left(2), false, {}},
        {"record cut short", good.left(good.size() - 3), false, broken},
        {"record cut after the marker", good.left(90), false, broken},
        {"another record's marker", otherMarker, false, broken},
        {"version 0 is refused without a word", QByteArray(4, '\0') + good.mid(4), false, {}},
        {"version 2",
         fileOf(*current(), 2),
         false,
         {QStringLiteral("SaveRestoreSettingsManager::restoreAll Can't find deserialization implementation for 2 "
                         "version!")}},
    };
    for (const Case& c : cases) {
        const QString file = path("case.cfg");
        writeFile(file, c.bytes);
        // A new capture for each case, so warnings do not add up across the loop.
        MessageCapture messages;
        EXPECT_EQ(manager.checkFile(file), c.accepted) << c.name;
        EXPECT_EQ(messages.warnings, c.warnings) << c.name;
    }

    // A cut file applies nothing: without the check, the missing fields would go out as zeros.
    writeFile(path("cut.cfg"), good.left(good.size() - 3));
    // 60 differs from the file's 10 to 50 and from zero, so a partly applied file would show in
    // either form.
    configure({60, 60, 60, 60, 60}, QString(), true, true);
    EXPECT_FALSE(manager.restoreAll(path("cut.cfg")));
    EXPECT_FALSE(manager.applying());
    adapters()->extendCurrentItem();
    EXPECT_EQ(deviceSpeeds(), (Speeds{60, 60, 60, 60, 60}));
}

TEST_F(SaveRestoreSettings, AFileOfAnotherModelIsReadableButNotApplied)
{
    struct Case {
        const char* name;
        void (*change)(Models::AdapterItem&);
    };
    // Each case changes one identifier and leaves the others equal, proving that each of the three
    // is compared by itself.
    const Case cases[] = {
        {"vendor", [](Models::AdapterItem& item) { item.setVendor(0x1234); }},
        {"sub-vendor", [](Models::AdapterItem& item) { item.setSubVendor(0x4321); }},
        {"sub-device",
         [](Models::AdapterItem& item) { item.setSubDevice(EnumTypes::SubDeviceType(int(item.subDevice()) + 1)); }},
    };
    configure({10, 20, 30, 40, 50}, QString(), true, true);
    for (const Case& c : cases) {
        const auto other = Models::AdapterItem::clone(current());
        c.change(*other);
        // A tracer: had any of these files been applied, the device would report 1 instead of 10.
        other->setSyncSpeed(1);
        const QString file = path("other.cfg");
        writeFile(file, fileOf(*other));
        MessageCapture messages;
        EXPECT_TRUE(manager.checkFile(file)) << c.name;
        EXPECT_FALSE(manager.verifySettings(file)) << c.name;
        EXPECT_FALSE(manager.restoreAll(file)) << c.name;
        // One warning comes from verifySettings() and one from restoreAll(); checkFile() accepts
        // the record without comparing models.
        EXPECT_EQ(messages.warnings.count(QStringLiteral("Adapter settings mismatch!")), 2) << c.name;
    }
    adapters()->extendCurrentItem();
    EXPECT_EQ(deviceSpeeds(), (Speeds{10, 20, 30, 40, 50}));

    // Another device of the same model takes the file: the serial number is not compared.
    const auto sameModel = Models::AdapterItem::clone(current());
    sameModel->setSerial(QStringLiteral("ANOTHER0001"));
    sameModel->setSyncSpeed(77);
    writeFile(path("same.cfg"), fileOf(*sameModel));
    ASSERT_TRUE(manager.restoreAll(path("same.cfg")));
    EXPECT_EQ(current()->syncSpeed(), 77);
}

TEST_F(SaveRestoreSettings, WithoutADeviceNothingIsWrittenOrSent)
{
    const QString file = path("kept.cfg");
    writeFile(file, "earlier");
    // The device is still there, so this is refused for its empty target.
    EXPECT_FALSE(manager.saveAll(QString()));

    machine.world().reset();
    // Emptying the simulated world is not enough; the rescan makes the stack look at it again.
    QL_API_RescanAdapter();
    // The two-bay enclosure leaves its family's list once that family's hot-plug observer has
    // heard of its removal, on a thread of its own.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The comma operator fetches before each count. The loop ends when the list is empty or after
    // ten seconds, and the assertion below tells which.
    while (adapters()->fetchAll(), adapters()->rowCount() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_EQ(adapters()->rowCount(), 0);
    MessageCapture messages;
    EXPECT_FALSE(manager.saveAll(file));
    EXPECT_FALSE(manager.saveAll(path("new.cfg")));
    EXPECT_EQ(readFile(file), QByteArray("earlier"));
    // The save is refused before the target is opened for writing: the old file keeps its bytes
    // and no new one appears.
    EXPECT_FALSE(QFile::exists(path("new.cfg")));

    QSignalSpy applying(&manager, &SaveRestoreSettingsManager::applyingChanged);
    EXPECT_FALSE(manager.restoreAll(file));
    // A failed restore still goes to true and back, so whoever follows the signal is not left
    // waiting.
    EXPECT_EQ(applying.size(), 2);
    EXPECT_FALSE(manager.applying());
    EXPECT_FALSE(manager.restoreDefaultSettings());
    EXPECT_FALSE(manager.verifySettings(file));
    // Only presence is asked for, leaving the order and number of the warnings open.
    EXPECT_TRUE(messages.warnings.contains(QStringLiteral("Adapter list is empty.")));
    EXPECT_TRUE(messages.warnings.contains(QStringLiteral("Current adapter item is NULL.")));
}

TEST_F(SaveRestoreSettings, SavingReplacesAnEarlierFileWhole)
{
    const QString file = path("device.cfg");
    writeFile(file, QByteArray(4096, 'x'));
    ASSERT_TRUE(manager.saveAll(file));
    // Compared byte for byte, because checkFile() ignores what follows a record and would not
    // notice leftover x bytes.
    EXPECT_EQ(readFile(file), fileOf(*current()));
    // Missing folders are not created; the save fails.
    EXPECT_FALSE(manager.saveAll(path("missing-folder/device.cfg")));
}

} // namespace
