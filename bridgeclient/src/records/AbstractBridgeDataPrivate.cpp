/*
 * Default behaviour and marker handling for binary records. A record starts with a marker string
 * and a version number; a derived class writes them first and checks them with
 * acceptSerializationMarker before reading its own fields. A class that overrides neither
 * serialize nor deserialize reports false and leaves the stream alone.
 */
#include "bridgeclient/records/AbstractBridgeDataPrivate.h"

#include <QtDebug>

namespace Models {

AbstractBridgeDataPrivate::AbstractBridgeDataPrivate() = default;

AbstractBridgeDataPrivate::AbstractBridgeDataPrivate(const AbstractBridgeDataPrivate& other) = default;

AbstractBridgeDataPrivate& AbstractBridgeDataPrivate::operator=(const AbstractBridgeDataPrivate& other) = default;

AbstractBridgeDataPrivate::~AbstractBridgeDataPrivate() = default;

bool AbstractBridgeDataPrivate::serialize(QDataStream&) const
{
    return false;
}

bool AbstractBridgeDataPrivate::deserialize(QDataStream&)
{
    return false;
}

bool AbstractBridgeDataPrivate::writeSerializationMarker(const QString& marker, QDataStream& stream)
{
    // The version written here must stay the one that acceptSerializationMarker lets through.
    stream << marker << qint32(1);
    return stream.status() != QDataStream::WriteFailed;
}

SerializationMarker AbstractBridgeDataPrivate::readSerializationMarker(QDataStream& stream)
{
    // Qt reads a string in bounded steps, so a huge stored length costs no huge allocation.
    QString marker;
    stream >> marker;
    if (stream.status() != QDataStream::Ok) {
        // The empty result has no usable version, so the caller rejects it.
        return {};
    }
    qint32 readVersion = 0;
    stream >> readVersion;
    // A stream that ends here leaves the version at 0, which acceptSerializationMarker refuses.
    if (stream.status() == QDataStream::ReadCorruptData) {
        return {};
    }
    return {marker, readVersion};
}

bool AbstractBridgeDataPrivate::acceptSerializationMarker(QDataStream& stream, const QString& marker,
                                                          const char* operation)
{
    const SerializationMarker read = readSerializationMarker(stream);
    if (read.marker != marker || read.version == 0) {
        // QDataStream ignores setStatus while an earlier error stands, so the status is reset
        // first. Otherwise a read past the end would hide the corrupt mark.
        stream.resetStatus();
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    // The marker matched but the layout is unknown, for example version 2, so this case gets a log
    // line before it is refused.
    if (read.version != 1) {
        qWarning().noquote() << operation << "Can't find deserialization implementation for" << read.version
                             << "version!";
        stream.resetStatus();
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

} // namespace Models
