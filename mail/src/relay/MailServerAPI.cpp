#include "mail/relay/MailServerAPI.h"

#include "MailServerAPIPrivate.h"

#include <QDir>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace KelvorREST {

namespace {

// Replies of this service are short JSON texts; a longer one is cut off as a failed step.
constexpr qint64 kMaxReplyBytes = 1024 * 1024;

const char* const kProductIdHeader = "vnd-com-brandel-product-id";
const char* const kProductVersionHeader = "vnd-com-brandel-product-version";

struct ProductHeaders {
    EnumTypes::SubDeviceType subDevice;
    const char* id;
    const char* version;
};

using S = EnumTypes::SubDeviceType;
const ProductHeaders kProducts[] = {
    {S::SubDevice_Kelvor_Octvane, "Kelvor_Octvane", "1.0"},
    {S::SubDevice_Kelvor_Pentvane, "Kelvor_Pentvane", "1.0"},
    {S::SubDevice_Kelvor_Hexvane, "Kelvor_Spruce", "0.5"},
    {S::SubDevice_Kelvor_Dodvane, "Kelvor_Sequoia", "0.5"},
    {S::SubDevice_Kelvor_Alder, "Kelvor_Alder", "0.5"},
    {S::SubDevice_Kelvor_Hazel, "Kelvor_Hazel", "0.5"},
    {S::SubDevice_Kelvor_Birch, "Kelvor_Birch", "0.5"},
    {S::SubDevice_Kelvor_Juniper, "Kelvor_Juniper", "0.5"},
    {S::SubDevice_Kelvor_Cedar, "Kelvor_Cedar", "0.5"},
    {S::SubDevice_Kelvor_CedarDCv2, "Kelvor_Cedar", "0.5"},
    {S::SubDevice_Kelvor_CedarDCv2PID0x1101, "Kelvor_Cedar", "0.5"},
};

void setHeaderOnce(QNetworkRequest& request, const char* name, const char* value)
{
    if (!request.hasRawHeader(name))
        request.setRawHeader(name, value);
}

void setProductHeaders(QNetworkRequest& request, EnumTypes::SubDeviceType subDevice)
{
    if (subDevice == S::SubDevice_Undefined) {
        // Once for each header that cannot be set.
        qWarning("Undefined sub device! Can't specify headers!");
        qWarning("Undefined sub device! Can't specify headers!");
        return;
    }
    const auto* product = std::find_if(std::begin(kProducts), std::end(kProducts),
                                       [subDevice](const ProductHeaders& p) { return p.subDevice == subDevice; });
    if (product == std::end(kProducts))
        return;
    setHeaderOnce(request, kProductIdHeader, product->id);
    setHeaderOnce(request, kProductVersionHeader, product->version);
}

QNetworkRequest formRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    // What the service receives, although the body of a send request is JSON.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return request;
}

// The reply's HTTP status; 0 when none came (a network or TLS failure).
int httpStatus(const QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? status.toInt() : 0;
}

QByteArray readBody(QNetworkReply* reply)
{
    return reply->read(kMaxReplyBytes);
}

} // namespace

MailServerAPI::MailServerAPI(const QString& server, QObject* parent)
    : QObject(parent), d(std::make_unique<MailServerAPIPrivate>())
{
    d->server = server;
    // A child, so that tests driving the clock find it; the private part goes first, taking it along.
    d->retryTimer.setParent(this);
    d->retryTimer.setObjectName(QStringLiteral("retryTimer"));
    connect(&d->retryTimer, &ClockTimer::timeout, this, &MailServerAPI::sendNext);
}

MailServerAPI::~MailServerAPI()
{
    // Replies still in flight go with the network access; none may reach this half-destroyed client.
    for (QNetworkReply* reply : d->network->findChildren<QNetworkReply*>())
        reply->disconnect(this);
}

QString MailServerAPI::productionServer()
{
    return QStringLiteral("https://mail.kelvor.com/mail/v1");
}

QString MailServerAPI::stagingServer()
{
    return QStringLiteral("https://mail-staging.kelvor.com/mail/v1");
}

QString MailServerAPI::developmentServer()
{
    return QStringLiteral("https://mail-dev.kelvor.com/mail/v1");
}

