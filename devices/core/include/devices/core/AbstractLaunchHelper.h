#pragma once
// Base of the helpers that start other programs (the disk utility here, the shell's launchers).
// What they share is how an application bundle is opened with the system's "open" tool.

#include <QObject>
#include <QString>

class AbstractLaunchHelper : public QObject {
    Q_OBJECT
public:
    explicit AbstractLaunchHelper(QObject* parent = nullptr);
    ~AbstractLaunchHelper() override;

    /** The command that opens the bundle at `path`: "open" and the path in double quotation
     *  marks, so a path with blanks stays one word. */
    static QString formatAsOpenBundle(const QString& path);
};
