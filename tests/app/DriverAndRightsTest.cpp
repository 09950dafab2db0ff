/*
 * Checks the driver and rights queries and the start of a privileged instance against the
 * simulated machine. A test sets the user's access in World, calls AdminAuthorization or the
 * platform queries, and reads what the simulation wrote to its state folder in place of really
 * starting a program. World is shared by the whole process, so the fixture resets it after each
 * test.
 */
#include "AdminAuthorizationTestAccess.h"
#include "app/PlatformInfo.h"

#include <platform/Authorization.h>
#include <platform/Paths.h>
#include <sim/World.h>
#include <updates/QuilletDriverLoader.h>
#include <TestEnvironment.h>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace {

using Kelvor::QuilletDriverLoader;
using platform::sim::World;

class DriverAndRights : public ::testing::Test {
protected:
    void TearDown() override { World::instance().reset(); }
};

TEST_F(DriverAndRights, DefaultMachineNeedsNoRelaunch)
{
    EXPECT_TRUE(QuilletDriverLoader::isAlreadyInitialized());
    EXPECT_FALSE(QuilletDriverLoader::needAdminRights());
    EXPECT_EQ(PlatformInfo::os(), "osx");
}

// Goes through three states of access: neither administrator nor authorised, authorised only, and
// both.
TEST_F(DriverAndRights, PrivilegedStartIsRecordedAsAnArgumentVectorOnlyWhenAuthorised)
{
    World& world = World::instance();
    const std::string record = platform::Paths::stateDir() + "/privileged-starts";

    world.setAccess({/*processIsAdmin=*/false, /*authorizationGranted=*/false});
    EXPECT_FALSE(AdminAuthorization::hasAdminRights());
    EXPECT_FALSE(AdminAuthorization::execute(nullptr, "/opt/Tarnwell/bin/Tarnwell", {"--minimized", "true"}));
    // The refused start must leave no trace in the record.
    EXPECT_EQ(tw::test::readFile(record), "");

    world.setAccess({false, true});
    // Authorisation is granted here, so the path alone is the reason for the refusal.
    EXPECT_FALSE(AdminAuthorization::execute(nullptr, "Tarnwell", {})) << "a relative program path is refused";
    EXPECT_TRUE(AdminAuthorization::execute(nullptr, "/opt/Tarnwell/bin/Tarnwell", {"a b", "$(rm -rf x)"}));
    // One line per start, the program and its arguments separated by tabs. "a b" stays one field
    // and "$(rm -rf x)" stays literal, which shows that no shell splits or expands them. The exact
    // match also proves that the relative path was not recorded.
    EXPECT_EQ(tw::test::readFile(record), "/opt/Tarnwell/bin/Tarnwell\ta b\t$(rm -rf x)\n");

    world.setAccess({true, true});
    EXPECT_TRUE(AdminAuthorization::hasAdminRights());
}

