#pragma once
// Private part of the e-mail notification settings: the values in memory and the reloads that
// updateConfig() has scheduled.

#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>

class MailNotificationSenderPrivate {
public:
    bool enabled = false;
    bool defaultServerInUse = false;
    bool informationalEnabled = false;
    bool warningsEnabled = false;
    bool errorsEnabled = false;
    QString email;
    QString smtpServer;
    ushort smtpPort = 0;
    bool smtpUseSSL = false;
    QString userName;
    QString password;
    bool mailServerIsAvailable = true;

    /** When each scheduled reload is due on the process clock, earliest first. */
    std::deque<std::chrono::steady_clock::time_point> reloadDeadlines;
    /** Wakes the object when the earliest reload may be due. */
    QTimer reloadWait;
};
