#pragma once
// Administrator rights: whether the process has them, and starting a program with them after the
// user has authorised it. The program is started from an argument vector; no shell is involved.

#include <string>
#include <vector>

namespace platform {

class Authorization {
public:
    /** True when the process runs with administrator rights. */
    static bool processHasAdminRights();
    /** Asks the user for an administrator's authorisation and starts `program` (an absolute
     *  path) with `arguments` and administrator rights; false when refused or not started. */
    static bool executeWithPrivileges(const std::string& program, const std::vector<std::string>& arguments);
};

}  // namespace platform
