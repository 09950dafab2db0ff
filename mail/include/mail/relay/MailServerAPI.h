#pragma once
// The client of the maker's mail relay service (HTTPS REST). It checks that the service is up,
// posts queued send requests one at a time, tries a failed step again after the delay the service
// asks for, and asks for the status of a sent job. Certificates are always verified: a TLS failure
// is a failed step with status 0, like any other network failure.

#include "mail/relay/GeneralResponseError.h"
#include "mail/relay/MailStatusResponse.h"
#include "mail/relay/SendMessageData.h"
#include "mail/relay/SendMessageResponse.h"

#include <vocabulary/EnumTypes.h>

#include <QObject>
#include <QString>

#include <memory>

class QNetworkReply;

namespace KelvorREST {

class MailServerAPIPrivate;

class MailServerAPI : public QObject {
    Q_OBJECT

public:
    /** `server` is a base URL such as productionServer(); nothing is requested yet. */
    explicit MailServerAPI(const QString& server, QObject* parent = nullptr);
    ~MailServerAPI() override;

    static QString productionServer();
    static QString stagingServer();
    static QString developmentServer();
    /** "DefaultServer" of "KelvorMailServer.conf" in the application-data folder when the file
     *  holds that key, else productionServer(). */
    static QString defaultServer();

    /** Queues a copy of the message for that device and drives the queue. */
    void sendMessage(const KelvorREST::SendMessageData& message, EnumTypes::SubDeviceType subDevice);
    /** Asks whether the service is up. Asked while a post is in flight, the answer is only
     *  reported: the post's own reply decides what comes next. */
    void getServerStatus();
    /** Asks for the status records of a job; an empty id asks nothing. */
    void getJobStatus(const QString& id, EnumTypes::SubDeviceType subDevice);

signals:
    // Each record lives only while the signal is delivered: connect directly and copy.
    void mailFailed(KelvorREST::GeneralResponseError* error);
    void mailSent(KelvorREST::SendMessageResponse* response);
    void mailStatusReceived(KelvorREST::MailStatusResponse* response);
    /** A null error when the service is up. */
    void serverStatusReceived(bool isActive, KelvorREST::GeneralResponseError* error);

private slots:
    void sendMessageResponseReceived();
    void jobStatusResponseReceived();
    void serverStatusResponseReceived();
    void sendNext();

private:
    friend class MailServerAPIPrivate;
    friend struct MailServerAPITestAccess;

    enum SendState { Unchecked = 0, CheckingServer = 1, Ready = 2, Sending = 3, SendFailed = 4 };

    SendState sendState() const;
    /** Messages not yet accepted by the service, the one in flight included. */
    int queuedMessages() const;

    /** Hands the finished reply to `handler`, then deletes it; a reply too long is cut off. */
    void watchReply(QNetworkReply* reply, void (MailServerAPI::*handler)());
    void retryLater(int delaySeconds);

    std::unique_ptr<MailServerAPIPrivate> d;
};

} // namespace KelvorREST
