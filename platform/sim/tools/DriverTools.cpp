// The simulated system's driver tools: they list and change the machine's driver (DriverModel) the
// way the system's own tools list and change the controller's kernel extension, its driver
// extension, its launch daemon and its registry entries.

#include "ToolBehaviours.h"

#include "sim/BoundedFile.h"
#include "sim/DriverModel.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform::sim::tools {

namespace {

// Bounds the reading of both the bundles' Info.plist files and the launch daemon files: 65536
// bytes.
constexpr size_t kMaxPlistBytes = 64 * 1024;
// Counts per searched folder, not per call, so kextfind with two folders can list up to 128.
constexpr size_t kMaxKextsListed = 64;

// Writes the text exactly as given, without a line break, so callers supply their own. A "%" in a
// path or version has no special meaning here.
void print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// Adds the line break itself, unlike print, and goes to stderr so that messages stay out of the
// output a caller reads.
void complain(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

// Takes a system path and maps it to the local file itself, so callers must not map it first. When
// nothing can be read the result is an empty text.
std::string infoPlistOf(const std::string& systemPath)
{
    return readBoundedFile(DriverModel::localPath(systemPath) + "/Contents/Info.plist", kMaxPlistBytes)
        .value_or(std::string());
}

// Expects a path that is already local. Because lstat does not follow links, a symbolic link to a
// folder is not counted as one.
bool isFolder(const std::string& localPath)
{
    struct stat info {};
    return ::lstat(localPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The length test has to come first: with a 3-character text and ".kext", the unsigned 3 - 5
    // would wrap and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The ".kext" folders of a search item: the item itself when it is one, else those inside it.
std::vector<std::string> kextsIn(const std::string& item)
{
    // Returned without looking at the disk; kextfind does the folder check afterwards.
    if (endsWith(item, ".kext"))
        return {item};
    std::vector<std::string> found;
    DIR* dir = ::opendir(DriverModel::localPath(item).c_str());
    if (!dir)
        return found;
    // The limit applies in the order the directory delivers its entries, before sorting. The root
    // is treated as an empty prefix so that a name inside it becomes "/x.kext" and not "//x.kext".
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (endsWith(name, ".kext") && found.size() < kMaxKextsListed)
            found.push_back((item == "/" ? std::string() : item) + "/" + name);
    }
    ::closedir(dir);
    // readdir promises no order, so sorting keeps the output the same from one run to the next.
    std::sort(found.begin(), found.end());
    return found;
}

// Derives the text from an FNV-1a hash of the seed, so the same seed gives the same value each
// time. The result is 36 characters (8, 4, 4, 4 and 12 plus four dashes), which fits the buffer
// with its terminator.
std::string randomLookingUuid(const std::string& seed)
{
    unsigned hash = 2166136261u;
    for (char c : seed)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char text[40];
    std::snprintf(text, sizeof text, "%08X-5E1D-4C0B-9A7F-%012X", hash, hash ^ 0x5A5A5A5Au);
    return text;
}

} // namespace

int kextstat(const std::vector<std::string>&)
{
    const DriverState state = DriverModel::state();
    print("Index Refs Address            Size       Wired      Name (Version) UUID <Linked Against>\n"
          "    1  150 0xffffff7f80a00000 0x9e000    0x9e000    com.apple.kpi.bsd (23.4.0) "
          "7A1B3C5D-1111-4E2F-8A9B-0C1D2E3F4A5B <>\n"
          "   36    3 0xffffff7f81f2c000 0x2a000    0x2a000    com.apple.iokit.IOSCSIArchitectureModelFamily (476) "
          "2B3C4D5E-2222-4F3A-9B8C-1D2E3F4A5B6C <7 6 5 3 1>\n");
    // The row depends on kextLoaded alone, which kextload sets and kextunload clears. The version
    // seeds the UUID, so loading another version also changes the UUID shown.
    if (state.kextLoaded)
        print("  201    0 0xffffff7f83c1a000 0x2f000    0x2f000    " + std::string(DriverModel::kKextIdentifier) +
              " (" + state.kextVersion + ") " + randomLookingUuid(state.kextVersion) + " <36 7 6 5 3 1>\n");
    return 0;
}

int kextfind(const std::vector<std::string>& arguments)
{
    std::vector<std::string> items;
    std::string identifier;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "-b" || arguments[i] == "-bundle-id") {
            // Advancing i consumes the value, so an identifier is not examined as an argument of
            // its own. A "-b" in last place has no value and is ignored.
            if (i + 1 < arguments.size())
                identifier = arguments[++i];
        } else if (!arguments[i].empty() && arguments[i][0] == '/') {
            items.push_back(arguments[i]);
        }
    }
    // Items are searched independently, so a bundle reached both through its folder and by its own
    // path is printed twice.
    for (const std::string& item : items) {
        for (const std::string& kext : kextsIn(item)) {
            // The folder test comes first to avoid reading a plist for something that is no
            // bundle. Without an identifier every ".kext" folder is printed, even one whose plist
            // cannot be read.
            if (isFolder(DriverModel::localPath(kext)) &&
                (identifier.empty() || plistString(infoPlistOf(kext), "CFBundleIdentifier") == identifier))
                print(kext + "\n");
        }
    }
    // Finding nothing is also a success, so a caller has to look at the output and not at the exit
    // status.
    return 0;
}

