#pragma once
// How the QML interface writes to the program's log. QML emits a signal; a queued connection
// carries the text to the slot of that level, which writes one record "[UI] <text>". A QML
// handler thus never waits for the log, and records keep the order QML emitted them in.

#include <devices/core/Logging.h>

#include <QObject>
#include <QString>

#include <functional>

class LogUI : public QObject {
    Q_OBJECT

public:
    explicit LogUI(QObject* parent = nullptr);
    ~LogUI() override;

protected:
    /** Where records of each level start; by default the program's log. */
    struct Records {
        std::function<Kelvor::Logging::LogStream()> trace, debug, info, warn, error;
        std::function<Kelvor::Logging::WLogStream()> wTrace, wDebug, wInfo, wWarn, wError;
    };
    static Records programLog();
    LogUI(Records records, QObject* parent = nullptr);

signals:
    void trace(QString msg);
    void debug(QString msg);
    void info(QString msg);
    void warn(QString msg);
    void error(QString msg);
    void wTrace(QString msg);
    void wDebug(QString msg);
    void wInfo(QString msg);
    void wWarn(QString msg);
    void wError(QString msg);

public slots:
    void doTrace(QString msg);
    void doDebug(QString msg);
    void doInfo(QString msg);
    void doWarn(QString msg);
    void doError(QString msg);
    void wDoTrace(QString msg);
    void wDoDebug(QString msg);
    void wDoInfo(QString msg);
    void wDoWarn(QString msg);
    void wDoError(QString msg);

private:
    void connectLevels(bool connectThem);

    Records m_records;
};
