// What the program, restarted with rights on a user's behalf, keeps of the environment it is
// started with, as its `main` finds it (tests/support/watch/environment_at_main.c): the names are
// written out here, never taken from the program or the platform layer.
#include "ProgramFixture.h"

#include <PlatformKeptVariables.h>
#include <Sanitizers.h>

#include <platform/ElevatedEnvironment.h>

#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using tw::test::ElevatedInUsersFolders;

// What the program's own privileged start passes, and what the platform layer keeps on Linux.
std::set<std::string> keptVariables()
{
    std::set<std::string> names{"PATH", "HOME", "USER", "LOGNAME", "TMPDIR", "LANG"};
    names.insert(tw::test::kPlatformKeptVariables.begin(), tw::test::kPlatformKeptVariables.end());
    return names;
}

// Variables the libraries under the program read, which a starter may pass on.
const std::vector<std::string> kLibrariesRead{"QT_QUICK_CONTROLS_CONF",
                                              "QT_QUICK_CONTROLS_STYLE",
                                              "QT_PLUGIN_PATH",
                                              "QML2_IMPORT_PATH",
                                              "QML_DISK_CACHE_PATH",
                                              "FONTCONFIG_FILE",
                                              "FONTCONFIG_PATH",
                                              "LIBGL_DRIVERS_PATH",
                                              "OPENSSL_CONF",
                                              "SSL_CERT_FILE",
                                              "XDG_DATA_DIRS",
                                              "XDG_CONFIG_DIRS",
                                              "LC_ALL",
                                              "LANGUAGE",
                                              "GCONV_PATH",
                                              "LOCPATH",
                                              "XCURSOR_PATH",
                                              "XLOCALEDIR",
                                              "XKB_CONFIG_ROOT",
                                              "DBUS_SYSTEM_BUS_ADDRESS"};

// Variables the loader reads as the program loads, which a starter may pass on too, and names that
// begin like one. Planted, each names a path where nothing is, so that the start goes as without it.
const std::vector<std::string> kLoaderRead{
    "LD_LIBRARY_PATH",  "LD_AUDIT",           "LD_BIND_NOW",       "LD_BIND_NOT",     "LD_DEBUG",
    "LD_DEBUG_OUTPUT",  "LD_PROFILE",         "LD_PROFILE_OUTPUT", "LD_DYNAMIC_WEAK", "LD_USE_LOAD_BIAS",
    "LD_ORIGIN_PATH",   "LD_HWCAP_MASK",      "LD_WARN",           "LD_VERBOSE",      "LD_ASSUME_KERNEL",
    "LD_POINTER_GUARD", "LD_PRELOAD_PLANTED", "LD_LIBRARY_PATHS"};

// Names the loader acts on whatever their value, before any of the program's code: it would list
// the libraries and end, or print its auxiliary vector. Never planted.
const std::set<std::string> kLoaderActsOnAnyValue{"LD_TRACE_LOADED_OBJECTS", "LD_TRACE_PRELINKING", "LD_SHOW_AUXV"};

bool inAName(char c)
{
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
}

// Every name a variable could have that ends a string in the read-only data of the ELF file at
// `path`, a list's literal among them, with every such name it ends in: the linker lays a string
// into the tail of a longer one. Empty when the file is no 64-bit ELF file or its headers do not
// fit in it.
std::set<std::string> namesInReadOnlyData(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const auto fileSize = static_cast<uint64_t>(std::max<std::streamoff>(file.tellg(), 0));
    const auto readAt = [&](uint64_t offset, void* into, uint64_t size) {
        if (offset > fileSize || size > fileSize - offset)
            return false;
        file.seekg(static_cast<std::streamoff>(offset));
        return static_cast<bool>(file.read(static_cast<char*>(into), static_cast<std::streamsize>(size)));
    };
    Elf64_Ehdr header{};
    if (!readAt(0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr) ||
        header.e_shstrndx >= header.e_shnum)
        return {};
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!readAt(header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr)))
        return {};
    const Elf64_Shdr& namesSection = sections[header.e_shstrndx];
    std::string sectionNames(namesSection.sh_size, '\0');
    if (!readAt(namesSection.sh_offset, sectionNames.data(), sectionNames.size()))
        return {};
    std::set<std::string> names;
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_name >= sectionNames.size() || sectionNames.c_str() + section.sh_name != std::string(".rodata"))
            continue;
        std::string data(section.sh_size, '\0');
        if (!readAt(section.sh_offset, data.data(), data.size()))
            return {};
        for (size_t end = data.find('\0'); end != std::string::npos; end = data.find('\0', end + 1)) {
            size_t begin = end;
            while (begin > 0 && inAName(data[begin - 1]))
                --begin;
            // A name does not begin with a digit.
            for (; end - begin >= 2; ++begin) {
                if (!std::isdigit(static_cast<unsigned char>(data[begin])))
                    names.insert(data.substr(begin, end - begin));
            }
        }
    }
    return names;
}

std::set<std::string> namesOf(const QStringList& entries)
{
    std::set<std::string> names;
    for (const QString& entry : entries)
        names.insert(entry.section('=', 0, 0).toStdString());
    return names;
}

// The names of a NUL-separated environment, as /proc/<process>/environ holds it.
std::set<std::string> namesOfEnvironment(const std::string& text)
{
    std::set<std::string> names;
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = std::min(text.find('\0', begin), text.size());
        const std::string entry = text.substr(begin, end - begin);
        names.insert(entry.substr(0, entry.find('=')));
        begin = end + 1;
    }
    return names;
}

