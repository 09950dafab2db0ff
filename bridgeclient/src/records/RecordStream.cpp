/*
 * Writes and reads lists of int and of QString as a quint32 count followed by the elements: {7, 9}
 * is written as 2, 7, 9, and an empty list as a single 0.
 */
#include "bridgeclient/records/RecordStream.h"

namespace Models {
namespace RecordStream {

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
    for (quint32 i = 0; i < count; ++i) {
        qint32 value = 0;
        stream >> value;
        // Stops at the first failed read, so a corrupt count cannot keep the loop running past the
        // data. The elements read until then stay in the list.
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
