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

std::string ToolState::answerPath(const std::string& subcommand) const
{
    return folder() + "/answers/" + (subcommand.empty() ? std::string("_none") : subcommand) + ".json";
}

namespace {

// Appends one call as a JSON line to a call log, within its bound.
bool appendCall(const std::string& path, const std::vector<std::string>& call)
{
    Json::Value value(Json::arrayValue);
    for (const std::string& word : call)
        value.append(word);
    const std::string line = compact(value) + "\n";
    const AdministratorFileRights machine; // the machine's own state
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat info {};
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

} // namespace

bool ToolState::recordCall(const std::vector<std::string>& arguments) const
{
    const AdministratorFileRights machine;
    if (!Paths::makeDirs(folder()))
        return false;
    std::vector<std::string> machineCall{tool_};
    machineCall.insert(machineCall.end(), arguments.begin(), arguments.end());
    const bool inOrder = appendCall(machineCallLog(), machineCall);
    return appendCall(folder() + "/" + kCallLog, arguments) && inOrder;
}

std::vector<std::vector<std::string>> ToolState::calls() const
{
    return readCalls(folder() + "/" + kCallLog);
}

std::vector<std::vector<std::string>> ToolState::machineCalls()
{
    return readCalls(machineCallLog());
}

std::optional<ToolAnswer> ToolState::answerFor(const std::string& subcommand, std::string* error) const
{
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
    if (::access(path.c_str(), F_OK) != 0)
        return std::nullopt;
    const auto text = Paths::readBoundedFile(path, kMaxAnswerBytes);
    const auto value = text ? parse(*text) : std::nullopt;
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

void ToolState::clear() const
{
    const AdministratorFileRights machine;
    ::unlink((folder() + "/" + kCallLog).c_str());
    ::unlink(machineCallLog().c_str());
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
        builtin_[path] = name.substr(name.rfind('/') + 1);
    }
}

std::string ToolsModel::programFor(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = overrides_.find(path); it != overrides_.end())
        return it->second;
    if (builtin_.count(path))
        return libraryFolder() + "/../libexec/tarnwell-sim-tool";
    return {};
}

std::string ToolsModel::simulatedToolName(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(mutex_);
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
        effect = it->second;
    }
    effect(arguments, exitStatus);
}

void ToolsModel::startedToolBegan()
{
    std::lock_guard<std::mutex> lock(mutex_);
    ++startedRunning_;
}

void ToolsModel::startedToolEnded(const std::string& path, const std::vector<std::string>& arguments, int exitStatus)
{
    afterRun(path, arguments, exitStatus);
    std::lock_guard<std::mutex> lock(mutex_);
    --startedRunning_;
    startedEnded_.notify_all();
}

void ToolsModel::waitForStartedTools()
{
    std::unique_lock<std::mutex> lock(mutex_);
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
        builtin = builtin_;
    }
    for (const auto& [path, name] : builtin)
        ToolState(name).clear();
}

} // namespace platform::sim
