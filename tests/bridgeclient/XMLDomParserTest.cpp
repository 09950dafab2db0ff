// The answer reader: record access by name, list items, splitting of list answers, and its
// bounds on hostile text.
#include "QtPrinters.h"
#include <bridgeclient/XMLDomParser.h>

#include <gtest/gtest.h>

namespace {

// A lookup considers only the direct children of the root. The text of A is put together from its
// descendants, 1 and 2, and reads as 12, so a caller who wants B or C has to go down to them
// itself.
TEST(BridgeClientXMLDomParser, ValueReadsFirstLevelOnlyAndConcatenatesDescendantText)
{
    const XMLDomParser parser(QStringLiteral("<R><A><B>1</B><C>2</C></A><D>x</D><D>y</D><E/></R>"));
    EXPECT_FALSE(parser.value(QStringLiteral("B")).isValid()) << "children are not searched";
    EXPECT_EQ(parser.value(QStringLiteral("A")).toString(), QStringLiteral("12"));
    EXPECT_EQ(parser.value(QStringLiteral("D")).toString(), QStringLiteral("x")) << "the first of two counts";
    // Three outcomes have to stay apart: a text, a valid but empty value for a present element,
    // and an invalid QVariant for a missing one. Callers that test isValid rely on the last two
    // differing.
    const QVariant empty = parser.value(QStringLiteral("E"));
    EXPECT_TRUE(empty.isValid());
    EXPECT_FALSE(empty.isNull()) << "a present empty element is not a missing one";
    EXPECT_EQ(empty.toString(), QString());
    EXPECT_FALSE(parser.value(QStringLiteral("Z")).isValid());
}

TEST(BridgeClientXMLDomParser, TagMatchingFollowsTheCallersCaseSensitivity)
{
    const XMLDomParser parser(QStringLiteral("<R><MaxPD>12</MaxPD></R>"));
    // Without the second argument the match is case-sensitive, so maxpd misses MaxPD.
    EXPECT_FALSE(parser.value(QStringLiteral("maxpd")).isValid());
    EXPECT_EQ(parser.value(QStringLiteral("maxpd"), Qt::CaseInsensitive).toString(), QStringLiteral("12"));
    EXPECT_TRUE(parser.contains(parser.rootElement(), QStringLiteral("maxPD"), Qt::CaseInsensitive));
    EXPECT_FALSE(parser.contains(parser.rootElement(), QStringLiteral("maxPD"), Qt::CaseSensitive));
}

TEST(BridgeClientXMLDomParser, ListElementsOfTheSameNameContributeTheirItemsInOrder)
{
    const XMLDomParser parser(
        QStringLiteral("<R><L><I>1</I><X>skip</X><I>2</I></L><Y/><L><I>3</I><I/></L><Q><L><I>deep</I></L></Q></R>"));
    const QList<QVariant> items = parser.valueList(QStringLiteral("L"), QStringLiteral("I"));
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].toString(), QStringLiteral("1"));
    EXPECT_EQ(items[1].toString(), QStringLiteral("2"));
    EXPECT_EQ(items[2].toString(), QStringLiteral("3"));
    EXPECT_EQ(items[3].toString(), QString());
    EXPECT_TRUE(parser.valueList(QStringLiteral("None"), QStringLiteral("I")).isEmpty());
}

TEST(BridgeClientXMLDomParser, EmptyRootHasNullRootNodeAndNoValues)
{
    XMLDomParser parser;
    EXPECT_TRUE(parser.setContent(QStringLiteral("<Adapter/>")));
    // rootNode is the first node inside the root element, not the root itself, so it is null here
    // while rootTagName still answers.
    EXPECT_TRUE(parser.rootNode().isNull());
    EXPECT_FALSE(parser.value(QStringLiteral("ID")).isValid());
    EXPECT_EQ(parser.rootTagName(), QStringLiteral("Adapter"));
    // Asks about the document, whose child is the root element; an empty root is therefore enough
    // for true.
    EXPECT_TRUE(parser.hasChildNodes());

    const XMLDomParser unparsed;
    EXPECT_EQ(unparsed.rootTagName(), QString());
    EXPECT_FALSE(unparsed.hasChildNodes());
}

