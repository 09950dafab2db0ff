#include "bridgeclient/XMLDomParser.h"

#include "XMLNestingGate.h"

#include <QSharedData>
#include <QTextStream>

class XMLDomParserData : public QSharedData {
public:
    XMLDomParserData() = default;
    // A private copy must not share the DOM: the document handle itself is shared by reference.
    XMLDomParserData(const XMLDomParserData& other)
        : QSharedData(other), document(other.document.cloneNode(true).toDocument()), content(other.content)
    {
    }

    QDomDocument document;
    QString content;
};

namespace {

// Bridge records nest four levels; the bounds leave ample room and keep the DOM's recursion safe.
constexpr int MaxNestingDepth = 128;
constexpr int MaxContentSize = 64 * 1024 * 1024;

bool parseBounded(QDomDocument& document, const QString& xml)
{
    if (xml.size() > MaxContentSize || !XMLNestingGate::admits(xml, MaxNestingDepth)) {
        return false;
    }
    return document.setContent(xml, false);
}

bool tagMatches(const QDomNode& node, const QString& tag, Qt::CaseSensitivity cs)
{
    return node.isElement() && QString::compare(node.toElement().tagName(), tag, cs) == 0;
}

// The first element named tag among node and its following siblings. Records are read field by
// field, so this runs once per field over all siblings: the case-sensitive walk stays inside the
// DOM instead of making a node handle per sibling.
QDomNode firstMatch(const QDomNode& node, const QString& tag, Qt::CaseSensitivity cs)
{
    if (node.isNull() || tagMatches(node, tag, cs)) {
        return node;
    }
    if (cs == Qt::CaseSensitive) {
        return node.nextSiblingElement(tag);
    }
    for (QDomNode sibling = node.nextSibling(); !sibling.isNull(); sibling = sibling.nextSibling()) {
        if (tagMatches(sibling, tag, cs)) {
            return sibling;
        }
    }
    return QDomNode();
}

QDomNode nextMatch(const QDomNode& node, const QString& tag, Qt::CaseSensitivity cs)
{
    return firstMatch(node.nextSibling(), tag, cs);
}

// The element's text as a value that is valid and non-null even when the element is empty.
QVariant textOf(const QDomNode& node)
{
    QString text = node.toElement().text();
    if (text.isNull()) {
        text = QLatin1String("");
    }
    return QVariant(text);
}

} // namespace

XMLDomParser::XMLDomParser() : d(new XMLDomParserData) {}

XMLDomParser::XMLDomParser(const QString& content) : XMLDomParser()
{
    setContent(content);
}

XMLDomParser::XMLDomParser(const XMLDomParser& other) = default;

XMLDomParser& XMLDomParser::operator=(const XMLDomParser& other) = default;

XMLDomParser::~XMLDomParser() = default;

bool XMLDomParser::setContent(const QString& content)
{
    // Fresh data in place of a private copy: every part of it is replaced anyway.
    auto* data = new XMLDomParserData;
    d = data;
    data->content = content;
    const bool parsed = parseBounded(data->document, content);
    if (!parsed) {
        data->document = QDomDocument();
    }
    return parsed;
}

QString XMLDomParser::content() const
{
    return d->content;
}

QDomDocument XMLDomParser::document() const
{
    return d->document;
}

QDomElement XMLDomParser::rootElement() const
{
    return d->document.documentElement();
}

QDomNode XMLDomParser::rootNode() const
{
    return d->document.documentElement().firstChild();
}

QString XMLDomParser::rootTagName() const
{
    return d->document.documentElement().tagName();
}

bool XMLDomParser::hasChildNodes() const
{
    return d->document.hasChildNodes();
}

bool XMLDomParser::hasChildNodes(const QString& xml)
{
    if (xml.isEmpty()) {
        return false;
    }
    QDomDocument document;
    return parseBounded(document, xml) && document.hasChildNodes();
}

QStringList XMLDomParser::splitXMLByTag(const QString& xml, const QString& tag)
{
    QStringList parts;
    QDomDocument document;
    if (xml.isEmpty() || tag.isEmpty() || !parseBounded(document, xml)) {
        return parts;
    }
    const QDomNodeList elements = document.elementsByTagName(tag);
    parts.reserve(elements.size());
    for (int i = 0; i < elements.size(); ++i) {
        QString part;
        QTextStream stream(&part);
        elements.at(i).save(stream, 4);
        stream.flush();
        parts.append(part);
    }
    return parts;
}

QStringList XMLDomParser::splitXMLByTag(const QString& tag) const
{
    return splitXMLByTag(d->content, tag);
}

bool XMLDomParser::contains(QDomNode node, const QString& tag, Qt::CaseSensitivity cs) const
{
    for (; !node.isNull(); node = node.nextSibling()) {
        if (tagMatches(node, tag, cs) || contains(node.firstChild(), tag, cs)) {
            return true;
        }
    }
    return false;
}

QVariant XMLDomParser::value(const QString& tag, Qt::CaseSensitivity cs) const
{
    return value(rootNode(), tag, cs);
}

QVariant XMLDomParser::value(QDomNode node, const QString& tag, Qt::CaseSensitivity cs) const
{
    const QDomNode found = firstMatch(node, tag, cs);
    return found.isNull() ? QVariant() : textOf(found);
}

QList<QVariant> XMLDomParser::valueList(const QString& listTag, const QString& itemTag, Qt::CaseSensitivity cs) const
{
    return valueList(rootNode(), listTag, itemTag, cs);
}

QList<QVariant> XMLDomParser::valueList(QDomNode node, const QString& listTag, const QString& itemTag,
                                        Qt::CaseSensitivity cs) const
{
    QList<QVariant> values;
    for (node = firstMatch(node, listTag, cs); !node.isNull(); node = nextMatch(node, listTag, cs)) {
        for (QDomNode item = node.firstChild(); !item.isNull(); item = item.nextSibling()) {
            if (QString::compare(item.nodeName(), itemTag, cs) == 0) {
                values.append(textOf(item));
            }
        }
    }
    return values;
}

bool XMLDomParser::operator==(const XMLDomParser& other) const
{
    return d == other.d || d->content == other.d->content;
}
