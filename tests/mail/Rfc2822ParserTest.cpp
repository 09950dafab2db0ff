// Reading message bytes back: header fields (folded, encoded, repeated, malformed), multipart
// bodies with their attachments in every transfer encoding, and messages written by the message
// writer read back to the same headers, parts and bytes.

#include <mail/smtp/MailMessage.h>
#include <mail/smtp/MailMessageData.h>
#include <mail/smtp/Rfc2822Parser.h>

#include <gtest/gtest.h>

namespace {

using SMTP::MailAttachment;
using SMTP::MailMessage;

TEST(Rfc2822Parsing, HeaderFieldsGoToTheExtraHeadersOnly)
{
    // The input mixes good fields with a folded one, a repeated one, one without a space after the
    // colon and a line that is no field at all. The bad lines must not stop the fields or the body
    // from being read.
    const MailMessage message = MailMessage::fromRfc2822("From: Tarnwell <t@example.org>\r\n"
                                                         "To: ops@example.org\r\n"
                                                         "Subject: Disk 3\r\n"
                                                         " failed\r\n"
                                                         "X-Repeated: first\r\n"
                                                         "X-Repeated: second\r\n"
                                                         "X-NoSpace:lost\r\n"
                                                         "not a field\r\n"
                                                         "\r\n"
                                                         "Body line\r\n"
                                                         "\r\n"
                                                         "after the last line break");
    // Parsing leaves sender, subject and recipients empty. Code that reads a parsed message has to
    // ask extraHeader() for them, as the lines below do.
    EXPECT_TRUE(message.sender().isEmpty());
    EXPECT_TRUE(message.subject().isEmpty());
    EXPECT_TRUE(message.recipients().isEmpty());
    EXPECT_EQ(message.extraHeader("from"), "Tarnwell <t@example.org>");
    EXPECT_EQ(message.extraHeader("to"), "ops@example.org");
    EXPECT_EQ(message.extraHeader("subject"), "Disk 3 failed") << "a continuation keeps its leading space";
    // A repeated field keeps its last value, since there is one value per name.
    EXPECT_EQ(message.extraHeader("x-repeated"), "second");
    EXPECT_FALSE(message.hasExtraHeader("x-nospace")) << "no white space after the colon";
    // The four are from, to, subject and one x-repeated. The field without a space and the line
    // that is no field add nothing.
    EXPECT_EQ(message.extraHeaders().size(), 4);
    // Only lines that end in a line break reach the body, so the text after the last one is
    // dropped.
    EXPECT_EQ(message.body(), "Body line\r\n\r\n");
}

TEST(Rfc2822Parsing, EntitiesWithoutLineBreaksOrAnEmptyLineLoseWhatIsUnfinished)
{
    // Without a line break the text counts neither as a header nor as a body, hence both checks.
    EXPECT_TRUE(MailMessage::fromRfc2822("Subject: no line break").extraHeaders().isEmpty());
    EXPECT_TRUE(MailMessage::fromRfc2822("Subject: no line break").body().isEmpty());
    // The line of B shows that A has no continuation, so A is stored. Nothing follows B to end it
    // in the same way.
    const MailMessage unfinished = MailMessage::fromRfc2822("A: 1\r\nB: 2\r\n");
    EXPECT_EQ(unfinished.extraHeaders().keys(), QStringList{"a"}) << "the last field waits for the empty line";
}

TEST(Rfc2822Parsing, EncodedWordsAreDecoded)
{
    struct Case {
        const char* name;
        QByteArray value;
        QString decoded;
    };
    // Two cases depend on how neighbouring words are joined. White space between two encoded words
    // is dropped, and the three bytes of the euro sign, E2 82 in one word and AC in the next, must
    // be put together before they are converted to text. In the last case the escape lacks its
    // second digit, so the "=" goes and the "4" stays.
    const Case cases[] = {
        {"b form", "=?utf-8?b?4oKsIDUgY2Fmw6k=?=", QString::fromUtf8("\xE2\x82\xAC 5 caf\xC3\xA9")},
        {"q form, underscore is space", "=?UTF-8?Q?a_b=3Dc?=", "a b=c"},
        {"q in Latin-1", "=?iso-8859-1?q?caf=E9?=", QString::fromUtf8("caf\xC3\xA9")},
        {"text around words", "Re: =?utf-8?q?x?= end", "Re: x end"},
        {"unknown charset vanishes", "=?x-no-such-charset?q?gone?= stays", " stays"},
        {"white space between words goes", "=?utf-8?q?a?= \t =?utf-8?q?b?=", "ab"},
        {"a character split between words", "=?utf-8?q?=E2=82?=\r\n =?utf-8?q?=AC?=", QString(QChar(0x20AC))},
        {"an = at the end", "=?utf-8?q?ab=4?=", "ab4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty line at the end is needed: a field that nothing follows would not be stored at
        // all.
        const MailMessage message = MailMessage::fromRfc2822("Subject: " + c.value + "\r\n\r\n");
        EXPECT_EQ(message.extraHeader("subject"), c.decoded);
    }
}

// Builds a message around the given parts. The caller supplies the delimiter lines, including the
// closing one, and they must match the boundary named in contentType. The preamble line is there
// to show up in front of whatever stays in the body.
QByteArray multipart(const QByteArray& contentType, const QByteArray& parts)
{
    return "Content-Type: " + contentType + "\r\n\r\nPreamble\r\n" + parts;
}

TEST(Rfc2822Parsing, AttachmentPartsAreCutOutOfTheBodyByTheirDisposition)
{
    // Kept apart from the other parts because the expected body below contains it unchanged.
    const QByteArray text = "--XYZ\r\n"
                            "Content-Type: text/plain\r\n"
                            "\r\n"
                            "Hello\r\n";
    // Three parts follow the text: a quoted file name with a space in it, a base64 part, and one
    // whose disposition is written with a capital A. The last is not taken as an attachment, so
    // two are expected and not three.
    const QByteArray parts = text + "--XYZ\r\n"
                                    "Content-Disposition: attachment; filename=\"a log.txt\"\r\n"
                                    "Content-Type: text/plain\r\n"
                                    "\r\n"
                                    "one\r\ntwo\r\n"
                                    "--XYZ\r\n"
                                    "Content-Disposition: attachment; filename=b.bin\r\n"
                                    "Content-Type: image/png\r\n"
                                    "Content-Transfer-Encoding: base64\r\n"
                                    "\r\n"
                                    "AAEC/w==\r\n"
                                    "--XYZ\r\n"
                                    "Content-Disposition: Attachment; filename=c.txt\r\n"
                                    "\r\n"
                                    "capital\r\n"
                                    "--XYZ--\r\n";
    const MailMessage message = MailMessage::fromRfc2822(multipart("multipart/mixed; boundary=XYZ", parts));
    ASSERT_EQ(message.attachments().size(), 2);
    const MailAttachment log = message.attachment("a log.txt");
    // The line break before the next delimiter belongs to the content, so the data ends with a
    // line feed.
    EXPECT_EQ(log.rawData(), "one\ntwo\n") << "a text part without transfer encoding ends its lines with LF";
    EXPECT_EQ(log.extraHeader("content-disposition"), "attachment; filename=\"a log.txt\"");
    const MailAttachment image = message.attachment("b.bin");
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    EXPECT_EQ(image.rawData(), QByteArray("\x00\x01\x02\xFF", 4));
    EXPECT_EQ(image.contentType(), "image/png");
    // An attachment is removed together with the delimiter line in front of it, so the remaining
    // parts still form a well-formed multipart body.
    EXPECT_EQ(message.body(), "Preamble\r\n" + text +
                                  "--XYZ\r\n"
                                  "Content-Disposition: Attachment; filename=c.txt\r\n"
                                  "\r\n"
                                  "capital\r\n"
                                  "--XYZ--\r\n")
        << "the preamble, the other parts and the closing delimiter stay";
}

TEST(Rfc2822Parsing, NoAttachmentIsLostToAMissingOrRepeatedName)
{
    // Two parts without a file name are followed by two with the same one. Attachments are looked
    // up by name, so a clash would hide one of them if the later part were not renamed.
    const QByteArray parts = "--B\r\n"
                             "Content-Disposition: attachment;\r\n"
                             "Content-Type: application/octet-stream\r\n"
                             "\r\n"
                             "first\r\n"
                             "--B\r\n"
                             "Content-Disposition: attachment; size=6\r\n"
                             "\r\n"
                             "second\r\n"
                             "--B\r\n"
                             "Content-Disposition: attachment; filename=x\r\n"
                             "\r\n"
                             "third\r\n"
                             "--B\r\n"
                             "Content-Disposition: attachment; filename=x\r\n"
                             "\r\n"
                             "fourth\r\n"
                             "--B--\r\n";
    // The quotes around the boundary are not part of it: the delimiter lines read --B.
    const MailMessage message = MailMessage::fromRfc2822(multipart("multipart/mixed; boundary=\"B\"", parts));
    ASSERT_EQ(message.attachments().size(), 4);
    EXPECT_EQ(message.attachment("attachment1").rawData(), "first\r\n") << "not a text type: left as it is";
    // The second unnamed part starts from the same default name, finds it taken and gets ".1"
    // added. The repeated x becomes x.1 in the same way.
    EXPECT_EQ(message.attachment("attachment1.1").rawData(), "second\r\n") << "no name: attachment1, then numbered";
    // This part has no Content-Type field, so the type seen here is the default.
    EXPECT_EQ(message.attachment("attachment1.1").contentType(), "application/octet-stream");
    EXPECT_EQ(message.attachment("x").rawData(), "third\r\n");
    EXPECT_EQ(message.attachment("x.1").rawData(), "fourth\r\n");
    // With all four parts cut out, the preamble and the closing delimiter are what remains.
    EXPECT_EQ(message.body(), "Preamble\r\n--B--\r\n");
}

TEST(Rfc2822Parsing, QuotedPrintableAttachmentsGiveBackTheirExactBytes)
{
    // The encoding name is in mixed case and must be recognised all the same. The content has an
    // escaped zero byte, a soft line break within a word, a real line break, and a soft one just
    // before the delimiter.
    const QByteArray parts = "--B\r\n"
                             "Content-Disposition: attachment; filename=q.bin\r\n"
                             "Content-Transfer-Encoding: Quoted-Printable\r\n"
                             "\r\n"
                             "caf=C3=A9 =FF=00=80 soft=\r\n"
                             "break\r\n"
                             "end=\r\n"
                             "--B--\r\n";
    const MailMessage message = MailMessage::fromRfc2822(multipart("multipart/mixed; boundary=B", parts));
    // The soft breaks vanish, so the data ends in "end" with no line break, while the real break
    // becomes a single line feed. The length of 23 must be given because of the zero byte in the
    // middle.
    EXPECT_EQ(message.attachment("q.bin").rawData(), QByteArray("caf\xC3\xA9 \xFF\x00\x80 softbreak\nend", 23));
}

TEST(Rfc2822Parsing, TheBoundaryParameterIsFoundOnlyInLowerCase)
{
    // The same parts serve each case, so the Content-Type value alone decides whether the
    // attachment is found.
    const QByteArray parts = "--B\r\nContent-Disposition: attachment; filename=x\r\n\r\ny\r\n--B--\r\n";
    struct Case {
        QByteArray contentType;
        int attachments;
    };
    // The media type may be in capitals but the parameter name may not, and a boundary on a type
    // other than multipart is ignored.
    const Case cases[] = {
        {"MULTIPART/MIXED; boundary=B", 1},
        {"multipart/mixed; Boundary=B", 0},
        {"text/plain; boundary=B", 0},
        {"multipart/mixed", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentType.constData());
        const MailMessage message = MailMessage::fromRfc2822(multipart(c.contentType, parts));
        EXPECT_EQ(message.attachments().size(), c.attachments);
        if (c.attachments == 0) {
            EXPECT_EQ(message.body(), "Preamble\r\n" + QString::fromLatin1(parts)) << "the body stays whole";
        }
    }
}

TEST(Rfc2822Parsing, AWrittenMessageReadsBackToItsHeadersPartsAndBytes)
{
    // Every byte value occurs once, including zero, CR, LF and "=", so any byte changed by the
    // transfer encoding shows up.
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary += static_cast<char>(i);
    MailMessage message(QString::fromUtf8("Tarnwell \xE2\x80\x93 RAID <t@example.org>"), "ops@example.org");
    message.addRecipient("chef@example.org", MailMessage::Cc);
    // The subject is both non-ASCII and long, so writing it needs encoding and folding together.
    const QString subject = QString::fromUtf8("\xE2\x9A\xA0 Array \xE2\x80\x9CMedia\xE2\x80\x9D degraded: disk 3 "
                                              "of the enclosure in bay 4 needs replacing soon, caf\xC3\xA9");
    message.setSubject(subject);
    // A run of 120 characters offers no place to fold, and the single space after it does. The
    // value must survive either way.
    message.setExtraHeader("X-Tarnwell-Event", QString(120, 'e') + " " + QString(10, 'f'));
    message.setBody(QString::fromUtf8("Disk 3 \xE2\x80\x93 replace it.\nThanks"));
    message.addAttachment("dump.bin", MailAttachment(binary, "application/octet-stream"));
    // The directory is in the name on purpose: it is not written, and the attachment is found as
    // notes.txt below.
    message.addAttachment("dir/notes.txt", MailAttachment(QByteArray("note 1\nnote 2\n"), "text/plain"));
    MailAttachment tagged(QByteArray("<svg/>"), "image/svg+xml");
    tagged.setExtraHeader("Content-ID", "<logo@example.org>");
    message.addAttachment("logo.svg", tagged);

    const QByteArray written = message.rfc2822();
    // Constructing a message from bytes parses them, so headers come back through extraHeader()
    // here too.
    const MailMessage read(written);
    EXPECT_EQ(read.extraHeader("from"), message.sender());
    EXPECT_EQ(read.extraHeader("to"), "ops@example.org");
    EXPECT_EQ(read.extraHeader("cc"), "chef@example.org");
    EXPECT_EQ(read.extraHeader("subject"), subject) << "folded and encoded, read back whole";
    EXPECT_EQ(read.extraHeader("x-tarnwell-event"), message.extraHeader("x-tarnwell-event"));
    // The boundary itself is left open, as the test does not set it.
    EXPECT_TRUE(read.extraHeader("content-type").startsWith("multipart/mixed; boundary="));

    // The text body is written as a part of its own but does not count as an attachment, so three
    // are expected.
    ASSERT_EQ(read.attachments().keys().size(), 3);
    EXPECT_EQ(read.attachment("dump.bin").rawData(), binary);
    EXPECT_EQ(read.attachment("dump.bin").contentType(), "application/octet-stream");
    EXPECT_EQ(read.attachment("notes.txt").rawData(), "note 1\nnote 2\n") << "named by the file name alone";
    EXPECT_EQ(read.attachment("logo.svg").rawData(), "<svg/>");
    EXPECT_EQ(read.attachment("logo.svg").extraHeader("content-id"), "<logo@example.org>");
    // Unlike attachments, the text part is not decoded: the dash is still =E2=80=93, and the line
    // feed set above has become CRLF.
    EXPECT_TRUE(read.body().contains("Content-Transfer-Encoding: quoted-printable\r\n\r\n"
                                     "Disk 3 =E2=80=93 replace it.\r\nThanks\r\n"))
        << "the first part stays in the body, as written:\n"
        << read.body().toStdString();

    // The parts read back are written again as they were.
    MailMessage again;
    for (const QString& name : read.attachments().keys()) {
        // Only the bytes and the content type are carried over. Extra headers such as the
        // Content-ID of logo.svg are not part of this second pass.
        MailAttachment part(read.attachment(name).rawData(), read.attachment(name).contentType());
        again.addAttachment(name, part);
    }
    // If the first reading had left some encoding in the data, the second round would differ from
    // the original bytes.
    EXPECT_EQ(MailMessage(again.rfc2822()).attachment("dump.bin").rawData(), binary);
}

} // namespace
