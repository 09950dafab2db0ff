#pragma once
// Whose rights the file system judges. A program restarted with administrator rights on a user's
// behalf is that user in the file system by default: as it loads, before any thread of its own
// starts, its file-system identity (file-system user and group, and the user's groups) becomes the
// real user's, and every thread started afterwards inherits it. The kernel then judges every open,
// create, rename, link and unlink as it would for the user himself, whoever makes the call (our
// stores, SQLite's journals, Qt's dialogs and settings, any library), so no name or link the user
// controls can steer the administrator's rights, and what is made in the user's folders is his.
//
// The few steps that need the administrator's rights in the file system (the machine's own files:
// its system locations and state) take them for a moment with an AdministratorFileRights scope,
// named where they need it. A step that forgets fails with "permission denied" instead of acting
// as the administrator.
//
// A program that is one of the administrator's own tools, working as the administrator by design,
// says so once at file scope with TARNWELL_ADMINISTRATOR_TOOL and keeps the rights throughout.

#include <cstdint>

namespace platform {

class FileIdentity {
public:
    /** Makes the real user's identity the file-system identity of the calling thread and of every
     *  thread it starts from now on, when the process runs on behalf of another user with the
     *  administrator's rights; otherwise changes nothing. The user's groups are read once per
     *  process. False, with a system-log line, when the switch was needed and did not take. The
     *  platform layer calls it as the program loads; a test calls it on a thread of its own. */
    static bool actAsRealUser();
    /** What the platform layer does as the program loads, before any thread of its own starts:
     *  acts as the real user as actAsRealUser does, with the users the process starts with (the
     *  machine file's on the simulated machine). False when the switch was needed and did not
     *  take: the program must not start, which its error output and the system log then say. A
     *  test calls it on a thread of its own. */
    static bool actAsRealUserAtLoad();
    /** True while the calling thread works with the real user's identity in place of the
     *  administrator's. */
    static bool actsAsRealUser();
    /** The user whose files this thread may keep open or change: its file-system user. */
    static uint32_t fileUser();
};

/** For its life, the calling thread works in the file system with the administrator's rights the
 *  process holds, when it acts as the real user; otherwise it changes nothing. Scopes nest; the
 *  outermost one gives the user's identity back. Keep a scope to the steps that need it: a thread
 *  started inside it would keep the rights for its whole life, and a log line written inside it
 *  could open the user's log with them. */
class AdministratorFileRights {
public:
    AdministratorFileRights();
    ~AdministratorFileRights();
    AdministratorFileRights(const AdministratorFileRights&) = delete;
    AdministratorFileRights& operator=(const AdministratorFileRights&) = delete;

private:
    bool switched_ = false;
};

} // namespace platform

/** Declares, once in a program, that the program is one of the administrator's own tools: it keeps
 *  the administrator's rights in the file system even when it runs on behalf of another user. */
#define TARNWELL_ADMINISTRATOR_TOOL                                                                                    \
    extern "C" __attribute__((visibility("default"), used)) const int tarnwellAdministratorTool = 1;
