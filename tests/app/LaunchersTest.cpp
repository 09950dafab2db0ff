// Launchers of outside programs: the commands they build, what they find installed, and what they
// hand to the tool starter. A recording runner stands in for the platform's tools, so nothing is
// started, except where the simulated machine's own tools show the default path.

#include "AppTestSupport.h"

#include "app/AddressOpener.h"
#include "app/DiskManagementLauncher.h"
#include "app/OrrinPellumLauncher.h"
#include "app/ScriptLauncher.h"
#include "app/StartupRoutines.h"
#include "app/ToolStarter.h"

#include <devices/core/AbstractLaunchHelper.h>
#include <platform/Paths.h>
#include <platform/Tools.h>
#include <sim/ToolsModel.h>
#include <sim/World.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Equality covers the program and its arguments, so comparing two vectors of calls also checks
// their number and order.
struct Call {
    QString program;
    QStringList arguments;
    bool operator==(const Call& other) const { return program == other.program && arguments == other.arguments; }
};

// GoogleTest finds this by argument-dependent lookup and prints failed comparisons with it. The
// bar between arguments keeps one argument with a space apart from two arguments.
void PrintTo(const Call& call, std::ostream* out)
{
    *out << call.program.toStdString() << " [" << call.arguments.join(QStringLiteral("|")).toStdString() << "]";
}

// Takes the URLs the desktop services would open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // The desktop services call this slot by its name, "open", through the meta-object. It
    // therefore has to stay a slot taking one QUrl, and the class needs Q_OBJECT and the moc
    // include at the end.
    void open(const QUrl& url) { opened << url; }
};

class Launchers : public ::testing::Test {
protected:
    std::vector<Call> calls;
    // What the recording runner answers to the tool starter. A test sets it to false to play a
    // tool that could not be started; the call is recorded either way.
    bool runnerAnswer = true;

    void SetUp() override
    {
        // The runner captures the fixture itself, so it must be taken out again before the fixture
        // is destroyed; TearDown does that.
        ToolStarter::setRunner([this](const QString& program, const QStringList& arguments) {
            calls.push_back({program, arguments});
            return runnerAnswer;
        });
    }
    void TearDown() override
    {
        ToolStarter::setRunner({});
        removeInstalled();
        // A support page left in the settings would outlast the test and replace the default
        // address that a later one expects.
        QSettings().remove(QLatin1String(OrrinPellumLauncher::SupportPageKey));
    }

    // Deletes whole trees, among them the Library folder of the current home, so home and the
    // system paths must belong to the test environment. Folders that do not exist are no problem.
    static void removeInstalled()
    {
        QDir(QDir::homePath() + QStringLiteral("/Library")).removeRecursively();
        QDir(QString::fromStdString(platform::Paths::system("/Library"))).removeRecursively();
        QDir(QString::fromStdString(platform::Paths::system("/Applications"))).removeRecursively();
    }

    // Makes a folder, since bundles and preference panes are folders. A failed assertion leaves
    // just this function; the calling test goes on with the failure recorded.
    static void place(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString(); }
    static QString onMachine(const char* systemPath)
    {
        return QString::fromStdString(platform::Paths::system(systemPath));
    }
};

const QString Open = QString::fromLatin1(platform::Tools::kOpen);

TEST_F(Launchers, BundlesOpenAsOneQuotedWord)
{
    // The quotes keep a path with a space, such as "Disk Utility.app", one word when the command
    // is taken apart again.
    EXPECT_EQ(AbstractLaunchHelper::formatAsOpenBundle(QStringLiteral("/Applications/Pellum.app")),
              QStringLiteral("open \"/Applications/Pellum.app\""));
    EXPECT_EQ(DiskManagementLauncher::diskManagementCmd(),
              QStringLiteral("open \"/Applications/Utilities/Disk Utility.app\""));
    EXPECT_EQ(DiskManagementLauncher().externalDiskUtilityName(), QStringLiteral("Disk Utility"));

    DiskManagementLauncher disks;
    // The launcher passes on the runner's answer: true first, then false once runnerAnswer is
    // changed.
    EXPECT_TRUE(disks.launchExternalDiskManagementTool());
    runnerAnswer = false;
    EXPECT_FALSE(disks.launchExternalDiskManagementTool());
    // The quotes of the command are gone here: the tool gets the bare path as a single argument.
    // Two equal entries are expected because the refused start was recorded as well.
    const Call expected{Open, {QStringLiteral("/Applications/Utilities/Disk Utility.app")}};
    EXPECT_EQ(calls, (std::vector<Call>{expected, expected}));
}