QString MailServerAPI::defaultServer()
{
    // The application-data folder of the program's settings.
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QSettings file(folder.filePath(QStringLiteral("KelvorMailServer.conf")), QSettings::IniFormat);
    const QString key = QStringLiteral("DefaultServer");
    return file.contains(key) ? file.value(key).toString() : productionServer();
}

void MailServerAPI::sendMessage(const SendMessageData& message, EnumTypes::SubDeviceType subDevice)
{
    d->queue.emplace_back(message, subDevice);
    sendNext();
}

void MailServerAPI::sendNext()
{
    if (d->state == CheckingServer)
        return;
    if (d->state == Unchecked) {
        getServerStatus();
        return;
    }
    if (d->queue.empty() || (d->state != Ready && d->state != SendFailed))
        return;

    d->state = Sending;
    const auto& head = d->queue.front();
    const QByteArray body = head.first.toJSON();
    QNetworkRequest request = formRequest(QUrl(d->server + QStringLiteral("/sendmessage")));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    setProductHeaders(request, head.second);
    QNetworkReply* reply = d->network->post(request, body);
    watchReply(reply, &MailServerAPI::sendMessageResponseReceived);
}

void MailServerAPI::getServerStatus()
{
    // The service's monitoring lives beside its versioned path: ".../mail/v1" asks ".../mail".
    static const QRegularExpression statusBase(QStringLiteral("(.*)[/]v.*"));
    const QRegularExpressionMatch match = statusBase.match(d->server);
    if (!match.hasMatch())
        return;
    QNetworkReply* reply = d->network->get(formRequest(QUrl(match.captured(1) + QStringLiteral("/monitoring/status"))));
    watchReply(reply, &MailServerAPI::serverStatusResponseReceived);
    // While a post is in flight its own reply decides what comes next: a check asked meanwhile
    // must not post the message again (and drop the next one when both replies come back).
    if (d->state != Sending)
        d->state = CheckingServer;
}

void MailServerAPI::getJobStatus(const QString& id, EnumTypes::SubDeviceType subDevice)
{
    // The id comes from the service's reply: it is sent as exactly one path segment.
    const QByteArray segment = QUrl::toPercentEncoding(id);
    if (segment.isEmpty() || segment == "." || segment == "..")
        return;
    QNetworkRequest request =
        formRequest(QUrl(d->server + QStringLiteral("/job/") + QString::fromLatin1(segment), QUrl::TolerantMode));
    setProductHeaders(request, subDevice);
    QNetworkReply* reply = d->network->get(request);
    watchReply(reply, &MailServerAPI::jobStatusResponseReceived);
}

MailServerAPI::SendState MailServerAPI::sendState() const
{
    return d->state;
}

int MailServerAPI::queuedMessages() const
{
    return static_cast<int>(d->queue.size());
}

void MailServerAPI::serverStatusResponseReceived()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    const int status = httpStatus(reply);
    if (status == 200) {
        emit serverStatusReceived(true, nullptr);
        if (d->state == CheckingServer) {
            d->state = Ready;
            sendNext();
        }
        return;
    }
    GeneralResponseError error(readBody(reply), status);
    emit serverStatusReceived(false, &error);
    if (d->state == Sending)
        return;
    d->state = Unchecked;
    retryLater(error.delay());
}

void MailServerAPI::sendMessageResponseReceived()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    const QByteArray body = readBody(reply);
    const int status = httpStatus(reply);
    if (status == 200) {
        SendMessageResponse response(body);
        emit mailSent(&response);
        if (!d->queue.empty())
            d->queue.pop_front();
        d->state = Ready;
        sendNext();
        return;
    }
    GeneralResponseError error(body, status);
    emit mailFailed(&error);
    d->state = SendFailed;
    retryLater(error.delay());
}

void MailServerAPI::jobStatusResponseReceived()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    MailStatusResponse response(readBody(reply));
    emit mailStatusReceived(&response);
}

void MailServerAPI::watchReply(QNetworkReply* reply, void (MailServerAPI::*handler)())
{
    connect(reply, &QNetworkReply::finished, this, handler);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxReplyBytes)
            reply->abort();
    });
}

void MailServerAPI::retryLater(int delaySeconds)
{
    // No delay, or a negative one, means no retry: the next sendMessage() tries again.
    if (delaySeconds <= 0)
        return;
    d->retryTimer.schedule(static_cast<qint64>(delaySeconds) * 1000);
}

} // namespace KelvorREST
