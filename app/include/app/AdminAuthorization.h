#pragma once
// Administrator rights of the process, and restarting a program with them.

#include <QString>
#include <QStringList>

class QWidget;

class AdminAuthorization {
public:
    /** True when the process already runs with administrator rights. */
    static bool hasAdminRights();
    /** Starts `program` (an absolute path) with `arguments` and administrator rights once the
     *  user has authorised it; an argument vector, no shell. `parent` is not used. */
    static bool execute(QWidget* parent, const QString& program, const QStringList& arguments);
};
