#pragma once
// Stand-ins for the program's back-end singletons that the interface's controls use: the platform
// switch (writable, so a test can play macOS) and a UI log that keeps what it was given; and the
// program's own opener of addresses, which hands them to Qt's handlers outside an elevated run.

#include <app/AddressOpener.h>
#include <app/RoundedRectangle.h>
#include <vocabulary/VocabularyRegistration.h>

#include <QObject>
#include <QStringList>
#include <QtQml>

class TestPlatformInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString os MEMBER m_os NOTIFY osChanged)
public:
    QString m_os = QStringLiteral("unknown");
signals:
    void osChanged();
};

class TestLogUI : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList warnings MEMBER m_warnings NOTIFY changed)
    Q_PROPERTY(QStringList errors MEMBER m_errors NOTIFY changed)
    Q_PROPERTY(QStringList infos MEMBER m_infos NOTIFY changed)
public:
    Q_INVOKABLE void trace(const QString&) {}
    Q_INVOKABLE void debug(const QString&) {}
    Q_INVOKABLE void info(const QString& text)
    {
        m_infos << text;
        emit changed();
    }
    Q_INVOKABLE void warn(const QString& text)
    {
        m_warnings << text;
        emit changed();
    }
    Q_INVOKABLE void error(const QString& text)
    {
        m_errors << text;
        emit changed();
    }
    Q_INVOKABLE void clear()
    {
        m_warnings.clear();
        m_errors.clear();
        m_infos.clear();
        emit changed();
    }
    QStringList m_warnings;
    QStringList m_errors;
    QStringList m_infos;
signals:
    void changed();
};

inline void registerInterfaceTestTypes()
{
    registerVocabularyTypes();
    qmlRegisterSingletonType<TestPlatformInfo>(
        "KelvorQml", 2, 10, "PlatformInfo", [](QQmlEngine*, QJSEngine*) -> QObject* { return new TestPlatformInfo; });
    qmlRegisterSingletonType<TestLogUI>("KelvorQml", 2, 10, "LogUI",
                                        [](QQmlEngine*, QJSEngine*) -> QObject* { return new TestLogUI; });
    qmlRegisterSingletonType<AddressOpener>("KelvorQml", 2, 10, "AddressOpener",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new AddressOpener; });
    qmlRegisterType<QQuickItemsCollection::RoundedRectangle>("QQuickItemsCollection", 2, 10, "RoundedRectangle");
}
