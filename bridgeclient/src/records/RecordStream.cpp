#include "bridgeclient/records/RecordStream.h"

#include <QIODevice>

namespace Models {
namespace RecordStream {

namespace {

// Every element of the lists read here takes at least four bytes.
quint32 largestCountHeld(const QDataStream& stream)
{
    const QIODevice* device = stream.device();
    if (device && !device->isSequential()) {
        const qint64 left = device->bytesAvailable();
        return left > 0 ? static_cast<quint32>(qMin<qint64>(left / 4, 0xFFFFFFFF)) : 0;
    }
    return MaxListCount;
}

} // namespace

void writeIntList(QDataStream& stream, const QList<int>& values)
{
    stream << static_cast<quint32>(values.size());
    for (int value : values) {
        stream << static_cast<qint32>(value);
    }
}

void readIntList(QDataStream& stream, QList<int>& values)
{
    values.clear();
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok) {
        return;
    }
    if (count > largestCountHeld(stream)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    for (quint32 i = 0; i < count; ++i) {
        qint32 value = 0;
        stream >> value;
        if (stream.status() != QDataStream::Ok) {
            return;
        }
        values.append(value);
    }
}

void writeStringList(QDataStream& stream, const QStringList& values)
{
    stream << static_cast<quint32>(values.size());
    for (const QString& value : values) {
        stream << value;
    }
}

void readStringList(QDataStream& stream, QStringList& values)
{
    values.clear();
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok) {
        return;
    }
    if (count > largestCountHeld(stream)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    for (quint32 i = 0; i < count; ++i) {
        QString value;
        stream >> value;
        if (stream.status() != QDataStream::Ok) {
            return;
        }
        values.append(value);
    }
}

} // namespace RecordStream
} // namespace Models
