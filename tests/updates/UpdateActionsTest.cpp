// The update actions: extracting installers safely, opening only the checked download, flashing
// firmware, and the install and update records.

#include "BridgeFacadeMaker.h"
#include "LoopbackHttpsServer.h"
#include "ManualClockScope.h"
#include "ScriptedFamily.h"
#include "SimulatedMachine.h"
#include "UpdatesTestSupport.h"
#include "ZipFixture.h"

#include <bridgeclient/Bridge.h>
#include <models/CurrentItemsAggregator.h>
#include <platform/Paths.h>
#include <telemetry/ApplicationUpdateData.h>
#include <telemetry/FirmwareUpdateData.h>
#include <updates/ActualVersionHelper.h>
#include <updates/ActualVersionHelperPrivate.h>
#include <updates/DownloadManager.h>
#include <updates/FirmwareUploader.h>
#include <updates/UpdateArchive.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using Helpers::ActualVersionHelper;
using Helpers::ActualVersionHelperPrivate;
using updatestest::NewEntriesRemoved;
using updatestest::ZipEntry;

namespace {

// The trailing XXXXXX is the placeholder that a unique-name call fills in, so two extractions from
// the same template get two folders. The template lies directly in the temporary folder, which the
// tests watch with `NewEntriesRemoved`, so whatever is unpacked there goes away again when the
// test ends.
QString folderTemplate()
{
    return QDir::temp().filePath(QStringLiteral("kelvor.com.Tarnwell-XXXXXX"));
}

// Takes `a` by value and appends to that copy, so neither operand changes and the entry order is
// kept; the order matters to the tests about the first folder and about links placed before or
// after one another. A bare braced list can't be an operand, which is why callers spell out
// `std::vector<ZipEntry>{...}` on the left.
std::vector<ZipEntry> operator+(std::vector<ZipEntry> a, const std::vector<ZipEntry>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds one archive with a plain folder, a bundle and harmless links, extracts it twice and then
// inspects the first result on disk: folder identity, permission bits, and where the links really
// lead.
TEST(UpdateArchive, ExtractsIntoAFreshPrivateFolderWithBundlesAndInnerLinks)
{
    // Declared first, so it notes the folder's contents before the test adds to them and cleans up
    // after the other locals are gone. It covers the two extractions as well as the stale folder
    // and the planted link made below.
    const NewEntriesRemoved extracted(QDir::tempPath());
    const QByteArray zip = updatestest::makeZip(
        std::vector<ZipEntry>{{ZipEntry::Folder, "__MACOSX/", {}, 0755}} + updatestest::bundle("Installer.app") +
        std::vector<ZipEntry>{
            {ZipEntry::Link, "Installer.app/Contents/Current", "MacOS", 0777},
            {ZipEntry::Link, "Installer.app/Contents/Resources/Up", "../Info.plist", 0777},
            // A framework's links lead through one another and stay inside.
            {ZipEntry::Link, "Installer.app/Contents/Frameworks/F.framework/F", "Versions/Current/F", 0777},
            {ZipEntry::Link, "Installer.app/Contents/Frameworks/F.framework/Versions/Current", "A", 0777},
            {ZipEntry::File, "Installer.app/Contents/Frameworks/F.framework/Versions/A/F", "lib", 0755}});
    const UpdateArchive archive(zip);
    ASSERT_TRUE(archive.isValid());
    // The names come back without the trailing slash and in archive order. Resources and
    // Frameworks are missing from the list because they occur only inside the paths of links and
    // files; extraction still has to create them, as the link checks further down show.
    EXPECT_EQ(archive.directories(),
              (QStringList{"__MACOSX", "Installer.app", "Installer.app/Contents", "Installer.app/Contents/MacOS"}));

    // A stale folder of an earlier update, and a link planted where a fixed name would have been,
    // are left alone: each extraction makes a new folder.
    const QString stale = QDir::temp().filePath(QStringLiteral("kelvor.com.Tarnwell"));
    ASSERT_TRUE(QDir().mkpath(stale + QStringLiteral("/Old.app")));
    // The link points at the home folder. The cleanup at the end tests for a link before it
    // removes a folder's contents, so it deletes this link alone and never descends into its
    // target.
    ASSERT_TRUE(QFile::link(QDir::homePath(), stale + QStringLiteral("-planted")));
    QString error;
    // Both calls get the same template and the same archive object, so a difference between the
    // two results can come only from the placeholder being filled in anew.
    const QString first = archive.extract(folderTemplate(), &error);
    const QString second = archive.extract(folderTemplate(), &error);
    ASSERT_FALSE(first.isEmpty()) << qPrintable(error);
    EXPECT_NE(first, second);
    // The temporary folder may be shared with other users; 0700 keeps them from reading or
    // swapping the unpacked program before it is opened. `modeOf` doesn't follow links, so a link
    // in place of the folder would not pass on the strength of its target's mode.
    EXPECT_EQ(updatestest::modeOf(first), 0700);
    EXPECT_TRUE(QDir(stale).exists(QStringLiteral("Old.app")));
    EXPECT_TRUE(QFileInfo(stale + QStringLiteral("-planted")).isSymLink());

    EXPECT_TRUE(platform::Paths::isBundle((first + "/Installer.app").toStdString()));
    // The first folder of the archive must not count as a bundle, since the search for something
    // to open walks over the folders and takes the first one that does.
    EXPECT_FALSE(platform::Paths::isBundle((first + "/__MACOSX").toStdString()));
    // `modeOf` keeps the bits under 07777, so a set-user or set-group bit would turn up here as a
    // value other than 0755.
    EXPECT_EQ(updatestest::modeOf(first + "/Installer.app/Contents/MacOS/run"), 0755) << "no set-id bit";
    // `symLinkTarget` gives an absolute path, so the stored text "MacOS" is read relative to the
    // folder that holds the link, Contents.
    EXPECT_EQ(QFileInfo(first + "/Installer.app/Contents/Current").symLinkTarget(),
              first + "/Installer.app/Contents/MacOS");
    // From Contents/Resources the target "../Info.plist" goes up one step to Contents.
    // `canonicalFilePath` resolves links along the whole path, so the comparison also needs
    // `first` itself to be free of links.
    EXPECT_EQ(QFileInfo(first + "/Installer.app/Contents/Resources/Up").canonicalFilePath(),
              first + "/Installer.app/Contents/Info.plist");
    // Two links are followed here: F leads to Versions/Current/F, and Current leads to A, which
    // ends at Versions/A/F. The archive lists F before Current, so F's target doesn't exist yet
    // when its entry is reached.
    EXPECT_EQ(QFileInfo(first + "/Installer.app/Contents/Frameworks/F.framework/F").canonicalFilePath(),
              first + "/Installer.app/Contents/Frameworks/F.framework/Versions/A/F");
}

// Each case adds its bad entries to an otherwise good bundle, so a refusal can be put down to
// those entries. The archive must parse, the extraction must return an empty path with an error
// text, and the temporary folder must look as it did before.
TEST(UpdateArchive, RefusesEntriesThatLeadOutsideAndExtractsNothingThen)
{
    const NewEntriesRemoved extracted(QDir::tempPath());
    struct Case {
        const char* name;
        std::vector<ZipEntry> entries;
    };
    // To trace the paths, count from the extraction folder. "A.app/../../escape" goes into A.app,
    // back to the extraction folder and then out of it. A link A.app/link to "../../etc" takes the
    // same two steps up. In the chain, l1 in A.app/d with "../.." ends exactly at the extraction
    // folder, and l2 as "l1/.." goes one step further, outside. The two links that name each other
    // have no end at all.
    const Case cases[] = {
        {"a parent folder", {{ZipEntry::File, "A.app/../../escape", "x", 0644}}},
        {"an absolute path", {{ZipEntry::File, "/tmp/escape", "x", 0644}}},
        {"a link to an absolute path", {{ZipEntry::Link, "A.app/link", "/etc", 0777}}},
        {"a link climbing out", {{ZipEntry::Link, "A.app/link", "../../etc", 0777}}},
        {"a link, then a file through it",
         {{ZipEntry::Link, "A.app/out", "..", 0777}, {ZipEntry::File, "A.app/out/x", "x", 0644}}},
        // Each target alone stays inside; "l2" through "l1" climbs out.
        {"a chain of links",
         {{ZipEntry::Link, "A.app/d/l1", "../..", 0777}, {ZipEntry::Link, "A.app/d/l2", "l1/..", 0777}}},
        {"a chain of links, the outer one first",
         {{ZipEntry::Link, "A.app/d/l2", "l1/..", 0777}, {ZipEntry::Link, "A.app/d/l1", "../..", 0777}}},
        {"links that lead to each other",
         {{ZipEntry::Link, "A.app/a", "b", 0777}, {ZipEntry::Link, "A.app/b", "a", 0777}}},
        // Where names match regardless of case or normalisation (the macOS default), "l1" is
        // "L1" and "e" with a combining accent is "É": the chains climb out there.
        {"a chain through a name in another case",
         {{ZipEntry::Link, "A.app/d/L1", "../..", 0777}, {ZipEntry::Link, "A.app/d/l2", "l1/..", 0777}}},
        {"a chain through a name in another normalisation",
         {{ZipEntry::Link, "A.app/d/\xc3\x89", "../..", 0777}, {ZipEntry::Link, "A.app/d/l2", "e\xcc\x81/..", 0777}}},
        // Entries such a file system takes for one land on each other there.
        {"a folder and a link whose names differ in case",
         {{ZipEntry::Folder, "A.app/d/l1/", {}, 0755},
          {ZipEntry::Link, "A.app/d/L1", "../x/y/z", 0777},
          {ZipEntry::Link, "A.app/d/l2", "l1/../../..", 0777}}},
        {"files whose names differ in normalisation",
         {{ZipEntry::File, "A.app/\xc3\xa9", "x", 0644}, {ZipEntry::File, "A.app/e\xcc\x81", "y", 0644}}},
    };
    // The archive is made anew for each case, and a failed expectation names its case, so one bad
    // case doesn't hide the ones after it; only an archive that fails to parse ends the test
    // early.
    for (const Case& c : cases) {
        const QByteArray zip = updatestest::makeZip(updatestest::bundle("A.app") + c.entries);
        const UpdateArchive archive(zip);
        // The archive is well formed even though its entries are hostile: the refusal belongs to
        // `extract`, not to parsing.
        ASSERT_TRUE(archive.isValid()) << c.name;
        // Taken right before the extraction. The extraction folder would lie directly in this
        // folder, so a leftover half-unpacked folder shows up in the comparison, and so does a
        // file that climbed one level out. The comparison is exact, so another process adding a
        // visible entry in between would also fail it.
        const QStringList before = QDir::temp().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QString error;
        EXPECT_TRUE(archive.extract(folderTemplate(), &error).isEmpty()) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        EXPECT_EQ(QDir::temp().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before) << c.name;
    }
    EXPECT_FALSE(UpdateArchive("not a zip").isValid());
}

// Writes an archive to disk, asks for the program to open, and compares only the end and the
// beginning of the returned path, because the middle holds the random part of the folder name.
TEST(UpdateRunner, OpensTheFirstFolderThatIsABundle)
{
    const NewEntriesRemoved extracted(QDir::tempPath());
    QTemporaryDir downloads;
    struct Case {
        const char* name;
        std::vector<ZipEntry> entries;
        QString runner;
    };
    // In the first case Docs comes first but is no bundle, so the search has to go on to
    // Setup.app. The second case holds a file named Setup with execute permission, which still
    // must not be chosen: without a bundle folder the result is empty.
    const Case cases[] = {
        {"the second folder is the bundle",
         std::vector<ZipEntry>{{ZipEntry::Folder, "Docs/", {}, 0755}} + updatestest::bundle("Setup.app"), "Setup.app"},
        {"files only", {{ZipEntry::File, "Setup", "x", 0755}, {ZipEntry::File, "ReadMe", "x", 0644}}, {}},
        {"folders without a bundle", {{ZipEntry::Folder, "Docs/", {}, 0755}}, {}},
    };
    for (const Case& c : cases) {
        const QByteArray zip = updatestest::makeZip(c.entries);
        // The same file name is used for each case; `writeBytes` truncates, so nothing of the
        // previous archive remains behind the new one.
        const QString file = QDir(downloads.path()).filePath(QStringLiteral("setup.zip"));
        ASSERT_TRUE(updatestest::writeBytes(file, zip));
        const QString runner = ActualVersionHelperPrivate::findUpdateRunner(file, folderTemplate(), zip);
        if (c.runner.isEmpty()) {
            EXPECT_TRUE(runner.isEmpty()) << c.name;
        } else {
            // The slash in front of the name makes the whole last path part match, so a folder
            // such as OtherSetup.app would not do. The check after it shows that the runner lies
            // in a folder made from the template and not beside the archive.
            EXPECT_TRUE(runner.endsWith(QLatin1Char('/') + c.runner)) << c.name << " " << qPrintable(runner);
            EXPECT_TRUE(runner.startsWith(QDir::temp().filePath(QStringLiteral("kelvor.com.Tarnwell-")))) << c.name;
        }
    }
    // A path that doesn't exist, given with empty contents, must yield an empty result.
    EXPECT_TRUE(
        ActualVersionHelperPrivate::findUpdateRunner(QStringLiteral("/no/such.zip"), folderTemplate(), {}).isEmpty());
}

// With the administrator's rights on a user's behalf the updater is started with those rights: it is
// unpacked where only the administrator may change it, not in the user's temporary folder.
TEST(UpdateRunner, WithTheAdministratorsRightsTheArchiveIsUnpackedInTheAdministratorsOwnFolder)
{
    tw::test::SimulatedMachine machine;
    // Reads the simulated access state, changes the ids and puts it back, so the other parts of
    // that state stay as they were. A real id of 4242 with an effective id of 0 stands for a
    // user's process that runs with the administrator's rights.
    platform::sim::AccessState access = machine.world().access();
    access.realUid = 4242;
    access.realGid = 4242;
    access.effectiveUid = 0;
    machine.world().setAccess(access);
    const QString own = QString::fromStdString(platform::Paths::administratorTempDir());
    // Watches the administrator's folder instead of the usual temporary one, because this is where
    // the archive gets unpacked.
    const NewEntriesRemoved extracted(own);
    const QString folder = ActualVersionHelperPrivate::extractionFolderTemplate(QStringLiteral("Tarnwell"));
    EXPECT_TRUE(folder.startsWith(own + QLatin1Char('/'))) << qPrintable(folder);
    // The folder is real although the ids are simulated. Its owner is therefore compared with the
    // test process's own effective id and not with 0. The mode must be exactly 0700, so that
    // nobody but the owner can change what is unpacked inside.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, ::geteuid());

    QTemporaryDir downloads;
    const QByteArray zip = updatestest::makeZip(updatestest::bundle("Setup.app"));
    const QString file = QDir(downloads.path()).filePath(QStringLiteral("setup.zip"));
    ASSERT_TRUE(updatestest::writeBytes(file, zip));
    // The template from the helper is used for a real extraction here, so the test covers the
    // place where the bundle ends up as well as the text of the template.
    const QString runner = ActualVersionHelperPrivate::findUpdateRunner(file, folder, zip);
    EXPECT_TRUE(runner.startsWith(own + QLatin1Char('/')) && runner.endsWith(QStringLiteral("/Setup.app")))
        << qPrintable(runner);
}

// The helper with a description served on the loopback address, whose installer and updater
// links point at the same server.
class UpdateActions : public ::testing::Test {
protected:
    // Member order matters in this fixture. The two cleanups come first, so they record the
    // folders before anything is written and run after the other members are destroyed.
    const NewEntriesRemoved extracted{QDir::tempPath()};
    const NewEntriesRemoved downloaded{QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)};
    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope time;
    tw::test::TestCertificateAuthority authority;
    // Needs `authority` to be constructed already, since the certificate is issued in this
    // initializer.
    tw::test::LoopbackHttpsServer server{authority.issue()};
    QTemporaryDir data;
    // The helper gets raw pointers to `currentItems` and `network`. Both are declared before
    // `versions`, so they are destroyed after it and the pointers stay valid for the helper's
    // whole life.
    ProxyModels::CurrentItemsAggregator currentItems;
    QNetworkAccessManager network;
    std::unique_ptr<ActualVersionHelper> versions;
    // Filled by the connection made in `makeHelper`. It is not cleared when a helper is rebuilt,
    // so a test with several cases either clears it itself or expects the sum.
    std::vector<std::pair<int, QStringList>> records; // type and its texts
    const platform::sim::ToolState open{"open"};

    void SetUp() override
    {
        // Qt looks up signal argument types by the name written in the signature, so the type is
        // registered under that spelling for spies and queued connections.
        qRegisterMetaType<Models::AdapterItem::Ptr>("AdapterItem::Ptr");
        // A `QSettings` made without arguments finds its store through these application-wide
        // names, so they have to be set before the first one is used.
        QCoreApplication::setOrganizationDomain(QStringLiteral("kelvor.com"));
        QCoreApplication::setApplicationName(QStringLiteral("Tarnwell"));
        authority.trustOnly();
        // The server has to listen before its address is put into the environment, and the address
        // has to be there before the helper is built, so these steps can't trade places.
        ASSERT_TRUE(server.listenOnLoopback());
        qputenv(ActualVersionHelper::kLinkEnvironmentVariable, server.url("/TWL2.json").toEncoded());
        makeHelper();
    }
    void TearDown() override
    {
        // The environment belongs to the whole process; left set, it would send a later test's
        // helper to a server that no longer exists.
        qunsetenv(ActualVersionHelper::kLinkEnvironmentVariable);
        // The update actions' marks for the next start.
        QSettings().clear();
    }

    QString dataFile() const { return QDir(data.path()).filePath(QStringLiteral("update.dat")); }

    // A helper as a start makes it, from what "update.dat" holds, with the current adapter a
    // two-bay controller of the Dodvane model.
    void makeHelper()
    {
        // Without this line the assignment below would construct the new helper while the old one
        // is still alive, and two helpers would work on the same data file for a moment.
        versions.reset();
        versions = std::make_unique<ActualVersionHelper>(&currentItems, &network, dataFile());
        // The connection ends with the helper, so it is made again for each new one; that also
        // keeps the captured `this` from outliving its use.
        QObject::connect(versions.get(), &ActualVersionHelper::telemetryRecordFound,
                         [this](const Telemetry::ActionData::Ptr& record) {
                             // An application record yields one text, its version; a firmware
                             // record yields two, first the initial and then the final version.
                             // Other records are kept with an empty list, so an unexpected one
                             // still shows in the count.
                             QStringList texts;
                             if (auto* app = dynamic_cast<Telemetry::ApplicationUpdateData*>(record.get()))
                                 texts << app->version();
                             if (auto* fw = dynamic_cast<Telemetry::FirmwareUpdateData*>(record.get()))
                                 texts << fw->initialVersion() << fw->finalVersion();
                             records.emplace_back(static_cast<int>(record->type()), texts);
                         });
        // The description's "SubDevice" entry must fit this adapter, or there would be no system
        // firmware to offer. Its NXP version, 1.3, later appears as the initial version in the
        // system firmware record.
        auto item = std::make_shared<Models::AdapterItem>();
        item->setSubDevice(EnumTypes::SubDeviceType::SubDevice_Kelvor_Dodvane);
        item->setFirmware(QStringLiteral("3.2.0.41"));
        item->setNXPVersion(QStringLiteral("1.3"));
        currentItems.setCurrentAdapterItemPtr(item);
    }

    // A description naming the installer and the updater served here, with these checksums.
    QString describing(const QString& installerMD5, const QString& updaterMD5) const
    {
        return QStringLiteral(R"({"TarnwellMac_10.15+": "2.11.0.2", "TarnwellLinkMac_10.15+": "%1",
            "TarnwellMD5Mac_10.15+": "%2", "Adapters": [{"SubDevice": 4, "SystemFirmware": "1.5",
            "SystemFirmwareLinkMac_10.15+": "%3", "SystemFirmwareMD5Mac_10.15+": "%4"}]})")
            .arg(server.url("/Tarnwell.zip").toString(), installerMD5, server.url("/Chipwright.zip").toString(),
                 updaterMD5);
    }
    void serveFiles(const QByteArray& installer, const QByteArray& updater)
    {
        // The paths must stay the same as those in `describing`, since the helper reaches the
        // files only through the links in the description.
        tw::test::HttpAnswer file;
        file.body = installer;
        server.route("/Tarnwell.zip", file);
        file.body = updater;
        server.route("/Chipwright.zip", file);
    }
    // Serves `description` and checks once.
    void check(const QString& description)
    {
        tw::test::HttpAnswer answer;
        answer.body = description.toUtf8();
        server.route("/TWL2.json", answer);
        // The spy is in place before the check starts. `wait` returns as soon as the signal
        // arrives, and 10 seconds is just the upper limit. An `ASSERT` in a helper method leaves
        // that method alone: the calling test is marked as failed but goes on.
        QSignalSpy checked(versions.get(), &ActualVersionHelper::actualVersionUpdated);
        versions->checkNow();
        ASSERT_TRUE(checked.wait(10000));
    }
    // Serves the description naming these files and checksums, and checks once.
    void publish(const QByteArray& installer, const QString& installerMD5, const QByteArray& updater,
                 const QString& updaterMD5)
    {
        serveFiles(installer, updater);
        check(describing(installerMD5, updaterMD5));
    }
    // The process as started on a user's behalf with the administrator's rights, or as the user.
    void actOnUsersBehalf(bool elevated)
    {
        // Changes the real ids and nothing else. With `elevated` false it puts back the ids of the
        // test process, so the same call also undoes the pretence.
        platform::sim::AccessState access = machine.world().access();
        access.realUid = elevated ? 4242 : ::getuid();
        access.realGid = elevated ? 4242 : ::getgid();
        machine.world().setAccess(access);
    }
    // Reads a prepared manager (which starts its download) and waits for its end.
    DownloadManager* download(DownloadManager* (ActualVersionHelper::*prepared)() const)
    {
        // Call this only when a link is known: a manager without one doesn't start, so the wait
        // would run its full 10 seconds and fail. The check is an `EXPECT` because an `ASSERT`
        // can't be used in a function that returns a value.
        DownloadManager* manager = (versions.get()->*prepared)();
        QSignalSpy complete(manager, &DownloadManager::downloadComplete);
        EXPECT_TRUE(complete.wait(10000));
        return manager;
    }
    // Runs an action the way the interface does, inside the event loop; the loop's exit code.
    int runInLoop(const std::function<bool()>& action, bool* result)
    {
        // Ends the loop when the action did not ask it to. It goes with this call: one left
        // pending would end the next test's waits at once (an exit marks every later loop of
        // the thread as ended).
        QTimer fallback;
        fallback.setSingleShot(true);
        QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        // The action is posted instead of called directly, because a request to quit has no effect
        // before `exec` is running. The fallback starts after the action: if the action asked to
        // quit, the loop ends with code 0, otherwise the timer ends it with 1. Capturing by
        // reference is sound, as `exec` doesn't return until the loop has ended.
        QTimer::singleShot(0, [&] {
            *result = action();
            fallback.start(0);
        });
        return QCoreApplication::exec();
    }
};

