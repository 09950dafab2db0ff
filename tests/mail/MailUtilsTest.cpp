// Header fields as RFC 2822 and RFC 2047 want them, text-like MIME types, and the bare address of
// a mailbox: tables of cases, the ones a header injection would use among them.

#include "MessageCapture.h"

#include <mail/smtp/MailUtils.h>

#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

using namespace SMTP;

// The codec belongs to Qt and must not be deleted. It sets which characters a header may hold
// unencoded.
QTextCodec* latin1()
{
    return QTextCodec::codecForName("latin1");
}

// The field name counts towards the line length: "Subject: " takes 9 of the characters that the
// folding tests reckon with.
QByteArray fold(const QString& value, const QByteArray& prefix = QByteArray())
{
    return MailUtils::foldMimeHeader(QStringLiteral("Subject"), value, latin1(), prefix);
}

// U+20AC is one QChar but three bytes in UTF-8, E2 82 AC. Seven of them make 21 bytes to escape,
// one more than the q encoding is used for.
QString euros(int count)
{
    return QString(count, QChar(0x20AC));
}

TEST(MimeHeaders, ShortValuesAreWrittenPlainOrAsOneEncodedWord)
{
    struct Case {
        const char* name;
        QString value;
        QByteArray prefix;
        QByteArray written;
    };
    // Plain text stays plain unless it holds a character outside Latin-1, a line break, a NUL or
    // "=?", which would read as the start of an encoded word. The cut at 73 works out like this:
    // "Subject: " is 9 characters, "=?utf-8?q?" 10 and six euro signs 54, together 73, which is
    // not yet past the limit. "=3D" makes it 76, so the word is closed with "?=" at 78 and the
    // last sign opens a new one. The backslash in "?\?=" keeps the compiler from seeing a
    // trigraph.
    const Case cases[] = {
        {"plain Latin-1", "Disk 3 failed", {}, "Subject: Disk 3 failed\r\n"},
        {"Latin-1 beyond ASCII", QString::fromUtf8("caf\xC3\xA9 ouvert"), {}, "Subject: caf\xE9 ouvert\r\n"},
        {"empty", "", {}, "Subject: \r\n"},
        {"two spaces give an empty word", "a  b", {}, "Subject: a  b\r\n"},
        {"= and ? without =?", "?\?== a?", {}, "Subject: ?\?== a?\r\n"},
        {"=? forces encoding", "a=?b", {}, "Subject: =?utf-8?q?a=3D=3Fb?=\r\n"},
        {"one character beyond Latin-1", "Price 5" + euros(1), {}, "Subject: =?utf-8?q?Price=205=E2=82=AC?=\r\n"},
        {"space and underscore", "a_b c" + euros(1), {}, "Subject: =?utf-8?q?a=5Fb=20c=E2=82=AC?=\r\n"},
        {"20 special bytes: q, cut after 73 characters",
         euros(6) + "==",
         {},
         "Subject: =?utf-8?q?=E2=82=AC=E2=82=AC=E2=82=AC=E2=82=AC=E2=82=AC=E2=82=AC=3D?=\r\n =?utf-8?q?=3D?=\r\n"},
        {"21 special bytes: b", euros(7), {}, "Subject: =?utf-8?b?4oKs4oKs4oKs4oKs4oKs4oKs4oKs?=\r\n"},
        {"prefix written as it is", "report.txt",
         "attachment; filename=", "Subject: attachment; filename=report.txt\r\n"},
        {"encoded word right after the prefix", euros(1) + ".txt",
         "attachment; filename=", "Subject: attachment; filename==?utf-8?q?=E2=82=AC.txt?=\r\n"},
        // A line break in a value would start a header of the caller's choosing.
        {"CR LF", "Hi\r\nBcc: victim@example.org", {}, "Subject: =?utf-8?q?Hi=0D=0ABcc:=20victim@example.org?=\r\n"},
        {"bare LF", "Hi\nX", {}, "Subject: =?utf-8?q?Hi=0AX?=\r\n"},
        {"bare CR", "Hi\rX", {}, "Subject: =?utf-8?q?Hi=0DX?=\r\n"},
        // Other control characters start no line: Latin-1 holds them, so they stay plain.
        {"tab", "a\tb", {}, "Subject: a\tb\r\n"},
        {"NUL", QString::fromLatin1("a\0b", 3), {}, "Subject: =?utf-8?q?a=00b?=\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fold(c.value, c.prefix), c.written);
    }
}

// Every line break of a field is CR LF followed by white space, but the last.
void expectOneField(const QByteArray& field)
{
    // A fatal assertion ends this helper but not the test that called it, so the caller's own
    // checks still run.
    ASSERT_TRUE(field.endsWith("\r\n"));
    const QByteArray inner = field.left(field.size() - 2);
    for (int i = inner.indexOf('\n'); i >= 0; i = inner.indexOf('\n', i + 1)) {
        // Guards the look at the byte before: a field that began with a line feed would be read at
        // index -1.
        ASSERT_GT(i, 0);
        EXPECT_EQ(inner.at(i - 1), '\r');
        ASSERT_LT(i + 1, inner.size());
        EXPECT_EQ(inner.at(i + 1), ' ');
    }
    // The loop starts from line feeds and so cannot see a carriage return standing alone; unequal
    // counts reveal it.
    EXPECT_EQ(inner.count('\r'), inner.count('\n'));
}

TEST(MimeHeaders, LongPlainValuesFoldAtSpacesJustPast78Characters)
{
    QStringList words;
    // Each word has ten characters, such as word07abcd, so twenty of them with 19 spaces give 219.
    for (int i = 0; i < 20; ++i)
        words << QStringLiteral("word%1abcd").arg(i, 2, 10, QLatin1Char('0')).left(10);
    const QString subject = words.join(' ');
    ASSERT_GE(subject.size(), 200);
    const QByteArray field = fold(subject);
    expectOneField(field);
    // Splitting at the line feed leaves a carriage return at the end of each line but the last,
    // which is why it is taken off before measuring.
    const QList<QByteArray> lines = field.left(field.size() - 2).split('\n');
    ASSERT_GT(lines.size(), 2);
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        // A word and its space add 11, so a line of exactly 78 may still grow to 89. Here the
        // first line goes 19, 30, 41, 52, 63, 74, 85 and folds there; a continuation grows by 11
        // from 11 and folds at 88.
        EXPECT_LE(line.size(), 78 + 11) << "a line ends after the word that took it past 78";
        if (i + 1 < lines.size()) {
            EXPECT_GT(line.size(), 78) << "and not before";
        }
        if (i > 0) {
            EXPECT_TRUE(line.startsWith(' ') && !line.startsWith("  ")) << "one space begins a continuation";
        }
    }
    QByteArray unfolded = field;
    unfolded.replace("\r\n ", " ");
    EXPECT_EQ(unfolded, "Subject: " + subject.toLatin1() + "\r\n") << "folding only moves spaces";

    const QString word(100, 'x');
    EXPECT_EQ(fold(word), "Subject: " + word.toLatin1() + "\r\n") << "a single word is never cut";
    // The name with its colon and space is 82 characters, already over the limit, so the fold
    // comes before the value.
    EXPECT_EQ(MailUtils::foldMimeHeader(QString(80, 'N'), "a b", latin1()), QByteArray(80, 'N') + ": \r\n a b\r\n")
        << "past 78 before the first word: the value starts on a continuation line";
}

