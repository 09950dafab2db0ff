#pragma once
// Starts a program for the interface (a system settings pane through "open", the restart after a
// driver installation) through the platform's tools: an argument vector, no shell.

#include <QObject>
#include <QString>
#include <QVariantList>

class ScriptLauncher : public QObject {
    Q_OBJECT

public:
    explicit ScriptLauncher(QObject* parent = nullptr);

    /** Starts `program` (a system path) with the text forms of `arguments`, in order. */
    Q_INVOKABLE void start(const QString& program, const QVariantList& arguments);
};