// The search starts at A, goes down through B to C, and then moves on to D. Starting from D it
// only goes forward, so C is not found, and a null node gives false.
TEST(BridgeClientXMLDomParser, ContainsSearchesDepthFirstFromTheNodeAndItsSiblings)
{
    const XMLDomParser parser(QStringLiteral("<R><A><B><C/></B></A><D/></R>"));
    EXPECT_TRUE(parser.contains(parser.rootNode(), QStringLiteral("C")));
    EXPECT_TRUE(parser.contains(parser.rootNode(), QStringLiteral("D")));
    EXPECT_FALSE(parser.contains(parser.rootNode().nextSibling(), QStringLiteral("C"))) << "siblings before D";
    EXPECT_FALSE(parser.contains(QDomNode(), QStringLiteral("C")));
}

TEST(BridgeClientXMLDomParser, MalformedTextIsRefusedAndLeavesAnEmptyDocument)
{
    // Loads a good text first, so the checks after the failed call show that the old document is
    // dropped and not kept.
    XMLDomParser parser(QStringLiteral("<R><A>1</A></R>"));
    EXPECT_FALSE(parser.setContent(QStringLiteral("<R><A>1</R>")));
    EXPECT_EQ(parser.content(), QStringLiteral("<R><A>1</R>")) << "the text is kept all the same";
    EXPECT_EQ(parser.rootTagName(), QString());
    EXPECT_FALSE(parser.hasChildNodes());
    // The static form takes the text itself and gives false for anything that does not parse.
    EXPECT_FALSE(XMLDomParser::hasChildNodes(QString()));
    EXPECT_FALSE(XMLDomParser::hasChildNodes(QStringLiteral("not xml")));
    EXPECT_TRUE(XMLDomParser::hasChildNodes(QStringLiteral("<R/>")));
}

TEST(BridgeClientXMLDomParser, SplitGivesEachRecordAsItsOwnIndentedText)
{
    const QString list =
        QStringLiteral("<PDs><PD><ID>1</ID></PD><PD><ID>2</ID><Sub><PD><ID>3</ID></PD></Sub></PD></PDs>");
    // The nested PD comes out twice: inside the second part, as its descendant, and as the third
    // part on its own.
    const QStringList parts = XMLDomParser::splitXMLByTag(list, QStringLiteral("PD"));
    ASSERT_EQ(parts.size(), 3) << "elements at every depth, in document order";
    // Indented by its depth in the list answer, four spaces a level.
    EXPECT_EQ(parts[0], QStringLiteral("    <PD>\n        <ID>1</ID>\n    </PD>\n"));
    // The second part holds the IDs 2 and 3, but value looks only at the first level and so finds
    // 2.
    EXPECT_EQ(XMLDomParser(parts[1]).value(QStringLiteral("ID")).toString(), QStringLiteral("2"));
    EXPECT_EQ(XMLDomParser(parts[2]).value(QStringLiteral("ID")).toString(), QStringLiteral("3"));
    EXPECT_EQ(XMLDomParser(list).splitXMLByTag(QStringLiteral("PD")), parts);

    // An unmatched tag, an empty tag, an empty text and a malformed text all give an empty list,
    // so the caller cannot tell from the result which one it was.
    EXPECT_TRUE(XMLDomParser::splitXMLByTag(list, QStringLiteral("PackageVD")).isEmpty());
    EXPECT_TRUE(XMLDomParser::splitXMLByTag(list, QString()).isEmpty());
    EXPECT_TRUE(XMLDomParser::splitXMLByTag(QString(), QStringLiteral("PD")).isEmpty());
    EXPECT_TRUE(XMLDomParser::splitXMLByTag(QStringLiteral("<PDs><PD></PDs>"), QStringLiteral("PD")).isEmpty());
}

TEST(BridgeClientXMLDomParser, CopiesShareUntilOneLoadsAnotherText)
{
    XMLDomParser first(QStringLiteral("<R><A>1</A></R>"));
    XMLDomParser second = first;
    EXPECT_TRUE(first == second);
    // Loading a new text detaches second from the shared document; first keeps reading 1.
    second.setContent(QStringLiteral("<R><A>2</A></R>"));
    EXPECT_EQ(first.value(QStringLiteral("A")).toString(), QStringLiteral("1"));
    EXPECT_EQ(second.value(QStringLiteral("A")).toString(), QStringLiteral("2"));
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first == XMLDomParser(QStringLiteral("<R><A>1</A></R>"))) << "equal texts compare equal";
}