TEST(MimeHeaders, LongEncodedValuesAreCutIntoWordsOfAtMost78Characters)
{
    // The first value has few bytes to escape and takes the q form; the second has 180 and takes
    // base64. Both are too long for one line.
    const QString q = QStringLiteral("Spare ") + euros(1) + QString(150, 'a');
    const QString b = euros(60);
    for (const QString& value : {q, b}) {
        const QByteArray field = fold(value);
        expectOneField(field);
        const QList<QByteArray> lines = field.left(field.size() - 2).split('\n');
        ASSERT_GT(lines.size(), 1);
        const QByteArray marker = value == q ? "=?utf-8?q?" : "=?utf-8?b?";
        for (int i = 0; i < lines.size(); ++i) {
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            // Here 78 is a hard limit, unlike for plain text, because an encoded word can be
            // closed and a new one opened between characters. It includes the field name or the
            // leading space.
            EXPECT_LE(line.size(), 78);
            EXPECT_TRUE(line.endsWith("?="));
            EXPECT_TRUE(i == 0 ? line.startsWith("Subject: " + marker) : line.startsWith(" " + marker)) << line.data();
        }
    }
}

TEST(MimeHeaders, TextMediaAreKnownByTypeAndSubtype)
{
    struct Case {
        const char* type;
        bool text;
        bool warned;
    };
    // Case and anything after a semicolon are ignored. A warning means that the text did not split
    // into one type and one subtype: "application/xml/extra" has a slash too many and "plain" has
    // none. " text/plain" does split, but its leading space makes the type differ from "text", so
    // it is refused silently.
    const Case cases[] = {
        {"text/plain", true, false},
        {"text/plain; charset=UTF-8", true, false},
        {"TEXT/HTML", true, false},
        {"application/xml", true, false},
        {"Application/XML", true, false},
        {"application/x-shellscript", true, false},
        {"application/javascript;x=1", true, false},
        {"image/svg+xml", true, false},
        {"image/png", false, false},
        {"application/octet-stream", false, false},
        {"application/xml/extra", false, true},
        {" text/plain", false, false},
        {"plain", false, true},
        {"", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        bridgeclienttest::MessageCapture messages;
        EXPECT_EQ(MailUtils::isTextMedia(QString::fromLatin1(c.type)), c.text);
        EXPECT_EQ(messages.warnings,
                  c.warned ? QStringList{QStringLiteral("failed to parse %1 for type/subtype").arg(c.type)}
                           : QStringList());
    }
}

TEST(MimeHeaders, TheBareAddressIsBetweenTheFirstAngleBracketsOutsideQuotesAndComments)
{
    struct Case {
        const char* mailbox;
        QByteArray address;
    };
    // Brackets inside quotes or comments are passed over, and comments may nest. A quote mark
    // inside a comment opens no quoted string, or the real address after it would be missed.
    // Without a complete pair of brackets the whole text comes back. In the last case neither the
    // line break nor the second < ends the span, which runs to the first >.
    const Case cases[] = {
        {"Operations <ops@example.org>", "ops@example.org"},
        {"ops@example.org", "ops@example.org"},
        {"\"Smith <boss>\" <smith@example.org>", "smith@example.org"},
        {"(old <x@y>) <new@example.org>", "new@example.org"},
        {"(a (nested) <x@y>) <n@example.org>", "n@example.org"},
        {"(comment \"quote <x@y>) <c@example.org>", "c@example.org"},
        {"unclosed <ops@example.org", "unclosed <ops@example.org"},
        {"<>", ""},
        {"", ""},
        {"a@b>", "a@b>"},
        {"<a@b\r\nrcpt to:<c@d>", "a@b\r\nrcpt to:<c@d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mailbox);
        EXPECT_EQ(MailUtils::extractAddress(QString::fromLatin1(c.mailbox)), c.address);
    }
}

} // namespace
