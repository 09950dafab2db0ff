/*
 * Collects the fields of one mail request and writes them as the JSON body for the service. The
 * setters that check a value do so before storing it: on refusal they warn, return false and leave
 * the field as it was, so a caller that ignores the result sends the earlier value. toJSON() does
 * no checking of its own and writes whatever has been stored, including empty fields.
 */
#include "mail/relay/SendMessageData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegExp>
#include <QtGlobal>

namespace KelvorREST {

namespace {

constexpr int kMaxEmailLength = 256;
constexpr int kMaxFieldLength = 64;
constexpr int kMaxHostNameLength = 15;

// The service's own patterns. "A-z" runs over ASCII 65 to 122, so "[\]^_`" pass as letters do.
bool matchesWhole(const char* pattern, const QString& value)
{
    QRegExp expression(QLatin1String(pattern), Qt::CaseSensitive, QRegExp::RegExp);
    return expression.exactMatch(value);
}

// Stores `value` when it has at most `limit` characters; otherwise warns with `tooLong`.
bool assignLimited(QString& field, const QString& value, int limit, const char* tooLong)
{
    // size() counts UTF-16 units, so a character outside the basic plane uses up two of the limit;
    // a value of exactly `limit` units passes.
    if (value.size() > limit) {
        qWarning("%s", tooLong);
        return false;
    }
    field = value;
    return true;
}

} // namespace

// The product date starts as the time of construction, so a request without setProductDate() still
// carries a date.
SendMessageData::SendMessageData() : m_productDate(QDateTime::currentDateTime()) {}

SendMessageData::~SendMessageData() = default;

bool SendMessageData::addReceiver(const Receiver& receiver)
{
    // The pattern asks for at least one character on both sides of an "@": "a@b" passes, "@b" does
    // not. The length check follows, and 256 characters still pass.
    if (!matchesWhole("^(.+@.+)$", receiver.first)) {
        qWarning("Can't parse receiver email");
        return false;
    }
    if (receiver.first.size() > kMaxEmailLength) {
        qWarning("Receiver email length is more than 256 symbols");
        return false;
    }
    m_receivers.append(receiver);
    return true;
}

// Adds to the receivers already held instead of replacing them; a refused entry does not undo the
// others.
bool SendMessageData::setReceivers(const QVector<Receiver>& receivers)
{
    bool all = true;
    // addReceiver() stands left of && so that it still runs after an earlier refusal.
    for (const Receiver& receiver : receivers)
        all = addReceiver(receiver) && all;
    return all;
}

bool SendMessageData::setEventID(const QString& id)
{
    // The "+" makes an empty id fail here, so a stored event id cannot be cleared through this
    // setter.
    if (!matchesWhole("^([a-zA-z0-9,_.-]+)$", id)) {
        qWarning("Can't parse event id");
        return false;
    }
    return assignLimited(m_eventID, id, kMaxFieldLength, "Event id length is more than 64 symbols");
}

bool SendMessageData::setProductName(const QString& name)
{
    return assignLimited(m_productName, name, kMaxFieldLength, "Product name length is more than 64 symbols");
}

bool SendMessageData::setInstallID(const QString& id)
{
    if (!matchesWhole("^([a-zA-z0-9]+)$", id)) {
        qWarning("Can't parse install id");
        return false;
    }
    return assignLimited(m_installID, id, kMaxFieldLength, "Install id length is more than 64 symbols");
}

bool SendMessageData::setSerialNumber(const QString& serial)
{
    m_serialNumber = serial;
    return true;
}

bool SendMessageData::setVendor(const QString& vendor)
{
    return assignLimited(m_vendor, vendor, kMaxFieldLength, "Vendor length is more than 64 symbols");
}

bool SendMessageData::setHostName(const QString& hostName)
{
    return assignLimited(m_hostName, hostName, kMaxHostNameLength, "Host name length is more than 15 symbols");
}

bool SendMessageData::setProductDate(const QDateTime& date)
{
    m_productDate = date;
    return true;
}

void SendMessageData::setCommon(const QHash<QString, QString>& common)
{
    m_common = common;
}

void SendMessageData::addCommon(const QString& key, const QString& value)
{
    m_common.insert(key, value);
}

void SendMessageData::setSpecific(const Specific& specific)
{
    m_specific = specific;
}

QByteArray SendMessageData::toJSON() const
{
    QJsonArray to;
    for (const Receiver& receiver : m_receivers)
        to.append(QJsonObject{{QStringLiteral("e"), receiver.first}, {QStringLiteral("l"), receiver.second}});

    QJsonObject common;
    for (auto it = m_common.constBegin(); it != m_common.constEnd(); ++it)
        common.insert(it.key(), it.value());

    // Qt::ISODate drops the milliseconds, and a local time is written without its offset from UTC.
    QJsonObject request{
        {QStringLiteral("to"), to},
        {QStringLiteral("event_id"), m_eventID},
        {QStringLiteral("product_name"), m_productName},
        {QStringLiteral("install_id"), m_installID},
        {QStringLiteral("serial_number"), m_serialNumber},
        {QStringLiteral("vendor"), m_vendor},
        {QStringLiteral("hostname"), m_hostName},
        {QStringLiteral("product_date"), m_productDate.toString(Qt::ISODate)},
        {QStringLiteral("common"), common},
    };
    // Without specific data the key is left out, not sent as an empty array. {"x": {"a": "1"},
    // "y": {"b": "2"}} becomes [{"a": "1"}, {"b": "2"}].
    if (!m_specific.isEmpty()) {
        // One object per outer key, in key order; the outer keys themselves are not sent.
        QJsonArray specific;
        for (auto outer = m_specific.constBegin(); outer != m_specific.constEnd(); ++outer) {
            QJsonObject entries;
            for (auto inner = outer->constBegin(); inner != outer->constEnd(); ++inner)
                entries.insert(inner.key(), inner.value());
            specific.append(entries);
        }
        request.insert(QStringLiteral("specific"), specific);
    }
    return QJsonDocument(request).toJson(QJsonDocument::Indented);
}

} // namespace KelvorREST
