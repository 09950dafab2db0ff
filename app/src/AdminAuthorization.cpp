#include "app/AdminAuthorization.h"

#include <platform/Authorization.h>

#include <QByteArray>
#include <QRegularExpression>
#include <QtDebug>

#include <security/pam_appl.h>

#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// No user is in more groups than this; a larger answer is not believed.
constexpr int kMaxGroups = 65536;

// What the conversation answers with, for one verification; PAM hands it back to us.
struct Credentials {
    const char* user;
    const char* password;
};

void releaseResponses(pam_response* responses, int count)
{
    for (int i = 0; i < count; ++i) {
        if (char* text = responses[i].resp) {
            explicit_bzero(text, std::strlen(text));
            std::free(text);
        }
    }
    std::free(responses);
}

// Answers every message of one call: hidden prompts with the password, visible ones with the
// user name, information and errors with nothing. PAM owns and frees what is handed out.
int converse(int count, const struct pam_message** messages, struct pam_response** answer, void* data)
{
    if (count <= 0 || count > PAM_MAX_NUM_MSG || !messages || !answer || !data)
        return PAM_CONV_ERR;
    const auto* credentials = static_cast<const Credentials*>(data);
    auto* responses = static_cast<pam_response*>(std::calloc(static_cast<size_t>(count), sizeof(pam_response)));
    if (!responses)
        return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        const char* reply = nullptr;
        switch (messages[i]->msg_style) {
        case PAM_PROMPT_ECHO_OFF:
            reply = credentials->password;
            break;
        case PAM_PROMPT_ECHO_ON:
            reply = credentials->user;
            break;
        case PAM_ERROR_MSG:
        case PAM_TEXT_INFO:
            continue;
        default:
            releaseResponses(responses, i);
            return PAM_CONV_ERR;
        }
        responses[i].resp = strdup(reply);
        if (!responses[i].resp) {
            releaseResponses(responses, i);
            return PAM_BUF_ERR;
        }
    }
    *answer = responses;
    return PAM_SUCCESS;
}

// The account's groups, the primary one included, however many there are.
std::vector<gid_t> groupsOf(const std::string& user, gid_t primary)
{
    std::vector<gid_t> groups(32);
    for (;;) {
        int count = static_cast<int>(groups.size());
        if (getgrouplist(user.c_str(), primary, groups.data(), &count) >= 0) {
            groups.resize(static_cast<size_t>(count > 0 ? count : 0));
            return groups;
        }
        if (count <= static_cast<int>(groups.size()) || count > kMaxGroups)
            return {};
        groups.resize(static_cast<size_t>(count));
    }
}

} // namespace

bool AdminAuthorization::verify(const QString& username, const QString& password, const QString&)
{
    const QByteArray user = username.toUtf8();
    QByteArray secret = password.toUtf8();
    Credentials credentials{user.constData(), secret.constData()};
    const pam_conv conversation{&converse, &credentials};

    pam_handle_t* handle = nullptr;
    int result = pam_start(PamService, user.constData(), &conversation, &handle);
    if (result != PAM_SUCCESS) {
        qDebug() << "pam_start returned" << result;
        if (handle)
            pam_end(handle, result);
        explicit_bzero(secret.data(), static_cast<size_t>(secret.size()));
        return false;
    }
    result = pam_authenticate(handle, 0);
    if (result == PAM_AUTH_ERR)
        qDebug("Authentication failure.");
    else if (result != PAM_SUCCESS)
        qDebug() << "pam_authenticate returned" << result;
    else {
        qDebug("Authenticated.");
        // An expired or locked account is refused even with the right password.
        result = pam_acct_mgmt(handle, 0);
        if (result != PAM_SUCCESS)
            qDebug() << "pam_acct_mgmt returned" << result;
    }
    const int ended = pam_end(handle, result);
    explicit_bzero(secret.data(), static_cast<size_t>(secret.size()));
    if (ended != PAM_SUCCESS)
        qDebug() << "pam_end returned " << ended;
    if (result != PAM_SUCCESS || ended != PAM_SUCCESS)
        return false;
    return isAdminGroupMember(username);
}

bool AdminAuthorization::isAdminGroupMember(const QString& username)
{
    const QByteArray name = username.toUtf8();
    const passwd* account = name.isEmpty() ? nullptr : getpwnam(name.constData());
    if (!account)
        return false;
    // Root belongs to the administrators on every system we run on.
    if (account->pw_uid == 0)
        return true;
    const std::string user = account->pw_name;
    const gid_t primary = account->pw_gid;
    for (gid_t id : groupsOf(user, primary)) {
        const group* entry = getgrgid(id);
        if (entry && entry->gr_name && platform::Authorization::isAdministratorGroup(entry->gr_name))
            return true;
    }
    return false;
}

bool AdminAuthorization::isCurrentUserAnAdmin()
{
    // The real user: a process started with rights on a user's behalf still acts for that user.
    const uint32_t uid = platform::Authorization::processUser().realUid;
    if (uid == 0)
        return true;
    const passwd* account = getpwuid(uid);
    return account && isAdminGroupMember(QString::fromUtf8(account->pw_name));
}

bool AdminAuthorization::hasAdminRights()
{
    return platform::Authorization::processHasAdminRights();
}

QStringList AdminAuthorization::privilegedEnvironment()
{
    QStringList environment{QStringLiteral("PATH=/usr/bin:/bin:/usr/sbin:/sbin")};
    const platform::Authorization::ProcessUser user = platform::Authorization::processUser();
    if (const passwd* account = getpwuid(user.realUid)) {
        const QString name = QString::fromUtf8(account->pw_name);
        environment << QStringLiteral("HOME=") + QString::fromUtf8(account->pw_dir) << QStringLiteral("USER=") + name
                    << QStringLiteral("LOGNAME=") + name;
    }
    // The user's own temporary folder, where the single-instance lock lives; only a real folder
    // of that user that nobody else may write.
    const QByteArray temp = qgetenv("TMPDIR");
    struct stat info {};
    if (temp.startsWith('/') && ::lstat(temp.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == user.realUid && (info.st_mode & 022) == 0)
        environment << QStringLiteral("TMPDIR=") + QString::fromLocal8Bit(temp);
    // The language only as a plain locale name.
    const QString language = QString::fromLocal8Bit(qgetenv("LANG"));
    static const QRegularExpression localeName(QStringLiteral("^[A-Za-z0-9_.@-]{1,64}$"));
    if (localeName.match(language).hasMatch())
        environment << QStringLiteral("LANG=") + language;
    return environment;
}

bool AdminAuthorization::execute(QWidget*, const QString& program, const QStringList& arguments)
{
    const auto utf8 = [](const QStringList& list) {
        std::vector<std::string> out;
        out.reserve(static_cast<size_t>(list.size()));
        for (const QString& item : list)
            out.push_back(item.toUtf8().toStdString());
        return out;
    };
    return platform::Authorization::executeWithPrivileges(program.toUtf8().toStdString(), utf8(arguments),
                                                          utf8(privilegedEnvironment()));
}
