#pragma once
// Behind the sign-in screen: whether the program's user is an administrator, and checking the
// name and password of an administrator account for a user who is not. One signed-in state for
// the whole process, shared by every instance and never saved. The check can run on a worker
// thread, so that the window keeps drawing while PAM takes its time; after three refused attempts
// each further attempt waits longer (SignInBackOff), whichever instance makes it.

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include "app/AdminAuthorization.h"

namespace Models {

class AuthorizationModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isCurrentUserAnAdmin READ isCurrentUserAnAdmin CONSTANT)
    Q_PROPERTY(bool isMacOS READ isMacOS CONSTANT)
    Q_PROPERTY(bool authenticated READ isAuthenticated NOTIFY authenticatedChanged)
    Q_PROPERTY(bool checking READ isChecking NOTIFY checkingChanged)
    Q_PROPERTY(Refusal refusal READ refusal NOTIFY refusalChanged)
    Q_PROPERTY(int retryWaitSeconds READ retryWaitSeconds NOTIFY retryWaitSecondsChanged)

public:
    /** Why the last attempt of this instance was refused. */
    enum Refusal { NoRefusal, WrongNameOrPassword, NotAdministrator, TooManyAttempts };
    Q_ENUM(Refusal)

    explicit AuthorizationModel(QObject* parent = nullptr);
    ~AuthorizationModel() override;

    /** True when the account is an administrator's and the password is right; the answer becomes
     *  the process's signed-in state. `domain` plays no part. Blocks while PAM works; refused at
     *  once while the back-off runs or another check is under way. */
    Q_INVOKABLE bool authenticate(const QString& username, const QString& password, const QString& domain);
    Q_INVOKABLE bool authenticate(const QString& username, const QString& password);
    /** Starts the same check on a worker thread and answers at once: false when it was not started
     *  (a check is under way, or the back-off runs: `refusal` then says so). The outcome comes with
     *  authenticationFinished. */
    Q_INVOKABLE bool startAuthentication(const QString& username, const QString& password);
    /** Reads the back-off's remaining wait again (the clock moves without telling anyone). */
    Q_INVOKABLE void updateRetryWait();

    bool isCurrentUserAnAdmin() const;
    /** The sign-in gate applies on every build. */
    bool isMacOS() const;
    bool isAuthenticated() const;
    bool isChecking() const;
    Refusal refusal() const { return m_refusal; }
    /** Seconds until the next attempt may be made; 0 when it may be now. */
    int retryWaitSeconds() const;

signals:
    void authenticatedChanged(bool authenticated);
    void checkingChanged(bool checking);
    void refusalChanged();
    void retryWaitSecondsChanged();
    void authenticationFinished(bool accepted);

private:
    /** Refuses an attempt that must wait; false when the attempt may go ahead. */
    bool refuseWhileWaiting();
    /** Applies a check's outcome: signed-in state, back-off, refusal; returns acceptance. */
    bool conclude(AdminAuthorization::Verdict verdict);
    void setChecking(bool checking);
    void setRefusal(Refusal refusal);

    static bool m_authenticated;
    QFutureWatcher<AdminAuthorization::Verdict> m_check;
    bool m_checking = false;
    Refusal m_refusal = NoRefusal;
    int m_shownWait = 0;
};

} // namespace Models
