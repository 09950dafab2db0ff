// The bytes a message is written as for the SMTP data phase: byte-exact fixtures for the header
// block, the three body encodings with word wrap and dot-stuffing, and the multipart structure.

#include "MessageCapture.h"

#include <mail/smtp/MailMessage.h>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using SMTP::MailAttachment;
using SMTP::MailMessage;

// Builds a message with no sender, recipients or subject, so its header block is empty and a plain
// body's bytes begin with the bare "\r\n" that ends that block. Tests that use it can therefore
// compare the whole output and still show just the body's encoding. The default limit of 78 is set
// explicitly here, so the limit a new message starts with needs a test that does not go through
// this helper.
MailMessage withBody(const QString& body, int limit = 78, bool preserve = false)
{
    MailMessage message;
    message.setBody(body);
    message.setWordWrapLimit(limit);
    message.setWordWrapPreserveStartSpaces(preserve);
    return message;
}

// The two fields written for a quoted-printable body plus the empty line after them. A plain body
// gets neither field, which is why its expected bytes start directly with "\r\n".
const QByteArray qpHead = "MIME-Version: 1.0\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n";

// The body has no line break at its end, yet the bytes end with one: the last line is always
// terminated. An ASCII body also adds no MIME fields.
TEST(MailMessages, ASimpleMessageIsItsFieldsAnEmptyLineAndItsBody)
{
    MailMessage message("Tarnwell <tarnwell@example.org>", "ops@example.org");
    message.setSubject("Disk 3 failed");
    message.setBody("Replace disk 3.");
    EXPECT_EQ(message.rfc2822(), "From: Tarnwell <tarnwell@example.org>\r\n"
                                 "To: ops@example.org\r\n"
                                 "Subject: Disk 3 failed\r\n"
                                 "\r\n"
                                 "Replace disk 3.\r\n");
}

