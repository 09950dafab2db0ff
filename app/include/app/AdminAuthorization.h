#pragma once
// Administrator rights: checking an administrator's name and password, whether a user is an
// administrator, whether the process has the rights, and restarting a program with them.

#include <QString>
#include <QStringList>

class QWidget;

/** The names of the variables AdminAuthorization::privilegedEnvironment() passes, and all that an
 *  instance started with the rights keeps of the environment it finds (the program declares them
 *  with TARNWELL_KEPT_ENVIRONMENT): the system's privileged start may hand the caller's on. */
#define TARNWELL_PRIVILEGED_ENVIRONMENT_NAMES "PATH", "HOME", "USER", "LOGNAME", "TMPDIR", "LANG"

class AdminAuthorization {
public:
    /** True when PAM accepts `password` for `username`, the account is usable, and the user is an
     *  administrator. `domain` is not used. Blocks while PAM works; one check at a time. */
    static bool verify(const QString& username, const QString& password, const QString& domain = QString());
    /** True when the real user of the process is an administrator (root always is); a process
     *  elevated on a user's behalf is judged by that user. */
    static bool isCurrentUserAnAdmin();
    /** True when the process already runs with administrator rights. */
    static bool hasAdminRights();
    /** Starts `program` (an absolute path) with `arguments`, privilegedEnvironment() and
     *  administrator rights once the user has authorised it; an argument vector, no shell.
     *  `parent` is not used. */
    static bool execute(QWidget* parent, const QString& program, const QStringList& arguments);

private:
    friend struct AdminAuthorizationTestAccess;

    /** The PAM service that checks passwords; fixed, never taken from settings or environment. */
    static constexpr const char* PamService = "login";

    /** The whole environment of a privileged start ("NAME=value"): a fixed search path, the real
     *  user's home and names, and the user's private temporary folder and plain locale name when
     *  set; nothing else of ours is inherited, so no variable can steer what it loads. */
    static QStringList privilegedEnvironment();

    /** True when the user is known, and is root or a member of a group the system names as its
     *  administrators' (the primary group counts). */
    static bool isAdminGroupMember(const QString& username);
};