// The disk utility's command is a constant, so what keeps an empty or foreign command from
// starting anything is the tool starter: it starts the "open" tool or nothing.
TEST_F(Launchers, AnEmptyOrForeignCommandStartsNothing)
{
    // Covers no text, blanks, an empty quoted word, another program, and "openx", which begins
    // with the right letters but is a different word, so comparing a prefix would not be enough.
    for (const char* command : {"", "   ", "\"\"", "rm -rf /", "openx \"/Applications/Pellum.app\""}) {
        EXPECT_FALSE(ToolStarter::startOpenCommand(QString::fromLatin1(command))) << "[" << command << "]";
    }
    EXPECT_EQ(calls, std::vector<Call>{});
}

TEST_F(Launchers, OnlyThePreferencePaneMeansInstalled)
{
    struct Case {
        const char* name;
        bool userPane;
        bool systemPane;
        bool application;
        bool installed;
    };
    // The columns are the user's pane, the system's pane, the application and the expected answer.
    // The application alone gives false, while either pane alone gives true.
    const Case cases[] = {
        {"nothing", false, false, false, false},       {"the application alone", false, false, true, false},
        {"the user's pane", true, false, false, true}, {"the system's pane", false, true, false, true},
        {"both panes", true, true, true, true},
    };
    for (const Case& c : cases) {
        // Clears what the previous row placed; otherwise the user's pane of the third row would
        // still be there in the fourth and hide a system pane that is not found.
        removeInstalled();
        if (c.userPane)
            place(QDir::homePath() + QStringLiteral("/Library/PreferencePanes/Pellum.prefPane"));
        if (c.systemPane)
            place(onMachine("/Library/PreferencePanes/Pellum.prefPane"));
        if (c.application)
            place(onMachine("/Applications/Pellum.app"));
        EXPECT_EQ(OrrinPellumLauncher().isInstalled(), c.installed) << c.name;
    }
}

TEST_F(Launchers, TheSuiteStartsOnlyWhenItsApplicationIsThere)
{
    OrrinPellumLauncher suite;
    EXPECT_EQ(suite.installLocation(), QStringLiteral("/Applications"));
    // With the pane but no application the suite counts as installed, yet launch() answers false
    // and hands nothing to the tool starter.
    place(onMachine("/Library/PreferencePanes/Pellum.prefPane"));
    ASSERT_TRUE(suite.isInstalled());
    EXPECT_FALSE(suite.launch());
    EXPECT_TRUE(calls.empty());

    // The same object is asked again after the application appears, so the answer has to come from
    // the disk at the time of the call and not from construction.
    place(onMachine("/Applications/Pellum.app"));
    EXPECT_TRUE(suite.launch());
    // The tool gets the plain system path, not the place in the simulated machine where the test
    // made the folder.
    EXPECT_EQ(calls, (std::vector<Call>{{Open, {QStringLiteral("/Applications/Pellum.app")}}}));
}

