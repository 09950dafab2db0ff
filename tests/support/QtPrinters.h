#pragma once
// How a test's failure messages show Qt's values: as what they hold, not as the bytes of the object.
// Part of every test program (cmake/TarnwellCompileSpeed.cmake), so it names Qt's classes without
// including Qt: a test that never includes Qt keeps its words ("signals", "slots") to itself.

#include <iosfwd>

class QByteArray;
class QString;
class QStringList;
class QUrl;
class QVariant;
template <typename T> class QList;

void PrintTo(const QString& text, std::ostream* out);
/** Printable bytes as they are; line ends and other bytes escaped, a line feed also ending the
 *  printed line, so that protocol exchanges read line by line. */
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QList<QByteArray>& list, std::ostream* out);
void PrintTo(const QStringList& list, std::ostream* out);
void PrintTo(const QUrl& url, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);
