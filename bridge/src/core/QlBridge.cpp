// The exported functions and globals. No exception leaves the library: a failure inside a
// request ends it as a refusal (nothing answered, status 1 "Failed" for a command).
#include "qlbridge/QlBridge.h"

#include "core/Management.h"

// Constructed after every registration of a provider, command or condition (those carry an
// init priority); destroyed at exit, after the caller's last call.
extern "C" {
QLBRIDGE_EXPORT std::string g_db_path;
}
QLBRIDGE_EXPORT Management management;

namespace {
constexpr uint8_t kFailed = 1;
}

extern "C" {

const char* getBridgeVersion(void)
{
    return Management::getVersion();
}

void selectAdapter(const char* index)
{
    if (!index)
        return;
    try {
        management.select(index);
    } catch (...) {
    }
}

bool getSingleInfo(const char* infoClass, const char* id, char** out)
{
    if (!out || !infoClass || !id)
        return false;
    try {
        return management.getSingle(infoClass, id, const_cast<const char**>(out));
    } catch (...) {
        return false;
    }
}

void getArrayInfo(const char* infoClass, char** out)
{
    if (!out || !infoClass)
        return;
    try {
        management.getArray(infoClass, const_cast<const char**>(out));
    } catch (...) {
    }
}

void getRange(const char* name, char** out)
{
    if (!out || !name)
        return;
    try {
        *out = const_cast<char*>(management.range(name));
    } catch (...) {
    }
}

void getCondition(const char* request, char** out)
{
    if (!out || !request)
        return;
    try {
        management.condition(request, const_cast<const char**>(out));
    } catch (...) {
    }
}

uint8_t sendCommand(const char* request)
{
    if (!request)
        return Management::kInvalidRequest;
    try {
        return management.command(request);
    } catch (...) {
        return kFailed;
    }
}

void getEvent(char** out)
{
    if (!out)
        return;
    try {
        management.getEvent(const_cast<const char**>(out));
    } catch (...) {
    }
}

} // extern "C"