TEST_F(Launchers, TheSupportPageIsAnHttpsAddress)
{
    UrlRecorder recorder;
    // Both schemes are caught, so an http address that got through would show up in the recorder
    // instead of going to a real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    OrrinPellumLauncher suite;
    const QUrl placeholder(QString::fromLatin1(OrrinPellumLauncher::DefaultSupportPage));

    EXPECT_TRUE(suite.openExternalURL());
    QSettings().setValue(QLatin1String(OrrinPellumLauncher::SupportPageKey), "https://support.example/pellum");
    EXPECT_TRUE(suite.openExternalURL());
    // An address that would leave the encrypted web is not taken from the settings.
    for (const char* refused : {"http://support.example/pellum", "file:///etc/passwd", "", "https://"}) {
        QSettings().setValue(QLatin1String(OrrinPellumLauncher::SupportPageKey), refused);
        EXPECT_EQ(OrrinPellumLauncher::supportPage(), placeholder) << refused;
    }
    // The recorder is a local object, so its handlers are taken out before it goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // Two addresses, from the two openExternalURL() calls; asking supportPage() in the loop opened
    // nothing. The empty call list shows that web pages bypass the tool starter.
    EXPECT_EQ(recorder.opened, (QList<QUrl>{placeholder, QUrl(QStringLiteral("https://support.example/pellum"))}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(Launchers, ScriptsGetTheTextOfEveryArgument)
{
    ScriptLauncher script;
    script.start(QStringLiteral("/sbin/shutdown"), {QStringLiteral("-r"), QStringLiteral("now")});
    // Numbers and booleans arrive as text: 1 as "1", 2.5 as "2.5", true as "true". The text with a
    // semicolon stays one argument, as no shell splits it.
    script.start(QStringLiteral("/usr/bin/open"), {1, 2.5, true, QStringLiteral("a b; rm -rf ~")});
    script.start(QStringLiteral("/usr/bin/open"), {});
    EXPECT_EQ(
        calls,
        (std::vector<Call>{
            {QStringLiteral("/sbin/shutdown"), {QStringLiteral("-r"), QStringLiteral("now")}},
            {Open,
             {QStringLiteral("1"), QStringLiteral("2.5"), QStringLiteral("true"), QStringLiteral("a b; rm -rf ~")}},
            {Open, {}},
        }));
}

TEST_F(Launchers, WithoutARecorderTheMachinesOwnToolsRun)
{
    // Undoes what SetUp installed, so starts go to the default path and the fixture's call list
    // stays out of play.
    ToolStarter::setRunner({});
    platform::sim::World& world = platform::sim::World::instance();
    world.reset();
    const platform::sim::ToolState shutdown{"shutdown"};
    const platform::sim::ToolState open{"open"};

    ScriptLauncher().start(QStringLiteral("/sbin/shutdown"), {QStringLiteral("-r"), QStringLiteral("now")});
    EXPECT_TRUE(DiskManagementLauncher().launchExternalDiskManagementTool());
    // A program the machine does not have is not started.
    EXPECT_FALSE(ToolStarter::start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("rm -rf /")}));
    // A start does not wait for its tool to end, so the recorded calls are read after this wait.
    world.tools().waitForStartedTools();
    EXPECT_EQ(shutdown.calls(), (std::vector<std::vector<std::string>>{{"-r", "now"}}));
    EXPECT_EQ(open.calls(), (std::vector<std::vector<std::string>>{{"/Applications/Utilities/Disk Utility.app"}}));
    world.reset();
}

// An instance elevated on a user's behalf whose opener does not start (no program stands where
// the system's opener is) has opened nothing: the call answers so.
TEST(AddressOpener, AnAddressWhoseOpenerDidNotStartIsNotOpened)
{
    platform::sim::World& world = platform::sim::World::instance();
    const platform::sim::AccessState before = world.access();
    platform::sim::AccessState onBehalf = before;
    // A real user other than the effective user 0 is what makes the instance count as elevated on
    // someone's behalf.
    onBehalf.realUid = 4242;
    onBehalf.realGid = 4242;
    onBehalf.effectiveUid = 0;
    world.setAccess(onBehalf);
    world.tools().setProgram(platform::Tools::kOpen, platform::Paths::home() + "/no-such-opener");
    const QUrl address(QStringLiteral("https://register.example/device?serial=HXV24A000173"));
    // The answer is kept so that the tools and the access state, shared through the one World, are
    // restored before it is checked.
    const bool opened = AddressOpener::open(address);
    world.tools().reset();
    world.setAccess(before);
    EXPECT_FALSE(opened);
}

TEST(ShellTypesForQml, LaunchersSignInAndSettingsFileAreCreatable)
{
    apptest::registerProgramTypesOnce();
    QQmlEngine engine;
    for (const char* type : {"DiskManagementLauncher", "OrrinPellumLauncher", "ScriptLauncher", "AuthorizationModel",
                             "SaveRestoreSettingsManager"}) {
        QQmlComponent component(&engine);
        // For "ScriptLauncher" this yields the import line followed by "ScriptLauncher {}", the
        // smallest document that creates the type.
        component.setData(QStringLiteral("import KelvorQml 2.10\n%1 {}").arg(QLatin1String(type)).toUtf8(),
                          QUrl(QStringLiteral("qrc:/test.qml")));
        // create() gives null when the type is unknown or cannot be created, and errorString()
        // then says why. The object is declared last, so it is destroyed before its component and
        // engine.
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << type << ": " << component.errorString().toStdString();
    }
}

} // namespace

#include "LaunchersTest.moc"
