// Signing in with an administrator's name and password, through PAM. The program runs under
// pam_wrapper and nss_wrapper (CTest preloads them): the "login" service and the accounts are the
// fixtures in tests/app/pam, never the machine's own. The service sends information and error
// messages, then asks for the password twice, so every check goes through a conversation of
// several calls and more than one prompt.

#include "AdminAuthorizationTestAccess.h"
#include "app/AuthorizationModel.h"

#include <sim/World.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace {

class SignInOverPam : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the fixture's user database knows dave: without the wrappers nothing here is real.
        ASSERT_NE(getpwnam("dave"), nullptr) << "run through CTest, which preloads pam_wrapper and nss_wrapper";
    }
};

TEST_F(SignInOverPam, OnlyAnAdministratorsRightPasswordSignsIn)
{
    struct Case {
        const char* user;
        const char* password;
        bool signsIn;
        bool administrator;
    };
    const Case cases[] = {
        {"alice", "alice-secret", true, true},  // member of sudo
        {"alice", "alice-secreT", false, true}, // wrong password
        {"alice", "", false, true},
        {"bob", "bob-secret", false, false},            // right password, not an administrator
        {"carol", "carol-secret", true, true},          // primary group admin
        {"grace", "grace-secret", true, true},          // member of wheel
        {"dave", "dave-secret", true, true},            // 25 groups, wheel the last of them
        {"erin", "erin-secret", false, true},           // the account is refused for this service
        {"frank", "frank-secret", false, true},         // unknown to PAM
        {"nobody-here", "nobody-secret", false, false}, // PAM's, unknown to the user database
        {"no-such-user", "x", false, false},            // unknown everywhere
        {"root", "root-secret", true, true},
        {"root", "wrong", false, true},
        {"", "", false, false},
    };
    for (const Case& c : cases) {
        const QString user = QString::fromUtf8(c.user);
        EXPECT_EQ(AdminAuthorization::verify(user, QString::fromUtf8(c.password)), c.signsIn) << c.user;
        EXPECT_EQ(AdminAuthorizationTestAccess::isAdminGroupMember(user), c.administrator) << c.user;
    }
}

TEST_F(SignInOverPam, GroupNamesMustMatchExactly)
{
    // bob is in "wheel-of-fortune" and "sudoers-lookalike"; dave also in "staffadmin" and "admin2".
    EXPECT_FALSE(AdminAuthorizationTestAccess::isAdminGroupMember(QStringLiteral("bob")));
    EXPECT_FALSE(AdminAuthorizationTestAccess::isAdminGroupMember(QStringLiteral("Alice")));
}

TEST_F(SignInOverPam, RootIsAnAdministrator)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs to run as root";
    EXPECT_TRUE(AdminAuthorization::isCurrentUserAnAdmin());
    EXPECT_TRUE(Models::AuthorizationModel().isCurrentUserAnAdmin());
}

// An instance elevated on a user's behalf is judged by that user: an ordinary user's still asks for
// an administrator's sign-in.
TEST_F(SignInOverPam, TheRealUserDecidesWhetherTheSignInIsAsked)
{
    struct Case {
        uint32_t realUid;
        uint32_t effectiveUid;
        bool administrator;
    };
    const Case cases[] = {
        {1002, 0, false},    // bob, elevated
        {1002, 1002, false}, // bob
        {1001, 0, true},     // alice (sudo), elevated
        {1003, 1002, true},  // carol (primary group admin)
        {0, 1002, true},     // root
        {4242, 0, false},    // unknown to the user database
    };
    const platform::sim::AccessState original = platform::sim::World::instance().access();
    for (const Case& c : cases) {
        platform::sim::AccessState access = original;
        access.realUid = c.realUid;
        access.effectiveUid = c.effectiveUid;
        platform::sim::World::instance().setAccess(access);
        EXPECT_EQ(AdminAuthorization::isCurrentUserAnAdmin(), c.administrator) << c.realUid << " as " << c.effectiveUid;
        EXPECT_EQ(Models::AuthorizationModel().isCurrentUserAnAdmin(), c.administrator) << c.realUid;
    }
    platform::sim::World::instance().setAccess(original);
}

TEST_F(SignInOverPam, ModelsShareOneSignedInState)
{
    Models::AuthorizationModel screen;
    Models::AuthorizationModel wizard;
    EXPECT_TRUE(screen.isMacOS());
    QSignalSpy screenChanged(&screen, &Models::AuthorizationModel::authenticatedChanged);
    QSignalSpy wizardChanged(&wizard, &Models::AuthorizationModel::authenticatedChanged);
    ASSERT_FALSE(screen.isAuthenticated());

    EXPECT_TRUE(wizard.authenticate(QStringLiteral("alice"), QStringLiteral("alice-secret")));
    EXPECT_TRUE(screen.isAuthenticated());
    ASSERT_EQ(wizardChanged.size(), 1);
    EXPECT_TRUE(wizardChanged.takeFirst().at(0).toBool());
    EXPECT_EQ(screenChanged.size(), 0) << "only the instance that signed in announces it";

    // The same answer again changes nothing; the domain plays no part.
    EXPECT_TRUE(wizard.authenticate(QStringLiteral("alice"), QStringLiteral("alice-secret"), QStringLiteral("CORP")));
    EXPECT_EQ(wizardChanged.size(), 0);

    // A failed attempt signs the process out again.
    EXPECT_FALSE(screen.authenticate(QStringLiteral("bob"), QStringLiteral("bob-secret")));
    EXPECT_FALSE(wizard.isAuthenticated());
    ASSERT_EQ(screenChanged.size(), 1);
    EXPECT_FALSE(screenChanged.takeFirst().at(0).toBool());
}

// Every attempt is the system's answer of that moment: refused attempts in a row make the right
// password wait no longer.
TEST_F(SignInOverPam, EveryAttemptIsCheckedAsItComes)
{
    Models::AuthorizationModel model;
    for (const char* password : {"wrong", "wrong again", "", "still wrong"})
        EXPECT_FALSE(model.authenticate(QStringLiteral("alice"), QString::fromUtf8(password))) << password;
    EXPECT_TRUE(model.authenticate(QStringLiteral("alice"), QStringLiteral("alice-secret")));
    EXPECT_TRUE(model.isAuthenticated());
}

} // namespace
