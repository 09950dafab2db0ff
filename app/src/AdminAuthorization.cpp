#include "app/AdminAuthorization.h"

#include <platform/Authorization.h>

#include <string>
#include <vector>

bool AdminAuthorization::hasAdminRights()
{
    return platform::Authorization::processHasAdminRights();
}

bool AdminAuthorization::execute(QWidget*, const QString& program, const QStringList& arguments)
{
    std::vector<std::string> argv;
    argv.reserve(static_cast<size_t>(arguments.size()));
    for (const QString& argument : arguments)
        argv.push_back(argument.toUtf8().toStdString());
    return platform::Authorization::executeWithPrivileges(program.toUtf8().toStdString(), argv);
}
