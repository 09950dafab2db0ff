/*
 * Maps a tool's name to the function that plays it, and offers a plain text search for a string
 * value in a property list.
 */
#include "ToolBehaviours.h"

#include <map>

namespace platform::sim::tools {

Behaviour behaviourOf(const std::string& tool)
{
    static const std::map<std::string, Behaviour> behaviours{
        {"kextstat", &kextstat},
        {"kextfind", &kextfind},
        {"kextload", &kextload},
        {"kextunload", &kextunload},
        {"systemextensionsctl", &systemextensionsctl},
        {"launchctl", &launchctl},
        {"ioreg", &ioreg},
        {"grep", &grep},
        {"cp", &copy},
        {"chmod", &changeMode},
        {"chown", &changeOwner},
        {"rm", &remove},
        {"sync", &sync},
        {"open", &open},
    };
    auto it = behaviours.find(tool);
    return it == behaviours.end() ? nullptr : it->second;
}

std::string plistString(const std::string& plist, const std::string& key)
{
    const size_t keyAt = plist.find("<key>" + key + "</key>");
    if (keyAt == std::string::npos)
        return {};
    const size_t open = plist.find("<string>", keyAt);
    // A missing opening tag carries npos on, so the one check below covers both tags.
    const size_t close = open == std::string::npos ? open : plist.find("</string>", open);
    if (close == std::string::npos)
        return {};
    // 8 is the length of "<string>": with "<string>ab</string>" at 0 the closing tag is at 10,
    // leaving 2 characters.
    return plist.substr(open + 8, close - open - 8);
}

} // namespace platform::sim::tools
