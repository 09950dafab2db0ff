// The update check: what is derived from a published description for the current adapter, the
// cached copy in "update.dat", and checks against a description served on the loopback address.

#include "KernelVersionCache.h"
#include "LoopbackHttpsServer.h"
#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "UpdatesTestSupport.h"

#include <models/AdapterItem.h>
#include <models/CurrentItemsAggregator.h>
#include <updates/ActualVersionHelper.h>
#include <updates/DownloadManager.h>
#include <updates/KernelVersion.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using Helpers::ActualVersionHelper;

namespace {

// These numbers are what the "SubDevice" entries of the descriptions below hold and what adapter()
// casts to the program's enumeration. A change here needs the same change in the JSON texts, or no
// element matches the adapter any more.
constexpr int Octvane = 1;
constexpr int Dodvane = 4;

// The argument replaces every %1, so description("Mac") names "TarnwellMac" and
// "SystemFirmwareLinkMac". The RAID keys carry no marker and read the same on each platform. Model
// 4 is listed twice with different values, so a test can tell which element was used, and model 3
// has no system block.
QString description(const QString& platform = QStringLiteral("Mac_10.15+"))
{
    return QStringLiteral(R"({
  "Tarnwell%1": "2.11.0.2", "TarnwellLink%1": "https://h/tw.zip", "TarnwellMD5%1": "aa11",
  "USB-firmware": "https://h/usb",
  "Adapters": [
    { "SubDevice": 4, "RAIDFirmware": "3.2.0.50", "RAIDFirmwareLink": "https://h/old.bin", "RAIDFirmwareMD5": "00" },
    { "SubDevice": 3, "RAIDFirmware": "9.9.9.9", "RAIDFirmwareLink": "https://h/hex.bin", "RAIDFirmwareMD5": "33" },
    { "SubDevice": 4, "RAIDFirmware": "3.2.0.60", "RAIDFirmwareLink": "https://h/dod.bin", "RAIDFirmwareMD5": "bb22",
      "RAIDFirmwareMinimum": "3.2.0.40",
      "SystemFirmware": "1.5", "SystemFirmwareLink%1": "https://h/sys.zip", "SystemFirmwareMD5%1": "cc33",
      "SystemFirmwareMinimum": "1.2" },
    { "SubDevice": 1, "RAIDFirmware": "2.0.3.2000", "RAIDFirmwareLink": "https://h/oct.bin", "RAIDFirmwareMD5": "dd44" }
  ]
})")
        .arg(platform);
}

// The third argument becomes the adapter's current system firmware version: the first test passes
// 1.3 here and reads it back from currentSystemFirmwareVersion(). Without it the adapter carries a
// null string there.
Models::AdapterItem::Ptr adapter(int subDevice, const QString& firmware, const QString& nxp = QString())
{
    auto item = std::make_shared<Models::AdapterItem>();
    // The cast lets the case tables name a model by a plain number, including model 3, which has
    // no constant above.
    item->setSubDevice(static_cast<EnumTypes::SubDeviceType>(subDevice));
    item->setFirmware(firmware);
    item->setNXPVersion(nxp);
    return item;
}

// Qt's warnings while a scope lives.
class Warnings {
public:
    // Installing a handler returns the one before it, which the destructor puts back, so scopes
    // have to end in the reverse order of their start.
    Warnings() { m_previous = qInstallMessageHandler(&Warnings::keep); }
    ~Warnings() { qInstallMessageHandler(m_previous); }
    static QStringList& seen()
    {
        // Qt takes a plain function as handler, which has no object to write to, so the list is
        // static. It outlives the scope that filled it, and a user must clear it before counting.
        static QStringList messages;
        return messages;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Messages of other levels are dropped while the scope lives: nothing is passed on to the
        // previous handler.
        if (type == QtWarningMsg)
            seen() << text;
    }
    QtMessageHandler m_previous;
};

class UpdateCheck : public ::testing::Test {
protected:
    // The helpers receive plain pointers to currentItems and network. As the test bodies hold
    // their helpers in local variables, these members of the fixture outlive them.
    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope time;
    QTemporaryDir data;
    // This initialiser reads data.path(), so the member has to stay declared after data. The file
    // itself does not exist until cache() or a check writes it.
    QString dataFile = QDir(data.path()).filePath(QStringLiteral("update.dat"));
    ProxyModels::CurrentItemsAggregator currentItems;
    QNetworkAccessManager network;

    void SetUp() override
    {
        // The type is registered under the spelling without its outer namespace, because Qt finds
        // the argument types of queued and spied signals by name.
        qRegisterMetaType<Models::AdapterItem::Ptr>("AdapterItem::Ptr");
        // With a fixed default locale, texts formatted through it, such as dates with month names,
        // do not vary with the machine that runs the tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // With this release the program reads the keys ending in "Mac_10.15+", which is also the
        // default suffix of description(). Tests that set no release of their own depend on this
        // pair.
        setDarwin("23.4.0");
    }
    void setDarwin(const char* release)
    {
        // The state is copied, changed in one field and set back, so the rest of the simulated
        // system stays as it was. The release has to be in place before helper() runs, because the
        // helper already reads the cached program entries when it is built.
        platform::sim::OsState os = machine.world().os();
        os.darwinRelease = release;
        machine.world().setOs(os);
        // The program reads the release once per process, as the driver's probes do.
        Kelvor::forgetKernelVersion();
    }
    // A cached description as an earlier run left it.
    void cache(const QString& text, const QString& lastCheck = QStringLiteral("Thu Jan 1 10:00:00 2026"))
    {
        // The description is stored as a string inside the outer object, not as nested JSON. That
        // lets a test wrap a text that is no JSON in a cache file that is itself well formed.
        QJsonObject object{{"DownloadedJSONData", text}, {"LastCheckDateTime", lastCheck}};
        // A failed assertion here leaves only cache(). The calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(updatestest::writeBytes(dataFile, QJsonDocument(object).toJson()));
    }
    std::unique_ptr<ActualVersionHelper> helper()
    {
        // The constructor reads dataFile, so a test must write the cache first; a later cache()
        // call is seen only by a new helper. Helpers made in one test share currentItems, so a
        // change of adapter reaches both of two living ones.
        return std::make_unique<ActualVersionHelper>(&currentItems, &network, dataFile);
    }
};

