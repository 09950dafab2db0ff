#pragma once
// The messages of a Qt Linguist source file (.ts), and what of a text must survive its translation.

#include <QString>
#include <QStringList>
#include <QVector>

#include <ostream>

namespace tw::test {

struct TsMessage {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    bool unfinished = false;
    /** The translation, or its plural forms in the language's order. */
    QStringList translations;

    /** Context, source and comment: what a lookup finds the message by. */
    QString key() const;
    /** How the message is shown in a failure: context, source and the comment when there is one. */
    QString describe() const;
};

/** The messages of the .ts file at `path`; empty with `error` set when it cannot be read. */
QVector<TsMessage> readTsFile(const QString& path, QString* error);

/** The parts of a text a translation keeps as they are: its placeholders (%1, %L2, %n, %08x),
 *  its markup tags, its HTML entities and the number of its accelerator marks, each list sorted
 *  so that a translation may reorder them. */
struct KeptParts {
    QStringList placeholders;
    QStringList tags;
    QStringList entities;
    int accelerators = 0;

    bool operator==(const KeptParts& other) const;
    QString toString() const;
};

KeptParts keptParts(const QString& text);

inline void PrintTo(const KeptParts& parts, std::ostream* out)
{
    *out << parts.toString().toStdString();
}

} // namespace tw::test
