#include "TranslatedTable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

namespace Models {

namespace {

// Touched on the application's thread only. Never 0: 0 marks a map never built.
std::uint64_t g_generation = 1;

class LanguageChangeWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on the application object, this filter sees every event of its thread; the
        // language changes with the one sent to the application itself.
        if (event->type() == QEvent::LanguageChange && watched == parent())
            ++g_generation;
        return false;
    }
};

QPointer<LanguageChangeWatch> g_watch;

// The generation maps may be kept under, or 0 where none may be kept.
std::uint64_t currentGeneration()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return 0;
    // The watch dies with its application; a later application object starts a new generation so
    // that nothing built before it is reused.
    if (!g_watch) {
        g_watch = new LanguageChangeWatch(app);
        app->installEventFilter(g_watch);
        ++g_generation;
    }
    return g_generation;
}

} // namespace

QMap<int, QString> TranslatedTable::get()
{
    const std::uint64_t generation = currentGeneration();
    if (generation == 0)
        return m_build();
    const QLocale locale;
    if (m_generation != generation || m_locale != locale) {
        m_map = m_build();
        m_generation = generation;
        m_locale = locale;
    }
    return m_map;
}

} // namespace Models
