// The request writer's text forms per value type, and the conversions of code texts that the
// records rely on.
#include "QtPrinters.h"
#include <bridgeclient/XMLSerializationHelper.h>
#include <bridgeclient/records/BridgeDataValue.h>

#include <vocabulary/EnumTypes.h>
#include <vocabulary/VocabularyRegistration.h>

#include <QBitArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

namespace {

// One row: the value handed to the writer, the return flag it must give, and the exact text it
// must leave. The label goes only into failure messages. Refused rows expect an empty text, so
// they also prove that nothing was written before the refusal, not even an opened tag.
struct TextCase {
    const char* label;
    QVariant value;
    bool written;
    const char* xml;
};

// Gives each value its own string and writer, so no row sees output of an earlier one. The element
// name is fixed to F, and the writer's own return value comes back through the out parameter
// beside the text.
QString writeText(const QVariant& value, bool* written)
{
    QString text;
    // The writer keeps a pointer to the string, so the string is declared first and outlives it.
    // No document start is written, which is why the expected texts carry no XML declaration.
    QXmlStreamWriter writer(&text);
    *written = XMLSerializationHelper::writeTextElement(writer, QStringLiteral("F"), value);
    return text;
}

TEST(BridgeClientXMLSerializationHelper, TextElementFormsPerValueType)
{
    // Registration comes before the code rows are built and written. Each test in this file makes
    // the call itself, so any of them can run alone or in another order.
    registerVocabularyTypes();
    // The numbers go past the next smaller type: 4000000000 does not fit a signed 32-bit int, and
    // 18000000000000000000 is above the signed 64-bit maximum of 9223372036854775807, so a writer
    // that narrowed them would print something else. Some forms drop detail on purpose of the
    // format: the time loses its 450 ms and the date-time its 23:59. Codes are written as numbers,
    // even 187, which has no key. Lists, maps and the invalid value are refused.
    const TextCase cases[] = {
        {"bool true", QVariant(true), true, "<F>1</F>"},
        {"bool false", QVariant(false), true, "<F>0</F>"},
        {"int", QVariant(-5), true, "<F>-5</F>"},
        {"uint", QVariant(4000000000u), true, "<F>4000000000</F>"},
        {"qlonglong", QVariant(qlonglong(-9000000000LL)), true, "<F>-9000000000</F>"},
        {"qulonglong", QVariant(qulonglong(18000000000000000000ULL)), true, "<F>18000000000000000000</F>"},
        {"double", QVariant(1.5), true, "<F>1.5</F>"},
        {"QChar", QVariant(QChar('Z')), true, "<F>Z</F>"},
        {"QString escaped", QVariant(QStringLiteral("a<&>\"b")), true, "<F>a&lt;&amp;&gt;&quot;b</F>"},
        {"empty QString", QVariant(QString()), true, "<F></F>"},
        {"QByteArray", QVariant(QByteArray("raw")), true, "<F>raw</F>"},
        {"QDate", QVariant(QDate(2024, 2, 29)), true, "<F>2024-02-29</F>"},
        {"QTime", QVariant(QTime(13, 5, 9, 450)), true, "<F>13:05:09</F>"},
        {"QDateTime keeps its date", QVariant(QDateTime(QDate(2023, 12, 31), QTime(23, 59))), true,
         "<F>2023-12-31</F>"},
        {"code", QVariant::fromValue(EnumTypes::RAIDType::RAID_10), true, "<F>16</F>"},
        {"code without a key", QVariant::fromValue(static_cast<EnumTypes::ErrorType>(187)), true, "<F>187</F>"},
        {"Undefined code", QVariant::fromValue(EnumTypes::InitType::Init_Undefined), true, "<F>-1</F>"},
        {"variant list", QVariant(QVariantList{1, 2}), false, ""},
        {"string list", QVariant(QStringList{QStringLiteral("a")}), false, ""},
        {"map", QVariant(QVariantMap{{QStringLiteral("k"), 1}}), false, ""},
        {"bit array", QVariant(QBitArray(3)), false, ""},
        {"int list", QVariant::fromValue(QList<int>{1}), false, ""},
        {"code list", QVariant::fromValue(EnumTypes::RAIDTypeList{EnumTypes::RAIDType::RAID_5}), false, ""},
        {"invalid", QVariant(), false, ""},
    };
    for (const TextCase& c : cases) {
        bool written = false;
        // This call fills the flag that the next check reads, so the two must stay separate
        // statements in this order.
        EXPECT_EQ(writeText(c.value, &written), QString::fromUtf8(c.xml)) << c.label;
        EXPECT_EQ(written, c.written) << c.label;
    }
}

// The handled flag is kept apart from the text because a value can be accepted and still write
// nothing, as an int list without a list name does.
struct ListCase {
    const char* label;
    QString listName;
    QString itemName;
    QVariant value;
    bool handled;
    const char* xml;
};

TEST(BridgeClientXMLSerializationHelper, ListElementFormsPerValueType)
{
    registerVocabularyTypes();
    const QString disks = QStringLiteral("Disks");
    const QString id = QStringLiteral("ID");
    // The two empty lists differ: an empty int list still writes one empty item, an empty string
    // list only the closed outer element. Without a list or item name an int list counts as
    // handled but leaves no text. The type decides, not the content: a variant list that holds
    // just the ints 1 and 2 is refused, and so is the text "1,2".
    const ListCase cases[] = {
        {"int list", disks, id, QVariant::fromValue(QList<int>{3, 0, 12}), true,
         "<Disks><ID>3</ID><ID>0</ID><ID>12</ID></Disks>"},
        {"empty int list keeps one empty item", disks, id, QVariant::fromValue(QList<int>{}), true,
         "<Disks><ID></ID></Disks>"},
        {"int list without a list name", QString(), id, QVariant::fromValue(QList<int>{1}), true, ""},
        {"int list without an item name", disks, QString(), QVariant::fromValue(QList<int>{1}), true, ""},
        {"string list", QStringLiteral("Names"), QStringLiteral("Name"),
         QVariant(QStringList{QStringLiteral("a&b"), QString()}), true,
         "<Names><Name>a&amp;b</Name><Name></Name></Names>"},
        {"empty string list", QStringLiteral("Names"), QStringLiteral("Name"), QVariant(QStringList{}), true,
         "<Names/>"},
        {"code list", QStringLiteral("Levels"), QStringLiteral("RAID"),
         QVariant::fromValue(EnumTypes::RAIDTypeList{EnumTypes::RAIDType::RAID_5, EnumTypes::RAIDType::RAID_JBOD}),
         true, "<Levels><RAID>5</RAID><RAID>255</RAID></Levels>"},
        {"variant list", disks, id, QVariant(QVariantList{1, 2}), false, ""},
        {"single int", disks, id, QVariant(1), false, ""},
        {"text", disks, id, QVariant(QStringLiteral("1,2")), false, ""},
    };
    for (const ListCase& c : cases) {
        // Both are made anew for each row, so the comparison covers exactly what this one call
        // wrote.
        QString text;
        QXmlStreamWriter writer(&text);
        EXPECT_EQ(XMLSerializationHelper::writeListElement(writer, c.listName, c.itemName, c.value), c.handled)
            << c.label;
        EXPECT_EQ(text, QString::fromUtf8(c.xml)) << c.label;
    }
}

TEST(BridgeClientXMLSerializationHelper, CodeTextsConvertByNumberOrKeyAndFailuresGiveZero)
{
    // Qt's variant conversion to a registered code set accepts the number and the key name; a
    // failed one leaves an unspecified value, so only its success flag may be trusted.
    registerVocabularyTypes();
    using Models::convertBridgeText;
    EXPECT_EQ(convertBridgeText<EnumTypes::RAIDType>(QStringLiteral("5")), EnumTypes::RAIDType::RAID_5);
    EXPECT_EQ(convertBridgeText<EnumTypes::RAIDType>(QStringLiteral("RAID_5")), EnumTypes::RAIDType::RAID_5);
    // -1 is the number of the Undefined code, so it is a successful conversion. It must stay
    // distinct from a failed one, which gives 0.
    EXPECT_EQ(convertBridgeText<EnumTypes::RAIDType>(QStringLiteral("-1")), EnumTypes::RAIDType::RAID_Undefined);
    EXPECT_EQ(static_cast<int>(convertBridgeText<EnumTypes::RAIDType>(QStringLiteral("7"))), 7) << "kept without a key";
    // Compared as a number because the rule for unreadable text is the value 0, whatever key may
    // belong to it.
    EXPECT_EQ(static_cast<int>(convertBridgeText<EnumTypes::RAIDType>(QStringLiteral("abc"))), 0);
    EXPECT_EQ(static_cast<int>(convertBridgeText<EnumTypes::RAIDType>(QString())), 0);
    EXPECT_EQ(convertBridgeText<EnumTypes::SubDeviceType>(QStringLiteral("SubDevice_Kelvor_Dodvane")),
              EnumTypes::SubDeviceType::SubDevice_Kelvor_Dodvane);

    // Numbers convert as Qt's variant converts text, also past 32 bits; 0 when they do not.
    const std::pair<const char*, int> numbers[] = {
        {"42", 42}, {" 42 ", 42}, {"-7", -7},        {"4x", 0},
        {"1.5", 0}, {"", 0},      {"4294967297", 1}, {"3000000000", -1294967296}};
    // Larger numbers keep their low 32 bits: 4294967297 is 4294967296 + 1 and gives 1, while
    // 3000000000 - 4294967296 gives -1294967296. Blanks around a number are accepted, but trailing
    // letters or a fraction make the whole text fail.
    for (const auto& n : numbers) {
        const QString text = QString::fromLatin1(n.first);
        EXPECT_EQ(convertBridgeText<int>(text), n.second) << n.first;
        // Ties the result to Qt's own conversion as well as to the table, so a difference between
        // the two shows up here.
        EXPECT_EQ(convertBridgeText<int>(text), QVariant(text).toInt()) << n.first;
    }
    // This is the largest unsigned 64-bit value, so a detour through a signed type could not hold
    // it.
    EXPECT_EQ(convertBridgeText<qulonglong>(QStringLiteral("18446744073709551615")), 18446744073709551615ULL);

    // False is the empty text, a plain "0", and "false" in these three spellings.
    for (const char* text : {"", "0", "false", "FALSE", "False"}) {
        EXPECT_FALSE(convertBridgeText<bool>(QString::fromLatin1(text))) << text;
    }
    // Here " 0" is true: the text is compared with its blank still there, unlike the int
    // conversion above, which reads " 42 " as 42.
    for (const char* text : {"1", "true", "yes", "2", " 0"}) {
        EXPECT_TRUE(convertBridgeText<bool>(QString::fromLatin1(text))) << text;
    }
}

} // namespace