TEST_F(DriverAndRights, ScenarioDescribesTheUser)
{
    World& world = World::instance();
    std::string error;
    ASSERT_TRUE(world.loadScenarioText(R"({"user": {"admin": false, "authorization": "refused"}})", &error)) << error;
    EXPECT_FALSE(world.access().processIsAdmin);
    EXPECT_FALSE(world.access().authorizationGranted);
    // Real user 501 with effective user 0 is what acting on behalf of another user means: the two
    // ids differ.
    ASSERT_TRUE(world.loadScenarioText(R"({"user": {"realUid": 501, "effectiveUid": 0}})", &error)) << error;
    EXPECT_EQ(world.access().realUid, 501u);
    EXPECT_EQ(world.access().effectiveUid, 0u);
    EXPECT_EQ(platform::Authorization::processUser().realUid, 501u);
    EXPECT_TRUE(platform::Paths::runsOnBehalfOfAnotherUser());
    // Wrong types, an unknown word and ids out of range must all be rejected. 4294967296 is 2 to
    // the power of 32, one more than a 32-bit id can hold.
    for (const char* bad : {R"({"user": 1})", R"({"user": {"admin": "no"}})", R"({"user": {"authorization": 1}})",
                            R"({"user": {"authorization": "maybe"}})", R"({"user": {"realUid": -1}})",
                            R"({"user": {"effectiveUid": 4294967296}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(world.loadScenarioText(bad, &error));
    }
}

// A privileged start inherits nothing that could steer what it loads: its environment is fixed,
// with the real user's own names and only values that are plainly what they claim to be.
TEST_F(DriverAndRights, PrivilegedStartGetsAFixedEnvironment)
{
    const QByteArray ownTemp = qgetenv("TMPDIR");
    const char* steering[] = {"QT_PLUGIN_PATH",
                              "QT_QPA_PLATFORM_PLUGIN_PATH",
                              "QML2_IMPORT_PATH",
                              "QML_IMPORT_TRACE",
                              "DYLD_INSERT_LIBRARIES",
                              "LD_LIBRARY_PATH",
                              "LD_PRELOAD",
                              "LANG"};
    // An optional keeps "not set" apart from "set but empty", so the end of the test can unset the
    // one and restore the other.
    std::map<std::string, std::optional<QByteArray>> saved;
    for (const char* name : steering) {
        saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        qputenv(name, "/home/mallory/evil");
    }
    // Replaces the value the loop has just given LANG; it is in that list so that it is saved and
    // restored with the others.
    qputenv("LANG", "de_DE.UTF-8");

    // The expected HOME, USER and LOGNAME come from the account entry of the real user id, not
    // from variables of the same names.
    const passwd* account = getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const QStringList environment = AdminAuthorizationTestAccess::privilegedEnvironment();
    EXPECT_EQ(
        environment,
        QStringList({"PATH=/usr/bin:/bin:/usr/sbin:/sbin", QStringLiteral("HOME=") + QString::fromUtf8(account->pw_dir),
                     QStringLiteral("USER=") + QString::fromUtf8(account->pw_name),
                     QStringLiteral("LOGNAME=") + QString::fromUtf8(account->pw_name),
                     QStringLiteral("TMPDIR=") + QString::fromLocal8Bit(ownTemp), "LANG=de_DE.UTF-8"}));

    // All that the started instance keeps of whatever environment it finds.
    QStringList names;
    // Keeps the text before the first "=", so a value containing "=" does no harm.
    for (const QString& entry : environment)
        names << entry.section('=', 0, 0);
    // List equality covers the order too: the names macro must follow the order in which the
    // entries are built.
    EXPECT_EQ(names, QStringList({TARNWELL_PRIVILEGED_ENVIRONMENT_NAMES}));

    // Compares the environment recorded for an actual start with the list, so the two cannot drift
    // apart.
    ASSERT_TRUE(AdminAuthorization::execute(nullptr, "/opt/Tarnwell/bin/Tarnwell", {}));
    EXPECT_EQ(tw::test::readFile(platform::Paths::stateDir() + "/privileged-environments"),
              environment.join('\t').toStdString() + "\n");

    // A shared temporary folder and a locale name that is not one are left out.
    qputenv("TMPDIR", "/tmp");
    qputenv("LANG", "de_DE;$(reboot)");
    const QStringList plain = AdminAuthorizationTestAccess::privilegedEnvironment();
    // Six entries less TMPDIR and LANG leave PATH, HOME, USER and LOGNAME.
    EXPECT_EQ(plain.size(), 4) << plain.join(' ').toStdString();

    // The variables belong to the whole process, so later tests would otherwise run with the
    // values set here.
    qputenv("TMPDIR", ownTemp);
    for (const auto& [name, value] : saved) {
        if (value)
            qputenv(name.c_str(), *value);
        else
            qunsetenv(name.c_str());
    }
}

} // namespace
