#pragma once
// Reader of bridge XML answers: splits a list answer into one text per record and gives record
// decoders the root of a record and its child elements by name. A value type over one parsed
// document; copies share the document until one of them loads another text.
//
// Answers come from the device layer and are outside input: a text larger than 64 MiB or nested
// deeper than 128 elements is refused like malformed XML, before the DOM (whose parser, printer and
// destructor recurse per level) sees it.

#include <QDomDocument>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class XMLDomParserData;

class XMLDomParser {
public:
    XMLDomParser();
    /** Stores and parses the text; whether it parsed is not reported. */
    explicit XMLDomParser(const QString& content);
    XMLDomParser(const XMLDomParser& other);
    XMLDomParser& operator=(const XMLDomParser& other);
    ~XMLDomParser();

    /** Stores the text and parses it (no namespace processing); true when it is well-formed. */
    bool setContent(const QString& content);
    QString content() const;
    QDomDocument document() const;
    QDomElement rootElement() const;
    /** The first child of the document element; a null node when it has none. */
    QDomNode rootNode() const;
    /** Empty for an empty or unparsed document. */
    QString rootTagName() const;
    bool hasChildNodes() const;
    /** False for an empty text or one that does not parse. */
    static bool hasChildNodes(const QString& xml);

    /** Every element named tag, at any depth and in document order, each printed on its own with
     *  an indentation of 4; empty for an empty text or tag, or a text that does not parse. */
    static QStringList splitXMLByTag(const QString& xml, const QString& tag);
    QStringList splitXMLByTag(const QString& tag) const;

    /** Depth-first search from node through its following siblings and their descendants. */
    bool contains(QDomNode node, const QString& tag, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    /** value(rootNode(), tag, cs). */
    QVariant value(const QString& tag, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    /** The text of the first element named tag among node and its following siblings (children are
     *  not searched); an element without text gives an empty, non-null text. Invalid when none. */
    QVariant value(QDomNode node, const QString& tag, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    /** valueList(rootNode(), ...). */
    QList<QVariant> valueList(const QString& listTag, const QString& itemTag,
                              Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    /** The texts of the itemTag children of every listTag element among node and its following
     *  siblings, in document order. */
    QList<QVariant> valueList(QDomNode node, const QString& listTag, const QString& itemTag,
                              Qt::CaseSensitivity cs = Qt::CaseSensitive) const;

    /** Same shared data, or equal stored texts. */
    bool operator==(const XMLDomParser& other) const;

private:
    QSharedDataPointer<XMLDomParserData> d;
};
