// The e-mail notification settings: the one flag kept in the program's settings (written only on
// a change), the settings held in memory with their change signals, the delayed reload, and a
// send that does nothing.

#include <mail/ClockTimer.h>
#include <mail/MailNotificationSender.h>
#include <models/EventItem.h>

#include <platform/Clock.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMetaProperty>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test a settings store inside a temporary folder. The sender and the tests' own
// QSettings objects reach the same INI file through process-wide Qt state: the application names,
// the default format and the path. That state has to be in place before a sender is created, since
// the sender reads its flag when it is constructed. The helpers look at the file both as raw text
// and through QSettings, so a test can tell a missing file from a missing key.
class MailSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // folder that was not created.
        ASSERT_TRUE(folder.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("kelvor"));
        QCoreApplication::setApplicationName(QStringLiteral("Tarnwell"));
        // Tests open the store with a plain QSettings(), which takes its names and format from
        // these three calls. Without the INI format it would use the platform's native store, and
        // setPath below would have no effect on it.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        useFreshStore();
    }

    /** The program's settings are an INI file; each test, and each case of a table, gets a store
     *  of its own, so no cached copy of an earlier file is read. */
    void useFreshStore()
    {
        // The number grows before use: SetUp takes folder "1", and the first case of a table that
        // asks for a fresh store gets "2".
        const QString path = folder.filePath(QString::number(++stores));
        ASSERT_TRUE(QDir().mkpath(path));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    }

    // Asks a new QSettings each time, so the answer follows the latest useFreshStore call. Asking
    // for the name does not create the file, which the tests that expect no file depend on.
    static QString settingsFile() { return QSettings().fileName(); }
    /** The settings file as text; empty when it does not exist. */
    static QByteArray storedText()
    {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The assertions here return from this helper only; the calling test records the failure but
    // continues.
    static void writeStoredText(const QByteArray& text)
    {
        // QSettings keeps the file in a subfolder named after the organization, which a fresh
        // store does not have yet, and QFile does not create folders.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile()).path()));
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Returns an invalid QVariant when the key is missing. INI values come back as text, so
    // callers compare with "true" and "false".
    static QVariant storedFlag() { return QSettings().value(QStringLiteral("email/enabled")); }

    QTemporaryDir folder;
    int stores = 0;
};

// The inner scopes end one sender before the next is created, so each new one can know the flag
// only from the file.
TEST_F(MailSettings, FlagIsStoredOnEveryChangeAndReadBackByTheNextStart)
{
    {
        MailNotificationSender sender;
        EXPECT_FALSE(sender.isEnabled());
        EXPECT_FALSE(QFile::exists(settingsFile())) << "nothing stored: nothing written at start";

        // Created after the sender, so it counts changes made by the setter and nothing from
        // construction.
        QSignalSpy changed(&sender, &MailNotificationSender::enabledChanged);
        sender.setEnabled(false);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_FALSE(QFile::exists(settingsFile())) << "an unchanged value is not written";

        sender.setEnabled(true);
        ASSERT_EQ(changed.count(), 1);
        // takeFirst also empties the spy, so the count of 0 after the repeated call below refers
        // to that call alone.
        EXPECT_EQ(changed.takeFirst().at(0).toBool(), true);
        EXPECT_EQ(storedFlag().toString(), "true") << "written at once, not when the object goes";
        sender.setEnabled(true);
        EXPECT_EQ(changed.count(), 0);
    }
    {
        MailNotificationSender next;
        EXPECT_TRUE(next.isEnabled());
        // Reading the flag at the start leaves the stored value as it was.
        EXPECT_EQ(storedFlag().toString(), "true");

        QSignalSpy changed(&next, &MailNotificationSender::enabledChanged);
        next.setEnabled(false);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.takeFirst().at(0).toBool(), false);
    }
    MailNotificationSender third;
    EXPECT_FALSE(third.isEnabled());
    EXPECT_EQ(storedFlag().toString(), "false");
}

