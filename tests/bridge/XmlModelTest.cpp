// The bridge XML model: how requests are read (condensed white space, skipped empty elements,
// lists, first field wins, outside-the-dialect input) and how answers print.
#include "xml/ArrayField.h"
#include "xml/SingleField.h"
#include "xml/StructMiddle.h"
#include "xml/XMLMiddle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A parsed document as one line: function, then each record with its fields in map order.
// Single fields print as Name="text"; lists as Name=Item[a,b], with "*" after the item name
// when the first item carried "index".
std::string describe(const XMLMiddle& document)
{
    // Two outcomes without a record are kept apart: a document with no function name gives
    // "(empty)", one with a name but no records gives the name plus "(no record)". A row expecting
    // "(empty)" therefore also proves that no root name was taken over.
    if (document.getStructs().empty())
        return document.getFunction().empty() ? "(empty)" : document.getFunction() + "(no record)";
    std::string text = document.getFunction() + ":";
    for (const auto& record : document.getStructs()) {
        text += " " + record->getName() + "{";
        bool first = true;
        // The expected strings depend on the map's byte order, in which upper case sorts before
        // lower case: fields read as size, Size, S, SizeX come out as S, Size, SizeX, size.
        for (const auto& [name, field] : record->getFields()) {
            text += first ? "" : " ";
            first = false;
            // The concrete field class decides the notation, so a text and a list of one item stay
            // distinguishable: A="x" against A=I[x].
            if (const auto* single = dynamic_cast<const SingleField*>(field.get())) {
                text += name + "=\"" + single->getValue() + "\"";
            } else if (const auto* list = dynamic_cast<const ArrayField*>(field.get())) {
                text += name + "=" + list->getName() + (list->hasIndex() ? "*" : "") + "[";
                for (size_t i = 0; i < list->getValues().size(); ++i)
                    text += (i ? "," : "") + list->getValues()[i];
                text += "]";
            }
        }
        text += "}";
    }
    return text;
}

// One row of the reading table: the text handed to the reader, and the exact line describe() must
// make of the result.
struct ReadCase {
    const char* request;
    const char* parsed;
};

// Some rows pin a choice between readings. With A given as 1, then 2, then as a list, the first
// wins and the later two are dropped whatever their kind. In "x<B>y</B>" the leading text makes A
// a single field and the nested element is ignored. An element that is empty or holds just spaces
// gives no field, but a list whose one item is empty stays as a list without values, ID[]. A flag
// on the second item alone does not mark the list, so no "*" is printed.
const ReadCase kRequests[] = {
    {"<Rescan/>", "Rescan: Rescan{}"},
    {"<Rescan></Rescan>", "Rescan: Rescan{}"},
    {"<PDConfig><ID>2</ID><Name>  a   b </Name></PDConfig>", "PDConfig: PDConfig{ID=\"2\" Name=\"a b\"}"},
    {"<X><Name>line1\n\t  line2</Name></X>", "X: X{Name=\"line1 line2\"}"},
    {"<X><A></A><B>1</B><C/><D>   </D></X>", "X: X{B=\"1\"}"},
    {"<X><L><I index=\"7\">a</I><J>b</J></L></X>", "X: X{L=I*[a,b]}"},
    {"<X><L><I>a</I><I index=\"0\">b</I></L></X>", "X: X{L=I[a,b]}"},
    {"<X><A>1</A><A>2</A><A><I>3</I></A></X>", "X: X{A=\"1\"}"},
    {"<X><A>x<B>y</B></A></X>", "X: X{A=\"x\"}"},
    {"<X><A><![CDATA[x<y]]></A></X>", "X: X{A=\"x<y\"}"},
    {"<X><A>a&lt;b &amp; c&#65;&#x42;</A></X>", "X: X{A=\"a<b & cAB\"}"},
    {"<X><A>caf\xC3\xA9 \xFF</A></X>", "X: X{A=\"caf\xC3\xA9 \xFF\"}"},
    {"<X><size>1</size><Size>2</Size><S>3</S><SizeX>4</SizeX></X>", "X: X{S=\"3\" Size=\"2\" SizeX=\"4\" size=\"1\"}"},
    {"<Fake attr='1'><ID k='v'>4</ID></Fake><Other><ID>5</ID></Other>", "Fake: Fake{ID=\"4\"}"},
    {"<?xml version=\"1.0\"?><!-- note --><Rescan/>", "Rescan: Rescan{}"},
    {"<X>just text<!-- c --></X>", "X: X{}"},
    // The main program writes an empty number list as one empty item.
    {"<X><Disks><ID/></Disks></X>", "X: X{Disks=ID[]}"},
    {"<X><Disks><ID></ID></Disks><Name>n</Name></X>", "X: X{Disks=ID[] Name=\"n\"}"},
    {"<X><Disks><ID>1</ID><ID/><ID>3</ID></Disks></X>", "X: X{Disks=ID[1,3]}"},
    // Outside the dialect: items without a text, a field opening with a comment.
    {"<X><L><I><J>deep</J></I><I>ok</I>stray<!--c--></L></X>", "X: X{L=I[ok]}"},
    {"<X><A><!--c--></A><B><!--c-->t</B><C>3</C></X>", "X: X{C=\"3\"}"},
    // Parse errors: the tree built before the error is used.
    {"<X><A>1</A>", "X: X{A=\"1\"}"},
    {"<Rescan", "Rescan: Rescan{}"},
    {"<X><A>1</A><B>2</C></X>", "X: X{A=\"1\" B=\"2\"}"},
    {"", "(empty)"},
    {"   ", "(empty)"},
    {"not xml", "(empty)"},
    {"<", "(empty)"},
    {"</X>", "(empty)"},
    {"<!-- only a comment -->", "(empty)"},
    {"<?xml version=\"1.0\"?>", "(empty)"},
};

