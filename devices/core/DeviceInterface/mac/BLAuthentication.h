#pragma once
// The kit's bridge to the system's administrator authorisation: it obtains the administrator
// right for a tool (the system's own prompt asks the user; no password ever passes through here),
// runs tools with that right, and finds and signals processes by their exact executable name.

#include "platform/Authorization.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class BLAuthentication;

/** Told of authorisation and execution outcomes; not owned. */
class BLAuthenticationDelegate {
public:
    virtual ~BLAuthenticationDelegate() = default;
    virtual void authenticationDidAuthorize(BLAuthentication*) {}
    virtual void authenticationDidDeauthorize(BLAuthentication*) {}
    virtual void authenticationDidExecute(BLAuthentication*) {}
    virtual void authenticationFailedExecute(BLAuthentication*) {}
    virtual void authenticationDidKill(BLAuthentication*) {}
    virtual void authenticationFailedKill(BLAuthentication*) {}
};

class BLAuthentication {
public:
    /** Arguments passed to a tool, at most. */
    static constexpr size_t kMaxArguments = 19;
    /** Longest tool path the right is asked for. */
    static constexpr size_t kMaxPathLength = 1023;

    BLAuthentication();
    /** Deauthenticates. */
    ~BLAuthentication();
    BLAuthentication(const BLAuthentication&) = delete;
    BLAuthentication& operator=(const BLAuthentication&) = delete;

    BLAuthenticationDelegate* delegate() const;
    void setDelegate(BLAuthenticationDelegate* delegate);

    /** Whether this application is the frontmost one. */
    bool isAppFrontmost() const;
    /** Brings the application's first window to the front, later on the main thread. */
    void returnAppToFront();

    /** The right for `path` is held, without any prompt. */
    bool isAuthenticated(const std::string& path);
    /** Frees the reference and its rights. */
    void deauthenticate();
    /** Asks for the right with the system's prompt. */
    bool fetchPassword(const std::string& path);
    /** isAuthenticated, else fetchPassword; then isAuthenticated again. */
    bool authenticate(const std::string& path);
    /** The lowest id of a process whose executable name is exactly `name` (a base name, or a
     *  whole path when `name` holds a slash); 0 when none. No shell is involved. */
    int getPID(const std::string& name);
    /** Runs the tool with the right; true when it was started. */
    bool executeCommand(const std::string& path, const std::vector<std::string>& args);
    /** Runs the tool with the right and collects its standard output (`output` may be null).
     *  True when it ran; `exitStatus` (may be null) gets its exit status, -1 when not known. */
    bool executeCommandSynced(const std::string& path, const std::vector<std::string>& args, std::string* output,
                              int* exitStatus = nullptr);
    /** Sends `signal` to the process found by getPID, with the right, through "/bin/kill". */
    bool killProcess(const std::string& name, int signal);

    /** The process-wide instance, made on first use (safely from any thread). */
    static BLAuthentication& sharedInstance();

private:
    bool copyRight(const std::string& path, bool interactionAllowed);
    void tell(void (BLAuthenticationDelegate::*message)(BLAuthentication*));
    /** Logs the system's status of a run that failed and tells the delegate. */
    void logFailedRun(platform::Authorization::Status status);

    mutable std::mutex m_mutex;
    uint64_t m_authorizationRef = 0;
    BLAuthenticationDelegate* m_delegate = nullptr;
};
