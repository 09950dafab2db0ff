// The simulated system's file tools. They work on real files, but only where the simulated
// system lives: a system path is taken under the machine root, and nothing outside the machine
// root is ever changed (the program's bundle may be read, as a copy's source).

#include "ToolBehaviours.h"

#include "sim/DriverModel.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace platform::sim::tools {

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxInputBytes = 1 << 20;

// The operands of a call: what does not start with "-".
std::vector<std::string> operandsOf(const std::vector<std::string>& arguments)
{
    std::vector<std::string> operands;
    for (const std::string& argument : arguments) {
        if (argument.empty() || argument[0] != '-')
            operands.push_back(argument);
    }
    return operands;
}

// The local file of an operand the tool may change; empty (and a complaint) when it lies outside
// the machine root.
std::string changeable(const char* tool, const std::string& operand)
{
    const std::string local = DriverModel::localPath(operand);
    if (DriverModel::insideMachineRoot(local))
        return local;
    std::fprintf(stderr, "%s: %s: Operation not permitted\n", tool, operand.c_str());
    return {};
}

bool exists(const std::string& local)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(local, error));
}

// The local file of an operand the tool changes and that must be there already; empty (and a
// complaint) otherwise.
std::string existingChangeable(const char* tool, const std::string& operand)
{
    const std::string local = changeable(tool, operand);
    if (!local.empty() && !exists(local)) {
        std::fprintf(stderr, "%s: %s: No such file or directory\n", tool, operand.c_str());
        return {};
    }
    return local;
}

} // namespace

int grep(const std::vector<std::string>& arguments)
{
    const std::vector<std::string> operands = operandsOf(arguments);
    if (operands.empty()) {
        std::fprintf(stderr, "usage: grep pattern\n");
        return 2;
    }
    // A fixed text, as every caller here searches for one.
    const std::string& pattern = operands.front();
    bool matched = false;
    size_t read = 0;
    std::string line;
    while (read <= kMaxInputBytes && std::getline(std::cin, line)) {
        read += line.size() + 1;
        if (line.find(pattern) != std::string::npos) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
            matched = true;
        }
    }
    return matched ? 0 : 1;
}

int copy(const std::vector<std::string>& arguments)
{
    const std::vector<std::string> operands = operandsOf(arguments);
    if (operands.size() != 2) {
        std::fprintf(stderr, "usage: cp -a source_file target_file\n");
        return 64;
    }
    std::string source = DriverModel::localPath(operands[0]);
    const std::string target = changeable("cp", operands[1]);
    if (target.empty())
        return 1;
    if (!exists(source)) {
        std::fprintf(stderr, "cp: %s: No such file or directory\n", operands[0].c_str());
        return 1;
    }
    std::error_code error;
    fs::create_directories(target, error);
    fs::copy(source, target,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks,
             error);
    if (error) {
        std::fprintf(stderr, "cp: %s: %s\n", operands[1].c_str(), error.message().c_str());
        return 1;
    }
    return 0;
}

int changeMode(const std::vector<std::string>& arguments)
{
    const std::vector<std::string> operands = operandsOf(arguments);
    if (operands.size() != 2 || operands[0] != "755") {
        std::fprintf(stderr, "usage: chmod -R 755 file\n");
        return 64;
    }
    const std::string local = existingChangeable("chmod", operands[1]);
    if (local.empty())
        return 1;
    const auto mode = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                      fs::perms::others_exec;
    std::error_code error;
    fs::permissions(local, mode, fs::perm_options::replace | fs::perm_options::nofollow, error);
    for (auto it = fs::recursive_directory_iterator(local, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_symlink())
            fs::permissions(it->path(), mode, fs::perm_options::replace, error);
    }
    return error ? 1 : 0;
}

int changeOwner(const std::vector<std::string>& arguments)
{
    // The machine's files stay the user's: the owner the system would give them is only checked.
    const std::vector<std::string> operands = operandsOf(arguments);
    if (operands.size() != 2 || operands[0] != "root:wheel") {
        std::fprintf(stderr, "usage: chown -R root:wheel file\n");
        return 64;
    }
    return existingChangeable("chown", operands[1]).empty() ? 1 : 0;
}

int remove(const std::vector<std::string>& arguments)
{
    const std::vector<std::string> operands = operandsOf(arguments);
    int status = 0;
    for (const std::string& operand : operands) {
        const std::string local = changeable("rm", operand);
        std::error_code error;
        if (local.empty() || (fs::remove_all(local, error), error))
            status = 1;
    }
    return status;
}

int sync(const std::vector<std::string>&)
{
    return 0;
}

} // namespace platform::sim::tools
