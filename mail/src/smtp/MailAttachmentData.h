#pragma once
// The shared data of SMTP::MailAttachment.

#include <QHash>
#include <QIODevice>
#include <QPointer>
#include <QSharedData>
#include <QString>

#include <memory>

namespace SMTP {

/** The claim on a device that attachments own: the last copy to drop it has the device deleted
 *  through the event loop (unless something else already deleted it). */
class OwnedDevice {
public:
    explicit OwnedDevice(QIODevice* device) : m_device(device) {}
    ~OwnedDevice()
    {
        if (m_device)
            m_device->deleteLater();
    }
    OwnedDevice(const OwnedDevice&) = delete;
    OwnedDevice& operator=(const OwnedDevice&) = delete;

    /** The device is the caller's again: it is not deleted with this claim. */
    void release() { m_device.clear(); }

private:
    QPointer<QIODevice> m_device;
};

class MailAttachmentData : public QSharedData {
public:
    QHash<QString, QString> extraHeaders;
    QString contentType = QStringLiteral("text/plain");
    QPointer<QIODevice> content;
    bool deleteContent = false;
    /** Held while deleteContent is set; copies of this data share it. */
    std::shared_ptr<OwnedDevice> owner;

    /** Names `device` as the content, owned or not as deleteContent says. */
    void adopt(QIODevice* device)
    {
        owner.reset();
        content = device;
        if (deleteContent && device)
            owner = std::make_shared<OwnedDevice>(device);
    }
};

} // namespace SMTP
