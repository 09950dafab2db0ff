#pragma once
// Private part of the e-mail notification settings: the values in memory and the reloads that
// updateConfig() has scheduled.

#include "mail/ClockTimer.h"

#include <QString>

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

    /** One wait per updateConfig() call, each ending in a reload. */
    ClockTimer reloadTimer;
};