TEST(XmlModel, ReadingRequestsTable)
{
    for (const ReadCase& row : kRequests) {
        // The trace adds the request text to a failure message, since one assertion serves the
        // whole table.
        SCOPED_TRACE(row.request);
        // A new document for each row keeps records of an earlier request out of the next result.
        XMLMiddle document;
        document.fromStructString(row.request);
        EXPECT_EQ(describe(document), row.parsed);
    }
}

// In list reading the root supplies the function name and each child element becomes a record of
// its own. Text and comments between the children are skipped, while an empty child still counts
// and gives a record without fields, PD{}.
TEST(XmlModel, ReadingListDocuments)
{
    XMLMiddle document;
    document.fromArrayString("<PDs><PD><ID>1</ID></PD>text<!--c--><PD><ID>2</ID><Name>x</Name></PD><PD/></PDs>");
    EXPECT_EQ(describe(document), "PDs: PD{ID=\"1\"} PD{ID=\"2\" Name=\"x\"} PD{}");

    XMLMiddle empty;
    empty.fromArrayString("no root");
    EXPECT_EQ(describe(empty), "(empty)");
}

TEST(XmlModel, NestingIsBoundedAndDeepInputDoesNotCrash)
{
    // Deep enough to overflow the parser's stack if it were handed over.
    std::string deep;
    // The 200,000 opening tags are not closed anywhere. Both entry points must refuse such text
    // before parsing and leave the document empty, not partly filled.
    for (int i = 0; i < 200000; ++i)
        deep += "<a>";
    XMLMiddle refused;
    refused.fromStructString(deep);
    EXPECT_EQ(describe(refused), "(empty)");
    XMLMiddle refusedList;
    refusedList.fromArrayString(deep);
    EXPECT_EQ(describe(refusedList), "(empty)");

    // Up to the bound the text is read as usual.
    std::string nested = "<X><A>1</A>";
    // Counting starts at 2 because X and A are already in the text. The loop adds kMaxElements - 2
    // further tags, which brings the total to exactly kMaxElements, the largest count still read.
    for (size_t i = 2; i < XMLMiddle::kMaxElements; ++i)
        nested += "<b>";
    XMLMiddle accepted;
    accepted.fromStructString(nested);
    // Just the start of the description is compared: rfind with position 0 matches at the
    // beginning or not at all. How the unclosed b elements show up after field A is left open.
    EXPECT_EQ(describe(accepted).rfind("X: X{A=\"1\"", 0), 0u);

    // Escaped "<" in text is no element.
    std::string text = "<X><A>";
    // The text holds three times the bound in escaped "<" characters but has two real elements, X
    // and A. A count made on decoded text would refuse it.
    for (size_t i = 0; i < 3 * XMLMiddle::kMaxElements; ++i)
        text += "&lt;a";
    text += "</A></X>";
    XMLMiddle escaped;
    escaped.fromStructString(text);
    ASSERT_EQ(escaped.getStructs().size(), 1u);
    EXPECT_NE(escaped.getStructs()[0]->findSingle("A"), nullptr);
}

