#pragma once
// Administrator rights: whether the process has them, and starting a program with them after the
// user has authorised it (Tools::startAsRealUser starts one without them, as the user on whose
// behalf they are held). Programs are started from an argument vector; no shell is involved.
// The system's prompt takes the front while it asks, so the application's place in front is here
// too: a caller notes it before and takes it back afterwards.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Authorization {
public:
    /** True when the process runs with administrator rights. */
    static bool processHasAdminRights();
    /** Asks the user for an administrator's authorisation and starts `program` (an absolute
     *  path) with `arguments`, exactly `environment` ("NAME=value" entries, nothing inherited)
     *  and administrator rights; false when refused or not started. */
    static bool executeWithPrivileges(const std::string& program, const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& environment);

    /** The users the process runs as. A process started with rights on a user's behalf has that
     *  user as its real user and the administrator as its effective one. */
    struct ProcessUser {
        uint32_t realUid;
        uint32_t realGid;
        uint32_t effectiveUid;
    };
    static ProcessUser processUser();
    /** The same, known before anything else of the platform is set up: the program's start asks
     *  it before any thread runs, and sets nothing else up on the way. */
    static ProcessUser processUserAtStart();
    /** True when the members of the group named `groupName` are this system's administrators. */
    static bool isAdministratorGroup(const std::string& groupName);
    /** The groups of user `uid`: `primaryGid` and those the account database lists for the user. */
    static std::vector<uint32_t> groupsOf(uint32_t uid, uint32_t primaryGid);

    /** An authorisation reference that holds no rights yet; 0 when none can be made. */
    static uint64_t createReference();
    /** Asks for the administrator right for `toolPath` on `reference`. Without interaction
     *  only a right granted before counts; with it the system's own prompt may ask the user (the
     *  password never passes through the caller). A granted right stays with the reference. */
    static bool copyAdminRight(uint64_t reference, const std::string& toolPath, bool interactionAllowed);
    /** Frees the reference and destroys its rights. */
    static void freeReference(uint64_t reference);

    /** The outcome of a privileged run, with the system's numeric values: callers log it as it is. */
    using Status = int32_t;
    static constexpr Status kSuccess = 0;
    static constexpr Status kDenied = -60005;             // the reference does not hold the right
    static constexpr Status kInternal = -60008;           // the system could not carry the run out
    static constexpr Status kToolExecuteFailure = -60031; // the program could not be started

    /** What a privileged run of a tool gave back. */
    struct PrivilegedRun {
        /** The tool's exit status; -1 when it did not end by itself or is not known. */
        int exitStatus = -1;
        /** Its standard output, at most kOutputLimit bytes. */
        std::string output;
    };
    static constexpr size_t kOutputLimit = 1 << 20;
    /** Starts `program` with `arguments` and administrator rights under a reference that holds
     *  the right for it, and waits for it to end, collecting its output. kSuccess when it ran;
     *  else the system's status, and nothing was started. */
    static Status executeWithAdminRight(uint64_t reference, const std::string& program,
                                        const std::vector<std::string>& arguments, PrivilegedRun* run);

    /** This application is the frontmost one of the user's session. */
    static bool applicationIsFrontmost();
    /** Asks for the application's first window to come to the front and the application to be
     *  activated, later on the main thread; nothing when it has no window. */
    static void returnApplicationToFront();
};

} // namespace platform
