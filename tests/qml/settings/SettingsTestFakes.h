#pragma once
// Stand-ins for the back-end singletons that the settings pages and the RAID-change and schedule
// wizards talk to. Each keeps what it was asked, so a test reads the calls back; the current
// adapter and array are plain objects the test sets.

#include <bridgeclient/commands/AbstractCommand.h>

#include <QAbstractListModel>
#include <QDate>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTime>
#include <QVariantList>
#include <QVariantMap>

// Runs a command's whole life within execCommand: record, start, answer, finish. No bridge or
// event loop is involved, so the page's handlers for directly connected signals have run by the
// time the call returns.
class FakeApp : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString version MEMBER m_version CONSTANT)
    Q_PROPERTY(QStringList sentCommands MEMBER m_sent NOTIFY changed)
    Q_PROPERTY(int answerCode MEMBER m_answerCode NOTIFY changed)
    Q_PROPERTY(QObject* lastCommand READ lastCommand NOTIFY changed)
    // The last command's fields as they were when it was sent.
    Q_PROPERTY(QVariantMap lastSent MEMBER m_lastSent NOTIFY changed)
public:
    // Drives the command through its signals the way the bridge does, with the scripted answer.
    Q_INVOKABLE int execCommand(QObject* object)
    {
        // Null or an object that is not a command returns 1 and leaves no trace in the records.
        auto* command = qobject_cast<Commands::AbstractCommand*>(object);
        if (!command)
            return 1;
        // Drops the namespace: "Commands::AdapterConfig" is recorded as "AdapterConfig".
        m_sent << QString::fromLatin1(command->metaObject()->className()).section(QStringLiteral("::"), -1);
        m_last = command;
        m_lastSent.clear();
        const QMetaObject* meta = command->metaObject();
        // Copies the properties declared below QObject, inherited command properties included.
        // This happens before any signal, so a handler that later changes or deletes the command
        // cannot alter what the test compares.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
            m_lastSent.insert(QString::fromLatin1(meta->property(i).name()), meta->property(i).read(command));
        emit changed();
        command->reportStarted();
        // The answer has to be set before the finish is reported, because handlers of the finish
        // may read it.
        command->setAnswer(EnumTypes::ErrorType(m_answerCode));
        command->reportFinished();
        return m_answerCode;
    }
    Q_INVOKABLE void clear()
    {
        // Also returns the scripted answer to 0, so set answerCode after calling this, not before.
        m_sent.clear();
        m_answerCode = 0;
        m_last = nullptr;
        m_lastSent.clear();
        emit changed();
    }
    QObject* lastCommand() const { return m_last; }

    QString m_version = QStringLiteral("2.10.0.67");
    QStringList m_sent;
    int m_answerCode = 0;
    // Becomes null by itself when the page destroys its command; m_lastSent still holds the values
    // then.
    QPointer<QObject> m_last;
    QVariantMap m_lastSent;
signals:
    void changed();
};

class FakeAdapterListModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* currentItem MEMBER m_current NOTIFY currentItemChanged)
    Q_PROPERTY(int extendCalls MEMBER m_extendCalls NOTIFY changed)
public:
    Q_INVOKABLE bool extendCurrentItem()
    {
        ++m_extendCalls;
        emit changed();
        return true;
    }
    // Only announces a new selection; currentItem stays the same unless the test sets it too.
    Q_INVOKABLE void selectAnother() { emit newAdapterSelected(); }
    Q_INVOKABLE void clear()
    {
        m_extendCalls = 0;
        emit changed();
    }
    // Not owned: the test must keep the object alive while a page can read it. Writing the
    // property with a different value emits currentItemChanged.
    QObject* m_current = nullptr;
    int m_extendCalls = 0;
signals:
    void currentItemChanged();
    void newAdapterSelected();
    void changed();
};

class FakePackageVDListModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* currentItem MEMBER m_current NOTIFY currentItemChanged)
    Q_PROPERTY(QVariantList extended MEMBER m_extended NOTIFY changed)
public:
    Q_INVOKABLE bool extendItem(int row)
    {
        // The row is not checked against anything, and asking twice for the same row leaves two
        // entries.
        m_extended << row;
        emit changed();
        return true;
    }
    Q_INVOKABLE void clear()
    {
        m_extended.clear();
        emit changed();
    }
    QObject* m_current = nullptr;
    QVariantList m_extended;