int kextload(const std::vector<std::string>& arguments)
{
    if (arguments.empty()) {
        complain("kextload: no kext specified");
        return 64;
    }
    const std::string& path = arguments.front();
    const DriverState state = DriverModel::state();
    // A negative value means no forced result. Otherwise the call ends here, before the bundle is
    // looked at and without changing the driver's state.
    if (state.kextloadExit >= 0) {
        complain(path + " failed to load - (simulated) exit status " + std::to_string(state.kextloadExit));
        return state.kextloadExit;
    }
    const std::string plist = infoPlistOf(path);
    const std::string identifier = plistString(plist, "CFBundleIdentifier");
    // Checked before the policy below, so a path without a usable bundle gives 66 even when
    // loading is not allowed, and 27 means the bundle itself could be read.
    if (identifier.empty()) {
        complain("Can't create kext from path " + path);
        return 66;
    }
    if (!state.kextAllowed) {
        complain(path + " failed to load - (libkern/kext) system policy prevents loading; check the system/kernel "
                        "logs for errors or try kextutil(8).");
        return 27;
    }
    // Only the controller's own extension is tracked. Any other bundle with an identifier reports
    // success and leaves the state alone.
    if (identifier == DriverModel::kKextIdentifier) {
        const std::string version = plistString(plist, "CFBundleVersion");
        DriverModel::update([&](DriverState& now) {
            now.kextLoaded = true;
            now.kextVersion = version;
        });
    }
    return 0;
}

int kextunload(const std::vector<std::string>& arguments)
{
    const auto b = std::find(arguments.begin(), arguments.end(), "-b");
    // Without "-b" and a value the identifier stays empty, and the call ends with status 3 below.
    const std::string identifier = b != arguments.end() && b + 1 != arguments.end() ? *(b + 1) : std::string();
    bool unloaded = false;
    if (identifier == DriverModel::kKextIdentifier) {
        DriverModel::update([&](DriverState& state) {
            // The old value has to be taken before it is cleared, in the same update. It is what
            // makes a second unload in a row report "not found" and return 3.
            unloaded = state.kextLoaded;
            state.kextLoaded = false;
        });
    }
    if (!unloaded) {
        complain("(kernel) Kext " + identifier + " not found for unload request.");
        return 3;
    }
    return 0;
}

int systemextensionsctl(const std::vector<std::string>& arguments)
{
    const std::string command = arguments.empty() ? std::string() : arguments.front();
    if (command == "list") {
        const DriverState state = DriverModel::state();
        // An extension waiting for approval is listed too. If both flags are set, the row below
        // shows it as enabled.
        const bool listed = state.dextEnabled || state.dextAwaitingApproval;
        print(std::string(listed ? "1" : "0") + " extension(s)\n");
        if (!listed)
            return 0;
        // The first two columns are the enabled and active marks: an enabled extension gets a star
        // in both, a waiting one leaves the first empty.
        print("--- com.apple.system_extension.driver_extension\n"
              "enabled\tactive\tteamID\tbundleID (version)\tname\t[state]\n" +
              std::string(state.dextEnabled ? "*\t*" : "\t*") + "\t4K9A2QW8ZN\t" + DriverModel::kDextIdentifier + " (" +
              DriverModel::shortVersionOf(state.dextVersion) + "/" + DriverModel::buildOf(state.dextVersion) +
              ")\tQuilletDriver\t[" + (state.dextEnabled ? "activated enabled" : "activated waiting for user") + "]\n");
        return 0;
    }
    // The three arguments are the command, the team id and the bundle id. The team id has to be
    // present but is not compared.
    if (command == "uninstall" && arguments.size() == 3) {
        bool removed = false;
        if (arguments[2] == DriverModel::kDextIdentifier) {
            DriverModel::update([&](DriverState& state) {
                // Taken before both flags are cleared, so withdrawing an extension that still
                // waits for approval counts as a removal, and repeating the call gives status 1.
                removed = state.dextEnabled || state.dextAwaitingApproval;
                state.dextEnabled = false;
                state.dextAwaitingApproval = false;
            });
        }
        if (!removed) {
            complain("The system extension " + arguments[2] + " was not found.");
            return 1;
        }
        print("Success\n");
        return 0;
    }
    complain("usage: systemextensionsctl list | uninstall <teamId> <bundleId>");
    return 64;
}