TEST_F(UpdateCheck, DerivesVersionsLinksAndChecksumsForTheCurrentModel)
{
    cache(description());
    auto versions = helper();
    // The program's entries do not depend on an adapter, so they are expected before one is set.
    EXPECT_EQ(versions->actualTarnwellVersion(), QStringLiteral("2.11.0.2"));
    EXPECT_EQ(versions->tarnwellDownloadLink(), QStringLiteral("https://h/tw.zip"));
    EXPECT_EQ(versions->tarnwellFileMD5(), QStringLiteral("aa11"));
    EXPECT_EQ(versions->usbFirmwareLink(), QStringLiteral("https://h/usb"));
    EXPECT_FALSE(versions->tarnwellUpToDate());
    EXPECT_EQ(versions->currentTarnwellVersion(), QStringLiteral("2.10.0.67"));

    // The spy is attached after construction, so the count of one belongs to the change of adapter
    // alone.
    QSignalSpy updated(versions.get(), &ActualVersionHelper::actualVersionUpdated);
    currentItems.setCurrentAdapterItemPtr(adapter(Dodvane, "3.2.0.41", "1.3"));
    EXPECT_EQ(updated.count(), 1);
    // The last element of the model wins.
    EXPECT_EQ(versions->actualRAIDFirmwareVersion(), QStringLiteral("3.2.0.60"));
    EXPECT_EQ(versions->raidFirmwareDownloadLink(), QStringLiteral("https://h/dod.bin"));
    EXPECT_EQ(versions->raidFirmwareFileMD5(), QStringLiteral("bb22"));
    EXPECT_EQ(versions->minimumRAIDFirmwareVersion(), QStringLiteral("3.2.0.40"));
    EXPECT_EQ(versions->actualSystemFirmwareVersion(), QStringLiteral("1.5"));
    EXPECT_EQ(versions->systemFirmwareDownloadLink(), QStringLiteral("https://h/sys.zip"));
    EXPECT_EQ(versions->systemFirmwareFileMD5(), QStringLiteral("cc33"));
    EXPECT_EQ(versions->minimumSystemFirmwareVersion(), QStringLiteral("1.2"));
    EXPECT_EQ(versions->currentRAIDFirmwareVersion(), QStringLiteral("3.2.0.41"));
    EXPECT_EQ(versions->currentSystemFirmwareVersion(), QStringLiteral("1.3"));
    EXPECT_FALSE(versions->raidFirmwareUpToDate());
    EXPECT_FALSE(versions->raidFirmwareOutOfDate());
    EXPECT_FALSE(versions->systemFirmwareUpToDate());
    EXPECT_FALSE(versions->systemFirmwareOutOfDate());

    // A model with a RAID block only: the system fields are empty, so nothing is out of date.
    currentItems.setCurrentAdapterItemPtr(adapter(3, "9.9.9.9", "1.0"));
    EXPECT_TRUE(versions->raidFirmwareUpToDate());
    // Model 4 filled this link a moment ago. The switch to a model without a system block has to
    // clear it, or the new adapter would be offered another model's firmware.
    EXPECT_TRUE(versions->systemFirmwareDownloadLink().isEmpty());
    EXPECT_TRUE(versions->systemFirmwareUpToDate());
    EXPECT_FALSE(versions->systemFirmwareOutOfDate());

    // No adapter: up to date, not out of date, no current versions.
    currentItems.setCurrentAdapterItemPtr(nullptr);
    // A null adapter is a valid input and takes the model's values away again: both firmware kinds
    // count as up to date although nothing is known about them, so no update is announced.
    EXPECT_TRUE(versions->raidFirmwareUpToDate());
    EXPECT_TRUE(versions->systemFirmwareUpToDate());
    EXPECT_FALSE(versions->raidFirmwareOutOfDate());
    EXPECT_FALSE(versions->systemFirmwareOutOfDate());
    EXPECT_TRUE(versions->currentRAIDFirmwareVersion().isEmpty());
    EXPECT_TRUE(versions->raidFirmwareDownloadLink().isEmpty());
}

TEST_F(UpdateCheck, ADescriptionThatIsNoJsonDocumentChangesAndAnnouncesNothing)
{
    // The cache file around this text is valid JSON, so reading the file succeeds and the failure
    // comes from the description inside it.
    cache(QStringLiteral("not json"));
    auto versions = helper();
    QSignalSpy updated(versions.get(), &ActualVersionHelper::actualVersionUpdated);
    currentItems.setCurrentAdapterItemPtr(adapter(Dodvane, "3.2.0.41", "1.3"));
    // A valid description gives one signal for the same change of adapter, as the first test
    // shows; here the model's values cannot be derived and the signal stays away.
    EXPECT_EQ(updated.count(), 0);
    EXPECT_TRUE(versions->raidFirmwareDownloadLink().isEmpty());
}

TEST_F(UpdateCheck, DecidesUpToDateAndOutOfDateByHexadecimalVersions)
{
    struct Case {
        const char* name;
        int subDevice;
        const char* firmware;
        bool upToDate;
        bool outOfDate;
    };
    // Up to date is measured against the latest version, out of date against the minimum. The
    // parts compare as hexadecimal numbers: 3F is 63 and falls just below the minimum's 40, which
    // is 64, while 5A is 90 and lies between that and the latest's 60, which is 96. For Octvane
    // the description has 2.0.3.2000 as the latest and no minimum, so 2.0.3.1057 decides.
    const Case cases[] = {
        {"older than the latest, above the minimum", Dodvane, "3.2.0.41", false, false},
        {"the latest", Dodvane, "3.2.0.60", true, false},
        {"below the published minimum", Dodvane, "3.2.0.3F", false, true},
        {"hexadecimal: 3.2.0.5A is newer than 3.2.0.50", Dodvane, "3.2.0.5A", false, false},
        {"Octvane without a published minimum: 2.0.3.1056 is below the built-in one", Octvane, "2.0.3.1056", false,
         true},
        {"Octvane at the built-in minimum", Octvane, "2.0.3.1057", false, false},
    };
    cache(description());
    // One helper serves the whole table, so a row also shows that nothing of the previous
    // adapter's verdict remains.
    auto versions = helper();
    for (const Case& c : cases) {
        currentItems.setCurrentAdapterItemPtr(adapter(c.subDevice, QString::fromLatin1(c.firmware)));
        EXPECT_EQ(versions->raidFirmwareUpToDate(), c.upToDate) << c.name;
        EXPECT_EQ(versions->raidFirmwareOutOfDate(), c.outOfDate) << c.name;
    }
    EXPECT_EQ(versions->minimumRAIDFirmwareVersion(), QStringLiteral("2.0.3.1057"));

    // A model without a minimum anywhere: an empty minimum counts a version starting with 0 as older.
    cache(QStringLiteral(R"({"Adapters": [{"SubDevice": 4, "RAIDFirmware": "3.0", "RAIDFirmwareLink": "l",
                                          "RAIDFirmwareMD5": "m"}]})"));
    // The rewritten cache has no effect on the helper that already exists, so a new one takes its
    // place.
    versions = helper();
    currentItems.setCurrentAdapterItemPtr(adapter(Dodvane, "0.9"));
    EXPECT_TRUE(versions->raidFirmwareOutOfDate());
    currentItems.setCurrentAdapterItemPtr(adapter(Dodvane, "1.0"));
    // Version 1.0 is older than the latest 3.0, yet that alone does not make it out of date; the
    // minimum decides.
    EXPECT_FALSE(versions->raidFirmwareOutOfDate());
}

