#pragma once
// The platform the program manages, for QML's platform switches: "osx" on a Mac, which is what
// the platform layer reports for its machine, so the Mac branches of the interface run.

#include "models/QMLSingletonPattern.h"

#include <QObject>
#include <QString>

class PlatformInfo : public QObject, public QMLSingletonPattern<PlatformInfo> {
    Q_OBJECT
    Q_PROPERTY(QString os READ os CONSTANT)

public:
    PlatformInfo(QQmlEngine* engine, QJSEngine* scriptEngine, QObject* parent = nullptr);
    /** "osx" when the system reports Darwin, else "unknown"; read once per process. */
    static QString os();
};