TEST(XmlModel, LengthAndAttributesAreBoundedBeforeParsing)
{
    // One element with `count` attributes, and a field: read only when the text is within bounds.
    const auto withAttributes = [](size_t count) {
        std::string text = "<X";
        for (size_t i = 0; i < count; ++i)
            text += " a" + std::to_string(i) + "=\"1\"";
        return text + "><A>1</A></X>";
    };
    // Builds a document of exactly `length` bytes. The frame takes 14, so a length of 20 gives six
    // "v" characters. The length must not be below 14, because the unsigned subtraction would wrap
    // around.
    const auto withText = [](size_t length) {
        const std::string frame = "<X><A></A></X>";
        return "<X><A>" + std::string(length - frame.size(), 'v') + "</A></X>";
    };
    // A case states whether the text is within bounds; the same expectation is checked for reading
    // as a record and as a list.
    struct Case {
        const char* what;
        std::string text;
        bool read;
    };
    const Case cases[] = {
        {"attributes at the bound", withAttributes(XMLMiddle::kMaxAttributes), true},
        {"one attribute more", withAttributes(XMLMiddle::kMaxAttributes + 1), false},
        {"30,000 attributes", withAttributes(30000), false},
        {"attributes spread over the elements count together",
         "<X><A b=\"1\">1</A>" +
             [] {
                 // A carries one attribute and the items carry kMaxAttributes between them, one
                 // more than allowed in total, although no element has more than one. Counting per
                 // element would let this text through.
                 std::string items;
                 for (size_t i = 0; i < XMLMiddle::kMaxAttributes; ++i)
                     items += "<I c=\"2\">" + std::to_string(i) + "</I>";
                 return items;
             }() +
             "</X>",
         false},
        {"text at the length bound", withText(XMLMiddle::kMaxLength), true},
        {"one byte more", withText(XMLMiddle::kMaxLength + 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XMLMiddle request;
        request.fromStructString(c.text);
        EXPECT_EQ(!request.getStructs().empty(), c.read);
        XMLMiddle list;
        list.fromArrayString(c.text);
        // In list reading the child A becomes a record, so a text that is accepted gives at least
        // one record here too.
        EXPECT_EQ(!list.getStructs().empty(), c.read);
    }
}

std::unique_ptr<SingleField> single(const char* value)
{
    return std::make_unique<SingleField>(value);
}

// Builds a list field from an item name and its values; `index` asks for numbered items when the
// field prints.
std::unique_ptr<ArrayField> list(const char* item, std::initializer_list<const char*> values, bool index = false)
{
    auto field = std::make_unique<ArrayField>(item, index);
    for (const char* value : values)
        field->addValue(value);
    return field;
}

TEST(XmlModel, PrintingRecords)
{
    StructMiddle rescan("Rescan");
    EXPECT_EQ(rescan.toString(), "<Rescan />");

    // The fields are added out of order on purpose: printing follows the byte order of the names,
    // not the order of the calls, so "alias" comes after "Size".
    StructMiddle ordered("R");
    ordered.addField("Size", single("3"));
    ordered.addField("ID", single("1"));
    ordered.addField("alias", single("4"));
    ordered.addField("PDCount", single("2"));
    EXPECT_EQ(ordered.toString(), "<R><ID>1</ID><PDCount>2</PDCount><Size>3</Size><alias>4</alias></R>");

    // An empty text prints as an opening and a closing tag, whereas a list without values prints
    // as one self-closed tag.
    StructMiddle empties("R");
    empties.addField("Name", single(""));
    empties.addField("Params", list("Param", {}));
    EXPECT_EQ(empties.toString(), "<R><Name></Name><Params /></R>");

    StructMiddle lists("Event");
    lists.addField("Params", list("Param", {"3", "0"}));
    // With the index flag set, the numbers are made while printing and start at 0.
    lists.addField("Indexed", list("I", {"a", "b"}, true));
    EXPECT_EQ(lists.toString(), "<Event><Indexed><I index=\"0\">a</I><I index=\"1\">b</I></Indexed>"
                                "<Params><Param>3</Param><Param>0</Param></Params></Event>");

    // addField reports refusal through its result: a name already in use keeps its first value,
    // and a null field is not stored, so B is missing from the output.
    StructMiddle duplicate("R");
    EXPECT_TRUE(duplicate.addField("A", single("first")));
    EXPECT_FALSE(duplicate.addField("A", single("second")));
    EXPECT_FALSE(duplicate.addField("B", nullptr));
    EXPECT_EQ(duplicate.toString(), "<R><A>first</A></R>");
    EXPECT_NE(duplicate.findSingle("A"), nullptr);
    EXPECT_EQ(duplicate.findArray("A"), nullptr); // a single text is never read as a list
}

TEST(XmlModel, PrintingEscapesTextsByteForByte)
{
    struct Case {
        const char* value;
        const char* printed;
    };
    // Control characters become references of two upper-case hex digits, so a line feed prints as
    // &#x0A;. Bytes above 0x7F pass through unchanged, even 0xFF, which is not valid UTF-8.
    const Case cases[] = {
        {"a<b & c", "a&lt;b &amp; c"},
        {"x\ny", "x&#x0A;y"},
        {"\x01\x1F\t", "&#x01;&#x1F;&#x09;"},
        {"> \" '", "&gt; &quot; &apos;"},
        {"caf\xC3\xA9 \xFF", "caf\xC3\xA9 \xFF"},
        // Debian's TinyXML escapes every "&", so a value that looks like a character reference
        // still reads back as itself.
        {"&#x41;", "&amp;#x41;"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.value);
        StructMiddle record("V");
        record.addField("T", single(row.value));
        EXPECT_EQ(record.toString(), std::string("<V><T>") + row.printed + "</T></V>");

        // What is printed reads back as the value (condensing aside).
        if (std::string(row.value).find_first_of("\n\t\x01\x1F") == std::string::npos) {
            // Rows with control characters stay out of this step. For the others, printing
            // followed by reading must give the starting value.
            XMLMiddle back;
            back.fromStructString(record.toString());
            ASSERT_EQ(back.getStructs().size(), 1u);
            ASSERT_NE(back.getStructs()[0]->findSingle("T"), nullptr);
            EXPECT_EQ(back.getStructs()[0]->findSingle("T")->getValue(), row.value);
        }
    }
}

TEST(XmlModel, PrintingDocuments)
{
    // A name without records prints as an empty element, and a document with neither prints
    // nothing.
    EXPECT_EQ(XMLMiddle("PDs").toString(), "<PDs />");
    EXPECT_EQ(XMLMiddle().toString(), "");

    XMLMiddle single;
    // The local variable `single` hides the helper function of that name, so the field is built
    // directly here and below.
    single.addStruct("Adapter")->addField("ID", std::make_unique<SingleField>("0"));
    EXPECT_EQ(single.toString(), "<Adapter><ID>0</ID></Adapter>");

    XMLMiddle two;
    two.addStruct("A");
    two.addStruct("B");
    // Without a document name there is no root element to hold two records, so the result is an
    // empty text. One record alone can serve as its own root, as just above.
    EXPECT_EQ(two.toString(), "");

    XMLMiddle named("PDs");
    named.addStruct("PD")->addField("ID", std::make_unique<SingleField>("1"));
    named.addStruct("PD")->addField("ID", std::make_unique<SingleField>("2"));
    EXPECT_EQ(named.toString(), "<PDs><PD><ID>1</ID></PD><PD><ID>2</ID></PD></PDs>");

    // A request's list read back prints its items renumbered in document order.
    XMLMiddle request;
    request.fromStructString("<X><L><I index=\"7\">a</I><J>b</J></L></X>");
    ASSERT_EQ(request.getStructs().size(), 1u);
    EXPECT_EQ(request.getStructs()[0]->toString(), "<X><L><I index=\"0\">a</I><I index=\"1\">b</I></L></X>");
}

} // namespace
