#pragma once
// Base of the launchers that open an application bundle with the system's "open" tool.

#include <QObject>
#include <QString>

class AbstractLaunchHelper : public QObject {
    Q_OBJECT

public:
    explicit AbstractLaunchHelper(QObject* parent = nullptr);

    /** The command that opens the bundle at `path`: "open" and the path in double quotation
     *  marks, so a path with blanks stays one word. */
    static QString formatAsOpenBundle(const QString& path);

protected:
    /** Starts a command made by formatAsOpenBundle without waiting for it. Its words are split as
     *  quoted words are (never by a shell), and only the "open" tool is started. */
    static bool startDetached(const QString& command);
};