// The stored text is converted as Qt converts text to bool: anything but empty, "0" and "false"
// is true; what is not one text (a list) or no value at all is false.
TEST_F(MailSettings, TheStoredFlagIsReadAsQtConvertsItToBool)
{
    // The text is the complete content of the file, so the rows also cover what the INI parser
    // does before the conversion. For example, "true, true" is split at the comma into a list of
    // two strings, and a list converts to false although both entries say true.
    struct Case {
        const char* text;
        bool enabled;
    };
    const Case cases[] = {
        // Text other than empty, "0" and "false" (in any case) is true.
        {"[email]\nenabled=true\n", true},
        {"[email]\nenabled=TRUE\n", true},
        {"[email]\nenabled=1\n", true},
        {"[email]\nenabled=yes please\n", true},
        {"[email]\nenabled=@Variant(garbage\n", true},
        {"[email]\nenabled=false\n", false},
        {"[email]\nenabled=FALSE\n", false},
        {"[email]\nenabled=0\n", false},
        {"[email]\nenabled=\n", false},
        // A list, no key, or a file that is not INI.
        {"[email]\nenabled=true, true\n", false},
        {"[email]\nother=true\n", false},
        {"\xff\xfe not an ini file at all \x01\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Has to come before the write: it changes the path, and with it the file that
        // writeStoredText fills and the sender reads.
        useFreshStore();
        writeStoredText(c.text);
        MailNotificationSender sender;
        EXPECT_EQ(sender.isEnabled(), c.enabled);
    }
}

// The clean-up happens as soon as the sender is constructed, with no change of the flag needed to
// trigger it. The user name and port are left in the file even though the sender keeps its own
// values for them in memory only.
TEST_F(MailSettings, APasswordThatAnEarlierVersionStoredIsRemovedAndNothingElse)
{
    writeStoredText("[email]\nenabled=true\npassword=hunter2\nuserName=ops\nsmtpPort=465\n");
    MailNotificationSender sender;
    EXPECT_TRUE(sender.isEnabled());
    // Searches the raw file, which shows that the value itself is gone and not just hidden from a
    // lookup by key.
    EXPECT_FALSE(storedText().contains("hunter2")) << storedText().constData();
    EXPECT_FALSE(QSettings().contains(QStringLiteral("email/password")));
    EXPECT_EQ(QSettings().value(QStringLiteral("email/userName")).toString(), "ops");
    EXPECT_EQ(QSettings().value(QStringLiteral("email/smtpPort")).toInt(), 465);

    // A password written again (by a hand or an old copy of the program) goes at the next reload.
    QSettings().setValue(QStringLiteral("email/password"), QStringLiteral("again"));
    // Reloads directly, without the delay that updateConfig puts before it.
    sender.loadSettings();
    EXPECT_FALSE(QSettings().contains(QStringLiteral("email/password")));
}

// Goes through the property system, the way QML does, so it also checks that each name is declared
// with a notify signal.
TEST_F(MailSettings, MemorySettingsSignalOnlyRealChangesAndAreNeverStored)
{
    MailNotificationSender sender;
    const QMetaObject* meta = sender.metaObject();
    struct Case {
        const char* property;
        QVariant initial;
        QVariant changed;
    };
    // The port values are made as ushort, the type the port is given here on both sides, so
    // neither the write nor the comparison depends on a plain int. One sender serves all rows, and
    // each initial value still holds because no earlier row touches that property.
    const Case cases[] = {
        {"informationalEnabled", false, true},
        {"warningsEnabled", false, true},
        {"errorsEnabled", false, true},
        {"email", QString(), QStringLiteral("ops@example.org")},
        {"smtpServer", QString(), QStringLiteral("smtp.example.org")},
        {"smtpPort", QVariant::fromValue<ushort>(0), QVariant::fromValue<ushort>(465)},
        {"smtpUseSSL", false, true},
        {"userName", QString(), QStringLiteral("ops")},
        {"password", QString(), QStringLiteral("s3cret")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        const QMetaProperty property = meta->property(meta->indexOfProperty(c.property));
        ASSERT_TRUE(property.isValid());
        ASSERT_TRUE(property.hasNotifySignal());
        EXPECT_EQ(property.read(&sender), c.initial);

        QSignalSpy notified(&sender, property.notifySignal());
        // A successful write only means that the property accepted the value; whether anything
        // changed is seen from the spy.
        ASSERT_TRUE(property.write(&sender, c.initial));
        EXPECT_EQ(notified.count(), 0) << "the same value again changes nothing";
        ASSERT_TRUE(property.write(&sender, c.changed));
        ASSERT_EQ(notified.count(), 1);
        EXPECT_EQ(notified.at(0).at(0), c.changed) << "the signal carries the new value";
        EXPECT_EQ(property.read(&sender), c.changed);
        ASSERT_TRUE(property.write(&sender, c.changed));
        EXPECT_EQ(notified.count(), 1);
    }
    // Checked after all nine properties have been changed, so a single one that reached the
    // settings would have created the file.
    EXPECT_FALSE(QFile::exists(settingsFile())) << "only the enabled flag is ever stored";
}

// There is one state behind both pairs of accessors, and a new sender starts with the custom
// server. Either setter can change it, and both report through the same signal.
TEST_F(MailSettings, CustomAndDefaultServerAreTwoViewsOfOneChoice)
{
    MailNotificationSender sender;
    EXPECT_TRUE(sender.isCustomServerInUse());
    EXPECT_FALSE(sender.isDefaultServerInUse());

    QSignalSpy server(&sender, &MailNotificationSender::notificationServerChanged);
    // Both calls restate the starting choice in their own terms, so neither may signal.
    sender.setUseCustomServer(true);
    sender.setUseDefaultServer(false);
    EXPECT_EQ(server.count(), 0);

    sender.setUseCustomServer(false);
    ASSERT_EQ(server.count(), 1);
    // Turning the custom server off sends true, because the argument is about the default server;
    // turning it on again below sends false. A receiver must not read it as the value that was
    // passed to setUseCustomServer.
    EXPECT_EQ(server.takeFirst().at(0).toBool(), true) << "the signal names the default server's state";
    EXPECT_TRUE(sender.isDefaultServerInUse());
    EXPECT_FALSE(sender.property("customServerInUse").toBool());
    sender.setUseDefaultServer(true);
    EXPECT_EQ(server.count(), 0);
    sender.setProperty("customServerInUse", true);
    ASSERT_EQ(server.count(), 1);
    EXPECT_EQ(server.takeFirst().at(0).toBool(), false);
}

TEST_F(MailSettings, ServerAvailabilityIsReadOnlyForQmlAndAnnouncesGoingAway)
{
    MailNotificationSender sender;
    EXPECT_TRUE(sender.mailServerIsAvailable());
    // setProperty returns false for a property without a setter, while C++ code can still call
    // setMailServerIsAvailable.
    EXPECT_FALSE(sender.setProperty("mailServerIsAvailable", false));
    EXPECT_TRUE(sender.mailServerIsAvailable());

    // The first signal follows each change in either direction; the second is sent only when
    // availability goes from true to false.
    QSignalSpy availability(&sender, &MailNotificationSender::mailServerIsAvailableChanged);
    QSignalSpy unavailable(&sender, &MailNotificationSender::mailServerIsUnavailable);
    sender.setMailServerIsAvailable(true);
    EXPECT_EQ(availability.count(), 0);
    sender.setMailServerIsAvailable(false);
    EXPECT_EQ(availability.count(), 1);
    EXPECT_EQ(unavailable.count(), 1);
    sender.setMailServerIsAvailable(true);
    EXPECT_EQ(availability.count(), 2);
    EXPECT_EQ(unavailable.count(), 1) << "coming back is not announced as going away";
}

TEST_F(MailSettings, SendingDoesNothingAndFails)
{
    // Stored before the sender is created, so it starts enabled. With an address, server and port
    // set as well, the refusals below cannot be put down to missing settings.
    QSettings().setValue(QStringLiteral("email/enabled"), true);
    MailNotificationSender sender;
    sender.setEmail(QStringLiteral("ops@example.org"));
    sender.setSMTPServer(QStringLiteral("127.0.0.1"));
    sender.setSMTPPort(25);
    // Taken after the setup, so any later difference could come only from the send calls.
    const QByteArray before = storedText();

    // Any signal at all would be a trace of a send.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = sender.metaObject();
    // Starting at methodOffset leaves out the signals inherited from QObject and covers those the
    // sender's class declares.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(&sender, meta->method(i)));
    }
    // Guards against a loop that finds too few signals and so proves nothing. A signal added to or
    // removed from the class changes this number.
    ASSERT_EQ(spies.size(), 14u);

    auto item = std::make_shared<Models::EventItem>();
    // The calls cover the shared pointer and raw pointer overloads, an empty shared pointer, and
    // different device types; each must return false.
    EXPECT_FALSE(sender.sendMessage(item, EnumTypes::SubDeviceType::SubDevice_Kelvor_Dodvane));
    EXPECT_FALSE(sender.sendMessage(item.get(), EnumTypes::SubDeviceType::SubDevice_Kelvor_Birch));
    EXPECT_FALSE(
        sender.sendMessage(std::shared_ptr<Models::EventItem>(), EnumTypes::SubDeviceType::SubDevice_Undefined));
    // Starts as true so that the later check can pass only if the invoked method really wrote its
    // result.
    bool invoked = true;
    // Calls by name, as QML would. The types in Q_ARG are matched by their text, so they must be
    // spelled as in the method's declaration.
    ASSERT_TRUE(QMetaObject::invokeMethod(
        &sender, "sendMessage", Q_RETURN_ARG(bool, invoked), Q_ARG(const Models::EventItem*, item.get()),
        Q_ARG(EnumTypes::SubDeviceType, EnumTypes::SubDeviceType::SubDevice_Kelvor_Cedar)));
    EXPECT_FALSE(invoked);
    EXPECT_FALSE(sender.isOnline());

    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0) << spy->signal().constData();
    EXPECT_EQ(storedText(), before);
    EXPECT_TRUE(sender.isEnabled());
}

