/*
 * Passes logins to AdminAuthorization and remembers the latest result, which isAuthenticated()
 * returns without checking again.
 */
#include "app/AuthorizationModel.h"

#include "app/AdminAuthorization.h"

namespace Models {

// Static, so the result is shared by every instance of the model.
bool AuthorizationModel::m_authenticated = false;

AuthorizationModel::AuthorizationModel(QObject* parent) : QObject(parent) {}

bool AuthorizationModel::authenticate(const QString& username, const QString& password, const QString& domain)
{
    const bool accepted = AdminAuthorization::verify(username, password, domain);
    // Signals only a change: a second accepted login is silent, while a refused one after an
    // accepted one resets the flag and emits false.
    if (accepted != m_authenticated) {
        m_authenticated = accepted;
        emit authenticatedChanged(accepted);
    }
    return accepted;
}

bool AuthorizationModel::authenticate(const QString& username, const QString& password)
{
    return authenticate(username, password, QString());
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

} // namespace Models