signals:
    void currentItemChanged();
    void changed();
};

class FakeEventListModel : public QObject {
    Q_OBJECT
public:
    // Hands the test's item to the listeners as a newly found event; nothing is stored.
    Q_INVOKABLE void deliver(QObject* item) { emit newEventFound(item); }
signals:
    void newEventFound(QObject* arg);
};

class FakeNotificationReceiver : public QObject {
    Q_OBJECT
    Q_PROPERTY(int fetches MEMBER m_fetches NOTIFY changed)
    Q_PROPERTY(bool fetchResult MEMBER m_fetchResult NOTIFY changed)
public:
    Q_INVOKABLE bool fetchAllEvents()
    {
        // Counts failed fetches too, since fetchResult only decides the returned value.
        ++m_fetches;
        emit changed();
        return m_fetchResult;
    }
    Q_INVOKABLE void clear()
    {
        m_fetches = 0;
        m_fetchResult = true;
        emit changed();
    }
    int m_fetches = 0;
    bool m_fetchResult = true;
signals:
    void changed();
};

class FakeDiskFormatter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList activeTaskList MEMBER m_active NOTIFY activeTaskListChanged)
    Q_PROPERTY(QVariantList waitCalls MEMBER m_waitCalls NOTIFY changed)
    Q_PROPERTY(QStringList activated MEMBER m_activated NOTIFY changed)
    Q_PROPERTY(int cancelAllCalls MEMBER m_cancelAll NOTIFY changed)
    Q_PROPERTY(QVariantList arrayDrives MEMBER m_arrayDrives NOTIFY changed)
public:
    Q_INVOKABLE void setFutureArrayDrives(int vendorId, int productId, const QStringList& units)
    {
        // The outer QVariant keeps the call together as one entry. Streaming the bare list would
        // append its elements one by one, so a single call would add three entries.
        m_arrayDrives << QVariant(QVariantList{vendorId, productId, units});
        emit changed();
    }
    Q_INVOKABLE QString waitFor(int count, bool validate, bool autoStart, bool noHandleRemoval)
    {
        // Numbered from the calls so far, before this one is added: the first is "task-1", the
        // second "task-2". cancelAll keeps waitCalls, so numbering goes on after it; clear starts
        // again at "task-1".
        const QString id = QStringLiteral("task-%1").arg(m_waitCalls.size() + 1);
        m_waitCalls << QVariant(QVariantList{count, validate, autoStart, noHandleRemoval});
        m_active << id;
        emit changed();
        // activeTaskList has its own notify signal, so changed alone would leave its bindings
        // stale.
        emit activeTaskListChanged();
        return id;
    }
    Q_INVOKABLE bool activate(const QString& id)
    {
        // Any id is accepted, known or not, and the active list is left as it is.
        m_activated << id;
        emit changed();
        return true;
    }
    Q_INVOKABLE void cancelAll()
    {
        ++m_cancelAll;
        m_active.clear();
        emit changed();
        emit activeTaskListChanged();
    }
    Q_INVOKABLE void clear()
    {
        m_active.clear();
        m_waitCalls.clear();
        m_activated.clear();
        m_arrayDrives.clear();
        m_cancelAll = 0;
        emit changed();
        emit activeTaskListChanged();
    }
    QStringList m_active;
    QVariantList m_waitCalls;
    QStringList m_activated;
    QVariantList m_arrayDrives;
    int m_cancelAll = 0;
signals:
    void activeTaskListChanged();
    void changed();
};

class FakeScheduleListModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList added MEMBER m_added NOTIFY changed)
    Q_PROPERTY(bool accepts MEMBER m_accepts NOTIFY changed)
public:
    Q_INVOKABLE bool addSchedule(int job, int repetition, const QTime& time, const QDate& date, int supplement)
    {
        // The time is kept as text to the minute, so 09:05:30 is recorded as "09:05", while the
        // date stays a QDate. The entry is added even when accepts is false, so a test can see
        // what a refused request held.
        m_added << QVariant(QVariantMap{{QStringLiteral("job"), job},
                                        {QStringLiteral("repetition"), repetition},
                                        {QStringLiteral("time"), time.toString(QStringLiteral("HH:mm"))},
                                        {QStringLiteral("date"), date},
                                        {QStringLiteral("supplement"), supplement}});
        emit changed();
        return m_accepts;
    }
    Q_INVOKABLE void clear()
    {
        m_added.clear();
        m_accepts = true;
        emit changed();
    }
    QVariantList m_added;
    bool m_accepts = true;