// Each row fixes the choice of encoding or a line rule. Text that fits Latin-1 stays plain, one
// byte per character; the euro sign does not fit and forces an encoded form. The encodings also
// treat breaks differently: in a plain body "\r\n" gives two breaks, while quoted-printable takes
// "\r\n", "\n\r" or a lone "\r" as one. A final "\n" adds an empty line to a plain body but not to
// a quoted-printable one.
TEST(MailMessages, BodiesAreWrittenPlainQuotedPrintableOrBase64)
{
    const QString euro(QChar(0x20AC));
    struct Case {
        const char* name;
        MailMessage message;
        QByteArray written;
    };
    // The two counting rows mark the switch between encodings: next to one euro sign, 19 "=" still
    // give quoted-printable and 20 give base64. In the dot rows a dot is doubled only at the start
    // of a line, so "..x" becomes "...x" while "ok." is unchanged; a line holding a lone dot would
    // end the SMTP data phase.
    const Case cases[] = {
        {"empty body", withBody(""), "\r\n\r\n"},
        {"Latin-1 stays plain", withBody(QString(QChar(0xE9))), "\r\n\xE9\r\n"},
        {"the euro sign", withBody("5 " + euro), qpHead + "5 =E2=82=AC\r\n"},
        {"20 of = and ?", withBody(euro + QString(19, '=')), qpHead + "=E2=82=AC" + QByteArray(19 * 3, 'X') + "\r\n"},
        {"21 of = and ?", withBody(euro + QString(20, '=')),
         "MIME-Version: 1.0\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
             (euro + QString(20, '=')).toUtf8().toBase64() + "\r\n"},
        {"a dot at a line start, plain", withBody(".\n..x\nok."), "\r\n..\r\n...x\r\nok.\r\n"},
        {"a dot at a line start, quoted-printable", withBody(".x" + euro + "\n.\n"), qpHead + "..x=E2=82=AC\r\n..\r\n"},
        {"CR LF in a plain body", withBody("a\r\nb"), "\r\na\r\n\r\nb\r\n"},
        {"CR LF in a quoted-printable body", withBody("a\r\nb" + euro), qpHead + "a\r\nb=E2=82=AC\r\n"},
        {"LF CR and a lone CR", withBody("a\n\rb\rc" + euro), qpHead + "a\r\nb\r\nc=E2=82=AC\r\n"},
        {"a trailing space, tab and =", withBody("end \n\ta=b? " + euro + " "),
         qpHead + "end \r\n=09a=3Db=3F =E2=82=AC \r\n"},
        {"a body ending in a line break", withBody("a\n"), "\r\na\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray expected = c.written;
        // The run of 57 "X" in the 19 "=" row stands for 19 times "=3D", which is also 57 bytes.
        // No other row holds such a run, so the replacement leaves the rest as they are.
        expected.replace(QByteArray(19 * 3, 'X'), QByteArray("=3D").repeated(19));
        EXPECT_EQ(c.message.rfc2822(), expected);
    }
}

// With a limit of 10, "aaaa bbbb" takes 9 bytes and a further " cccc" would make 14, so the break
// falls before "cccc" and the space there is dropped. Leading spaces count too: "  aaaa" is 6
// bytes and " bbbb" would make 11.
TEST(MailMessages, PlainBodiesWrapBetweenWordsAtTheLimit)
{
    struct Case {
        const char* name;
        QString body;
        bool preserve;
        QByteArray written;
    };
    // A word over the limit is never split: the 12 letters move whole to a new line, which leaves
    // an empty line before them. In the expected bytes the first "\r\n" ends the header block and
    // the second is that empty line. The last row shows that dots are doubled after wrapping,
    // since ".ccc" starts a line only once the wrap has put it there.
    const Case cases[] = {
        {"three words", "aaaa bbbb cccc", false, "\r\naaaa bbbb\r\ncccc\r\n"},
        {"leading spaces stay on the first line", "  aaaa bbbb cccc", false, "\r\n  aaaa\r\nbbbb cccc\r\n"},
        {"leading spaces repeated", "  aaaa bbbb cccc", true, "\r\n  aaaa\r\n  bbbb\r\n  cccc\r\n"},
        {"a word longer than the limit", "abcdefghijkl mn", false, "\r\n\r\nabcdefghijkl\r\nmn\r\n"},
        {"white space at a line end goes", "ab  \t\ncd", false, "\r\nab\r\ncd\r\n"},
        {"a white-space line", "  \t\nx", false, "\r\n\r\nx\r\n"},
        {"a wrapped line starting with a dot", "aaaa bbbb .ccc", false, "\r\naaaa bbbb\r\n..ccc\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withBody(c.body, 10, c.preserve).rfc2822(), c.written);
    }
}

// A new message wraps plain bodies at 78 bytes and cuts base64 bodies into lines of 78 characters.
TEST(MailMessages, ANewMessageKeepsItsLinesTo78Characters)
{
    const QString euro(QChar(0x20AC));
    const QString wide = euro + QString(100, '='); // base64 for its 21 and more "="
    const QByteArray base64 = wide.toUtf8().toBase64();
    // The euro sign is 3 bytes in UTF-8 and the 100 "=" add 100, so 103 bytes make 35 groups of 4
    // characters, 140 in all. That is more than one line of 78 and less than two, so the case
    // below needs exactly one break, after which 62 characters remain.
    ASSERT_EQ(base64.size(), 140);
    struct Case {
        const char* name;
        QString body;
        QByteArray written;
    };
    // The first two rows sit on either side of the limit: 38 + 1 + 39 is 78 bytes and stays whole,
    // while 38 + 1 + 40 is 79 and breaks at the space.
    const Case cases[] = {
        {"78 bytes stay on one line", QString(38, 'a') + " " + QString(39, 'b'),
         "\r\n" + QByteArray(38, 'a') + " " + QByteArray(39, 'b') + "\r\n"},
        {"79 bytes wrap", QString(38, 'a') + " " + QString(40, 'b'),
         "\r\n" + QByteArray(38, 'a') + "\r\n" + QByteArray(40, 'b') + "\r\n"},
        {"base64 in lines of 78", wide,
         "MIME-Version: 1.0\r\nContent-Transfer-Encoding: base64\r\n\r\n" + base64.left(78) + "\r\n" + base64.mid(78) +
             "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built without withBody, which would set the limit itself and hide the one a new message
        // has.
        MailMessage message;
        message.setBody(c.body);
        EXPECT_EQ(message.rfc2822(), c.written);
    }
}

// Dot-stuffing has to come after the soft breaks. The 75 "x" and the "=" fill a line of 76
// characters, so the dot that stood in the middle of the body's only line now starts a written
// line and must be doubled.
TEST(MailMessages, ASoftBrokenQuotedPrintableLineThatStartsWithADotIsStuffed)
{
    const QString body = QString(75, 'x') + ".abc" + QChar(0x20AC);
    EXPECT_EQ(withBody(body).rfc2822(), qpHead + QByteArray(75, 'x') + "=\r\n..abc=E2=82=AC\r\n");
    const QString longLine = QString(200, 'y') + QChar(0x20AC);
    const QByteArray written = withBody(longLine).rfc2822().mid(qpHead.size());
    // Splitting at "\n" leaves the "\r" on each piece, so a full line of 75 characters and its "="
    // counts as 77 here.
    for (const QByteArray& line : written.split('\n')) {
        EXPECT_LE(line.size(), 78);
    }
    QByteArray joined = written;
    // Taking out each "=" with its line break undoes the soft breaks. What remains must be the
    // encoded body without loss or repetition; no line of "y" starts with a dot, so there is no
    // stuffing to undo.
    joined.replace("=\r\n", "");
    EXPECT_EQ(joined, QByteArray(200, 'y') + "=E2=82=AC\r\n");
}

// Extra header names are matched without regard to case and written in lower case, so the fields
// the message makes itself, such as "From", can be told from the extra ones in the output.
TEST(MailMessages, HeaderFieldsFollowTheMessageAndItsExtraHeaders)
{
    MailMessage message("Tarnwell <t@example.org>", "a@example.org");
    message.addRecipient("b@example.org", MailMessage::Cc);
    message.addRecipient("hidden@example.org", MailMessage::Bcc);
    // A value outside the enumeration is treated as a To recipient, so the address is still listed
    // instead of being lost.
    message.addRecipient("c@example.org", static_cast<MailMessage::RecipientType>(7));
    message.setExtraHeader("X-Tarnwell-Event", "raid.degraded");
    EXPECT_TRUE(message.hasExtraHeader("x-tarnwell-event"));
    EXPECT_EQ(message.extraHeader("X-TARNWELL-EVENT"), "raid.degraded");
    EXPECT_EQ(message.recipients(MailMessage::Bcc), QStringList{"hidden@example.org"});
    EXPECT_EQ(message.recipients(), (QStringList{"a@example.org", "c@example.org"}));

    const QByteArray written = message.rfc2822();
    EXPECT_EQ(written, "From: Tarnwell <t@example.org>\r\n"
                       "To: a@example.org, c@example.org\r\n"
                       "Cc: b@example.org\r\n"
                       "x-tarnwell-event: raid.degraded\r\n"
                       "\r\n"
                       "\r\n");
    EXPECT_FALSE(written.contains("hidden")) << "Bcc addresses never appear";

    // Sets the whole table at once, which drops the event header set before. The two names behave
    // differently: an extra From takes the place of the sender's field, while an extra To is
    // written in addition to the recipients' own line.
    message.setExtraHeaders({{"From", "Other <o@example.org>"}, {"To", "x@example.org"}});
    const QByteArray replaced = message.rfc2822();
    EXPECT_TRUE(replaced.startsWith("To: a@example.org, c@example.org\r\nCc: b@example.org\r\n")) << replaced.data();
    EXPECT_TRUE(replaced.contains("\r\nfrom: Other <o@example.org>\r\n")) << "an extra From replaces the sender's";
    EXPECT_FALSE(replaced.contains("From: Tarnwell"));
    EXPECT_TRUE(replaced.contains("\r\nto: x@example.org\r\n")) << "an extra To stands beside the recipients'";
    EXPECT_FALSE(replaced.contains("x-tarnwell-event")) << "the table was replaced";
    message.removeRecipient("a@example.org");
    message.removeExtraHeader("TO");
    EXPECT_TRUE(message.rfc2822().startsWith("To: c@example.org\r\nCc: b@example.org\r\nfrom: "));
}

// Line breaks are handled in two ways. A subject keeps its text but is written as an encoded word,
// while an extra header with a break in its name or value is refused as a whole, not cut at the
// break.
TEST(MailMessages, HeaderAndLineInjectionCannotAddFields)
{
    // Must exist before the setters run, because it collects the warnings counted below.
    bridgeclienttest::MessageCapture messages;
    MailMessage message("ops@example.org", "a@example.org\r\nBcc: victim@example.org");
    message.setSubject("Hello\r\nX-Injected: 1");
    message.setExtraHeader("X-Note\r\nX-Injected", "2");
    message.setExtraHeader("Content-Type", "text/plain\r\nX-Injected: 3");
    message.setExtraHeader("Content-Transfer-Encoding", "base64\nX-Injected: 4");
    message.setBody("body");
    const QByteArray written = message.rfc2822();
    // Looks for the names only at the start of the text or after a line feed, since the same
    // letters may appear harmlessly inside a field's value, as they do in the encoded subject.
    EXPECT_FALSE(QRegularExpression("(^|\\n)(X-Injected|Bcc):", QRegularExpression::CaseInsensitiveOption)
                     .match(QString::fromLatin1(written))
                     .hasMatch())
        << written.constData();
    EXPECT_FALSE(message.hasExtraHeader("content-type"));
    EXPECT_FALSE(message.hasExtraHeader("content-transfer-encoding"));
    // In the encoded word the CR becomes "=0D", the LF "=0A" and the space "=20", so the subject
    // stays on one line.
    EXPECT_TRUE(written.contains("Subject: =?utf-8?q?Hello=0D=0AX-Injected:=201?=\r\n"));
    // One warning for each of the three extra headers that hold a line break; the recipient and
    // the subject add none.
    EXPECT_EQ(messages.warnings.size(), 3) << messages.warnings.join(" | ").toStdString();

    // A name without a line break stays on its line, however odd: it is written.
    message.setExtraHeader("X Odd", "5");
    EXPECT_TRUE(message.rfc2822().contains("\r\nx odd: 5\r\n")) << message.rfc2822().constData();
}

TEST(MailMessages, AnUnknownForcedEncodingFallsBackToCountingAndKeepsTheCallersHeader)
{
    MailMessage message = withBody(QString(QChar(0x20AC)));
    // This value selects none of the body encodings, so the body's content decides, and one euro
    // sign gives quoted-printable bytes. The field itself is written with the caller's value.
    message.setExtraHeader("Content-Transfer-Encoding", "8bit");
    EXPECT_EQ(message.rfc2822(), "MIME-Version: 1.0\r\ncontent-transfer-encoding: 8bit\r\n\r\n=E2=82=AC\r\n");
    // Setting the name again replaces the earlier value. The encoding is recognised in any case,
    // and it is applied even though "plain" would need no encoding by itself.
    message.setExtraHeader("Content-Transfer-Encoding", "BASE64");
    message.setBody("plain");
    EXPECT_EQ(message.rfc2822(), "MIME-Version: 1.0\r\ncontent-transfer-encoding: BASE64\r\n\r\ncGxhaW4=\r\n");
}

// The first attachment keeps its name and later ones get ".1", ".2" and so on, in the order they
// are added. Each renamed one causes a warning that gives the name asked for, not the new one, so
// three additions make two equal warnings.
TEST(MailMessages, AttachmentsNamedAlikeAreKeptUnderNumberedNames)
{
    MailMessage message;
    bridgeclienttest::MessageCapture messages;
    for (const char* content : {"one", "two", "three"})
        message.addAttachment("log.txt", MailAttachment(QByteArray(content), "text/plain"));
    EXPECT_EQ(message.attachment("log.txt").rawData(), "one");
    EXPECT_EQ(message.attachment("log.txt.1").rawData(), "two");
    EXPECT_EQ(message.attachment("log.txt.2").rawData(), "three");
    EXPECT_EQ(messages.warnings, (QStringList{"MailMessage::addAttachment: log.txt already in use",
                                              "MailMessage::addAttachment: log.txt already in use"}));
    // Asking for an unknown name gives a usable attachment with a default type instead of failing.
    EXPECT_EQ(message.attachment("missing").contentType(), "text/plain");
    message.removeAttachment("log.txt.1");
    EXPECT_EQ(message.attachments().size(), 2);
}

// The multipart form with the boundary the message chose put in place of "BOUNDARY".
QByteArray withBoundary(const QByteArray& written, QByteArray expected)
{
    // Accepts 36 characters of hex digits and hyphens followed directly by the line end, so a
    // quoted boundary or a further parameter after it would not match.
    const QRegularExpression pattern("boundary=([0-9a-f-]{36})\r\n");
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(written));
    // The returned text cannot equal a real message, so the caller's comparison fails and prints
    // the bytes that were written.
    if (!match.hasMatch())
        return "no boundary in:\n" + written;
    // Fills in the same value everywhere, so the comparison also proves that the separators and
    // the closing line use the boundary announced in the header.
    return expected.replace("BOUNDARY", match.captured(1).toLatin1());
}

TEST(MailMessages, AttachmentsMakeAMultipartMessageWithAStableBoundary)
{
    MailMessage message("t@example.org", "ops@example.org");
    message.setSubject("Logs");
    // The last letter is two bytes in this UTF-8 literal but one byte, E9, in the output, because
    // the text fits Latin-1 and the part is labelled ISO-8859-1. The second line starts with a dot
    // to show that stuffing also applies inside a part.
    message.setBody(QString::fromUtf8("Attached: the log.\n.end caf\xC3\xA9"));
    // Only the last component of the path is written as the file name.
    message.addAttachment("/var/log/tarnwell/events.log", MailAttachment(QByteArray("line\n"), "text/plain"));

    const QByteArray written = message.rfc2822();
    EXPECT_EQ(written, withBoundary(written, "From: t@example.org\r\n"
                                             "To: ops@example.org\r\n"
                                             "Subject: Logs\r\n"
                                             "MIME-Version: 1.0\r\n"
                                             "Content-Type: multipart/mixed; boundary=BOUNDARY\r\n"
                                             "\r\n"
                                             "This is a message with multiple parts in MIME format.\r\n"
                                             "--BOUNDARY\r\n"
                                             "Content-Type: text/plain; charset=ISO-8859-1\r\n"
                                             "\r\n"
                                             "Attached: the log.\r\n"
                                             "..end caf\xE9\r\n"
                                             "--BOUNDARY\r\n"
                                             "Content-Disposition: attachment; filename=events.log\r\n"
                                             "Content-Type: text/plain\r\n"
                                             "Content-Transfer-Encoding: base64\r\n"
                                             "\r\n"
                                             "bGluZQo=\r\n"
                                             "--BOUNDARY--\r\n"));

    const MailMessage copy = message;
    EXPECT_EQ(copy.rfc2822(), written) << "copies that share the data write the same boundary";
    EXPECT_EQ(message.rfc2822(), written);
    // Unlike the copy above, this one is modified after copying, so it no longer shares its data
    // with the message.
    MailMessage changed = message;
    changed.setSubject("Logs again");
    const QByteArray changedBytes = changed.rfc2822();
    // Given just "BOUNDARY" as the expected text, the helper returns the bare boundary, so this
    // compares the two boundaries alone.
    EXPECT_NE(withBoundary(changedBytes, "BOUNDARY"), withBoundary(written, "BOUNDARY"))
        << "a copy changed after copying gets a boundary of its own";
}

// The outer Content-Type must stay multipart/mixed for the parts to be found, so the caller's type
// moves to the body's part, as does the transfer encoding. A caller's MIME-Version stays in the
// outer block and takes the place of the automatic one.
TEST(MailMessages, AnExtraContentTypeDescribesTheFirstPartBesideTheMultipartOne)
{
    MailMessage message;
    message.setBody(QString(QChar(0x20AC)));
    message.setExtraHeader("Content-Type", "text/html; charset=UTF-8");
    message.setExtraHeader("MIME-Version", "1.0");
    message.addAttachment("a.bin", MailAttachment(QByteArray("\x01", 1), "application/octet-stream"));
    const QByteArray written = message.rfc2822();
    EXPECT_EQ(written, withBoundary(written, "Content-Type: multipart/mixed; boundary=BOUNDARY\r\n"
                                             "mime-version: 1.0\r\n"
                                             "\r\n"
                                             "This is a message with multiple parts in MIME format.\r\n"
                                             "--BOUNDARY\r\n"
                                             "Content-Type: text/html; charset=UTF-8\r\n"
                                             "Content-Transfer-Encoding: quoted-printable\r\n"
                                             "\r\n"
                                             "=E2=82=AC\r\n"
                                             "--BOUNDARY\r\n"
                                             "Content-Disposition: attachment; filename=a.bin\r\n"
                                             "Content-Type: application/octet-stream\r\n"
                                             "Content-Transfer-Encoding: base64\r\n"
                                             "\r\n"
                                             "AQ==\r\n"
                                             "--BOUNDARY--\r\n"));
}

} // namespace
