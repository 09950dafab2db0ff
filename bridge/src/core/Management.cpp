/*
 * Routes each request by name to a registered info, command or condition object; these objects
 * live as long as the manager and keep their state between requests. The adapter chosen with
 * select applies to the calls that follow. Answers are built in m_scratch and copied into answer,
 * and the caller receives a pointer into answer, so the text holds only until a later call clears
 * or refills it. A non-zero upload percentage blocks commands, conditions, lists and events, and
 * single reads unless the provider allows them.
 */
#include "core/Management.h"

#include "core/BridgeRegistration.h"
#include "events/EventPoll.h"
#include "firmware/FWOperation.h"
#include "log/Log.h"
#include "ql_api/QlApi.h"
#include "readers/AdapterLookup.h"
#include "xml/SingleField.h"
#include "xml/XMLMiddle.h"

#include <cstdarg>
#include <cstdio>

namespace {
constexpr const char* kBridgeVersion = "1.0.0.38";
}

Management::Management()
{
    // Answers that fit the reserve are copied without a new allocation, so the pointer given to
    // callers does not move.
    answer.reserve(kAnswerReserve);
    log = &Log::getLog();
    FWOperation::getInstance();
    // The library is started before the registered objects are made, so a constructor that calls
    // it finds it ready.
    QL_API_Initialize();
    BridgeRegistration::Factories& registered = BridgeRegistration::factories();
    for (auto make : registered.infos)
        addInfo(make());
    for (auto make : registered.commands)
        addCommand(make());
    for (auto make : registered.conditions)
        addCondition(make());
    logLine(Log::version, "Management::Management", "bridge %s, api %s", kBridgeVersion, QL_API_Version());
}

Management::~Management()
{
    infos.clear();
    commands.clear();
    FWOperation::clear(); // waits for a running upload before the library stops
    conditions.clear();
    // Infos, commands and conditions are all destroyed by now, so none of their destructors runs
    // after the library has stopped.
    QL_API_Finalize();
    Log::clear();
    log = nullptr;
}

uint16_t Management::uploadPercentage() const
{
    return FWOperation::getInstance().getPercentage();
}

bool Management::addInfo(std::unique_ptr<Info> info)
{
    if (!info)
        return false;
    // Copied because getName refers to a string inside the object whose ownership moves on the
    // next line. When the name is already taken, the first object stays, the new one is destroyed
    // and the answer is false.
    const std::string name = info->getName();
    return infos.emplace(name, std::move(info)).second;
}

bool Management::addCommand(std::unique_ptr<CommandInterface> command)
{
    if (!command)
        return false;
    const std::string name = command->getName();
    return commands.emplace(name, std::move(command)).second;
}

bool Management::addCondition(std::unique_ptr<ConditionInterface> condition)
{
    if (!condition)
        return false;
    const std::string name = condition->getName();
    return conditions.emplace(name, std::move(condition)).second;
}

void Management::logLine(int category, const char* tag, const char* format, ...)
{
    if (!log || !log->isOn(category))
        return;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Text beyond 1023 characters is cut. The finished text is then written through "%s", so a
    // percent sign in it is not read as a format.
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    log->startLine(category, tag);
    log->writeFormatInfo("%s", buffer);
    log->endLine();
}

bool Management::uploadRunning(const char* tag)
{
    const uint16_t percentage = uploadPercentage();
    // Only zero counts as no upload; 100 still blocks.
    if (percentage == 0)
        return false;
    logLine(Log::api_data, tag, "adapter flash %d%%", percentage);
    return true;
}

void Management::select(const std::string& text)
{
    adapterParser.parse(text);
    // The index is not checked against a range here; getEvent makes its own test before polling.
    adapterParser.setValue(selectedAdapter);
    logLine(Log::interface_log, "Management::select", "adapter id %d", selectedAdapter);
}

bool Management::getSingle(const std::string& infoClass, const std::string& id, const char** out)
{
    const auto found = infos.find(infoClass);
    if (found == infos.end())
        return false;
    // An unknown class leaves the previous answer readable; from here on it is gone, even when the
    // upload check then refuses the call.
    answer.clear();
    Info& provider = *found->second;
    if (!provider.noCheck() && uploadPercentage() != 0)
        return false;
    m_scratch.clear();
    AdapterLookup::CallScope call;
    const bool result = provider.getSingle(selectedAdapter, id, m_scratch);
    // Published after a failure too, so the caller must go by the result and not by the text.
    publish(out);
    return result;
}

