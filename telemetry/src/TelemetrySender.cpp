#include "telemetry/TelemetrySender.h"

#include "PostDeadlineScope.h"
#include "SenderControl.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryLog.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace Telemetry {

namespace {
std::mutex& optionsMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}
SenderOptions& options()
{
    static auto* value = new SenderOptions;
    return *value;
}

using Milliseconds = std::chrono::milliseconds;

// The moment posts must have ended by, as process-clock ticks; none until the program quits.
constexpr int64_t kNoDeadline = std::numeric_limits<int64_t>::max();
std::atomic<int64_t>& deadlineTicks()
{
    static auto* ticks = new std::atomic<int64_t>(kNoDeadline);
    return *ticks;
}

// The quit moment or the calling thread's own (the start-up flush), whichever comes first.
PostDeadlineScope::Deadline postDeadline()
{
    PostDeadlineScope::Deadline deadline = PostDeadlineScope::current();
    const int64_t ticks = deadlineTicks().load();
    if (ticks != kNoDeadline) {
        const platform::Clock::SteadyTime quit(platform::Clock::Duration{ticks});
        deadline = deadline ? std::min(*deadline, quit) : quit;
    }
    return deadline;
}

// The time posts may still take: no limit without a deadline, else what is left of it (0 once it
// has come).
std::optional<Milliseconds> timeLeft()
{
    const PostDeadlineScope::Deadline deadline = postDeadline();
    if (!deadline)
        return std::nullopt;
    const auto left = std::chrono::ceil<Milliseconds>(*deadline - platform::Clock::current().steadyNow());
    return std::max(Milliseconds(0), left);
}

// A time-out no longer than the time left. libcurl reads 0 as no time-out at all.
long boundedTimeout(long configuredMs, const std::optional<Milliseconds>& left)
{
    if (!left)
        return configuredMs;
    const long limit = std::max(1L, static_cast<long>(left->count()));
    return configuredMs > 0 ? std::min(configuredMs, limit) : limit;
}

// libcurl's progress call, about once a second even while nothing moves: a post under way when
// the deadline comes ends there.
int stopAtDeadline(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const std::optional<Milliseconds> left = timeLeft();
    return left && left->count() == 0 ? 1 : 0;
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
    });
    return text;
}

// libcurl's global set-up must run once before handles are made on several threads.
void initialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

EasyHandle newHandle()
{
    initialiseCurl();
    EasyHandle handle(curl_easy_init());
    if (!handle)
        throw std::runtime_error("could not create a transfer handle");
    return handle;
}

// The answer's body is not read, and must not reach the standard output either.
size_t discardBody(char*, size_t size, size_t count, void*)
{
    return size * count;
}

void check(CURLcode code)
{
    if (code != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(code));
}

// What bounds every transfer. A name look-up still running when a time-out ends the transfer is
// left to finish on its own thread: libcurl would otherwise wait for it, however long the name
// server takes.
void limitTransfer(CURL* curl, const SenderOptions& settings, const std::optional<Milliseconds>& left)
{
    check(curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, boundedTimeout(settings.connectTimeoutMs, left)));
    check(curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, boundedTimeout(settings.transferTimeoutMs, left)));
    check(curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L));
    check(curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &stopAtDeadline));
    check(curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L));
}

HeaderList appendTo(HeaderList list, const std::string& line)
{
    curl_slist* grown = curl_slist_append(list.get(), line.c_str());
    if (!grown)
        throw std::runtime_error("out of memory");
    list.release();
    return HeaderList(grown);
}

void logNotSent(long result, const std::string& body)
{
    TelemLogInfo("TelemetryUtils| sendPostRequest | Telemetry not sent. Received '%ld' responseCode for JSON - %s",
                 result, body.c_str());
}

} // namespace

void setSenderOptions(const SenderOptions& value)
{
    std::lock_guard<std::mutex> lock(optionsMutex());
    options() = value;
}

SenderOptions senderOptions()
{
    std::lock_guard<std::mutex> lock(optionsMutex());
    return options();
}