// Puts depth elements inside each other and closes them all. Each level takes seven characters,
// three to open and four to close, which is the size reserved.
QString nested(int depth)
{
    QString text;
    text.reserve(depth * 7);
    for (int i = 0; i < depth; ++i) {
        text += QLatin1String("<a>");
    }
    for (int i = 0; i < depth; ++i) {
        text += QLatin1String("</a>");
    }
    return text;
}

TEST(BridgeClientXMLDomParser, NestingBeyondTheBoundIsRefusedBeforeTheDomSeesIt)
{
    // Deep nesting overflows the DOM's recursive parser and printer; it must fail cleanly.
    XMLDomParser parser;
    EXPECT_FALSE(parser.setContent(nested(200000)));
    // The bound is inclusive: 128 open levels pass and 129 fail.
    EXPECT_FALSE(parser.setContent(nested(129)));
    EXPECT_TRUE(parser.setContent(nested(128))) << "ample room for the four levels of a record";
    // The static functions take their own text, so the same bound has to hold for them as for
    // setContent.
    EXPECT_TRUE(XMLDomParser::splitXMLByTag(nested(200000), QStringLiteral("a")).isEmpty());
    EXPECT_FALSE(XMLDomParser::hasChildNodes(nested(200000)));

    // Unclosed start tags count as open; stray end tags make no room for more.
    QString unclosed;
    for (int i = 0; i < 100000; ++i) {
        // The quoted attribute value contains a closing bracket, which must not be taken for the
        // end of the tag.
        unclosed += QLatin1String("<a x='>'>");
    }
    EXPECT_FALSE(parser.setContent(unclosed));
    // If stray end tags lowered the count below zero, a thousand of them would cancel out the
    // thousand start tags that follow.
    EXPECT_FALSE(parser.setContent(QString(QLatin1String("</a>")).repeated(1000) + nested(1000)));
}

TEST(BridgeClientXMLDomParser, AnAnswerOverSixtyFourMebibytesIsRefusedUnread)
{
    // Well-formed, and far beyond any answer a device gives.
    const QString huge =
        QStringLiteral("<R><A>") + QString(64 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral("</A></R>");
    XMLDomParser parser;
    EXPECT_FALSE(parser.setContent(huge));
    EXPECT_TRUE(parser.rootTagName().isEmpty());
    EXPECT_TRUE(XMLDomParser::splitXMLByTag(huge, QStringLiteral("A")).isEmpty());
}

TEST(BridgeClientXMLDomParser, MarkupInsideCommentsAndCDataDoesNotCountAsNesting)
{
    // A thousand start tags are far above the bound of 128, so the text passes only if the count
    // skips comments and CDATA sections.
    const QString opens = QString(QLatin1String("<a>")).repeated(1000);
    XMLDomParser parser;
    EXPECT_TRUE(parser.setContent(QStringLiteral("<R><!--") + opens + QStringLiteral("--><V><![CDATA[") + opens +
                                  QStringLiteral("]]></V><E k=\"a/>b\"/></R>")));
    // CDATA content comes back as plain text, character for character, and creates no elements.
    EXPECT_EQ(parser.value(QStringLiteral("V")).toString(), opens);
    EXPECT_TRUE(parser.value(QStringLiteral("E")).isValid());
}

TEST(BridgeClientXMLDomParser, DocumentTypeDeclarationsAreRefused)
{
    // Bridge XML never declares a document type; one could declare expanding entities.
    XMLDomParser parser;
    // Apart from the declaration the text is well-formed, and the second text shows that the XML
    // prolog in front is accepted, so it is the document type that causes the refusal.
    EXPECT_FALSE(
        parser.setContent(QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE R [<!ENTITY e \"x\">]><R><A>&e;</A></R>")));
    EXPECT_TRUE(parser.setContent(QStringLiteral("<?xml version=\"1.0\"?><R><A>1</A></R>")));
}

} // namespace
