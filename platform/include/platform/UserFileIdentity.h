#pragma once
// The calling thread's file-system identity. An instance restarted with administrator rights on a
// user's behalf does its work in that user's folders (the home and the temporary folder) as that
// user: the kernel then judges each open, create, rename and link there as it would for the user
// himself, so no name or link the user controls can steer the administrator's rights, and what
// is created belongs to the user. Device and driver work, outside such a scope, keeps the rights.
//
// The identity is the thread's own (the per-thread user identity: on macOS the thread's user and
// group, on Linux its file-system user and group and its supplementary groups), so other threads
// keep theirs. Scopes nest; the outermost one restores. A thread started inside a scope inherits
// the user's identity, so a scope never surrounds the start of a thread that needs the rights.

#include <cstdint>

namespace platform {

class UserFileIdentity {
public:
    /** Takes the real user's identity for this thread when the process runs on behalf of another
     *  user and really holds the administrator's rights; otherwise changes nothing. */
    UserFileIdentity();
    /** Gives the thread back the identity it had before. */
    ~UserFileIdentity();
    UserFileIdentity(const UserFileIdentity&) = delete;
    UserFileIdentity& operator=(const UserFileIdentity&) = delete;

    /** False when the user's identity was needed and could not be taken: the thread still holds
     *  the administrator's rights, and the caller must leave the user's files alone. The failure
     *  is written to the system log. */
    bool held() const;
    /** True while this thread works with the real user's identity. */
    static bool active();
    /** The user whose files this thread may keep open or change: the file-system user. */
    static uint32_t fileUser();

private:
    bool held_ = true;
    bool switched_ = false;
};

} // namespace platform
