#pragma once
// The shared data of SMTP::MailMessage, which the message parser fills.

#include "mail/smtp/MailAttachment.h"

#include <QByteArray>
#include <QHash>
#include <QSharedData>
#include <QString>
#include <QStringList>

namespace SMTP {

class MailMessageData : public QSharedData {
public:
    MailMessageData() = default;
    /** A copy made when a shared message changes: everything but the boundary, which the changed
     *  message makes anew. */
    MailMessageData(const MailMessageData& other)
        : QSharedData(other), to(other.to), cc(other.cc), bcc(other.bcc), subject(other.subject), body(other.body),
          sender(other.sender), extraHeaders(other.extraHeaders), attachments(other.attachments),
          wordWrapLimit(other.wordWrapLimit), wordWrapPreserveStartSpaces(other.wordWrapPreserveStartSpaces)
    {
    }
    MailMessageData& operator=(const MailMessageData&) = delete;

    QStringList to;
    QStringList cc;
    /** Envelope recipients only: never written into the message. */
    QStringList bcc;
    QString subject;
    QString body;
    QString sender;
    /** Keys in lower case. */
    QHash<QString, QString> extraHeaders;
    QHash<QString, MailAttachment> attachments;
    /** Made by the first rfc2822() that needs one; shared by the copies that share this data. */
    QByteArray boundary;
    int wordWrapLimit = 78;
    bool wordWrapPreserveStartSpaces = false;
};

} // namespace SMTP
