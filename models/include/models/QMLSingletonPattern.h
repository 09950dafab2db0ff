#pragma once
// The one instance of a back-end object that QML and the back end share. Whoever asks first (a
// QML engine through qmlInstance, or the back end) creates it; every later caller, from any
// engine, gets the same object. It is owned by the back end, never by a QML engine, and is
// released when the process exits.

#include <QObject>
#include <QQmlEngine>

#include <memory>
#include <mutex>

template <typename T> class QMLSingletonPattern {
public:
    virtual ~QMLSingletonPattern() = default;

    /** Creates the instance once from the given engines (which may be null) and returns it. */
    static QObject* qmlInstance(QQmlEngine* engine, QJSEngine* scriptEngine) { return instance(engine, scriptEngine); }

    /** The same for the back end. */
    static T* instance(QQmlEngine* engine = nullptr, QJSEngine* scriptEngine = nullptr)
    {
        std::call_once(m_onceFlag, [engine, scriptEngine] {
            s_pInstance = std::make_shared<T>(engine, scriptEngine);
            QQmlEngine::setObjectOwnership(s_pInstance.get(), QQmlEngine::CppOwnership);
        });
        return s_pInstance.get();
    }

private:
    static inline std::shared_ptr<T> s_pInstance;
    static inline std::once_flag m_onceFlag;
};
