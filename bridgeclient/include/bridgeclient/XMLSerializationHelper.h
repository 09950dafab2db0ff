#pragma once
// Writes one field of a bridge XML request, choosing the text form of each value type; the writer
// escapes the text.

#include <QString>
#include <QVariant>
#include <QXmlStreamWriter>

class XMLSerializationHelper {
public:
    /** One element whose text is the value: booleans "1"/"0", numbers and texts as they convert,
     *  dates in ISO form (a date-time keeps only its date), codes as their integer. False, with
     *  nothing written, for any other type. */
    static bool writeTextElement(QXmlStreamWriter& writer, const QString& name, const QVariant& value);
    /** A list element of item elements for a string list, a code list or a QList<int> (which,
     *  when empty, still carries one empty item). False, with nothing written, for other types. */
    static bool writeListElement(QXmlStreamWriter& writer, const QString& listName, const QString& itemName,
                                 const QVariant& value);
};
