/*
 * Maps tool paths to the programs that stand for them, and keeps the tools' scripted answers and
 * recorded calls as files under the state folder, where separate processes can share them.
 * ToolState handles the files of one tool: answers are JSON files found by subcommand, and calls
 * are appended as JSON lines. ToolsModel holds the program overrides, the effects to run after a
 * tool and the count of started tools in memory, behind one mutex. Before a process of another
 * user can record its calls, prepareUserCalls must have made that user's folder, since recordCall
 * does not create it.
 */
#include "ToolsModel.h"

#include "ReplaceFile.h"

#include "platform/FileIdentity.h"
#include "platform/Paths.h"
#include "platform/Tools.h"

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::sim {

namespace {

constexpr const char* kCallLog = "calls.jsonl";

// Subcommands name answer files: only plain names are accepted.
bool isPlainName(const std::string& name)
{
    if (name.empty() || name.size() > 64)
        return false;
    for (char c : name) {
        // Leaves out "/" and ".", so a name cannot lead out of the answers folder, and "@", which
        // separates subcommand and target in answer file names.
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain)
            return false;
    }
    return true;
}

std::string compact(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    // An empty indentation puts the whole value on one line, which the call logs need because they
    // are read back line by line.
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

std::optional<Json::Value> parse(const std::string& text)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = 16;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
        return std::nullopt;
    return root;
}

// The folder of the platform library, where the simulated tool programs are built beside.
std::string libraryFolder()
{
    Dl_info info{};
    // dladdr finds the loaded object that contains this function's own address, which gives the
    // library's path without any configuration.
    if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) == 0 || !info.dli_fname)
        return {};
    std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

ToolState::ToolState(std::string tool) : tool_(std::move(tool)) {}

std::string ToolState::folder() const
{
    return Paths::stateDir() + "/tools/" + tool_;
}

std::string ToolState::userFolder(uint32_t uid) const
{
    return folder() + "/users/" + std::to_string(uid);
}

std::string ToolState::answerPath(const std::string& subcommand) const
{
    // The subcommand "list" gives "answers/list.json"; a call without a subcommand gives
    // "answers/_none.json". The callers check the name first, as it goes into the path unchanged.
    return folder() + "/answers/" + (subcommand.empty() ? std::string("_none") : subcommand) + ".json";
}

namespace {

Json::Value wordsOf(const std::vector<std::string>& words)
{
    Json::Value value(Json::arrayValue);
    for (const std::string& word : words)
        value.append(word);
    return value;
}

// Appends one call as a JSON line to a call log, within its bound.
bool appendCall(const std::string& path, const Json::Value& call)
{
    const std::string line = compact(call) + "\n";
    const AdministratorFileRights machine; // the machine's own state
    // O_APPEND places each write at the current end of the file, also when several processes
    // record calls. O_NOFOLLOW makes the open fail if the log's name is a symbolic link.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat info {};
    // The whole line is measured against the bound before anything is written, so a call that does
    // not fit is left out instead of being cut. The caller sees that as a failure.
    const bool room = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                      static_cast<size_t>(info.st_size) + line.size() <= ToolState::kMaxCallLogBytes;
    const bool written = room && Paths::writeAll(fd, line);
    ::close(fd);
    return written;
}

std::vector<std::vector<std::string>> readCalls(const std::string& path)
{
    std::vector<std::vector<std::string>> calls;
    const AdministratorFileRights machine;
    const auto text = Paths::readBoundedFile(path, ToolState::kMaxCallLogBytes);
    if (!text)
        return calls;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto value = parse(line);
        // Lines that are not a JSON array are skipped. An empty array is kept, because it records
        // a call without arguments.
        if (!value || !value->isArray())
            continue;
        std::vector<std::string> call;
        for (const Json::Value& argument : *value) {
            if (argument.isString())
                call.push_back(argument.asString());
        }
        calls.push_back(std::move(call));
    }
    return calls;
}

std::string machineCallLog()
{
    return Paths::stateDir() + "/tools/" + kCallLog;
}

// True when this process may write the machine's state: it runs as the administrator, or as the
// user the machine belongs to.
bool runsAsTheMachine()
{
    struct stat root {};
    return ::geteuid() == 0 || (::lstat(Paths::machineRoot().c_str(), &root) == 0 && root.st_uid == ::geteuid());
}