signals:
    void changed();
};

// The device-settings file manager: answers as scripted and records what the page asked.
class FakeSaveRestoreSettingsManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool applying MEMBER m_applying NOTIFY applyingChanged)
    Q_PROPERTY(bool fileGood MEMBER m_fileGood)
    Q_PROPERTY(bool fileFits MEMBER m_fileFits)
    Q_PROPERTY(QStringList calls MEMBER m_calls NOTIFY changed)
public:
    Q_INVOKABLE bool restoreDefaultSettings() { return record(QStringLiteral("restoreDefaultSettings"), true); }
    Q_INVOKABLE bool checkFile(const QUrl&) { return record(QStringLiteral("checkFile"), m_fileGood); }
    Q_INVOKABLE bool verifySettings(const QUrl&) { return record(QStringLiteral("verifySettings"), m_fileFits); }
    Q_INVOKABLE bool saveAll(const QUrl&) { return record(QStringLiteral("saveAll"), true); }
    Q_INVOKABLE bool restoreAll(const QUrl&) { return record(QStringLiteral("restoreAll"), true); }
    // No method here changes this flag; the test writes it to play a running operation, and the
    // write emits applyingChanged.
    bool m_applying = false;
    bool m_fileGood = true;
    bool m_fileFits = true;
    QStringList m_calls;
signals:
    void applyingChanged(bool applying);
    void changed();

private:
    // Keeps the method name only, in call order; the file URL is not recorded. The result is
    // passed in, so the scripted flags are read at the time of the call.
    bool record(const QString& call, bool result)
    {
        m_calls << call;
        emit changed();
        return result;
    }
};

// The telemetry manager; `refuse` makes it keep its value whatever is written.
class FakeTelemetryManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool telemetryEnabled READ telemetryEnabled WRITE setTelemetryEnabled NOTIFY telemetryEnabledChanged)
    Q_PROPERTY(bool refuse MEMBER m_refuse)
public:
    bool telemetryEnabled() const { return m_enabled; }
    // Emits on every write, changed or not. With refuse set and the value true, writing false
    // makes readers fetch true again, which lets a switch that has already moved go back.
    void setTelemetryEnabled(bool value)
    {
        if (!m_refuse)
            m_enabled = value;
        // A refused write still tells the readers, who then read the kept value.
        emit telemetryEnabledChanged();
    }
    bool m_enabled = true;
    bool m_refuse = false;
signals:
    void telemetryEnabledChanged();
};

// An array as the schedule wizard reads it: its id and which jobs it supports.
class FakeArray : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id MEMBER m_id NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(bool supportConsistencyCheck MEMBER m_check NOTIFY changed)
    Q_PROPERTY(bool supportConsistencyCheckAndFix MEMBER m_checkAndFix NOTIFY changed)
    Q_PROPERTY(bool supportInitialization MEMBER m_init NOTIFY changed)
public:
    // The defaults describe an array that supports all three jobs, so a test turns off just the
    // one it is about.
    int m_id = 0;
    QString m_name = QStringLiteral("Media");
    bool m_check = true;
    bool m_checkAndFix = true;
    bool m_init = true;
signals:
    void changed();
};

// The schedules of one array as the wizard's proxy lists them: one row per id, the id under the
// schedule list's id role; removals are recorded.
class FakeScheduleProxy : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QVariantList ids MEMBER m_ids)
    Q_PROPERTY(QVariantList removed MEMBER m_removed NOTIFY changed)
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_ids.size();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the id role is served. The class adds no role names, so readers ask for kIdRole by
        // number.
        if (!index.isValid() || index.row() >= m_ids.size() || role != kIdRole)
            return {};
        return m_ids.at(index.row());
    }
    Q_INVOKABLE bool remove(int row)
    {
        // Records the request but keeps the row: with ids 4 and 7, remove(0) adds 0 to removed and
        // rowCount stays 2.
        m_removed << row;
        emit changed();
        return true;
    }
    static constexpr int kIdRole = Qt::UserRole + 4;
    // Set this before a page reads the rows, as writing it emits no model signal.
    QVariantList m_ids;
    QVariantList m_removed;
signals:
    void changed();
};