// Two updates 100 ms apart become two separate reloads: with a delay of 750 ms they fall due at
// 750 and 850 on the manual clock. The second neither replaces the first nor pushes it back.
TEST_F(MailSettings, EveryConfigUpdateReloadsOnceItsOwnDelayLater)
{
    auto clock = std::make_shared<platform::ManualClock>();
    const auto previous = platform::Clock::install(clock);
    // Puts the previous clock back even when an assertion leaves the test early. It is declared
    // before the sender and so destroyed after it, which keeps the manual clock installed for the
    // sender's whole life.
    struct RestoreClock {
        std::shared_ptr<platform::Clock> clock;
        ~RestoreClock() { platform::Clock::install(clock); }
    } restore{previous};
    using std::chrono::milliseconds;

    MailNotificationSender sender;
    QSignalSpy changed(&sender, &MailNotificationSender::enabledChanged);
    // Written after the sender was constructed, so it starts disabled and can learn of the new
    // value only from a reload.
    writeStoredText("[email]\nenabled=true\n");
    sender.updateConfig();
    clock->advance(milliseconds(100));
    sender.updateConfig();

    // The reloads are waits of the sender's child timer on the process clock.
    ClockTimer* reloads = sender.findChild<ClockTimer*>(QStringLiteral("reloadTimer"));
    ASSERT_NE(reloads, nullptr);
    // 100 ms have passed already, so this brings the clock to 749, one short of the first reload.
    clock->advance(milliseconds(750 - 101));
    // Advancing the clock runs nothing by itself here; fireDue runs the waits that are due and
    // returns how many there were.
    EXPECT_EQ(reloads->fireDue(), 0);
    EXPECT_FALSE(sender.isEnabled()) << "not before the delay has passed";

    clock->advance(milliseconds(1));
    EXPECT_EQ(reloads->fireDue(), 1);
    EXPECT_TRUE(sender.isEnabled());
    ASSERT_EQ(changed.count(), 1);

    // The second call reloads on its own, 100 ms later, and sees what is stored by then.
    writeStoredText("[email]\nenabled=false\n");
    // Moves from 750 to 849, again one short, and the next step reaches 850. The file has said
    // false since 750, so a sender still enabled at this point has not reloaded yet.
    clock->advance(milliseconds(99));
    EXPECT_EQ(reloads->fireDue(), 0);
    clock->advance(milliseconds(1));
    EXPECT_EQ(reloads->fireDue(), 1);
    EXPECT_FALSE(sender.isEnabled());
    EXPECT_EQ(changed.count(), 2);

    clock->advance(milliseconds(10000));
    EXPECT_EQ(reloads->fireDue(), 0) << "each call reloads once";
}

} // namespace
