#pragma once
// One send request to the mail relay service: receivers with their languages, the event and the
// product it is about, and free tables of texts. Setters refuse values the service does not take
// (each refusal returns false and logs one warning); toJSON() writes the request body.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

namespace KelvorREST {

class SendMessageData {
public:
    using Receiver = QPair<QString, QString>; // e-mail address, language
    using Specific = QMap<QString, QMap<QString, QString>>;

    /** Empty fields; the product date is now (local time). */
    SendMessageData();
    virtual ~SendMessageData();
    SendMessageData(const SendMessageData&) = default;
    SendMessageData& operator=(const SendMessageData&) = default;

    /** The JSON request body, UTF-8, indented by four spaces, members in key order. */
    virtual QByteArray toJSON() const;

    /** Appends the receiver when its address has an "@" between other characters and at most
     *  256 characters; the language is not examined. */
    bool addReceiver(const Receiver& receiver);
    /** Appends every acceptable receiver to those held; true when all were accepted. */
    bool setReceivers(const QVector<Receiver>& receivers);
    bool setEventID(const QString& id);
    bool setProductName(const QString& name);
    bool setInstallID(const QString& id);
    bool setSerialNumber(const QString& serial);
    bool setVendor(const QString& vendor);
    bool setHostName(const QString& hostName);
    bool setProductDate(const QDateTime& date);
    void setCommon(const QHash<QString, QString>& common);
    /** Adds the entry, or replaces the value of an existing key. */
    void addCommon(const QString& key, const QString& value);
    void setSpecific(const Specific& specific);

    QVector<Receiver> receivers() const { return m_receivers; }
    QString eventID() const { return m_eventID; }
    QString productName() const { return m_productName; }
    QString installID() const { return m_installID; }
    QString serialNumber() const { return m_serialNumber; }
    QString vendor() const { return m_vendor; }
    QString hostName() const { return m_hostName; }
    QDateTime productDate() const { return m_productDate; }
    QHash<QString, QString> common() const { return m_common; }
    Specific specific() const { return m_specific; }

private:
    QVector<Receiver> m_receivers;
    QString m_eventID;
    QString m_productName;
    QString m_installID;
    QString m_serialNumber;
    QString m_vendor;
    QString m_hostName;
    QDateTime m_productDate;
    QHash<QString, QString> m_common;
    Specific m_specific;
};

} // namespace KelvorREST
