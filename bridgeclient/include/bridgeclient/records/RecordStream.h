#pragma once
// Field encodings of the binary record form that QDataStream's own operators do not give safely.
//
// Qt's container reader reserves the stored count before it reads an element, so a damaged or
// crafted file could demand any amount of memory. Lists are read here element by element: a count
// beyond what the stream holds ends as any record cut short does, with ReadPastEnd.

#include <QDataStream>
#include <QList>
#include <QStringList>

namespace Models {
namespace RecordStream {

/** Unsigned 32-bit count, then each element as signed 32-bit. */
void writeIntList(QDataStream& stream, const QList<int>& values);
/** The inverse of writeIntList. A stream that ends inside the list keeps the elements read so far
 *  and its ReadPastEnd status. */
void readIntList(QDataStream& stream, QList<int>& values);

/** Unsigned 32-bit count, then each text as a QString. */
void writeStringList(QDataStream& stream, const QStringList& values);
/** The inverse of writeStringList, read as readIntList reads. */
void readStringList(QDataStream& stream, QStringList& values);

/** The same for a list of one code set, each code as signed 32-bit. */
template <typename Enum> void writeEnumList(QDataStream& stream, const QList<Enum>& values)
{
    QList<int> codes;
    codes.reserve(values.size());
    for (Enum value : values) {
        codes.append(static_cast<int>(value));
    }
    writeIntList(stream, codes);
}

template <typename Enum> void readEnumList(QDataStream& stream, QList<Enum>& values)
{
    QList<int> codes;
    readIntList(stream, codes);
    values.clear();
    for (int code : codes) {
        values.append(static_cast<Enum>(code));
    }
}

/** Signed 32-bit into an int or a code. */
template <typename T> void readInt32(QDataStream& stream, T& value)
{
    qint32 raw = 0;
    stream >> raw;
    value = static_cast<T>(raw);
}

template <typename T> void writeInt32(QDataStream& stream, T value)
{
    stream << static_cast<qint32>(value);
}

} // namespace RecordStream
} // namespace Models
