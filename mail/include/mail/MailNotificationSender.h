#pragma once
// The e-mail notification settings. Mail is never sent by this program: the only value kept across
// runs is whether notification is enabled ("email/enabled"), so users who once switched it on can
// be told that the feature is gone and clear it. The other settings live in memory only, sending
// reports failure and the mail server is never online.

#include <vocabulary/EnumTypes.h>

#include <QObject>
#include <QString>

#include <memory>

namespace Models {
class EventItem;
}

class MailNotificationSenderPrivate;

class MailNotificationSender : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(
        bool customServerInUse READ isCustomServerInUse WRITE setUseCustomServer NOTIFY notificationServerChanged)
    Q_PROPERTY(
        bool defaultServerInUse READ isDefaultServerInUse WRITE setUseDefaultServer NOTIFY notificationServerChanged)
    Q_PROPERTY(bool informationalEnabled READ isInformationalEnabled WRITE setInformationalEnabled NOTIFY
                   informationalEnabledChanged)
    Q_PROPERTY(bool warningsEnabled READ isWarningsEnabled WRITE setWarningsEnabled NOTIFY warningsEnabledChanged)
    Q_PROPERTY(bool errorsEnabled READ isErrorsEnabled WRITE setErrorsEnabled NOTIFY errorsEnabledChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(bool mailServerIsAvailable READ mailServerIsAvailable NOTIFY mailServerIsAvailableChanged)
    Q_PROPERTY(QString smtpServer READ SMTPServer WRITE setSMTPServer NOTIFY SMTPServerChanged)
    Q_PROPERTY(ushort smtpPort READ SMTPPort WRITE setSMTPPort NOTIFY SMTPPortChanged)
    Q_PROPERTY(bool smtpUseSSL READ isSMTPUseSSL WRITE setSMTPUseSSL NOTIFY SMTPUseSSLChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)

public:
    /** Reads the stored flag at once. */
    explicit MailNotificationSender(QObject* parent = nullptr);
    ~MailNotificationSender() override;

    /** Reads "email/enabled" from the program's settings again (absent or unreadable: false), and
     *  drops a password that an earlier version stored there. */
    Q_INVOKABLE void loadSettings();
    /** Reloads the settings 750 ms from now (on the process clock, the child timer
     *  "reloadTimer"); every call schedules its own reload. */
    Q_INVOKABLE void updateConfig();

    /** Mail is never sent: always false. */
    Q_INVOKABLE bool isOnline() const;
    /** Sends nothing and reports failure; the event and device are not read. */
    Q_INVOKABLE bool sendMessage(const Models::EventItem* evt, EnumTypes::SubDeviceType subDevice);
    bool sendMessage(const std::shared_ptr<Models::EventItem>& evt, EnumTypes::SubDeviceType subDevice);

    bool isEnabled() const;
    /** Stores the flag in the program's settings when it changes. */
    void setEnabled(bool flag);
    bool isCustomServerInUse() const;
    void setUseCustomServer(bool flag);
    bool isDefaultServerInUse() const;
    void setUseDefaultServer(bool flag);
    bool isInformationalEnabled() const;
    void setInformationalEnabled(bool flag);
    bool isWarningsEnabled() const;
    void setWarningsEnabled(bool flag);
    bool isErrorsEnabled() const;
    void setErrorsEnabled(bool flag);
    QString email() const;
    void setEmail(const QString& value);
    bool mailServerIsAvailable() const;
    /** Not reachable from QML; going unavailable also emits mailServerIsUnavailable(). */
    void setMailServerIsAvailable(bool available);
    QString SMTPServer() const;
    void setSMTPServer(const QString& value);
    ushort SMTPPort() const;
    void setSMTPPort(ushort value);
    bool isSMTPUseSSL() const;
    void setSMTPUseSSL(bool flag);
    QString userName() const;
    void setUserName(const QString& value);
    /** Held in memory only; never stored or logged. */
    QString password() const;
    void setPassword(const QString& value);

signals:
    void enabledChanged(bool enabled);
    void notificationServerChanged(bool isDefaultServerInUse);
    void informationalEnabledChanged(bool enabled);
    void warningsEnabledChanged(bool enabled);
    void errorsEnabledChanged(bool enabled);
    void emailChanged(QString email);
    void mailServerIsAvailableChanged(bool isAvailable);
    void mailServerIsUnavailable();
    void mailFailed(QString message);
    void SMTPServerChanged(QString server);
    void SMTPPortChanged(ushort port);
    void SMTPUseSSLChanged(bool useSSL);
    void userNameChanged(QString userName);
    void passwordChanged(QString password);

private:
    std::unique_ptr<MailNotificationSenderPrivate> d;
};
