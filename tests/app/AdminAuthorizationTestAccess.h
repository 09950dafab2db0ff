#pragma once
// What AdminAuthorization keeps to itself, as its tests ask it.

#include "app/AdminAuthorization.h"

struct AdminAuthorizationTestAccess {
    static bool isAdminGroupMember(const QString& user) { return AdminAuthorization::isAdminGroupMember(user); }
    static QStringList privilegedEnvironment() { return AdminAuthorization::privilegedEnvironment(); }
};