void Management::getArray(const std::string& infoClass, const char** out)
{
    // This return and the one for an unknown class leave *out as the caller had it, so it needs a
    // value beforehand.
    if (uploadRunning("Management::getArray"))
        return;
    logLine(Log::interface_log, "Management::getArray", "class_name %s", infoClass.c_str());
    const auto found = infos.find(infoClass);
    if (found == infos.end())
        return;
    answer.clear();
    m_scratch.clear();
    AdapterLookup::CallScope call;
    found->second->getArray(selectedAdapter, m_scratch);
    publish(out);
}

namespace {
// Ends this thread's open log line when the request's first line is left early or by an
// exception, so the upload thread never waits for it.
struct LineCloser {
    Log& log;
    ~LineCloser() { log.endLine(); }
};

// Reads the request, logs it with its key and hands the key text to the object. Returns the
// request's first record, or null when the text has none.
template <typename Entry>
const StructMiddle* readRequest(Log& log, const char* tag, const std::string& request, XMLMiddle& document,
                                const std::map<std::string, std::unique_ptr<Entry>>& registry, Entry*& entry)
{
    // Declared before the line starts, so that a throw while logging or parsing also ends it.
    LineCloser closer{log};
    log.startLine(Log::interface_log, tag);
    log.writeFormatInfo("in %s", request.c_str());
    document.fromStructString(request);
    const auto found = registry.find(document.getFunction());
    // A request without a record and an unknown function name both give null; command answers
    // kInvalidRequest to either.
    if (document.getStructs().empty() || found == registry.end())
        return nullptr;
    entry = found->second.get();
    // Only the first record is used; any further ones in the request are ignored.
    const StructMiddle& record = *document.getStructs().front();
    if (!entry->getKey().empty()) {
        log.writeFormatInfo(" key %s", entry->getKey().c_str());
        // Only a single text can carry the id; without it the object keeps its last key.
        if (const SingleField* key = record.findSingle(entry->getKey())) {
            log.writeFormatInfo(" is %s", key->getValue().c_str());
            entry->setKey(key->getValue());
        }
    }
    return &record;
}
} // namespace

uint8_t Management::command(const std::string& request)
{
    if (uploadRunning("Management::command"))
        return kDeviceBusy;
    // Declared here and not in readRequest because the returned record belongs to this document
    // and is used until replacePara is done.
    XMLMiddle document;
    CommandInterface* command = nullptr;
    const StructMiddle* record = readRequest(*log, "Management::command", request, document, commands, command);
    if (!record)
        return kInvalidRequest;
    AdapterLookup::CallScope call;
    // prepare must come before replacePara: a command such as PdConfig loads the controller's
    // record there, which would overwrite the request's changes if it ran second.
    command->prepare(selectedAdapter);
    command->replacePara(*record);
    command->run();
    const uint8_t result = command->getRet();
    logLine(Log::interface_log, "Management::command", " ret %d", result);
    return result;
}

void Management::condition(const std::string& request, const char** out)
{
    if (uploadRunning("Management::condition"))
        return;
    XMLMiddle document;
    ConditionInterface* condition = nullptr;
    const StructMiddle* record = readRequest(*log, "Management::condition", request, document, conditions, condition);
    if (!record)
        return;
    AdapterLookup::CallScope call;
    condition->prepare(selectedAdapter);
    condition->replacePara(*record);
    condition->run();
    // Cleared only after run, so a refused or invalid request leaves the previous answer and *out
    // untouched.
    answer.clear();
    m_scratch.clear();
    condition->setRet(m_scratch);
    publish(out);
    logLine(Log::interface_log, "Management::condition", " ret %s", answer.c_str());
}

void Management::publish(const char** out)
{
    answer.assign(m_scratch); // copying keeps the answer's own buffer when it is large enough
    *out = answer.c_str();
}

const char* Management::range(const std::string& name) const
{
    // Needs neither the selected adapter nor the upload check, so it also answers while an upload
    // runs.
    return ranges.getData(name);
}

void Management::getEvent(const char** out)
{
    // The poll refuses an index of 9 or more and every poll during an upload.
    if (selectedAdapter >= 9 || uploadPercentage() != 0)
        return;
    answer.clear();
    AdapterLookup::CallScope call;
    // Goes through m_scratch like the other answers, since assigning a temporary string straight
    // to answer could replace its reserved buffer.
    m_scratch = EventPoll(selectedAdapter, eventSources, *log).run();
    publish(out);
}

const char* Management::getVersion()
{
    return kBridgeVersion;
}
