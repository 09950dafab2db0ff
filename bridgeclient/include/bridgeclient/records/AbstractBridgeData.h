#pragma once
// Base of every decoded bridge record: decode from bridge XML, the text last decoded, and the
// binary form used by the event cache and the saved device settings. Each record class derives
// from QObject first and from this interface second, and keeps its fields in a private part.

#include <QObject>
#include <QString>

#include <memory>

class QDataStream;

namespace Models {

class AbstractBridgeDataPrivate;

class AbstractBridgeData {
public:
    virtual ~AbstractBridgeData();

    AbstractBridgeData(const AbstractBridgeData&) = delete;
    AbstractBridgeData& operator=(const AbstractBridgeData&) = delete;

    /** Keeps the text as xmlContent() (also when decoding fails), then decodes it; false when it
     *  is not well-formed or not this record's element, leaving the fields as they were. */
    bool parseXMLContent(const QString& xml);
    QString xmlContent() const;
    /** Marker, version 1, then the fields; false once the stream's status is WriteFailed. */
    bool serialize(QDataStream& stream) const;
    /** False, with the stream's status ReadCorruptData and no field changed, for another record's
     *  marker, an unknown version or corrupt counts. A record cut short reads as far as it goes
     *  and returns true: the caller learns of it from the stream's status (ReadPastEnd). */
    bool deserialize(QDataStream& stream);

protected:
    /** Takes the private part over and points it back at this record. */
    explicit AbstractBridgeData(std::unique_ptr<AbstractBridgeDataPrivate> d);

    AbstractBridgeDataPrivate* m_private;

private:
    // The task list makes its candidates from the fields a record decoded instead of decoding the
    // record's text again; a record whose text did not decode is no candidate.
    friend class BackgroundTaskListModel;

    /** Whether the fields are xmlContent() decoded: false before any text and after text that did
     *  not decode. */
    bool isDecoded() const;
};

} // namespace Models

Q_DECLARE_INTERFACE(Models::AbstractBridgeData, "AbstractBridgeData")