std::set<std::string> without(const std::set<std::string>& names, const std::set<std::string>& taken)
{
    std::set<std::string> left;
    std::set_difference(names.begin(), names.end(), taken.begin(), taken.end(), std::inserter(left, left.end()));
    return left;
}

std::string joined(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

// Started with the twelve names it keeps and thousands it must drop: what the libraries and the
// loader read, names that only begin like a kept one or are the beginning of one, each name the
// platform layer keeps, and every name that ends a string in the read-only data of the program and of
// the platform layer, where a literal added to either list lands. Its `main` finds the twelve alone.
TEST_F(ElevatedInUsersFolders, KeepsAtMainOnlyTheVariablesOfItsPrivilegedStartAndThePlatforms)
{
#if defined(TW_ADDRESS_SANITIZER)
    // Among the thousands of names planted here some reach the C library's name service, which the
    // program asks for the machine file's user as it loads: under AddressSanitizer that service then
    // frees memory the sanitizer's allocator does not own, and the program stops before its main.
    // The normal build runs this case.
    GTEST_SKIP() << "not under AddressSanitizer";
#endif
    const std::string folder = platform::Paths::home().substr(0, platform::Paths::home().rfind('/')) + "/names";
    ASSERT_TRUE(makeCaseFolder(folder, 01777)) << folder;
    const std::string namesFile = folder + "/at-main";
    const std::set<std::string> kept = keptVariables();
    const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
    const QStringList ours{"USER=tw-user", "LOGNAME=tw-user", "LANG=C.UTF-8",
                           "XAUTHORITY=" + QString::fromStdString(userHome) + "/.Xauthority",
                           "LD_PRELOAD=" + QStringLiteral(TW_ENVIRONMENT_AT_MAIN),
                           "TW_ENVIRONMENT_AT_MAIN=" + QString::fromStdString(namesFile),
                           // The preloaded library comes ahead of a sanitizer's runtime.
                           "ASAN_OPTIONS=" + sanitizer + (sanitizer.isEmpty() ? "" : ":") + "verify_asan_link_order=0"};

    std::set<std::string> candidates(kLibrariesRead.begin(), kLibrariesRead.end());
    candidates.insert(kLoaderRead.begin(), kLoaderRead.end());
    // Names that begin like a kept one, and beginnings of kept ones.
    candidates.insert({"PATH_SOMETHING", "HOMEDIR", "USERNAME", "LANGUAGE", "TMPDIRS", "DISPLAY2",
                       "TARNWELL_MACHINE_ROOTS", "TARNWELL_MACH"});
    for (const std::string& name : kept)
        candidates.insert({name + "X", name + "_PLANTED", name.substr(0, name.size() - 1)});
    // Whatever the platform layer names: the compiler may build its short names out of the
    // instructions' own bytes, where no string of the read-only data holds them.
    for (const std::string& name : platform::ElevatedEnvironment::platformVariables())
        candidates.insert(name);
    // A literal added to the program's list is a string there.
    for (const char* binary : {TW_TARNWELL_PROGRAM, TW_PLATFORM_LIBRARY}) {
        const std::set<std::string> found = namesInReadOnlyData(binary);
        ASSERT_FALSE(found.empty()) << "no names in the read-only data of " << binary;
        candidates.insert(found.begin(), found.end());
    }
    // Of them, all but those the test's own start sets (what it is started with, the user's folders,
    // the fixture's own settings) and those the loader acts on whatever they hold.
    std::set<std::string> setByTheStart = namesOf(QProcessEnvironment::systemEnvironment().toStringList() +
                                                  usersEnvironment + tw::test::kElevatedLeakOptions + ours);
    setByTheStart.insert("DBUS_SESSION_BUS_ADDRESS");
    setByTheStart.insert(kept.begin(), kept.end());
    const QString nothing = QString::fromStdString(folder) + "/nothing";
    std::set<std::string> planted;
    QStringList plantedEntries;
    for (const std::string& name : without(candidates, setByTheStart)) {
        if (kLoaderActsOnAnyValue.count(name) != 0)
            continue;
        planted.insert(name);
        plantedEntries << QString::fromStdString(name) + "=" + (name.rfind("LD_", 0) == 0 ? nothing : "planted");
    }

    startElevated(ours + plantedEntries);
    for (int waited = 0; waited < 600 && !QFileInfo::exists(QString::fromStdString(namesFile)); ++waited)
        ASSERT_FALSE(process.waitForFinished(100)) << "it ended before its main:\n"
                                                   << printed().right(4000).toStdString();
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(namesFile))) << "its main was not reached in a minute";

    // It was started with every one of them.
    const std::set<std::string> started =
        namesOfEnvironment(tw::test::readFile("/proc/" + std::to_string(process.processId()) + "/environ"));
    const std::set<std::string> notStarted = without(planted, started);
    EXPECT_TRUE(notStarted.empty() && without(kept, started).empty())
        << "not in the environment it started with: " << joined(notStarted) << " " << joined(without(kept, started));

    const QStringList lines = QString::fromStdString(tw::test::readFile(namesFile)).split('\n', Qt::SkipEmptyParts);
    std::set<std::string> atMain;
    for (const QString& line : lines)
        atMain.insert(line.toStdString());
    EXPECT_TRUE(without(atMain, kept).empty())
        << "kept besides the " << kept.size() << ": " << joined(without(atMain, kept)) << " (of " << planted.size()
        << " planted)";
    EXPECT_TRUE(without(kept, atMain).empty()) << "dropped: " << joined(without(kept, atMain));
    EXPECT_EQ(lines.size(), static_cast<int>(atMain.size())) << "a name found twice";
}

} // namespace