int launchctl(const std::vector<std::string>& arguments)
{
    const std::string command = arguments.empty() ? std::string() : arguments.front();
    if (command == "list") {
        print("PID\tStatus\tLabel\n-\t0\tcom.apple.xpc.launchd.oneshot.0x10000001\n");
        for (const std::string& label : DriverModel::state().launchDaemons)
            print("-\t0\t" + label + "\n");
        return 0;
    }
    if ((command == "load" || command == "unload") && arguments.size() >= 2) {
        // The path is the last argument, so options between the command and the path are passed
        // over.
        const std::string& plistPath = arguments.back();
        const auto plist = readBoundedFile(DriverModel::localPath(plistPath), kMaxPlistBytes);
        std::string label = plist ? plistString(*plist, "Label") : std::string();
        if (command == "load") {
            // Loading needs a label from the file itself; only unloading can fall back on the file
            // name.
            if (label.empty()) {
                complain("Load failed: 5: Input/output error");
                return 5;
            }
            // Loading a label twice keeps one entry. Once kMaxLaunchDaemons is reached a new label
            // is not added, and the status is still 0.
            DriverModel::update([&](DriverState& state) {
                if (std::find(state.launchDaemons.begin(), state.launchDaemons.end(), label) ==
                        state.launchDaemons.end() &&
                    state.launchDaemons.size() < DriverModel::kMaxLaunchDaemons)
                    state.launchDaemons.push_back(label);
            });
            return 0;
        }
        // Lets a daemon be unloaded after its file is gone:
        // "/Library/LaunchDaemons/com.example.tool.plist" gives "com.example.tool". This works
        // only when the file is named after the label.
        if (label.empty()) {
            const size_t slash = plistPath.rfind('/');
            // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole text is
            // taken as the name.
            label = plistPath.substr(slash + 1);
            if (endsWith(label, ".plist"))
                label.resize(label.size() - 6);
        }
        // Unloading a label that is not in the list changes nothing and still succeeds.
        DriverModel::update([&](DriverState& state) {
            state.launchDaemons.erase(std::remove(state.launchDaemons.begin(), state.launchDaemons.end(), label),
                                      state.launchDaemons.end());
        });
        return 0;
    }
    complain("Unrecognized subcommand: " + command);
    return 64;
}

// Prints the registry entries whose class equals the value after "-c", each followed by one media
// node per BSD name. No match gives empty output and status 0.
int ioreg(const std::vector<std::string>& arguments)
{
    const auto c = std::find(arguments.begin(), arguments.end(), "-c");
    const std::string className = c != arguments.end() && c + 1 != arguments.end() ? *(c + 1) : std::string();
    // One counter serves both entries and media, so ids do not repeat within a call: an entry with
    // two disks takes a1f, a20 and a21 as its last digits, and the next match starts at a22. Each
    // call starts again from the same number.
    unsigned long long id = 0x100000a1fULL;
    for (const DriverRegistryEntry& entry : DriverModel::state().registry) {
        if (entry.className != className)
            continue;
        char header[160];
        std::snprintf(header, sizeof header,
                      "+-o %s  <class %s, id 0x%llx, registered, matched, active, busy 0 (0 ms), retain 9>\n",
                      entry.className.c_str(), entry.className.c_str(), id++);
        print(header);
        print("  | {\n  |   \"IOClass\" = \"" + entry.className + "\"\n  | }\n  | \n");
        for (const std::string& name : entry.bsdNames) {
            char media[160];
            std::snprintf(media, sizeof media,
                          "  +-o Media  <class IOMedia, id 0x%llx, registered, matched, active, busy 0 (0 ms), "
                          "retain 11>\n",
                          id++);
            print(media);
            print("  |   {\n  |     \"BSD Name\" = \"" + name + "\"\n  |   }\n");
        }
    }
    return 0;
}

} // namespace platform::sim::tools