// A model's block is there when it names its version, link and checksum; a value in it that is no
// string reads as empty, a blank one as it is, and a minimum it names, even an empty one, replaces
// the built-in one.
TEST_F(UpdateCheck, AMistypedEntryOfTheModelsBlockReadsAsEmptyAndABlankOneAsItIs)
{
    // The fields after adapters are the expected results. An empty string stands both for an entry
    // that read as empty and for a block that was not there.
    struct Case {
        const char* name;
        int subDevice;
        const char* adapters;
        const char* raidVersion;
        const char* raidLink;
        const char* raidMD5;
        const char* raidMinimum;
        bool raidOutOfDate;
        const char* systemVersion;
        const char* systemLink;
        const char* systemMD5;
    };
    // The rows separate a key that is missing from one whose value is unusable. A missing minimum
    // brings in Octvane's built-in 2.0.3.1057; the same key with 2 or null gives an empty minimum
    // and so lifts the lock. A missing checksum removes the block, whereas a checksum given as 7
    // leaves version and link in place and is itself empty.
    const Case cases[] = {
        {"no RAID minimum: the built-in one", Octvane,
         R"({"SubDevice": 1, "RAIDFirmware": "2.0.3.2000", "RAIDFirmwareLink": "https://h/oct.bin",
             "RAIDFirmwareMD5": "dd44"})",
         "2.0.3.2000", "https://h/oct.bin", "dd44", "2.0.3.1057", true, "", "", ""},
        {"a blank RAID minimum", Octvane,
         R"({"SubDevice": 1, "RAIDFirmware": "2.0.3.2000", "RAIDFirmwareLink": "https://h/oct.bin",
             "RAIDFirmwareMD5": "dd44", "RAIDFirmwareMinimum": " "})",
         "2.0.3.2000", "https://h/oct.bin", "dd44", " ", false, "", "", ""},
        {"a RAID minimum as a number", Octvane,
         R"({"SubDevice": 1, "RAIDFirmware": "2.0.3.2000", "RAIDFirmwareLink": "https://h/oct.bin",
             "RAIDFirmwareMD5": "dd44", "RAIDFirmwareMinimum": 2})",
         "2.0.3.2000", "https://h/oct.bin", "dd44", "", false, "", "", ""},
        {"a null RAID minimum", Octvane,
         R"({"SubDevice": 1, "RAIDFirmware": "2.0.3.2000", "RAIDFirmwareLink": "https://h/oct.bin",
             "RAIDFirmwareMD5": "dd44", "RAIDFirmwareMinimum": null})",
         "2.0.3.2000", "https://h/oct.bin", "dd44", "", false, "", "", ""},
        {"a blank RAID link keeps the block and its lock", Octvane,
         R"({"SubDevice": 1, "RAIDFirmware": "2.0.3.2000", "RAIDFirmwareLink": "\t ", "RAIDFirmwareMD5": "dd44"})",
         "2.0.3.2000", "\t ", "dd44", "2.0.3.1057", true, "", "", ""},
        {"an empty RAID link beside a system block", Dodvane,
         R"({"SubDevice": 4, "RAIDFirmware": "3.2.0.70", "RAIDFirmwareLink": "", "RAIDFirmwareMD5": "ee55",
             "RAIDFirmwareMinimum": "3.2.0.40", "SystemFirmware": "1.5",
             "SystemFirmwareLinkMac_10.15+": "https://h/sys.zip", "SystemFirmwareMD5Mac_10.15+": "cc33"})",
         "3.2.0.70", "", "ee55", "3.2.0.40", true, "1.5", "https://h/sys.zip", "cc33"},
        {"a system checksum as a number", Dodvane,
         R"({"SubDevice": 4, "RAIDFirmware": "3.2.0.70", "RAIDFirmwareLink": "https://h/dod70.bin",
             "RAIDFirmwareMD5": "ee55", "SystemFirmware": "1.5", "SystemFirmwareLinkMac_10.15+": "https://h/sys.zip",
             "SystemFirmwareMD5Mac_10.15+": 7})",
         "3.2.0.70", "https://h/dod70.bin", "ee55", "", false, "1.5", "https://h/sys.zip", ""},
        {"a later element of the model replaces an earlier one as it reads", Dodvane,
         R"({"SubDevice": 4, "RAIDFirmware": "3.2.0.70", "RAIDFirmwareLink": "https://h/dod70.bin",
             "RAIDFirmwareMD5": "ee55", "RAIDFirmwareMinimum": "3.2.0.40"},
            {"SubDevice": 4, "RAIDFirmware": 3, "RAIDFirmwareLink": "https://h/dod3.bin", "RAIDFirmwareMD5": "ff66"})",
         "", "https://h/dod3.bin", "ff66", "", false, "", "", ""},
        {"a block without its checksum is none", Dodvane,
         R"({"SubDevice": 4, "RAIDFirmware": "3.2.0.70", "RAIDFirmwareLink": "https://h/dod70.bin",
             "RAIDFirmwareMinimum": "3.2.0.40"})",
         "", "", "", "", false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's text goes between the list's brackets, so it may hold several elements
        // separated by commas, as the row with two elements for model 4 does.
        cache(QStringLiteral(R"({"Adapters": [%1]})").arg(QString::fromUtf8(c.adapters)));
        auto versions = helper();
        currentItems.setCurrentAdapterItemPtr(
            adapter(c.subDevice, QStringLiteral("2.0.3.1056"), QStringLiteral("1.0")));
        EXPECT_EQ(versions->actualRAIDFirmwareVersion().toStdString(), c.raidVersion);
        EXPECT_EQ(versions->raidFirmwareDownloadLink().toStdString(), c.raidLink);
        EXPECT_EQ(versions->raidFirmwareFileMD5().toStdString(), c.raidMD5);
        EXPECT_EQ(versions->minimumRAIDFirmwareVersion().toStdString(), c.raidMinimum);
        EXPECT_EQ(versions->raidFirmwareOutOfDate(), c.raidOutOfDate);
        EXPECT_EQ(versions->actualSystemFirmwareVersion().toStdString(), c.systemVersion);
        EXPECT_EQ(versions->systemFirmwareDownloadLink().toStdString(), c.systemLink);
        EXPECT_EQ(versions->systemFirmwareFileMD5().toStdString(), c.systemMD5);
    }
}

