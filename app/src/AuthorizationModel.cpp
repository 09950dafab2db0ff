#include "app/AuthorizationModel.h"

#include "app/SignInBackOff.h"

#include <QtConcurrent>

namespace Models {

namespace {

// The process's one back-off and its one check in flight: PAM checks never overlap, and a new
// instance of the model (the wizard opened again) starts no new count.
SignInBackOff& backOff()
{
    static SignInBackOff instance;
    return instance;
}
bool checkUnderWay = false;

} // namespace

bool AuthorizationModel::m_authenticated = false;

AuthorizationModel::AuthorizationModel(QObject* parent) : QObject(parent)
{
    connect(&m_check, &QFutureWatcherBase::finished, this, [this] {
        checkUnderWay = false;
        setChecking(false);
        emit authenticationFinished(conclude(m_check.result()));
    });
}

AuthorizationModel::~AuthorizationModel()
{
    // The worker cannot be stopped inside PAM; it finishes on its own and its answer is dropped.
    if (m_check.isRunning()) {
        m_check.disconnect(this);
        auto* orphan = new QFutureWatcher<AdminAuthorization::Verdict>();
        QObject::connect(orphan, &QFutureWatcherBase::finished, orphan, [orphan] {
            checkUnderWay = false;
            orphan->deleteLater();
        });
        orphan->setFuture(m_check.future());
    }
}

bool AuthorizationModel::authenticate(const QString& username, const QString& password, const QString&)
{
    if (refuseWhileWaiting())
        return false;
    return conclude(AdminAuthorization::check(username, password));
}

bool AuthorizationModel::authenticate(const QString& username, const QString& password)
{
    return authenticate(username, password, QString());
}

bool AuthorizationModel::startAuthentication(const QString& username, const QString& password)
{
    if (refuseWhileWaiting())
        return false;
    checkUnderWay = true;
    setChecking(true);
    setRefusal(NoRefusal);
    m_check.setFuture(QtConcurrent::run(&AdminAuthorization::check, username, password));
    return true;
}

bool AuthorizationModel::refuseWhileWaiting()
{
    updateRetryWait();
    if (checkUnderWay)
        return true;
    if (backOff().secondsToWait() > 0) {
        setRefusal(TooManyAttempts);
        return true;
    }
    return false;
}

bool AuthorizationModel::conclude(AdminAuthorization::Verdict verdict)
{
    const bool accepted = verdict == AdminAuthorization::Verdict::Accepted;
    if (accepted)
        backOff().recordSuccess();
    else
        backOff().recordRefusal();
    setRefusal(verdict == AdminAuthorization::Verdict::Accepted           ? NoRefusal
               : verdict == AdminAuthorization::Verdict::NotAdministrator ? NotAdministrator
                                                                          : WrongNameOrPassword);
    updateRetryWait();
    if (accepted != m_authenticated) {
        m_authenticated = accepted;
        emit authenticatedChanged(accepted);
    }
    return accepted;
}

void AuthorizationModel::updateRetryWait()
{
    const int wait = backOff().secondsToWait();
    if (wait != m_shownWait) {
        m_shownWait = wait;
        emit retryWaitSecondsChanged();
    }
}

int AuthorizationModel::retryWaitSeconds() const
{
    return m_shownWait;
}

void AuthorizationModel::setChecking(bool checking)
{
    if (checking != m_checking) {
        m_checking = checking;
        emit checkingChanged(checking);
    }
}

void AuthorizationModel::setRefusal(Refusal refusal)
{
    if (refusal != m_refusal) {
        m_refusal = refusal;
        emit refusalChanged();
    }
}

bool AuthorizationModel::isCurrentUserAnAdmin() const
{
    return AdminAuthorization::isCurrentUserAnAdmin();
}

bool AuthorizationModel::isMacOS() const
{
    return true;
}

bool AuthorizationModel::isAuthenticated() const
{
    return m_authenticated;
}

bool AuthorizationModel::isChecking() const
{
    return m_checking;
}

} // namespace Models