// What the kernel says standard stream `fd` of this process is.
std::string streamName(int fd)
{
    if (::fcntl(fd, F_GETFD) < 0)
        return "closed";
    char target[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
    // readlink adds no terminating NUL and cuts a long target silently, so a length that fills the
    // buffer is reported as "unknown". A stream attached to the null device reads "/dev/null".
    return length > 0 && static_cast<size_t>(length) < sizeof target ? std::string(target, static_cast<size_t>(length))
                                                                     : std::string("unknown");
}

// Opens the folder `name` in the folder `at` without following a link; -1 when it cannot.
int openFolderAt(int at, const char* name)
{
    return ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Lets others search the open folder `fd`, as they may search /usr: pass through, never list.
bool letPass(int fd)
{
    struct stat info {};
    // Changes the mode only when a search bit is missing: 0700 becomes 0711, while 0755 is left
    // alone. A folder that is already passable therefore needs no right to change it.
    return ::fstat(fd, &info) == 0 &&
           ((info.st_mode & 0111) == 0111 || ::fchmod(fd, (info.st_mode & 07777) | 0111) == 0);
}

} // namespace

bool ToolState::recordCall(const std::vector<std::string>& arguments) const
{
    // A process that may not write the machine's state logs to the folder of its real user
    // instead, and adds its user ids and streams so that a test can check how it was started.
    // These calls do not reach the machine's log.
    if (!runsAsTheMachine()) {
        Json::Value call(Json::objectValue);
        call["arguments"] = wordsOf(arguments);
        call["realUid"] = static_cast<Json::UInt>(::getuid());
        call["effectiveUid"] = static_cast<Json::UInt>(::geteuid());
        Json::Value streams(Json::arrayValue);
        for (int fd = 0; fd < 3; ++fd)
            streams.append(streamName(fd));
        call["streams"] = streams;
        return appendCall(userFolder(::getuid()) + "/" + kCallLog, call);
    }
    const AdministratorFileRights machine;
    if (!Paths::makeDirs(folder()))
        return false;
    std::vector<std::string> machineCall{tool_};
    machineCall.insert(machineCall.end(), arguments.begin(), arguments.end());
    // The machine's log puts the tool's name first, so calls of different tools can be compared in
    // order. The result is kept in a variable so that the tool's own log is still written when
    // this append fails.
    const bool inOrder = appendCall(machineCallLog(), wordsOf(machineCall));
    return appendCall(folder() + "/" + kCallLog, wordsOf(arguments)) && inOrder;
}

// Makes the folder in which a tool running as the user records its calls. The folders above it
// become searchable for others, while the last one belongs to the user alone.
bool ToolState::prepareUserCalls(uint32_t uid, uint32_t gid) const
{
    const AdministratorFileRights machine;
    if (!Paths::makeDirs(folder() + "/users"))
        return false;
    // From the machine root down, each folder opened through the last without following a link.
    std::istringstream names(folder().substr(Paths::machineRoot().size() + 1) + "/users");
    // The names above are the parts below the machine root: with the root "/r" and the tool folder
    // "/r/state/tools/bless" they are state, tools, bless and users. This relies on the tool
    // folder lying under the root.
    int at = ::open(Paths::machineRoot().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool passable = at >= 0 && letPass(at);
    std::string name;
    while (passable && std::getline(names, name, '/')) {
        const int next = openFolderAt(at, name.c_str());
        ::close(at);
        // Takes over the result even when the open failed: -1 then ends the loop and tells the
        // cleanup below that nothing is left to close.
        at = next;
        passable = at >= 0 && letPass(at);
    }
    if (!passable) {
        if (at >= 0)
            ::close(at);
        return false;
    }
    const std::string own = std::to_string(uid);
    // An existing folder is fine, as the user may have started the tool before. The open that
    // follows still refuses a link or anything else that is not a folder.
    if (::mkdirat(at, own.c_str(), 0700) != 0 && errno != EEXIST) {
        ::close(at);
        return false;
    }
    const int ownFolder = openFolderAt(at, own.c_str());
    ::close(at);
    if (ownFolder < 0)
        return false;
    // Works on the open descriptor, so owner and mode go to the very folder that was opened. It
    // also sets them on a folder that existed already, which mkdirat leaves as it was.
    const bool made = ::fchown(ownFolder, uid, gid) == 0 && ::fchmod(ownFolder, 0700) == 0;
    ::close(ownFolder);
    return made;
}

std::vector<std::vector<std::string>> ToolState::calls() const
{
    return readCalls(folder() + "/" + kCallLog);
}

std::vector<std::vector<std::string>> ToolState::machineCalls()
{
    return readCalls(machineCallLog());
}

std::vector<ToolCall> ToolState::userCalls(uint32_t uid) const
{
    std::vector<ToolCall> calls;
    const AdministratorFileRights machine;
    const auto text = Paths::readBoundedFile(userFolder(uid) + "/" + kCallLog, kMaxCallLogBytes);
    if (!text)
        return calls;
    const auto words = [](const Json::Value& value) {
        std::vector<std::string> kept;
        if (value.isArray()) {
            for (const Json::Value& word : value) {
                if (word.isString())
                    kept.push_back(word.asString());
            }
        }
        return kept;
    };
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto value = parse(line);
        // A missing key reads as null and fails isUInt, so the asUInt calls below meet values they
        // can convert. Missing arguments or streams do not drop the call; they give empty lists.
        if (!value || !value->isObject() || !(*value)["realUid"].isUInt() || !(*value)["effectiveUid"].isUInt())
            continue;
        ToolCall call;
        call.arguments = words((*value)["arguments"]);
        call.realUid = (*value)["realUid"].asUInt();
        call.effectiveUid = (*value)["effectiveUid"].asUInt();
        call.streams = words((*value)["streams"]);
        calls.push_back(std::move(call));
    }
    return calls;
}

std::optional<ToolAnswer> ToolState::answerFor(const std::string& subcommand, std::string* error) const
{
    // A name that is not plain simply has no answer: error stays untouched, so the caller can tell
    // this from a malformed file.
    if (!subcommand.empty() && !isPlainName(subcommand))
        return std::nullopt;
    return readAnswer(answerPath(subcommand), error);
}

std::optional<ToolAnswer> ToolState::answerFor(const std::vector<std::string>& arguments, std::string* error) const
{
    const std::string subcommand = arguments.empty() ? std::string() : arguments.front();
    std::string scriptError;
    if (auto scripted = answerFor(subcommand, &scriptError))
        return scripted;
    // A malformed subcommand file ends the search, so that its error is reported and not hidden by
    // a target's answer.
    if (!scriptError.empty() || arguments.size() < 2 || !isPlainName(subcommand) || !isPlainName(arguments.back())) {
        if (error)
            *error = scriptError;
        return std::nullopt;
    }
    return readAnswer(folder() + "/answers/" + subcommand + "@" + arguments.back() + ".json", error);
}

std::optional<ToolAnswer> ToolState::readAnswer(const std::string& path, std::string* error) const
{
    const AdministratorFileRights machine;
    // A file that does not exist means no answer was scripted and is no error. From here on, a
    // file that cannot be read or parsed is reported as malformed.
    if (::access(path.c_str(), F_OK) != 0)
        return std::nullopt;
    const auto text = Paths::readBoundedFile(path, kMaxAnswerBytes);
    const auto value = text ? parse(*text) : std::nullopt;
    // The exit status is required and must lie in 0 to 255, the range a process can return; 256
    // makes the file malformed. The output may be absent and then reads as empty.
    const bool valid = value && value->isObject() && value->isMember("exitStatus") && (*value)["exitStatus"].isInt() &&
                       (*value)["exitStatus"].asInt() >= 0 && (*value)["exitStatus"].asInt() <= 255 &&
                       (!value->isMember("output") || (*value)["output"].isString());
    if (!valid) {
        if (error)
            *error = "malformed answer file " + path;
        return std::nullopt;
    }
    ToolAnswer answer;
    answer.exitStatus = (*value)["exitStatus"].asInt();
    answer.output = value->get("output", "").asString();
    return answer;
}

bool ToolState::setAnswer(const std::string& subcommand, const ToolAnswer& answer) const
{
    if (!subcommand.empty() && !isPlainName(subcommand))
        return false;
    return writeAnswer(answerPath(subcommand), answer);
}

bool ToolState::setTargetAnswer(const std::string& subcommand, const std::string& target,
                                const ToolAnswer& answer) const
{
    // Unlike setAnswer, an empty subcommand is refused here, because a target's answer is looked
    // up by both names.
    if (!isPlainName(subcommand) || !isPlainName(target))
        return false;
    return writeAnswer(folder() + "/answers/" + subcommand + "@" + target + ".json", answer);
}

bool ToolState::writeAnswer(const std::string& path, const ToolAnswer& answer) const
{
    const AdministratorFileRights machine;
    if (!Paths::makeDirs(folder() + "/answers"))
        return false;
    Json::Value value(Json::objectValue);
    value["exitStatus"] = answer.exitStatus;
    value["output"] = answer.output;
    return replaceFile(path, compact(value));
}

// Removes the recorded calls and the answers of this tool. The machine's call log is shared, so
// clearing one tool also drops the recorded order of calls for the others.
void ToolState::clear() const
{
    const AdministratorFileRights machine;
    ::unlink((folder() + "/" + kCallLog).c_str());
    ::unlink(machineCallLog().c_str());
    const std::string users = folder() + "/users";
    if (DIR* dir = ::opendir(users.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            // The log has to go first, since rmdir removes only an empty folder. A user whose
            // folder is gone needs prepareUserCalls again before recording.
            if (name != "." && name != "..") {
                ::unlink((users + "/" + name + "/" + kCallLog).c_str());
                ::rmdir((users + "/" + name).c_str());
            }
        }
        ::closedir(dir);
    }
    const std::string answers = folder() + "/answers";
    if (DIR* dir = ::opendir(answers.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                ::unlink((answers + "/" + name).c_str());
        }
        ::closedir(dir);
    }
}

ToolsModel::ToolsModel()
{
    // The simulated tool program serves every tool; the backend tells it which one it is.
    builtin_[Tools::kSystemProfiler] = "system_profiler";
    builtin_[Tools::kBless] = "bless";
    builtin_[Tools::kDiskUtility] = "diskutil";
    builtin_[Tools::kOpen] = "open";
    builtin_[Tools::kShutdown] = "shutdown";
    for (const char* path : {Tools::kKextStat, Tools::kKextFind, Tools::kKextLoad, Tools::kKextUnload,
                             Tools::kSystemExtensionsCtl, Tools::kLaunchCtl, Tools::kIoReg, Tools::kGrep, Tools::kSync,
                             Tools::kCopy, Tools::kChmod, Tools::kChown, Tools::kRemove}) {
        const std::string name = path;
        // The name is what follows the last slash: "/a/b/tool" gives "tool".
        builtin_[path] = name.substr(name.rfind('/') + 1);
    }
}

std::string ToolsModel::programFor(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // An override comes first, and it also works for a path that has no built-in tool. An empty
    // result means that nothing stands for the path.
    if (auto it = overrides_.find(path); it != overrides_.end())
        return it->second;
    if (builtin_.count(path))
        return libraryFolder() + "/../libexec/tarnwell-sim-tool";
    return {};
}

std::string ToolsModel::simulatedToolName(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A program set by a test is not the simulated tool, so it gets no tool name, and
    // beforeUserStart prepares no folder for it.
    if (overrides_.count(path))
        return {};
    auto it = builtin_.find(path);
    return it == builtin_.end() ? std::string() : it->second;
}

void ToolsModel::afterRun(const std::string& path, const std::vector<std::string>& arguments, int exitStatus) const
{
    Effect effect;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = effects_.find(path);
        if (it == effects_.end())
            return;
        // The effect is copied and then run without the lock, so it may call back into this model
        // without a deadlock, and replacing it meanwhile does not destroy the running one.
        effect = it->second;
    }
    effect(arguments, exitStatus);
}