TEST_F(UpdateCheck, ThePlatformKeysFollowTheDarwinRelease)
{
    struct Case {
        const char* release;
        QString keySuffix;
        bool found;
    };
    // Darwin 19 belongs to macOS 10.15, so the suffix changes between 18.7.0 and 19.6.0. Both
    // suffixes are also tried on the wrong side of that border. "Mac" is the beginning of
    // "Mac_10.15+", so these rows fail if a key is matched by its beginning only.
    const Case cases[] = {
        {"18.7.0", "Mac", true},
        {"18.7.0", "Mac_10.15+", false},
        {"19.6.0", "Mac_10.15+", true},
        {"23.4.0", "Mac", false},
    };
    for (const Case& c : cases) {
        // The release comes first, because the helper made below chooses its keys by it.
        setDarwin(c.release);
        cache(description(c.keySuffix));
        auto versions = helper();
        currentItems.setCurrentAdapterItemPtr(adapter(Dodvane, "3.2.0.41"));
        EXPECT_EQ(versions->actualTarnwellVersion().isEmpty(), !c.found) << c.release << " " << qPrintable(c.keySuffix);
        // With the wrong suffix the system block has a version but neither link nor checksum under
        // the expected keys, so it counts as incomplete.
        EXPECT_EQ(versions->systemFirmwareDownloadLink().isEmpty(), !c.found) << c.release;
        EXPECT_FALSE(versions->raidFirmwareDownloadLink().isEmpty()) << "RAID keys carry no suffix";
    }
}

TEST_F(UpdateCheck, TheCacheKeepsTheDescriptionAndTheCheckTimeAndWarnsAboutBrokenFiles)
{
    // The temporary folder is new and holds no update.dat, which is the state of a first start: a
    // null time, shown as a word.
    auto versions = helper();
    EXPECT_EQ(versions->lastCheckString(), QStringLiteral("Never"));
    EXPECT_TRUE(versions->lastCheck().isNull());

    struct Case {
        const char* name;
        // The row creates its broken file when the loop calls this, not when the table is built;
        // otherwise the three would overwrite each other at the same path.
        std::function<void()> make;
        const char* warning;
    };
    const Case cases[] = {
        {"a folder in its place", [&] { QDir().mkpath(dataFile); }, "Couldn't open file for reading."},
        {"an empty file", [&] { updatestest::writeBytes(dataFile, ""); }, "Saved data is empty!"},
        {"not JSON", [&] { updatestest::writeBytes(dataFile, "{ not json"); }, "Can't prepare JSON document!"},
    };
    for (const Case& c : cases) {
        // The previous row may have left a folder or a file at this path, and each of the two
        // calls removes one kind. A folder left in place would make the next row's write fail.
        QDir(dataFile).removeRecursively();
        QFile::remove(dataFile);
        c.make();
        // The scope starts after the broken file is made, so the list holds what the helper's
        // construction reports and nothing from the preparation.
        Warnings warnings;
        Warnings::seen().clear();
        auto broken = helper();
        // The whole list is compared, so a second warning for the same broken file fails the row
        // as well.
        EXPECT_EQ(Warnings::seen(), QStringList{QString::fromLatin1(c.warning)}) << c.name;
        EXPECT_TRUE(broken->lastCheck().isNull()) << c.name;
        EXPECT_TRUE(broken->actualTarnwellVersion().isEmpty()) << c.name;
    }
}

class UpdateServer : public UpdateCheck {
protected:
    // The authority has to stay declared before the server, whose certificate it issues during
    // initialisation.
    tw::test::TestCertificateAuthority authority;
    tw::test::LoopbackHttpsServer server{authority.issue()};

    void SetUp() override
    {
        // The base class sets the locale and the Darwin release, which an override would otherwise
        // skip.
        UpdateCheck::SetUp();
        // The server's certificate comes from this authority, so the trust is set up before a
        // check connects.
        authority.trustOnly();
        // The address below contains the port, which exists once the server listens. A fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_TRUE(server.listenOnLoopback());
        // The variable belongs to the process and not to the fixture. Each SetUp overwrites it
        // with the address of its own server.
        qputenv(ActualVersionHelper::kLinkEnvironmentVariable, server.url("/TWL2.json").toEncoded());
    }
    void serve(const QString& text)
    {
        tw::test::HttpAnswer answer;
        answer.body = text.toUtf8();
        // Serving again at the same path replaces the earlier answer, which the test with two
        // overlapping checks relies on.
        server.route("/TWL2.json", answer);
    }
    // Runs one check to its end.
    void check(ActualVersionHelper& versions)
    {
        // The spy has to exist before checkNow(), which announces the start before it returns: the
        // count is already one without the event loop having run.
        QSignalSpy state(&versions, &ActualVersionHelper::checkStateChanged);
        versions.checkNow();
        EXPECT_TRUE(versions.checkingNow());
        EXPECT_EQ(state.count(), 1);
        // The second change is the end of the check and arrives through the event loop. On a
        // timeout the assertion leaves check() but not the calling test.
        ASSERT_TRUE(state.wait(10000));
        EXPECT_FALSE(versions.checkingNow());
    }
};

TEST_F(UpdateServer, ACheckTakesTheServedDescriptionAndKeepsItOwnerOnly)
{
    serve(description());
    auto versions = helper();
    currentItems.setCurrentAdapterItemPtr(adapter(Dodvane, "3.2.0.41"));
    // 20500 days after 1 January 1970 is 16 February 2026: 1 January 2026 is day 20454, and 46
    // days follow. The clock is set before the check, which takes its time from it.
    time.clock().setNow(std::chrono::system_clock::time_point(std::chrono::hours(24 * 20500)));
    check(*versions);
    EXPECT_FALSE(versions->errorWhileChecking());
    EXPECT_EQ(versions->actualRAIDFirmwareVersion(), QStringLiteral("3.2.0.60"));
    // The first factor is 64 bits wide because the product, about 1.77 million million, does not
    // fit into 32 bits.
    EXPECT_EQ(versions->lastCheck().toMSecsSinceEpoch(), qint64(20500) * 24 * 3600 * 1000);
    EXPECT_TRUE(versions->lastCheckString().startsWith(QStringLiteral("16 Feb 26, ")))
        << qPrintable(versions->lastCheckString());
    // Reading and writing for the owner and nothing for others. A cache that others can write is
    // not taken over at the next start, as a later test shows.
    EXPECT_EQ(updatestest::modeOf(dataFile), 0600);

    // The next run starts from the cache.
    auto nextRun = helper();
    // The adapter is set again once the second helper exists, so that this helper, too, hears of a
    // model and derives its values from the cached text.
    currentItems.setCurrentAdapterItemPtr(adapter(Dodvane, "3.2.0.41"));
    // The comparison is in seconds, since the cached time is a text without fractions of a second.
    EXPECT_EQ(nextRun->lastCheck().toSecsSinceEpoch(), versions->lastCheck().toSecsSinceEpoch());
    EXPECT_EQ(nextRun->actualTarnwellVersion(), QStringLiteral("2.11.0.2"));
    EXPECT_EQ(nextRun->raidFirmwareDownloadLink(), QStringLiteral("https://h/dod.bin"));
}

