// Attachments: their MIME entity, reading a device once (and stopping at one that never ends),
// header names in any case, and who deletes an owned device.

#include "MessageCapture.h"

#include <mail/smtp/MailAttachment.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using bridgeclienttest::MessageCapture;
using SMTP::MailAttachment;

// QObject::deleteLater() only posts an event, and these tests run no event loop that would deliver
// it. Each check that a device is gone, or is still there, needs this call first; without it a
// device already marked for deletion would still look alive.
void runDeferredDeletes()
{
    // A null receiver means the pending deletions of all objects, so the caller need not know
    // which device is due.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A device that hands out its bytes and then never reports its end: as a pipe still open, or a
// device in error when `failAfter` is set.
class EndlessDevice : public QIODevice {
public:
    EndlessDevice(QByteArray bytes, bool failAfter) : m_bytes(std::move(bytes)), m_fail(failAfter)
    {
        // The device is open before an attachment sees it, unlike the QBuffer and file devices of
        // the other tests.
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    // A reader that loops until atEnd() would never leave its loop here; it has to stop on what
    // read() returns.
    bool atEnd() const override { return false; }
    int reads = 0;

protected:
    qint64 readData(char* data, qint64 max) override
    {
        ++reads;
        // By QIODevice's contract 0 means nothing to read now and -1 means an error. Neither is an
        // end that atEnd() would confirm.
        if (m_bytes.isEmpty())
            return m_fail ? -1 : 0;
        const qint64 n = std::min<qint64>(max, m_bytes.size());
        memcpy(data, m_bytes.constData(), static_cast<size_t>(n));
        // Bytes are handed out once, as from a pipe. A second pass over the device finds nothing,
        // which is how ACopyWrittenOutLeavesTheOriginalItsBytes notices a repeated read.
        m_bytes.remove(0, static_cast<int>(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    bool m_fail;
};

// Without content the entity still has its header block and the blank line after it, so it stays
// well formed, and the lack is reported as a warning.
TEST(MailAttachments, ADefaultAttachmentWritesItsHeadersAndNoContent)
{
    MailAttachment attachment;
    EXPECT_TRUE(attachment.isText());
    MessageCapture messages;
    EXPECT_EQ(attachment.mimeData(), "Content-Type: text/plain\r\nContent-Transfer-Encoding: base64\r\n\r\n");
    EXPECT_EQ(messages.warnings, QStringList{"MailAttachment::rawData(): Content not set!"});
}

TEST(MailAttachments, ContentIsWrittenIn76CharacterBase64Lines)
{
    struct Case {
        int bytes;
        QList<int> lines;
    };
    // Base64 turns 3 bytes into 4 characters, so 57 bytes fill exactly one line of 76. Byte 58
    // starts a second line of one padded group, 4 characters, and 114 bytes give two full lines
    // with no empty third.
    const Case cases[] = {{57, {76}}, {58, {76, 4}}, {114, {76, 76}}, {1, {4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        QByteArray content;
        // The values wrap past 255 (i = 37 gives 259, stored as 3) and start with a zero byte, so
        // the content is binary and not plain text.
        for (int i = 0; i < c.bytes; ++i)
            content += static_cast<char>(i * 7);
        MailAttachment attachment(content, "application/octet-stream");
        const QByteArray entity = attachment.mimeData();
        const QByteArray head = "Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n\r\n";
        ASSERT_TRUE(entity.startsWith(head));
        // The entity ends with a line feed, so the split leaves one empty piece at the end, which
        // takeLast() removes before the lines are measured.
        QList<QByteArray> lines = entity.mid(head.size()).split('\n');
        ASSERT_EQ(lines.takeLast(), "") << "every line ends with CR LF";
        QList<int> sizes;
        QByteArray decoded;
        for (const QByteArray& line : lines) {
            ASSERT_TRUE(line.endsWith('\r'));
            sizes << line.size() - 1;
            // Each line can be decoded alone because 76 is a multiple of 4: no group of characters
            // runs over a line end.
            decoded += QByteArray::fromBase64(line.chopped(1));
        }
        EXPECT_EQ(sizes, c.lines);
        EXPECT_EQ(decoded, content);
    }
}

TEST(MailAttachments, ExtraHeadersAreFoundInAnyCaseAndWrittenInLowerCase)
{
    MailAttachment attachment(QByteArray("x"), "image/png");
    attachment.setExtraHeader("Content-ID", "<logo@example.org>");
    EXPECT_TRUE(attachment.hasExtraHeader("content-id"));
    EXPECT_TRUE(attachment.hasExtraHeader("CONTENT-ID"));
    EXPECT_EQ(attachment.extraHeader("Content-Id"), "<logo@example.org>");
    EXPECT_EQ(attachment.extraHeaders().keys(), QStringList{"content-id"});
    EXPECT_TRUE(attachment.mimeData().contains("\r\ncontent-id: <logo@example.org>\r\n\r\n"));
    // Setting the whole table replaces it: the content-id from above is gone, not merged.
    attachment.setExtraHeaders({{"X-One", "1"}});
    EXPECT_EQ(attachment.extraHeaders().keys(), QStringList{"x-one"});
    attachment.removeExtraHeader("X-ONE");
    EXPECT_TRUE(attachment.extraHeaders().isEmpty());
    EXPECT_FALSE(attachment.isText());
}

TEST(MailAttachments, AContentTypeWithALineBreakIsRefused)
{
    MessageCapture messages;
    MailAttachment attachment(QByteArray("x"), "text/plain\r\nX-Injected: 1");
    EXPECT_EQ(attachment.contentType(), "text/plain");
    attachment.setContentType("image/png\n");
    // A refused type leaves the earlier one in force, and a single line feed at the very end is
    // enough for the refusal.
    EXPECT_EQ(attachment.contentType(), "text/plain");
    EXPECT_EQ(messages.warnings.size(), 2);
    EXPECT_FALSE(attachment.mimeData().contains("X-Injected"));
}

TEST(MailAttachments, AFileIsReadOnceAndAMissingOneIsTriedAgain)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("report.bin");
    // The attachment is made although the file does not exist yet; opening is put off until the
    // bytes are asked for.
    MailAttachment missing = MailAttachment::fromFile(path);
    EXPECT_EQ(missing.contentType(), "application/octet-stream");
    EXPECT_TRUE(missing.deleteContent());
    {
        MessageCapture messages;
        EXPECT_TRUE(missing.rawData().isEmpty());
        EXPECT_EQ(messages.warnings, QStringList{"MailAttachment::rawData(): Cannot open content for reading"});
    }

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, 'r'));
    file.close();
    EXPECT_EQ(missing.rawData(), QByteArray(3000, 'r')) << "the content stayed, so the next call tries again";

    const MailAttachment report = MailAttachment::fromFile(path);
    // A QPointer turns null when its object is destroyed, so it can watch the device without
    // owning it.
    const QPointer<QIODevice> device = report.content();
    EXPECT_EQ(report.rawData().size(), 3000);
    // With the file gone from the disk, the next rawData() can only succeed from bytes already
    // held.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(report.rawData(), QByteArray(3000, 'r')) << "read once: the bytes are held now";
    runDeferredDeletes();
    EXPECT_TRUE(device.isNull()) << "the owned file was let go once read";
}

TEST(MailAttachments, ADeviceThatNeverEndsStopsTheReadingWhenItHasNothingMore)
{
    for (const bool failAfter : {false, true}) {
        SCOPED_TRACE(failAfter);
        EndlessDevice device(QByteArray(2500, 'p'), failAfter);
        MailAttachment attachment(&device, "text/plain");
        EXPECT_EQ(attachment.rawData(), QByteArray(2500, 'p'));
        // An upper bound, not an exact count, since the count depends on the block size. It shows
        // that reading ends soon after the 2500 bytes instead of polling on.
        EXPECT_LE(device.reads, 5);
        EXPECT_FALSE(attachment.deleteContent() && attachment.content() == &device) << "not owned: never deleted";
    }
}

TEST(MailAttachments, AnOwnedDeviceGoesWithTheLastAttachmentThatNamesIt)
{
    auto* owned = new QBuffer;
    owned->setData("first");
    QPointer<QIODevice> watched = owned;
    MailAttachment attachment(owned, "text/plain");
    // An attachment made from a device does not own it until told so, as the borrowed buffer
    // further down shows.
    attachment.setDeleteContent(true);
    {
        MailAttachment copy = attachment;
        // Changing the copy separates its data from the original's. Two sets of data then name one
        // device, and the device may go only with the last of them.
        copy.setExtraHeader("x-copy", "1"); // the copy now has data of its own, naming the device
    }
    runDeferredDeletes();
    ASSERT_FALSE(watched.isNull()) << "a copy that goes does not take the device from the others";
    EXPECT_EQ(attachment.rawData(), "first");

    attachment.setContent(QByteArray("second"));
    runDeferredDeletes();
    EXPECT_TRUE(watched.isNull()) << "replaced: the owned device is deleted";
    // Content given as bytes is wrapped in a device of the attachment's own, so it counts as owned
    // without a call to setDeleteContent().
    EXPECT_TRUE(attachment.deleteContent());
    QPointer<QIODevice> buffer = attachment.content();
    EXPECT_EQ(attachment.rawData(), "second");
    attachment = MailAttachment();
    runDeferredDeletes();
    EXPECT_TRUE(buffer.isNull()) << "the last holder frees its buffer";

    QBuffer callers;
    callers.setData("caller's");
    {
        MailAttachment borrowed(&callers, "text/plain");
        EXPECT_FALSE(borrowed.deleteContent());
        EXPECT_EQ(borrowed.rawData(), "caller's");
    }
    runDeferredDeletes();
    EXPECT_EQ(callers.data(), "caller's") << "a device the attachment does not own stays the caller's";
}

// Ownership given and taken back leaves the device with the caller: the attachment neither
// deletes it then nor when it goes. A copy that still owns it keeps its claim.
TEST(MailAttachments, ADeviceWhoseOwnershipIsTakenBackStaysTheCallers)
{
    auto* handedOver = new QBuffer;
    handedOver->setData("caller's");
    const QPointer<QIODevice> watched = handedOver;
    {
        MailAttachment attachment(handedOver, "text/plain");
        attachment.setDeleteContent(true);
        attachment.setDeleteContent(false);
        runDeferredDeletes();
        ASSERT_FALSE(watched.isNull()) << "taken back: not deleted";
        EXPECT_EQ(attachment.content(), handedOver);
        EXPECT_EQ(attachment.rawData(), "caller's");
    }
    runDeferredDeletes();
    ASSERT_FALSE(watched.isNull()) << "not owned when the attachment went: not deleted";
    delete handedOver;

    MessageCapture messages;
    MailAttachment fromBytes(QByteArray("kept"), "text/plain");
    const QPointer<QIODevice> buffer = fromBytes.content();
    // Giving up the claim makes the test responsible for a buffer that the attachment itself
    // created, hence the delete below.
    fromBytes.setDeleteContent(false);
    runDeferredDeletes();
    ASSERT_FALSE(buffer.isNull());
    EXPECT_EQ(fromBytes.rawData(), "kept");
    EXPECT_TRUE(messages.warnings.isEmpty()) << messages.warnings.join(" | ").toStdString();
    delete buffer.data(); // the caller's now

    auto* shared = new QBuffer;
    shared->setData("shared");
    const QPointer<QIODevice> sharedWatch = shared;
    MailAttachment owner(shared, "text/plain");
    owner.setDeleteContent(true);
    MailAttachment giver = owner;
    giver.setDeleteContent(false); // data of its own, without the claim
    runDeferredDeletes();
    ASSERT_FALSE(sharedWatch.isNull()) << "the owning copy still holds it";
    EXPECT_TRUE(owner.deleteContent());
    EXPECT_FALSE(giver.deleteContent());
    owner = MailAttachment();
    runDeferredDeletes();
    EXPECT_TRUE(sharedWatch.isNull()) << "the copy that owned it took it along";
    // The device was destroyed through the other attachment, and this one now reports null instead
    // of a dangling pointer.
    EXPECT_EQ(giver.content(), nullptr);
}

TEST(MailAttachments, ACopyWrittenOutLeavesTheOriginalItsBytes)
{
    EndlessDevice device(QByteArray("streamed once"), false);
    MailAttachment original(&device, "text/plain");
    // The copy is taken before anything is read, so the bytes read later through either one have
    // to reach both.
    MailAttachment copy = original;
    EXPECT_TRUE(copy.mimeData().contains(QByteArray("streamed once").toBase64()));
    EXPECT_EQ(original.rawData(), "streamed once") << "the device read through the copy is not read again";
    EXPECT_TRUE(original.mimeData().contains(QByteArray("streamed once").toBase64()));
}

} // namespace
