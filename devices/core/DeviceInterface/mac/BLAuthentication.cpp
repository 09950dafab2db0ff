/*
 * Obtains administrator rights and runs commands with them, reporting outcomes to an optional
 * delegate. A single authorization reference is created on first need, shared by later requests
 * and released by deauthenticate. Running a command first passes through authenticate, which tries
 * silently before it asks the user; killProcess builds on that to run the kill command. The mutex
 * guards the reference and the delegate pointer, and is released before platform calls that prompt
 * or execute and before delegate messages.
 */
#include "DeviceInterface/mac/BLAuthentication.h"

#include "platform/Authorization.h"
#include "platform/Sysctl.h"
#include "platform/SystemLog.h"

#include <algorithm>
#include <cstddef>

namespace {

// Arguments past kMaxArguments are dropped without an error, so callers keep within that count.
std::vector<std::string> firstArguments(const std::vector<std::string>& args)
{
    const size_t count = std::min(args.size(), BLAuthentication::kMaxArguments);
    return std::vector<std::string>(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(count));
}

std::string baseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

BLAuthentication::BLAuthentication() = default;

BLAuthentication::~BLAuthentication()
{
    deauthenticate();
}

BLAuthenticationDelegate* BLAuthentication::delegate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_delegate;
}

void BLAuthentication::setDelegate(BLAuthenticationDelegate* delegate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_delegate = delegate;
}

// The pointer is copied under the lock but called without it, since a delegate that calls back
// into this object would deadlock on the non-recursive mutex. The delegate must stay alive until
// the message returns.
void BLAuthentication::tell(void (BLAuthenticationDelegate::*message)(BLAuthentication*))
{
    if (BLAuthenticationDelegate* target = delegate())
        (target->*message)(this);
}

bool BLAuthentication::isAppFrontmost() const
{
    return platform::Authorization::applicationIsFrontmost();
}

void BLAuthentication::returnAppToFront()
{
    platform::Authorization::returnApplicationToFront();
}

void BLAuthentication::logFailedRun(platform::Authorization::Status status)
{
    platform::SystemLog::write(platform::SystemLog::Priority::Error,
                               "Error " + std::to_string(status) + " in AuthorizationExecuteWithPrivileges");
    tell(&BLAuthenticationDelegate::authenticationFailedExecute);
}

// Creates the shared reference on first use, under the lock so that two threads cannot each make
// one. The request itself runs unlocked, as it may wait for the user.
bool BLAuthentication::copyRight(const std::string& path, bool interactionAllowed)
{
    // The right's value holds at most kMaxPathLength characters: a longer path is not cut to another.
    if (path.size() > kMaxPathLength)
        return false;
    uint64_t reference = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_authorizationRef)
            m_authorizationRef = platform::Authorization::createReference();
        reference = m_authorizationRef;
    }
    return reference && platform::Authorization::copyAdminRight(reference, path, interactionAllowed);
}

bool BLAuthentication::isAuthenticated(const std::string& path)
{
    return copyRight(path, false);
}

// Taking the reference and zeroing it in one locked step means that of two simultaneous callers
// just one frees it. Without a reference nothing happens and no message goes out. The destructor
// comes through here, so a delegate still set then must outlive this object.
void BLAuthentication::deauthenticate()
{
    uint64_t reference = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reference = m_authorizationRef;
        m_authorizationRef = 0;
    }
    if (!reference)
        return;
    platform::Authorization::freeReference(reference);
    tell(&BLAuthenticationDelegate::authenticationDidDeauthorize);
}

bool BLAuthentication::fetchPassword(const std::string& path)
{
    const bool granted = copyRight(path, true);
    if (granted)
        tell(&BLAuthenticationDelegate::authenticationDidAuthorize);
    // Done whether or not the right was granted, since the prompt may have taken the front.
    returnAppToFront();
    return granted;
}