// A check started while one runs starts the description's download again: the running one ends
// first, as a check that brought no description, and the new one's answer is taken.
TEST_F(UpdateServer, ACheckWhileOneRunsStartsTheDownloadAgain)
{
    cache(description());
    auto versions = helper();
    currentItems.setCurrentAdapterItemPtr(adapter(Dodvane, "3.2.0.41"));
    tw::test::HttpAnswer held(200, description().toUtf8());
    // Holding the answer back keeps the first check running until the second one starts. With an
    // immediate answer the two might never overlap.
    held.holdHead = true;
    server.route("/TWL2.json", held);
    QSignalSpy asked(&server, &tw::test::LoopbackHttpsServer::requestReceived);
    QSignalSpy state(versions.get(), &ActualVersionHelper::checkStateChanged);
    versions->checkNow();
    // The first request must have reached the server before the route changes below. Otherwise the
    // first check could receive the newer answer, and the test would no longer show that the
    // second download brought it.
    ASSERT_TRUE(asked.wait(10000));

    QString newer = description();
    newer.replace(QStringLiteral("2.11.0.2"), QStringLiteral("2.12.0.1"));
    serve(newer);
    versions->checkNow();
    // The three changes are the start of the first check, its end and the start of the second.
    // They arrive during the two calls of checkNow(), before the event loop takes up the second
    // answer.
    EXPECT_EQ(state.count(), 3) << "the running check ended as the new one started";
    EXPECT_TRUE(versions->errorWhileChecking()) << "the ended check brought no description";
    // Neither check has delivered a description yet, so this is still the cached version.
    EXPECT_EQ(versions->actualTarnwellVersion(), QStringLiteral("2.11.0.2"));
    // The fourth change is the end of the second check, which also clears the error the first one
    // left.
    ASSERT_TRUE(state.wait(10000));
    EXPECT_FALSE(versions->checkingNow());
    EXPECT_FALSE(versions->errorWhileChecking());
    EXPECT_EQ(versions->actualTarnwellVersion(), QStringLiteral("2.12.0.1"));
}

TEST_F(UpdateServer, AFailedCheckKeepsTheLastDescriptionButMovesTheCheckTime)
{
    cache(description());
    auto versions = helper();
    currentItems.setCurrentAdapterItemPtr(adapter(Dodvane, "3.2.0.41"));
    const QDateTime before = versions->lastCheck();
    // The clock moves 30 days on, so the time of the failed check can be told from the cached one.
    time.clock().advance(std::chrono::hours(24 * 30));
    tw::test::HttpAnswer gone;
    gone.status = 404;
    server.route("/TWL2.json", gone);
    check(*versions);
    EXPECT_TRUE(versions->errorWhileChecking());
    EXPECT_EQ(versions->actualTarnwellVersion(), QStringLiteral("2.11.0.2"));
    EXPECT_EQ(versions->raidFirmwareDownloadLink(), QStringLiteral("https://h/dod.bin"));
    EXPECT_GT(versions->lastCheck(), before);
    // A fresh helper reads the file again, so this looks at the time on disk and not at the one in
    // memory.
    EXPECT_NE(helper()->lastCheck(), before) << "the time of the failed check is kept too";
}

// A plain TCP listener on the loopback address that only counts who connects to it.
class PlainListener {
public:
    PlainListener()
    {
        // No port is given, so the system picks a free one; url() asks for it later.
        m_server.listen(QHostAddress::LocalHost);
        // The lambda keeps a pointer to this object, so a listener has to stay where it was built.
        // Connections are counted when the event loop runs, not at the moment they arrive.
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied. The
            // sockets are deleted later, from the event loop, since closing one can still cause
            // signals.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++m_connections;
                socket->close();
                socket->deleteLater();
            }
        });
    }
    QString url(const char* scheme, const QString& path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(scheme)).arg(m_server.serverPort()).arg(path);
    }
    int connections() const { return m_connections; }

private:
    QTcpServer m_server;
    int m_connections = 0;
};

// Missing entries keep the program's older values and leave a model's block incomplete; the
// answer is still a description, and its firmware blocks are taken.
TEST_F(UpdateServer, ADescriptionWithoutTheProgramsChecksumKeepsTheProgramsEntriesAndTakesTheFirmware)
{
    cache(description());
    auto versions = helper();
    currentItems.setCurrentAdapterItemPtr(adapter(Dodvane, "3.2.0.41", "1.3"));
    // The program's version and link are here but its checksum is missing, so the three are passed
    // over together. Taking 9.0 and its link alone would pair them with the older checksum aa11.
    serve(QStringLiteral(R"({"TarnwellMac_10.15+": "9.0", "TarnwellLinkMac_10.15+": "https://h/nine.zip",
        "Adapters": [{"SubDevice": 4, "RAIDFirmware": "3.2.0.70", "RAIDFirmwareLink": "https://h/dod70.bin",
                      "RAIDFirmwareMD5": "ee55", "SystemFirmware": "1.6", "SystemFirmwareLinkMac_10.15+": "https://h/s.zip"}]})"));
    check(*versions);
    EXPECT_FALSE(versions->errorWhileChecking());
    EXPECT_EQ(versions->actualTarnwellVersion(), QStringLiteral("2.11.0.2"));
    EXPECT_EQ(versions->tarnwellDownloadLink(), QStringLiteral("https://h/tw.zip"));
    EXPECT_EQ(versions->tarnwellFileMD5(), QStringLiteral("aa11"));
    EXPECT_EQ(versions->usbFirmwareLink(), QStringLiteral("https://h/usb")) << "missing: the older value stays";
    // The program's entries and a model's block are judged separately: the incomplete entries
    // above do not keep this complete RAID block from being taken.
    EXPECT_EQ(versions->actualRAIDFirmwareVersion(), QStringLiteral("3.2.0.70"));
    EXPECT_EQ(versions->raidFirmwareDownloadLink(), QStringLiteral("https://h/dod70.bin"));
    EXPECT_EQ(versions->raidFirmwareFileMD5(), QStringLiteral("ee55"));
    EXPECT_FALSE(versions->raidFirmwareUpToDate());
    // The system block lacks its checksum: none of it is offered.
    EXPECT_TRUE(versions->actualSystemFirmwareVersion().isEmpty());
    EXPECT_TRUE(versions->systemFirmwareDownloadLink().isEmpty());
    // The adapter runs 1.3 and the published version is now empty, which counts as up to date.
    EXPECT_TRUE(versions->systemFirmwareUpToDate());
}

