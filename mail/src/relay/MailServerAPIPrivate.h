#pragma once
// Private part of the mail relay client: where it sends, its network access, where the send
// dialogue stands and the messages waiting.

#include "mail/ClockTimer.h"
#include "mail/relay/MailServerAPI.h"

#include <QNetworkAccessManager>
#include <QString>

#include <deque>
#include <memory>
#include <utility>

namespace KelvorREST {

class MailServerAPIPrivate {
public:
    QString server;
    std::unique_ptr<QNetworkAccessManager> network = std::make_unique<QNetworkAccessManager>();
    MailServerAPI::SendState state = MailServerAPI::Unchecked;
    /** The head is the message in flight or the next to go. */
    std::deque<std::pair<SendMessageData, EnumTypes::SubDeviceType>> queue;
    /** One wait per failed step that the service asked to be tried again. */
    ClockTimer retryTimer;
};

} // namespace KelvorREST
