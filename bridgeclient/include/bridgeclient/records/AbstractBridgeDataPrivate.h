#pragma once
// Private part of every record: the back pointer, the binary-form version and the XML text last
// given to the record. Record private classes derive from it, and the model layer's item private
// classes derive from those.

#include <QDataStream>
#include <QString>

namespace Models {

class AbstractBridgeData;

/** What precedes the fields of a record in its binary form. */
struct SerializationMarker {
    QString marker;
    qint32 version = 0;
};

class AbstractBridgeDataPrivate {
public:
    AbstractBridgeDataPrivate();
    AbstractBridgeDataPrivate(const AbstractBridgeDataPrivate& other);
    AbstractBridgeDataPrivate& operator=(const AbstractBridgeDataPrivate& other);
    virtual ~AbstractBridgeDataPrivate();

    virtual bool parseXMLContent(const QString& xml) = 0;
    /** Writes nothing; false. Records with a binary form override it. */
    virtual bool serialize(QDataStream& stream) const;
    /** Reads nothing and leaves the stream's status alone; false. */
    virtual bool deserialize(QDataStream& stream);

    /** The marker as a string, then version 1; true unless the status is then WriteFailed. */
    static bool writeSerializationMarker(const QString& marker, QDataStream& stream);
    /** (empty, 0) when the marker cannot be read or the version is corrupt; a stream that ends
     *  while the version is read gives the marker and version 0. */
    static SerializationMarker readSerializationMarker(QDataStream& stream);

    /** Reads the marker and version and checks them against this record's: false, with the status
     *  reset to ReadCorruptData, for another marker or version 0, and (after the warning naming
     *  operation) for a version other than 1. */
    static bool acceptSerializationMarker(QDataStream& stream, const QString& marker, const char* operation);

    AbstractBridgeData* q_ptr = nullptr;
    qint32 version = 1;
    QString xmlContent;
    bool decoded = false;
};

} // namespace Models
