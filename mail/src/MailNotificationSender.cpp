/*
 * Holds the e-mail notification settings in memory and emits a change signal when a setter stores
 * a different value. Only the enabled flag is kept in QSettings: loadSettings() reads it at
 * construction and after each wait that updateConfig() schedules, and setEnabled() writes it. The
 * server, account and severity values last only as long as the object. Loading also erases a
 * password found in the stored settings.
 */
#include "mail/MailNotificationSender.h"

#include "MailNotificationSenderPrivate.h"

#include <QSettings>
#include <QVariant>

namespace {

// Between updateConfig() and the reload it schedules.
constexpr int kReloadDelayMs = 750;

const QString& enabledKey()
{
    static const QString key = QStringLiteral("email/enabled");
    return key;
}

// Earlier versions kept the SMTP password here in the clear; it is never kept on disk.
const QString& passwordKey()
{
    static const QString key = QStringLiteral("email/password");
    return key;
}

// Stores `value` in `field`; false, and nothing stored, when they are already equal.
template <typename T> bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

MailNotificationSender::MailNotificationSender(QObject* parent)
    : QObject(parent), d(std::make_unique<MailNotificationSenderPrivate>())
{
    d->reloadTimer.setParent(this); // the private part goes first, taking it along
    d->reloadTimer.setObjectName(QStringLiteral("reloadTimer"));
    connect(&d->reloadTimer, &ClockTimer::timeout, this, &MailNotificationSender::loadSettings);
    // Runs inside the constructor, so an enabledChanged() from this first load is emitted before
    // the creator can connect to it.
    loadSettings();
}

MailNotificationSender::~MailNotificationSender() = default;

void MailNotificationSender::loadSettings()
{
    bool flag = false;
    {
        QSettings settings;
        // Tested first, so a load without the old key changes nothing on disk here; sync() asks
        // for the removal to be written now.
        if (settings.contains(passwordKey())) {
            settings.remove(passwordKey());
            settings.sync();
        }
        // A missing key gives an invalid variant, which reads as false, so notifications stay off
        // until they are enabled.
        flag = settings.value(enabledKey()).toBool();
    }
    // Called after the block has closed its settings object, because setEnabled() opens its own
    // when the flag differs.
    setEnabled(flag);
}

void MailNotificationSender::updateConfig()
{
    // Each call adds a wait instead of restarting the last one: calls at 0 ms and 100 ms reload at
    // about 750 ms and 850 ms.
    d->reloadTimer.schedule(kReloadDelayMs);
}

bool MailNotificationSender::isOnline() const
{
    return false;
}

bool MailNotificationSender::sendMessage(const Models::EventItem*, EnumTypes::SubDeviceType)
{
    return false;
}

bool MailNotificationSender::sendMessage(const std::shared_ptr<Models::EventItem>& evt,
                                         EnumTypes::SubDeviceType subDevice)
{
    return sendMessage(evt.get(), subDevice);
}

bool MailNotificationSender::isEnabled() const
{
    return d->enabled;
}

void MailNotificationSender::setEnabled(bool flag)
{
    // An equal value stops here, so a reload that finds the same flag neither writes the settings
    // nor signals.
    if (!assign(d->enabled, flag))
        return;
    QSettings settings;
    settings.setValue(enabledKey(), flag);
    // Synced before the signal, so a receiver that reads the settings sees the new flag.
    settings.sync();
    emit enabledChanged(flag);
}

bool MailNotificationSender::isCustomServerInUse() const
{
    // Custom and default server are one flag seen from two sides, so exactly one is in use; a new
    // object starts with the custom one.
    return !d->defaultServerInUse;
}

void MailNotificationSender::setUseCustomServer(bool flag)
{
    setUseDefaultServer(!flag);
}

bool MailNotificationSender::isDefaultServerInUse() const
{
    return d->defaultServerInUse;
}

void MailNotificationSender::setUseDefaultServer(bool flag)
{
    // The signal carries the default-server flag for both setters: setUseCustomServer(true) after
    // the default was in use emits notificationServerChanged(false).
    if (assign(d->defaultServerInUse, flag))
        emit notificationServerChanged(flag);
}

bool MailNotificationSender::isInformationalEnabled() const
{
    return d->informationalEnabled;
}

void MailNotificationSender::setInformationalEnabled(bool flag)
{
    if (assign(d->informationalEnabled, flag))
        emit informationalEnabledChanged(flag);
}

bool MailNotificationSender::isWarningsEnabled() const
{
    return d->warningsEnabled;
}

void MailNotificationSender::setWarningsEnabled(bool flag)
{
    if (assign(d->warningsEnabled, flag))
        emit warningsEnabledChanged(flag);
}

bool MailNotificationSender::isErrorsEnabled() const
{
    return d->errorsEnabled;
}

void MailNotificationSender::setErrorsEnabled(bool flag)
{
    if (assign(d->errorsEnabled, flag))
        emit errorsEnabledChanged(flag);
}

QString MailNotificationSender::email() const
{
    return d->email;
}

void MailNotificationSender::setEmail(const QString& value)
{
    if (assign(d->email, value))
        emit emailChanged(value);
}

bool MailNotificationSender::mailServerIsAvailable() const
{
    return d->mailServerIsAvailable;
}

void MailNotificationSender::setMailServerIsAvailable(bool available)
{
    if (!assign(d->mailServerIsAvailable, available))
        return;
    // The flag starts true, so the first false emits both signals, this one first; a repeated
    // false emits neither, and a return to true emits just this one.
    emit mailServerIsAvailableChanged(available);
    if (!available)
        emit mailServerIsUnavailable();
}

QString MailNotificationSender::SMTPServer() const
{
    return d->smtpServer;
}

void MailNotificationSender::setSMTPServer(const QString& value)
{
    if (assign(d->smtpServer, value))
        emit SMTPServerChanged(value);
}

ushort MailNotificationSender::SMTPPort() const
{
    return d->smtpPort;
}

void MailNotificationSender::setSMTPPort(ushort value)
{
    if (assign(d->smtpPort, value))
        emit SMTPPortChanged(value);
}

bool MailNotificationSender::isSMTPUseSSL() const
{
    return d->smtpUseSSL;
}

void MailNotificationSender::setSMTPUseSSL(bool flag)
{
    if (assign(d->smtpUseSSL, flag))
        emit SMTPUseSSLChanged(flag);
}

QString MailNotificationSender::userName() const
{
    return d->userName;
}

void MailNotificationSender::setUserName(const QString& value)
{
    if (assign(d->userName, value))
        emit userNameChanged(value);
}

QString MailNotificationSender::password() const
{
    return d->password;
}

void MailNotificationSender::setPassword(const QString& value)
{
    if (assign(d->password, value))
        emit passwordChanged(value);
}
