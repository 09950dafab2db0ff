#pragma once
// Behind the sign-in screen: whether the program's user is an administrator, and checking the
// name and password of an administrator account for a user who is not. One signed-in state for
// the whole process, shared by every instance and never saved.

#include <QObject>
#include <QString>

namespace Models {

class AuthorizationModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isCurrentUserAnAdmin READ isCurrentUserAnAdmin CONSTANT)
    Q_PROPERTY(bool isMacOS READ isMacOS CONSTANT)
    Q_PROPERTY(bool authenticated READ isAuthenticated NOTIFY authenticatedChanged)

public:
    explicit AuthorizationModel(QObject* parent = nullptr);

    /** True when the account is an administrator's and the password is right; the answer becomes
     *  the process's signed-in state. `domain` plays no part. Blocks while PAM works. */
    Q_INVOKABLE bool authenticate(const QString& username, const QString& password, const QString& domain);
    Q_INVOKABLE bool authenticate(const QString& username, const QString& password);

    /** Asked anew on every read. */
    bool isCurrentUserAnAdmin() const;
    /** The sign-in gate applies on every build. */
    bool isMacOS() const;
    bool isAuthenticated() const;

signals:
    void authenticatedChanged(bool authenticated);

private:
    static bool m_authenticated;
};

} // namespace Models
