// Failure messages show Qt's values as what they hold.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <gtest/gtest.h>

TEST(QtPrinters, FailureMessagesShowWhatQtsValuesHold)
{
    using ::testing::PrintToString;
    EXPECT_EQ(PrintToString(QStringLiteral("Festplatte 3 (Ersatz)")), "\"Festplatte 3 (Ersatz)\"");
    // The length 10 counts the six characters of "250 OK", CR, LF, the quote and the byte 0x01.
    // The expected text escapes the last four and puts a real line break after the escaped line
    // feed.
    EXPECT_EQ(PrintToString(QByteArray("250 OK\r\n\"\x01", 10)), "\"250 OK\\r\\n\n\\\"\\x01\"");
    EXPECT_EQ(PrintToString(QList<QByteArray>{"a", "b"}), "{ \"a\", \"b\" }");
    EXPECT_EQ(PrintToString(QStringList{"a", "b"}), "{ \"a\", \"b\" }");
    EXPECT_EQ(PrintToString(QStringList()), "{}");
    EXPECT_EQ(PrintToString(QUrl("file:///tmp/x")), "<file:///tmp/x>");
    EXPECT_EQ(PrintToString(QVariant(42)), "int(\"42\")");
    // An empty variant has neither type name nor value.
    EXPECT_EQ(PrintToString(QVariant()), "invalid()");
}
