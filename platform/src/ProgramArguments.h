#pragma once
// The argument and environment lists a program is started with, as execve takes them: pointers
// into the texts, ended by a null. The texts must outlive the pointers.

#include <string>
#include <vector>

namespace platform {

inline std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace platform
