#pragma once
// Ends the process at a named file call, as a kill there would: for tests of what the next start
// makes of a step cut short. A program that compiles EndAtCall.cpp in stands in, for its libraries
// too, for the C library's rename, renameat, mkdirat, mkstemp and unlinkat, and hands every call on.
#include <string>

namespace tw::test {

/** The exit status of a process ended at the call. */
constexpr int kEndedAtCall = 86;

/** The call the process ends at. */
struct CallToEndAt {
    std::string call;    // "rename", "renameat", "mkdirat", "mkstemp" or "unlinkat"
    bool before = false; // else right after the call, when it succeeded
    // An fnmatch pattern ('*' matches '/' too) on what the call names: "<from> -> <to>" for a
    // rename, the name removed for unlinkat, else the name made (for mkstemp before the call, its
    // template). The names are as the caller passed them: relative to an open folder for
    // renameat, mkdirat and unlinkat.
    std::string pattern;
};

/** From now on the process ends (_exit(kEndedAtCall)) at the first call that `at` names. */
void endAtCall(const CallToEndAt& at);

} // namespace tw::test