bool BLAuthentication::authenticate(const std::string& path)
{
    if (!isAuthenticated(path))
        fetchPassword(path);
    // The answer comes from a fresh silent check, not from fetchPassword's result.
    return isAuthenticated(path);
}

// A name with a slash is compared with the full executable path, one without with its last
// component: "kill" matches "/bin/kill". The first match in the process list wins, and 0 means
// none.
int BLAuthentication::getPID(const std::string& name)
{
    if (name.empty())
        return 0;
    const bool wholePath = name.find('/') != std::string::npos;
    for (const platform::Sysctl::ProcessEntry& process : platform::Sysctl::listProcesses()) {
        const std::string executable = wholePath ? process.executable : baseName(process.executable);
        if (executable == name)
            return process.pid;
    }
    return 0;
}

bool BLAuthentication::executeCommand(const std::string& path, const std::vector<std::string>& args)
{
    if (!authenticate(path))
        return false;
    // Read again after authenticate, which may have just created it.
    uint64_t reference = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reference = m_authorizationRef;
    }
    const platform::Authorization::Status status =
        platform::Authorization::executeWithAdminRight(reference, path, firstArguments(args), nullptr);
    returnAppToFront();
    if (status != platform::Authorization::kSuccess) {
        logFailedRun(status);
        return false;
    }
    tell(&BLAuthenticationDelegate::authenticationDidExecute);
    return true;
}

bool BLAuthentication::executeCommandSynced(const std::string& path, const std::vector<std::string>& args,
                                            std::string* output, int* exitStatus)
{
    // Both results are reset first, so every failure return leaves empty output and exit status
    // -1.
    if (output)
        output->clear();
    if (exitStatus)
        *exitStatus = -1;
    // Taken before authenticating, because fetchPassword brings the application forward itself and
    // would hide the earlier state.
    const bool wasFrontmost = isAppFrontmost();
    if (!authenticate(path)) {
        if (wasFrontmost)
            returnAppToFront();
        return false;
    }
    uint64_t reference = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reference = m_authorizationRef;
    }
    platform::Authorization::PrivilegedRun run;
    const platform::Authorization::Status status =
        platform::Authorization::executeWithAdminRight(reference, path, firstArguments(args), &run);
    if (wasFrontmost)
        returnAppToFront();
    if (status != platform::Authorization::kSuccess) {
        logFailedRun(status);
        return false;
    }
    if (output)
        *output = std::move(run.output);
    // True means the command was run; a command that ended with a non-zero code also returns true,
    // so callers check this value.
    if (exitStatus)
        *exitStatus = run.exitStatus;
    tell(&BLAuthenticationDelegate::authenticationDidExecute);
    return true;
}

// Needs the right for the given name and, through executeCommand, the one for /bin/kill, so the
// user may be asked twice. A success sends the delegate both the execute and the kill message.
bool BLAuthentication::killProcess(const std::string& name, int signal)
{
    if (!isAuthenticated(name))
        authenticate(name);
    const int pid = getPID(name);
    // Zero, the not-found answer, must not reach the command: kill treats 0 as the caller's own
    // process group and negative ids as groups.
    if (pid < 1) {
        platform::SystemLog::write(platform::SystemLog::Priority::Error,
                                   "Error killing process " + name + ", invalid PID.");
        tell(&BLAuthenticationDelegate::authenticationFailedKill);
        return false;
    }
    // The signal and the id go as separate arguments: nothing of the name reaches the command.
    if (!executeCommand("/bin/kill", {"-" + std::to_string(signal), std::to_string(pid)})) {
        tell(&BLAuthenticationDelegate::authenticationFailedKill);
        return false;
    }
    tell(&BLAuthenticationDelegate::authenticationDidKill);
    return true;
}

BLAuthentication& BLAuthentication::sharedInstance()
{
    // A function-local static: made once even when several threads ask first.
    static BLAuthentication instance;
    return instance;
}
