/*
 * Turns stored rows into batched posts and settles the rows by the answers. processBatchedEvents()
 * fetches unprocessed rows by group, batchPayload() packs them and records which rows went into
 * which batch, and queuePost() sends each body on the pool. processedEventsHandler() then waits
 * for the futures and deletes, updates or keeps the rows. The ordinary table is settled completely
 * before the stream table is begun, as both use the same pendingSends list.
 */
#include "telemetry/Processor.h"

#include "telemetry/DeleteFailedEventTask.h"
#include "PostDeadlineScope.h"
#include "telemetry/TelemetryClient.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryLog.h"
#include "telemetry/TelemetrySender.h"
#include "telemetry/TelemetryUtils.h"
#include "telemetry/db/DBUtils.h"
#include "telemetry/db/TelemetryClientDatabase.h"

namespace Telemetry {

namespace {
// Blocks until the post has ended. A future without a state and a post that threw both become -1,
// so one lost post does not stop the settling of the others.
long resultOf(std::future<long>& post)
{
    try {
        return post.valid() ? post.get() : -1;
    } catch (const std::exception&) {
        return -1; // the post never ran (its pool ended) or failed before any answer
    }
}
} // namespace

Processor::Processor()
{
    if (const TelemetryClient* client = TelemetryClient::getInstance())
        properties = client->getProperties();
    processorName = textProperty(kProcessorModeKey);
}

Processor::~Processor() = default;

void Processor::stopPosting()
{
    threadPool.shutdown();
}

void Processor::waitUntilIdle()
{
    // An empty task is queued behind the posts already waiting, and its future is ready once the
    // pool has run it.
    threadPool.enqueue([] {}).wait();
}

int Processor::intProperty(const std::string& key) const
{
    const Json::Value value = properties.get(key, Json::Value());
    // A missing key or a value of another type counts as 0 and does not throw.
    return value.isInt() ? value.asInt() : 0;
}

std::string Processor::textProperty(const std::string& key) const
{
    const Json::Value value = properties.get(key, Json::Value());
    return value.isString() ? value.asString() : std::string();
}

std::future<long> Processor::queuePost(const std::string& requestType, const std::string& body,
                                       const std::string& environment, bool isStream)
{
    // The run's bound (the start-up flush's) holds for its posts on the pool's thread too.
    const PostDeadlineScope::Deadline deadline = PostDeadlineScope::current();
    // Everything is captured by value because the task may run after the caller's strings are
    // gone.
    return threadPool.enqueue([deadline, requestType, body, environment, isStream]() -> long {
        const PostDeadlineScope bound(deadline);
        return sendPostRequest(requestType, body, environment, isStream);
    });
}

// Packs rows into batches of about batchSize items. batchMap gives, for each index in the returned
// list, the rows whose items that batch holds; the caller needs it to settle the right rows for
// each answer.
std::vector<TelemetryEvent> Processor::batchPayload(int batchSize, const std::vector<Event>& events, BatchMap* batchMap,
                                                    const std::string&, bool isStream)
{
    std::vector<TelemetryEvent> batches;
    Json::Value current(Json::arrayValue);
    // A size of 0 or less would make no sense as a limit, so it becomes 1.
    const auto size = static_cast<Json::ArrayIndex>(batchSize > 0 ? batchSize : 1);
    try {
        if (!isStream) {
            // The rows were fetched by one header text: the first speaks for all.
            const Json::Value headers = events.empty() ? Json::Value() : parseJsonText(events.front().optional_headers);
            for (const Event& row : events) {
                const Json::Value items = parseJsonText(row.payload);
                // The limit is tested before a row is added, so a row's items stay together and a
                // batch may exceed it. With size 100 and rows of 60, 60 and 10 items, batch 0 gets
                // 120 items from two rows and batch 1 gets 10.
                if (current.size() >= size) {
                    batches.emplace_back(current, headers);
                    current = Json::Value(Json::arrayValue);
                }
                // The batch being filled is not in the list yet, so batches.size() is the index it
                // will get when it is closed.
                for (const Json::Value& item : items)
                    current.append(item);
                (*batchMap)[static_cast<int>(batches.size())].push_back(row);
            }
            if (!current.empty())
                batches.emplace_back(current, headers);
            return batches;
        }
        for (const Event& row : events) {
            const Json::Value item = parseJsonText(row.payload);
            // A stream row adds exactly one item, so the size cannot be overshot: 5 rows with size
            // 2 give batches of 2, 2 and 1.
            if (current.size() == size) {
                batches.emplace_back(current, Json::Value());
                current = Json::Value(Json::arrayValue);
            }
            current.append(item);
            (*batchMap)[static_cast<int>(batches.size())].push_back(row);
        }
        if (!current.empty())
            batches.emplace_back(current, Json::Value());
    } catch (const std::exception& e) {
        if (isStream)
            TelemLogError("Processor ('%s') | batchPayload | Error occured. Exception - '%s'", processorName.c_str(),
                          e.what());
        else
            TelemLogError("Processor ('%s') | batchPayload | Error occured. Exception: %s", processorName.c_str(),
                          e.what());
    }
    // After an exception, the batches closed before it are still returned. Rows of the unfinished
    // one are in batchMap under an index that the caller's loop does not reach, so they are not
    // settled and stay stored.
    return batches;
}

void Processor::processBatchedEvents(int batchSize, std::shared_ptr<TelemetryClientDatabase> database,
                                     PendingSends* pendingSends)
{
    const std::string environment = textProperty(kEnvironmentKey);
    const std::string clientId = textProperty(kClientIdKey);
    // Held to the end, the waiting for answers included, so that two runs cannot fetch and post
    // the same rows.
    std::lock_guard<std::mutex> lock(batchMutex);
    pendingSends->clear();

    auto groups = database->fetchDistinctRequestTypeOptionalHeaderCombo();
    const std::vector<std::string>& types = groups["key_request_type"];
    const std::vector<std::string>& headers = groups["optional_headers"];
    if (!types.empty() && !headers.empty()) {
        // The two lists run in parallel: entry i of each together names one group. A batch carries
        // a single set of headers, so rows with different headers must not be mixed.
        for (size_t i = 0; i < types.size() && i < headers.size(); ++i) {
            const std::vector<Event> rows =
                database->fetchByRequestTypeAndStatusAndOptionalHeaders(types[i], kStatusNotProcessed, headers[i]);
            if (rows.empty())
                continue;
            BatchMap batchMap;
            const std::vector<TelemetryEvent> batches = batchPayload(batchSize, rows, &batchMap, types[i], false);
            for (size_t j = 0; j < batches.size(); ++j) {
                const std::string body = buildRequestBody(batches[j], clientId, types[i], false);
                pendingSends->emplace_back(queuePost(types[i], body, environment, false),
                                           batchMap[static_cast<int>(j)]);
            }
        }
    }
    // This waits for the posts and must come before the loop below, which fills the same list with
    // stream rows that are settled with the other flag.
    processedEventsHandler(database, pendingSends, false);
    pendingSends->clear();

    for (const std::string& type : database->fetchDistinctRequestType()) {
        const std::vector<Event> rows = database->fetchByRequestTypeAndStatus(type, kStatusNotProcessed);
        if (rows.empty())
            continue;
        BatchMap batchMap;
        const std::vector<TelemetryEvent> batches = batchPayload(batchSize, rows, &batchMap, type, true);
        for (size_t j = 0; j < batches.size(); ++j) {
            const std::string body = buildRequestBody(batches[j], clientId, type, true);
            pendingSends->emplace_back(queuePost(type, body, environment, true), batchMap[static_cast<int>(j)]);
        }
    }
    processedEventsHandler(database, pendingSends, true);
}

void Processor::processedEventsHandler(std::shared_ptr<TelemetryClientDatabase> database, PendingSends* pendingSends,
                                       bool isStream)
{
    for (auto& [post, rows] : *pendingSends) {
        // Answers are taken in the order of queueing, so a slow post delays the settling of later
        // ones but not their sending.
        const long status = resultOf(post);
        if (status == -1) {
            TelemLogInfo("Processor | processEventsHandler | Telemetry Message failed to send through CURL");
        } else if (status == 200 || status == 204) {
            database->deleteEvents(rows, isStream);
            // A delivered row needs no retry count any more.
            DBUtils::deleteEventsInRetryCountMap(rows);
        } else if (status >= 400 && status <= 500) {
            database->update(rows, isStream);
            // Reported after the update, so that a clean-up woken by the signal finds the rows in
            // their new state.
            DeleteFailedEventTask::rowsRefused();
        } else if (status == 503 || status == 504) {
            DBUtils::eventRetryCountTracker(rows, isStream);
        }
        // Any other code, no answer (0) included, leaves the rows for a later run.
    }
    pendingSends->clear();
}

} // namespace Telemetry