bool ToolsModel::beforeUserStart(const std::string& path, uint32_t uid, uint32_t gid) const
{
    const std::string name = simulatedToolName(path);
    return name.empty() || ToolState(name).prepareUserCalls(uid, gid);
}

// Must be called before the thread that reaps the tool can report its end; otherwise
// waitForStartedTools could see a count of zero too early.
void ToolsModel::startedToolBegan()
{
    std::lock_guard<std::mutex> lock(mutex_);
    ++startedRunning_;
}

void ToolsModel::startedToolEnded(const std::string& path, const std::vector<std::string>& arguments, int exitStatus)
{
    // The effect runs before the count goes down, so waitForStartedTools returns after the effects
    // of the ended tools are done. It has to come before the lock, because afterRun takes the same
    // mutex.
    afterRun(path, arguments, exitStatus);
    std::lock_guard<std::mutex> lock(mutex_);
    --startedRunning_;
    startedEnded_.notify_all();
}

void ToolsModel::waitForStartedTools()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate is checked under the lock before waiting, so tools that have ended already, or
    // none started, let the call return at once.
    startedEnded_.wait(lock, [this] { return startedRunning_ == 0; });
}

void ToolsModel::setProgram(const std::string& path, const std::string& program)
{
    std::lock_guard<std::mutex> lock(mutex_);
    overrides_[path] = program;
}

void ToolsModel::setEffect(const std::string& path, Effect effect)
{
    std::lock_guard<std::mutex> lock(mutex_);
    effects_[path] = std::move(effect);
}

void ToolsModel::reset()
{
    std::map<std::string, std::string> builtin;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        overrides_.clear();
        // Copied so that the files are removed below without holding the lock.
        builtin = builtin_;
    }
    for (const auto& [path, name] : builtin)
        ToolState(name).clear();
}

} // namespace platform::sim
