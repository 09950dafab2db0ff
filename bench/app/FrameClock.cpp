// Preloaded (LD_PRELOAD) into a Qt Quick program by bench/app/measure-first-frame: notes the
// wall-clock time of the window's first frame, of the first frame that shows the program's main
// screen, and of the moment the program's device list holds every device of the machine, in the
// file that TW_FRAME_CLOCK names ("<what> <nanoseconds since the epoch> <frame number>" a line).
// Once it has seen all it waits for, it ends the program; with TW_FRAME_CLOCK_CLOSE set (a number
// of seconds) it closes the window that long afterwards instead, as the user does, and notes the
// steps of the quit that follows: the close, the quit handlers done, the application object's end
// begun and the process's exit. It changes nothing of the program: it finds the window through an
// application-wide event filter and only reads what the window and the device list say. Its
// variables are read from the environment the program started with: an instance started with
// rights on a user's behalf has dropped them by then.

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <start_environment.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

std::FILE* notes = nullptr;

long long nowNs()
{
    timespec time{};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

void noteAt(const char* what, int frame)
{
    std::fprintf(notes, "%s %lld %d\n", what, nowNs(), frame);
    std::fflush(notes);
}

class FrameClock : public QObject {
public:
    FrameClock(int devices, int closeAfterMs) : m_devices(devices), m_closeAfterMs(closeAfterMs) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        Q_UNUSED(event);
        auto* window = qobject_cast<QQuickWindow*>(receiver);
        if (window && !m_window) {
            m_window = window;
            QCoreApplication::instance()->removeEventFilter(this);
            connect(window, &QQuickWindow::frameSwapped, this, &FrameClock::frameSwapped, Qt::DirectConnection);
        }
        return false;
    }

private:
    void note(const char* what) { noteAt(what, m_frames); }

    void frameSwapped()
    {
        ++m_frames;
        if (m_frames == 1)
            note("first-frame");
        // The program's window has a screen loader, whose screen is made once its back end has
        // started; a window without one (the yardstick) has shown all it will with its first
        // frame.
        const QVariant screens = m_window ? m_window->property("screenLoader") : QVariant();
        if (!screens.isValid()) {
            finish();
            return;
        }
        const QObject* loader = screens.value<QObject*>();
        if (!m_overview && loader && loader->property("item").value<QObject*>()) {
            m_overview = true;
            note("overview");
            watchDevices();
        }
    }

    void watchDevices()
    {
        QQmlEngine* engine = qmlEngine(m_window);
        const int type = qmlTypeId("KelvorQml", 2, 10, "AdapterListModel");
        m_list = engine && type >= 0 ? engine->singletonInstance<QAbstractItemModel*>(type) : nullptr;
        if (!m_list) {
            finish();
            return;
        }
        connect(m_list, &QAbstractItemModel::rowsInserted, this, &FrameClock::countDevices);
        connect(m_list, &QAbstractItemModel::modelReset, this, &FrameClock::countDevices);
        countDevices();
    }

    void countDevices()
    {
        if (m_listed || !m_list || m_list->rowCount() < m_devices)
            return;
        m_listed = true;
        note("devices");
        finish();
    }

    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        if (m_closeAfterMs < 0 || !m_window) {
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            return;
        }
        // Connected after the program's own handlers of the same signal, so this notes when
        // they are done.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                [this] { note("quit-handlers-done"); });
        std::atexit([] { noteAt("exit", 0); });
        QTimer::singleShot(m_closeAfterMs, m_window, [this] {
            note("close");
            m_window->close();
        });
    }

    int m_devices;
    int m_closeAfterMs;
    QPointer<QQuickWindow> m_window;
    QPointer<QAbstractItemModel> m_list;
    int m_frames = 0;
    bool m_overview = false;
    bool m_listed = false;
    bool m_finished = false;
};

void installFrameClock()
{
    const char* path = tw_start_value("TW_FRAME_CLOCK");
    if (!path || !*path)
        return;
    notes = std::fopen(path, "a");
    if (!notes)
        return;
    const char* devices = tw_start_value("TW_FRAME_CLOCK_DEVICES");
    const char* close = tw_start_value("TW_FRAME_CLOCK_CLOSE");
    const bool closes = close && *close;
    if (closes) {
        // Connected before anything of the program or Qt can be, so this notes the start of the
        // application object's end, before Qt waits there for its name look-ups.
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { noteAt("application-destroyed", 0); });
    }
    auto* clock = new FrameClock(devices ? std::atoi(devices) : 0, closes ? std::atoi(close) * 1000 : -1);
    clock->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(clock);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFrameClock)