void endPostsBy(platform::Clock::SteadyTime deadline)
{
    deadlineTicks() = std::chrono::duration_cast<platform::Clock::Duration>(deadline.time_since_epoch()).count();
}

void clearPostDeadline()
{
    deadlineTicks() = kNoDeadline;
}

std::string getURL(const std::string& requestType, const std::string& environment, bool kinesis)
{
    const std::string type = lowerCase(requestType);
    const std::string env = lowerCase(environment);
    const std::string domain =
        env == kProductionEnvironment ? std::string(kProductionDomain) : "." + env + kNonProductionDomain;
    if (kinesis)
        return std::string("https://") + kStreamHostLabel + domain + "/rest/v1/" + type + "/records";
    const std::string word = type == "boss" ? "boss" : type == "test_data" ? "test_data" : "structured";
    return std::string("https://") + kDataCollectionHostLabel + domain + "/datacollection/rest/v1/noauth/" + word;
}

long sendPostRequest(std::string requestType, std::string body, std::string environment, bool kinesis)
{
    // Past the deadline a post would get no answer anyway: none is made, as if none came.
    const std::optional<Milliseconds> left = timeLeft();
    if (left && left->count() == 0) {
        logNotSent(0, body);
        return 0;
    }
    long result = -1;
    std::string url;
    try {
        const SenderOptions settings = senderOptions();
        url = getURL(requestType, environment, kinesis);
        EasyHandle handle = newHandle();
        CURL* curl = handle.get();
        const std::string env = lowerCase(environment);

        // The peer's certificate and its host name are verified in every environment.
        check(curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L));
        check(curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L));
        if (!settings.caFile.empty())
            check(curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str()));
        check(curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L));
        check(curl_easy_setopt(curl, CURLOPT_URL, url.c_str()));
        if (kinesis)
            check(curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT"));
        else
            check(curl_easy_setopt(curl, CURLOPT_POST, 1L));
        check(curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data()));
        check(curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size())));
        HeaderList headers = appendTo(HeaderList(), "Content-Type: application/json");
        check(curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get()));
        check(curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discardBody));
        // A service that never answers must not hold the run, start-up or quit for long.
        limitTransfer(curl, settings, left);
        HeaderList routes;
        for (const std::string& route : settings.connectTo)
            routes = appendTo(std::move(routes), route);
        if (routes)
            check(curl_easy_setopt(curl, CURLOPT_CONNECT_TO, routes.get()));
        const std::string proxy = "socks5://127.0.0.1:" + std::to_string(settings.proxyPort);
        if ((env == "dogfood" || env == "test") && isProxyEnabled())
            check(curl_easy_setopt(curl, CURLOPT_PROXY, proxy.c_str()));

        const CURLcode code = curl_easy_perform(curl);
        if (code != CURLE_OK)
            TelemLogError("%s curl error: %s", kinesis ? "Kinesis" : "Datacollection", curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        result = status;
    } catch (const std::exception& e) {
        TelemLogError("TelemetryUtils | sendPostReqeust | Exception occured in sending the message. Message: %s\nURL: "
                      "%s\nException:%s",
                      body.c_str(), url.c_str(), e.what());
    }
    if (result != 200 && result != 204)
        logNotSent(result, body);
    return result;
}

bool isProxyEnabled()
{
    try {
        const SenderOptions settings = senderOptions();
        const std::optional<Milliseconds> left = timeLeft();
        if (left && left->count() == 0)
            return false;
        EasyHandle handle = newHandle();
        CURL* curl = handle.get();
        const std::string url = "http://127.0.0.1:" + std::to_string(settings.proxyPort);
        check(curl_easy_setopt(curl, CURLOPT_URL, url.c_str()));
        check(curl_easy_setopt(curl, CURLOPT_NOBODY, 1L));
        check(curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L));
        limitTransfer(curl, settings, left);
        check(curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discardBody));
        return curl_easy_perform(curl) == CURLE_OK;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace Telemetry