TEST_F(UpdateActions, TheCheckedInstallerIsOpenedAndTheProgramQuits)
{
    // Docs stands in front of the bundle, so the full action also has to pass over a folder that
    // can't be opened.
    const QByteArray installer = updatestest::makeZip(std::vector<ZipEntry>{{ZipEntry::Folder, "Docs/", {}, 0755}} +
                                                      updatestest::bundle("Tarnwell Installer.app"));
    publish(installer, updatestest::md5Hex(installer), "x", updatestest::md5Hex("x"));
    DownloadManager* manager = download(&ActualVersionHelper::preparedInstallerDownloadManager);
    // `filePath` is the folder of the download, whereas `absoluteFilePath`, used below, names the
    // file itself.
    EXPECT_EQ(manager->filePath(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    EXPECT_TRUE(manager->isMD5HashEqual());

    bool result = false;
    // An exit code of 0 proves that the action asked the program to quit, since the fallback would
    // have returned 1. The file is given as a local URL here and as a plain path in other tests;
    // the action takes both.
    EXPECT_EQ(
        runInLoop([&] { return versions->updateTarnwell(QUrl::fromLocalFile(manager->absoluteFilePath())); }, &result),
        0);
    EXPECT_TRUE(result);
    // The tool runs apart from the action, so its recorded calls are read only after the started
    // tools have finished.
    machine.world().tools().waitForStartedTools();
    const auto calls = open.calls();
    ASSERT_EQ(calls.size(), 1u);
    // The arguments are "-n", which makes macOS start a new instance, and then the path of the
    // unpacked bundle.
    ASSERT_EQ(calls[0].size(), 2u);
    EXPECT_EQ(calls[0][0], "-n");
    EXPECT_EQ(QFileInfo(QString::fromStdString(calls[0][1])).fileName(), QStringLiteral("Tarnwell Installer.app"));
    EXPECT_TRUE(platform::Paths::isBundle(calls[0][1]));
    QSettings settings;
    // These two values are the message to the next start. With the flag set, that start knows the
    // update was made by this action, which has already recorded it, and doesn't record it a
    // second time; the last `UpdateActions` test covers that side.
    EXPECT_EQ(settings.value("Update/FirstRunFlag").toBool(), true);
    EXPECT_EQ(settings.value("Update/PreviousTarnwellVersion").toString(), QStringLiteral("2.10.0.67"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].first, 7);
    EXPECT_EQ(records[0].second, QStringList{"2.11.0.2"});
}

// Each case downloads properly and then offers something that must be refused, to both the
// installer and the system firmware action. A refusal has to leave no trace: no tool started, no
// record, no mark in the settings.
TEST_F(UpdateActions, NothingButTheCheckedDownloadIsEverOpened)
{
    const QByteArray installer = updatestest::makeZip(updatestest::bundle("Tarnwell Installer.app"));
    const QByteArray updater = updatestest::makeZip(updatestest::bundle("Chipwright.app"));
    struct Case {
        const char* name;
        QString publishedMD5;
        // Receives the path of the finished download, may change files on disk, and returns the
        // path to hand to the action.
        std::function<QString(const QString& downloaded)> offered;
    };
    const Case cases[] = {
        {"a checksum that does not match", updatestest::md5Hex("other"), [](const QString& f) { return f; }},
        {"no published checksum", QString(), [](const QString& f) { return f; }},
        {"another file with the same bytes", updatestest::md5Hex(installer),
         [&](const QString& f) {
             // The copy has the right bytes and thus the right checksum, but it isn't the file
             // that was downloaded, so matching contents alone are not enough.
             const QString copy = f + QStringLiteral(".copy.zip");
             updatestest::writeBytes(copy, installer);
             return copy;
         }},
        {"the download changed afterwards", updatestest::md5Hex(installer),
         [](const QString& f) {
             // The path is the right one and the checksum matched when the download ended, so this
             // is refused only if the contents are checked again when the action runs.
             updatestest::writeBytes(f, updatestest::makeZip(updatestest::bundle("Evil.app")));
             return f;
         }},
        // A bundle is opened only as unpacked from the checked archive.
        {"a bundle beside the download", updatestest::md5Hex(installer),
         [](const QString& f) {
             const QString bundle = QFileInfo(f).dir().filePath(QStringLiteral("Setup.app"));
             QDir().mkpath(bundle + QStringLiteral("/Contents"));
             updatestest::writeBytes(bundle + QStringLiteral("/Contents/Info.plist"), "<plist/>");
             return bundle;
         }},
    };
    for (const Case& c : cases) {
        publish(installer, c.publishedMD5, updater, c.publishedMD5);
        for (auto prepared : {&ActualVersionHelper::preparedInstallerDownloadManager,
                              &ActualVersionHelper::preparedSystemFirmwareDownloadManager}) {
            DownloadManager* manager = download(prepared);
            const QString offered = c.offered(manager->absoluteFilePath());
            const bool installerAction = prepared == &ActualVersionHelper::preparedInstallerDownloadManager;
            // Called outside an event loop, which is fine because a refused action has no reason
            // to quit the program.
            EXPECT_FALSE(installerAction ? versions->updateTarnwell(offered) : versions->updateSystemFirmware(offered))
                << c.name;
        }
    }
    // Waits even though no tool is expected, so that one started by mistake would have been
    // recorded before the list is checked.
    machine.world().tools().waitForStartedTools();
    EXPECT_TRUE(open.calls().empty());
    EXPECT_TRUE(records.empty());
    // A mark left by a refused action would make the next start believe in an update that never
    // took place.
    EXPECT_FALSE(QSettings().contains("Update/FirstRunFlag"));
}

TEST_F(UpdateActions, TheCheckedSystemFirmwareUpdaterIsOpenedAndTheProgramGoesOn)
{
    const QByteArray updater = updatestest::makeZip(updatestest::bundle("Chipwright.app"));
    // The checksum is published in capitals while `md5Hex` gives small letters, so the comparison
    // must not depend on case.
    publish("x", updatestest::md5Hex("x"), updater, updatestest::md5Hex(updater).toUpper());
    DownloadManager* manager = download(&ActualVersionHelper::preparedSystemFirmwareDownloadManager);
    // Runs without `runInLoop`, since this action doesn't end the program.
    EXPECT_TRUE(versions->updateSystemFirmware(manager->absoluteFilePath()));
    machine.world().tools().waitForStartedTools();
    const auto calls = open.calls();
    ASSERT_EQ(calls.size(), 1u);
    // The bundle path is the only argument; unlike for the installer, no "-n" comes before it.
    ASSERT_EQ(calls[0].size(), 1u);
    EXPECT_TRUE(QString::fromStdString(calls[0][0])
                    .startsWith(QDir::temp().filePath(QStringLiteral("kelvor.com.Chipwright-"))));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].first, 4);
    // The first version comes from the current adapter, the second from the description that was
    // served.
    EXPECT_EQ(records[0].second, (QStringList{"1.3", "1.5"}));
}