// A cached description another account could have written (another's file, or ours open to
// everyone's writes, as an earlier version's folders left it) names nothing: it is not taken over,
// so nothing is announced from it, and a later check that names no program entry keeps none of
// its link or checksum.
TEST_F(UpdateServer, ACacheAnotherAccountCouldHaveWrittenNamesNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's file needs the administrator's rights to make (CI runs as root)";
    struct Case {
        const char* what;
        uid_t owner;
        mode_t mode;
    } cases[] = {{"another's file", 4243, 0644}, {"our own file open to everyone's writes", 0, 0666}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These entries are complete and 9.0 is newer than the running program, so an update would
        // be announced if the file were read.
        cache(QStringLiteral(R"({"TarnwellMac_10.15+": "9.0", "TarnwellLinkMac_10.15+": "https://h/his.zip",
            "TarnwellMD5Mac_10.15+": "ff66"})"));
        const QByteArray path = QFile::encodeName(dataFile);
        // Owner and mode have to be set before the helper is built, because its constructor is
        // what judges the file.
        ASSERT_EQ(::chown(path.constData(), c.owner, c.owner), 0);
        ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
        auto versions = helper();
        EXPECT_TRUE(versions->actualTarnwellVersion().isEmpty());
        EXPECT_TRUE(versions->tarnwellUpToDate()) << "an update is announced from the planted cache";
        // The refused file is also removed at the start, so the check below writes a new one
        // instead of filling the old one.
        EXPECT_FALSE(QFileInfo::exists(dataFile));

        // This answer names no program entry, and such a check keeps the values known before. An
        // empty link and checksum afterwards therefore show that nothing of the refused file had
        // been remembered.
        serve(QStringLiteral(R"({"USB-firmware": "https://h/usb"})"));
        check(*versions);
        EXPECT_FALSE(versions->errorWhileChecking());
        EXPECT_TRUE(versions->tarnwellDownloadLink().isEmpty());
        EXPECT_TRUE(versions->tarnwellFileMD5().isEmpty());
        EXPECT_TRUE(versions->tarnwellUpToDate());
        EXPECT_EQ(updatestest::modeOf(dataFile), 0600);
        QFile written(dataFile);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_FALSE(written.readAll().contains("his.zip"));
        // The file is removed so that the next row's cache() creates it anew and does not start
        // from what this check wrote.
        QFile::remove(dataFile);
    }
}

// Only a JSON document replaces the description kept: a page, an empty answer or a redirect, which is
// not followed, fails the check and keeps the last one, which the next start reads. A document is
// read as it stands: what it lacks keeps its older value or is empty, a value that is no string is
// empty, a blank one stays.
TEST_F(UpdateServer, OnlyAJsonDocumentReplacesTheLastOneAndNoRedirectIsFollowed)
{
    PlainListener plain;
    tw::test::HttpAnswer moved(200, description().toUtf8());
    moved.body.replace("2.11.0.2", "2.12.0.1");
    server.route("/moved/TWL2.json", moved);
    const auto redirect = [](int status, const QString& location) {
        tw::test::HttpAnswer answer(status, {});
        // An empty location leaves the header out altogether, which makes the row of a redirect
        // without a target.
        if (!location.isEmpty())
            answer.headers.append({"Location", location.toUtf8()});
        return answer;
    };
    const auto body = [](const char* json) { return tw::test::HttpAnswer(200, json); };
    // What the check leaves: whether the answer was taken, the program's version and the
    // current model's RAID firmware link.
    struct Outcome {
        bool taken;
        std::string tarnwellVersion;
        std::string raidFirmwareLink;
    };
    // These are the values of description(), which the loop caches anew for each row.
    const Outcome kept{false, "2.11.0.2", "https://h/dod.bin"};
    // A description with the program's entries and the given models.
    const auto models = [](const QString& adapters) {
        // The program's entries are complete here, so version 9.0 shows that the document was
        // taken, whatever becomes of its models.
        return tw::test::HttpAnswer(200, QStringLiteral(R"({"TarnwellMac_10.15+": "9.0",
            "TarnwellLinkMac_10.15+": "https://h/nine.zip", "TarnwellMD5Mac_10.15+": "aa", "Adapters": [%1]})")
                                             .arg(adapters)
                                             .toUtf8());
    };
    const QString dod70 = QStringLiteral(R"({"SubDevice": 4, "RAIDFirmware": "3.2.0.70",
        "RAIDFirmwareLink": "https://h/dod70.bin", "RAIDFirmwareMD5": "ee55"})");
    const std::string dod70Link = "https://h/dod70.bin";
    struct Case {
        const char* name;
        tw::test::HttpAnswer answer;
        Outcome outcome;
    };
    const Case cases[] = {
        {"a redirect to a plain address", redirect(301, plain.url("http", "/TWL2.json")), kept},
        {"a redirect without a target", redirect(302, {}), kept},
        {"a redirect that is not followed", redirect(300, server.url("/moved/TWL2.json").toString()), kept},
        {"a page in place of the description", body("<html><body>Sign in</body></html>"), kept},
        {"an empty answer", tw::test::HttpAnswer(200, {}), kept},
        // JSON documents without the program's entries or the models' list: the program's entries
        // keep their values, the model's are empty.
        {"a list in place of the description", body("[1, 2]"), {true, "2.11.0.2", ""}},
        {"an empty object", body("{}"), {true, "2.11.0.2", ""}},
        {"a proxy's error", body(R"({"error": "upstream unreachable", "code": 502})"), {true, "2.11.0.2", ""}},
        {"only the other platform's program entries",
         body(R"({"TarnwellMac": "9.0", "TarnwellLinkMac": "https://h/nine.zip", "TarnwellMD5Mac": "aa"})"),
         {true, "2.11.0.2", ""}},
        // Entries of the wrong type or blank.
        {"the version as a number",
         body(R"({"TarnwellMac_10.15+": 9, "TarnwellLinkMac_10.15+": "x", "TarnwellMD5Mac_10.15+": "aa"})"),
         {true, "", ""}},
        {"a blank version",
         body(R"({"TarnwellMac_10.15+": " ", "TarnwellLinkMac_10.15+": "https://h/nine.zip",
                  "TarnwellMD5Mac_10.15+": "aa"})"),
         {true, " ", ""}},
        {"a blank link",
         body(R"({"TarnwellMac_10.15+": "9.0", "TarnwellLinkMac_10.15+": "\t ", "TarnwellMD5Mac_10.15+": "aa"})"),
         {true, "9.0", ""}},
        {"a blank checksum",
         body(R"({"TarnwellMac_10.15+": "9.0", "TarnwellLinkMac_10.15+": "https://h/nine.zip",
                  "TarnwellMD5Mac_10.15+": " "})"),
         {true, "9.0", ""}},
        {"the USB firmware link as a number",
         body(R"({"TarnwellMac_10.15+": "9.0", "TarnwellLinkMac_10.15+": "https://h/nine.zip",
                  "TarnwellMD5Mac_10.15+": "aa", "USB-firmware": 1})"),
         {true, "9.0", ""}},
        {"the models' list as an object",
         body(R"({"TarnwellMac_10.15+": "9.0", "TarnwellLinkMac_10.15+": "x", "TarnwellMD5Mac_10.15+": "aa",
                  "Adapters": {}})"),
         {true, "9.0", ""}},
        // One model's bad block is that model's alone.
        {"a model that is not an object", models(QStringLiteral("4, %1").arg(dod70)), {true, "9.0", dod70Link}},
        {"a null model", models(QStringLiteral("null, %1").arg(dod70)), {true, "9.0", dod70Link}},
        {"another model's blank optional minimum",
         models(
             QStringLiteral(R"({"SubDevice": 1, "RAIDFirmware": "2.0.3.2000", "RAIDFirmwareLink": "https://h/oct.bin",
                                  "RAIDFirmwareMD5": "dd44", "RAIDFirmwareMinimum": ""}, %1)")
                 .arg(dod70)),
         {true, "9.0", dod70Link}},
        {"another model's firmware version as a number",
         models(QStringLiteral(R"({"SubDevice": 3, "SystemFirmware": 2}, %1)").arg(dod70)),
         {true, "9.0", dod70Link}},
        {"another model's blank firmware link",
         models(QStringLiteral(R"(%1, {"SubDevice": 3, "RAIDFirmware": "9.9.9.A", "RAIDFirmwareLink": " ",
                                      "RAIDFirmwareMD5": "33"})")
                    .arg(dod70)),
         {true, "9.0", dod70Link}},
        {"a model named by a text",
         models(
             QStringLiteral(R"({"SubDevice": "4", "RAIDFirmware": "3.2.0.70", "RAIDFirmwareLink": "https://h/dod70.bin",
                                  "RAIDFirmwareMD5": "ee55"})")),
         {true, "9.0", ""}},
        {"the model's own blank firmware link",
         models(QStringLiteral(R"({"SubDevice": 4, "RAIDFirmware": "3.2.0.70", "RAIDFirmwareLink": " ",
                                  "RAIDFirmwareMD5": "ee55"})")),
         {true, "9.0", " "}},
        // Partial descriptions: what is missing keeps its older value, a model's incomplete block
        // offers nothing.
        {"a description without models",
         body(R"({"TarnwellMac_10.15+": "9.0", "TarnwellLinkMac_10.15+": "https://h/nine.zip",
                  "TarnwellMD5Mac_10.15+": "aa"})"),
         {true, "9.0", ""}},
        {"a description without the program's checksum",
         body(R"({"TarnwellMac_10.15+": "9.0", "TarnwellLinkMac_10.15+": "https://h/nine.zip",
                  "Adapters": [{"SubDevice": 4, "RAIDFirmware": "3.2.0.70", "RAIDFirmwareLink": "https://h/dod70.bin",
                                "RAIDFirmwareMD5": "ee55"}]})"),
         {true, "2.11.0.2", "https://h/dod70.bin"}},
        {"firmware alone",
         body(R"({"Adapters": [{"SubDevice": 4, "RAIDFirmware": "3.2.0.70", "RAIDFirmwareLink": "https://h/dod70.bin",
                                "RAIDFirmwareMD5": "ee55"}]})"),
         {true, "2.11.0.2", "https://h/dod70.bin"}},
        {"firmware with only the other platform's program entries",
         body(R"({"TarnwellMac": "9.0", "TarnwellLinkMac": " ", "TarnwellMD5Mac": 7,
                  "Adapters": [{"SubDevice": 4, "RAIDFirmware": "3.2.0.70", "RAIDFirmwareLink": "https://h/dod70.bin",
                                "RAIDFirmwareMD5": "ee55", "SystemFirmwareLinkMac": ""}]})"),
         {true, "2.11.0.2", "https://h/dod70.bin"}},
        {"a model's block without its checksum",
         body(R"({"TarnwellMac_10.15+": "9.0", "TarnwellLinkMac_10.15+": "https://h/nine.zip",
                  "TarnwellMD5Mac_10.15+": "aa", "Adapters": [{"SubDevice": 4, "RAIDFirmware": "3.2.0.70",
                  "RAIDFirmwareLink": "https://h/dod70.bin"}]})"),
         {true, "9.0", ""}},
        {"the USB firmware link alone", body(R"({"USB-firmware": "https://h/usb2"})"), {true, "2.11.0.2", ""}},
        {"a redirect to another https address", redirect(302, server.url("/moved/TWL2.json").toString()), kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts again from the same full description, so the order of the rows does not
        // influence their results.
        cache(description());
        auto versions = helper();
        currentItems.setCurrentAdapterItemPtr(adapter(Dodvane, "3.2.0.41"));
        server.route("/TWL2.json", c.answer);
        // The clock moves on before each check, so the time compared at the end of the row belongs
        // to this check and not to the cached text.
        time.clock().advance(std::chrono::hours(1));
        check(*versions);
        EXPECT_EQ(versions->errorWhileChecking(), !c.outcome.taken);
        EXPECT_EQ(versions->actualTarnwellVersion().toStdString(), c.outcome.tarnwellVersion);
        EXPECT_EQ(versions->raidFirmwareDownloadLink().toStdString(), c.outcome.raidFirmwareLink);
        // The next run starts from what was kept.
        auto nextRun = helper();
        currentItems.setCurrentAdapterItemPtr(adapter(Dodvane, "3.2.0.41"));
        // The same expectation holds in both cases: a taken answer has replaced the cached
        // description, and a rejected one has left it as it was.
        EXPECT_EQ(nextRun->raidFirmwareDownloadLink().toStdString(), c.outcome.raidFirmwareLink);
        if (!c.outcome.taken) {
            EXPECT_EQ(nextRun->actualTarnwellVersion().toStdString(), "2.11.0.2");
        }
        EXPECT_EQ(nextRun->lastCheck().toSecsSinceEpoch(), versions->lastCheck().toSecsSinceEpoch())
            << "the time of the check is kept either way";
    }
    // The count is read after all rows. The redirect to the plain address is the first of them, so
    // the event loop has run many times since and would have reported a connection.
    EXPECT_EQ(plain.connections(), 0);
}

TEST_F(UpdateServer, OnlyHttpsLinksOfTheDescriptionAreDownloaded)
{
    PlainListener plain;
    const QString local = QDir(data.path()).filePath(QStringLiteral("local.bin"));
    // The local file exists and its checksum below is the right one, so its refusal can only come
    // from the kind of link.
    ASSERT_TRUE(updatestest::writeBytes(local, "a file of this machine"));
    tw::test::HttpAnswer updater(200, "updater");
    server.route("/sys.zip", updater);
    // The five texts are filled in by one call, so a percent sign inside an address is not taken
    // for a marker. %4 is the checksum of the local file and stands in two places; %5 belongs to
    // the file the server offers.
    serve(QStringLiteral(R"({"TarnwellMac_10.15+": "2.11.0.2", "TarnwellLinkMac_10.15+": "%1",
        "TarnwellMD5Mac_10.15+": "%4", "Adapters": [{"SubDevice": 4, "RAIDFirmware": "3.2.0.60",
        "RAIDFirmwareLink": "%2", "RAIDFirmwareMD5": "%4", "SystemFirmware": "1.5",
        "SystemFirmwareLinkMac_10.15+": "%3", "SystemFirmwareMD5Mac_10.15+": "%5"}]})")
              .arg(plain.url("http", "/tw.zip"), QUrl::fromLocalFile(local).toString(),
                   server.url("/sys.zip").toString(), updatestest::md5Hex("a file of this machine"),
                   updatestest::md5Hex("updater")));
    auto versions = helper();
    currentItems.setCurrentAdapterItemPtr(adapter(Dodvane, "3.2.0.41", "1.3"));
    check(*versions);
    // The links under test come from this check. Without a description the loop would have nothing
    // to download, so the test stops here.
    ASSERT_FALSE(versions->errorWhileChecking());
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // The download folder may already hold files, so its content is noted first and compared at
    // the end.
    const QStringList before = QDir(downloads).entryList(QDir::Files);

    struct Case {
        const char* name;
        // A pointer to a member function lets the three kinds of download run through the same
        // steps.
        DownloadManager* (ActualVersionHelper::*prepared)() const;
        bool fetched;
    };
    const Case cases[] = {
        {"plain http", &ActualVersionHelper::preparedInstallerDownloadManager, false},
        {"a local file", &ActualVersionHelper::preparedRAIDFirmwareDownloadManager, false},
        {"https", &ActualVersionHelper::preparedSystemFirmwareDownloadManager, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DownloadManager* manager = (versions.get()->*c.prepared)();
        // The end comes from the event loop, also for a link refused at once: a wizard that
        // connects to the download after starting it hears it.
        ASSERT_FALSE(manager->complete()) << "ended before anybody could listen";
        QSignalSpy complete(manager, &DownloadManager::downloadComplete);
        // Refused links, too, have to report their end through the signal. One that stayed silent
        // would run into this timeout.
        ASSERT_TRUE(complete.wait(10000));
        // The signal's first argument tells whether the download succeeded.
        EXPECT_EQ(complete.first().first().toBool(), c.fetched);
        EXPECT_EQ(manager->hasError(), !c.fetched);
        EXPECT_EQ(manager->error(), c.fetched ? QNetworkReply::NoError : QNetworkReply::ProtocolUnknownError);
        // The fetched file is removed so that the folder's list can equal the one noted before the
        // loop; whatever a refused link had saved would remain in it and show.
        if (c.fetched)
            QFile::remove(manager->absoluteFilePath());
    }
    EXPECT_EQ(QDir(downloads).entryList(QDir::Files).join(", ").toStdString(), before.join(", ").toStdString())
        << "nothing of the refused links was saved";
    EXPECT_EQ(plain.connections(), 0);
    // Both the description and the firmware are asked for with HEAD and then fetched with GET. The
    // full list in its order also shows that nothing was requested twice.
    EXPECT_EQ(server.requestLines().join(", ").toStdString(),
              "HEAD /TWL2.json, GET /TWL2.json, HEAD /sys.zip, GET /sys.zip");
}

TEST_F(UpdateServer, TheOverrideFileNextToTheProgramNamesTheAddress)
{
    // SetUp has put the server's address into this variable. It has to go, so that first the
    // built-in address and then the one from the file can show.
    qunsetenv(ActualVersionHelper::kLinkEnvironmentVariable);
    EXPECT_EQ(ActualVersionHelper::jsonFileLocation(), QString::fromLatin1(ActualVersionHelper::kDefaultJSONLink));
    // The file lies in the folder of the test program, outside the temporary folder, so nothing
    // removes it except the call further down.
    const QString overrideFile = QDir(QCoreApplication::applicationDirPath())
                                     .filePath(QString::fromLatin1(ActualVersionHelper::kLinkOverrideFile));
    {
        // The settings are written to disk at the latest when this object is destroyed. The inner
        // block makes that happen before the check looks for the file.
        QSettings settings(overrideFile, QSettings::IniFormat);
        // The path differs from the one SetUp uses, so the request line checked at the end shows
        // which address was asked.
        settings.setValue(QStringLiteral("DefaultJSONLink"), server.url("/served.json").toString());
    }
    tw::test::HttpAnswer answer;
    answer.body = description().toUtf8();
    server.route("/served.json", answer);
    auto versions = helper();
    check(*versions);
    // The file is removed before the expectations. A failed assertion inside check() returns only
    // from there, so this line runs even then and the file does not affect later tests.
    QFile::remove(overrideFile);
    EXPECT_FALSE(versions->errorWhileChecking());
    EXPECT_EQ(versions->actualTarnwellVersion(), QStringLiteral("2.11.0.2"));
    EXPECT_TRUE(server.requestLines().contains("GET /served.json"));
}

} // namespace
