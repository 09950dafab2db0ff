#pragma once
// The application object's own part: the engines that made it and the creation of the program's
// global singletons, in the order their dependencies need (the selection aggregator before what
// watches it, the three storage lists before the task list that follows them).

#include <QObject>
#include <QSharedPointer>

#include <functional>

class QJSEngine;
class QQmlEngine;
namespace ProxyModels {
class CreateArrayWizardProxyModel;
class UpgradeWizardProxyModel;
} // namespace ProxyModels

class ApplicationPrivate {
public:
    /** Runs createSingletons(). Neither engine is owned; both may be null. */
    ApplicationPrivate(QQmlEngine* engine, QJSEngine* scriptEngine);

    QSharedPointer<ProxyModels::CreateArrayWizardProxyModel> createArrayWizardProxy;
    QSharedPointer<ProxyModels::UpgradeWizardProxyModel> upgradeWizardProxy;

    QQmlEngine* engine() const { return m_engine; }
    QJSEngine* scriptEngine() const { return m_scriptEngine; }

    /** Called with each global singleton right after it was created (or, for a shared one that
     *  already existed, found) and given to the back end; for diagnostics and tests. */
    using CreationObserver = std::function<void(QObject*)>;
    static void setCreationObserver(CreationObserver observer);

private:
    void createSingletons();

    QQmlEngine* m_engine;
    QJSEngine* m_scriptEngine;
};