// On a user's behalf with the administrator's rights, "update.dat" is the user's own file, which
// any process of his may write: what it names still shows in the window (a check that names no
// program entry keeps the older ones), but the rights download, unpack and open only what a
// description this run fetched itself names. The user's own start goes on acting on the cache.
TEST_F(UpdateActions, WithTheAdministratorsRightsOnlyWhatThisRunFetchedIsDownloadedAndOpened)
{
    // The fixture's own cleanup watches the ordinary temporary folder, so the administrator's
    // folder needs one here.
    const NewEntriesRemoved extractedWithTheRights{QString::fromStdString(platform::Paths::administratorTempDir())};
    const QByteArray installer = updatestest::makeZip(updatestest::bundle("Tarnwell Installer.app"));
    const QByteArray updater = updatestest::makeZip(updatestest::bundle("Chipwright.app"));
    serveFiles(installer, updater);
    // What the user's process wrote: a description whose links and checksums fit the files served.
    const QString planted = describing(updatestest::md5Hex(installer), updatestest::md5Hex(updater));
    const QString namingNone = QStringLiteral(R"({"USB-firmware": "https://h/usb"})");
    struct Case {
        const char* name;
        bool elevated;
        std::optional<QString> checked; // what a check of this run fetched, if one ran
        bool installerOpened;
        bool updaterOpened;
    };
    // The third case serves the very text that was planted in the cache, so what changes the
    // outcome is that this run fetched it. In the last case the check replaces the cached
    // description: the program entry survives and the installer opens, but the adapter entry is
    // gone, so there is no updater to open.
    const Case cases[] = {
        {"with the rights, before any check", true, std::nullopt, false, false},
        {"with the rights, after a check that names no program or firmware entry", true, namingNone, false, false},
        {"with the rights, after a check that names them", true, planted, true, true},
        {"the user's own start, before any check", false, std::nullopt, true, true},
        {"the user's own start, after a check that names no program entry", false, namingNone, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject cache{{"DownloadedJSONData", planted}, {"LastCheckDateTime", "Thu Jan 1 10:00:00 2026"}};
        // The old helper goes before the file is rewritten, so it can't touch the new contents,
        // and the ids are set before the new helper is built, so it starts out under the rights of
        // this case.
        versions.reset();
        ASSERT_TRUE(updatestest::writeBytes(dataFile(), QJsonDocument(cache).toJson()));
        ASSERT_EQ(::chmod(QFile::encodeName(dataFile()).constData(), 0600), 0);
        actOnUsersBehalf(c.elevated);
        makeHelper();
        if (c.checked) {
            // With the rights the address of the check comes only from the file next to the
            // program, which the cases of this program share: the test's server is asked as the
            // user, and what it answers is the description this run fetched.
            actOnUsersBehalf(false);
            check(*c.checked);
            actOnUsersBehalf(c.elevated);
        }
        EXPECT_EQ(versions->tarnwellDownloadLink(), server.url("/Tarnwell.zip").toString())
            << "the window shows what the cache named";
        // Drops the request for the description and those of earlier cases, so the lines checked
        // below belong to this case's downloads. The tool calls can't be reset and are counted
        // from a baseline instead.
        server.clearRequests();
        const size_t openedBefore = open.calls().size();

        DownloadManager* installerDownload = versions->preparedInstallerDownloadManager();
        DownloadManager* updaterDownload = versions->preparedSystemFirmwareDownloadManager();
        for (DownloadManager* started : {installerDownload, updaterDownload}) {
            // A manager that was refused its download never announces an end; waiting for it would
            // use up the 10 seconds and fail the case.
            if (started->started()) {
                QSignalSpy complete(started, &DownloadManager::downloadComplete);
                EXPECT_TRUE(complete.wait(10000));
            }
        }
        bool installed = false;
        // The installer action may succeed and quit, so it runs in the loop, and its result is
        // read from `installed` rather than from the exit code.
        runInLoop([&] { return versions->updateTarnwell(installerDownload->absoluteFilePath()); }, &installed);
        const bool updated = versions->updateSystemFirmware(updaterDownload->absoluteFilePath());
        EXPECT_EQ(installed, c.installerOpened);
        EXPECT_EQ(updated, c.updaterOpened);
        // Looks at the server's side as well: without permission the file must not even be
        // requested, which a refusal at opening time alone would not show.
        EXPECT_EQ(server.requestLines().contains("GET /Tarnwell.zip"), c.installerOpened);
        EXPECT_EQ(server.requestLines().contains("GET /Chipwright.zip"), c.updaterOpened);
        machine.world().tools().waitForStartedTools();
        // Each `bool` counts as 0 or 1: the case that allows both expects two new calls, the last
        // case 1 + 0 = 1.
        EXPECT_EQ(open.calls().size() - openedBefore, size_t{c.installerOpened} + size_t{c.updaterOpened});
    }
}

// No check has run and the data file doesn't exist, so no link is known. The managers are still
// returned, but idle, and the server sees no request at all.
TEST_F(UpdateActions, APreparedDownloadStartsOnlyWithALink)
{
    DownloadManager* raid = versions->preparedRAIDFirmwareDownloadManager();
    EXPECT_FALSE(raid->started() || raid->complete());
    DownloadManager* installer = versions->preparedInstallerDownloadManager();
    EXPECT_FALSE(installer->started() || installer->complete());
    EXPECT_TRUE(server.requestLines().isEmpty());
}

TEST_F(UpdateActions, InstallAndOutsideUpdateRecordsFollowTheSettingsPair)
{
    struct Case {
        const char* name;
        QVariant firstRun; // invalid: absent
        QVariant previous;
        std::vector<int> types;
    };
    const Case cases[] = {
        {"first start ever", {}, {}, {6}},
        {"updated by other means", false, "2.9.0.1", {7}},
        {"updated by our own action", true, "2.9.0.1", {}},
        {"the same version again", false, "2.10.0.67", {}},
        {"no previous version", false, {}, {}},
    };
    for (const Case& c : cases) {
        QSettings settings;
        settings.clear();
        // An invalid value means the key must be absent. Storing it anyway would create the key,
        // which is a different situation from a first start.
        if (c.firstRun.isValid())
            settings.setValue("Update/FirstRunFlag", c.firstRun);
        if (c.previous.isValid())
            settings.setValue("Update/PreviousTarnwellVersion", c.previous);
        records.clear();
        versions->collectTelemetryForFirstStartOrFreshInstall();
        std::vector<int> types;
        for (const auto& record : records) {
            types.push_back(record.first);
            EXPECT_EQ(record.second, QStringList{"2.10.0.67"}) << c.name;
        }
        EXPECT_EQ(types, c.types) << c.name;
        // Whatever the case, the pair ends as false and the running version, so a further start of
        // the same version falls under "the same version again" and records nothing.
        EXPECT_EQ(settings.value("Update/FirstRunFlag"), QVariant(false)) << c.name;
        EXPECT_EQ(settings.value("Update/PreviousTarnwellVersion").toString(), QStringLiteral("2.10.0.67")) << c.name;
    }
}

TEST(FirmwareAction, AnAcceptedUploadIsRecordedWithBothVersions)
{
    auto family = std::make_shared<tw::test::ScriptedFamilyState>();
    family->adapters.push_back({"FW1", {}, 4, false});
    // The scripted family has to be installed before an adapter is selected, and the adapter
    // selected before an upload is tried.
    tw::test::installScriptedFamily(family);
    ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("FW1")));
    QTemporaryDir data;
    ProxyModels::CurrentItemsAggregator currentItems;
    // The network manager is null because nothing in this test checks for updates or downloads.
    ActualVersionHelper versions(&currentItems, nullptr, QDir(data.path()).filePath(QStringLiteral("update.dat")));
    auto item = std::make_shared<Models::AdapterItem>();
    item->setFirmware(QStringLiteral("3.2.0.41"));
    currentItems.setCurrentAdapterItemPtr(item);
    std::vector<int> types;
    QObject::connect(&versions, &ActualVersionHelper::telemetryRecordFound,
                     [&](const Telemetry::ActionData::Ptr& record) {
                         types.push_back(static_cast<int>(record->type()));
                         auto* firmware = dynamic_cast<Telemetry::FirmwareUpdateData*>(record.get());
                         ASSERT_NE(firmware, nullptr);
                         EXPECT_EQ(firmware->initialVersion(), QStringLiteral("3.2.0.41"));
                     });

    // A status other than 0 means the upload was refused: the action returns false and no record
    // may appear. Since `types` is never cleared, the single 5 expected after the accepted upload
    // confirms it again. The file is given once as a path and once as a local URL.
    family->commandStatus = 185;
    EXPECT_FALSE(versions.uploadRAIDFirmware(QStringLiteral("/images/fw.bin")));
    EXPECT_TRUE(types.empty());
    family->commandStatus = 0;
    EXPECT_TRUE(versions.uploadRAIDFirmware(QUrl::fromLocalFile(QStringLiteral("/images/fw.bin"))));
    EXPECT_EQ(types, std::vector<int>{5});
    EXPECT_TRUE(versions.preparedRAIDFirmwareUploader()->isInProgress());
    // The bridge's state is shared by the whole process. The upload is marked as over, the bridge
    // destroyed and the scripted family replaced, so that the next test doesn't start with an
    // upload in progress.
    Bridge::setFirmwareUploadInProgress(false);
    Bridge::destroy();
    BridgeFacadeMaker::install({});
}

} // namespace
