// Events in memory and the request bodies built from them, in both layouts.
#include "ManualClockScope.h"

#include "telemetry/TelemetryEvent.h"
#include "telemetry/TelemetryUtils.h"

#include <gtest/gtest.h>
#include <json/writer.h>

using namespace Telemetry;

namespace {

// Text that does not parse also comes back as null, so a mistyped literal here would quietly act
// like the "null" cases.
Json::Value json(const std::string& text)
{
    return parseJsonText(text);
}

TEST(TelemetryRequestBody, PayloadIsFlattenedOneLevelAndHeadersBecomeTexts)
{
    struct Case {
        std::string payload;
        std::string expected; // "null" for none
    };
    // A single object is wrapped in an array, and an array contributes its items as they are. The
    // nested [1,2] therefore stays one item, and an empty array leaves no payload at all.
    for (const Case& c : std::vector<Case>{{R"({"a":1})", R"([{"a":1}])"},
                                           {R"([{"a":1},{"b":2}])", R"([{"a":1},{"b":2}])"},
                                           {R"([[1,2],3])", R"([[1,2],3])"},
                                           {"[]", "null"},
                                           {"null", "null"}})
        EXPECT_EQ(jsonToString(TelemetryEvent(json(c.payload), Json::Value()).payload), c.expected) << c.payload;

    const TelemetryEvent event(json("[1]"), json(R"({"n":5,"f":true,"s":"x","z":null,"r":1.5,"o":{"k":1}})"));
    // Every header value becomes a string: null turns into an empty one, and the object into its
    // own JSON text with the quotes escaped. Keys come out sorted because Json::Value keeps its
    // members in key order.
    EXPECT_EQ(jsonToString(event.optionalHeaders), R"({"f":"true","n":"5","o":"{\"k\":1}","r":"1.5","s":"x","z":""})");
    // Anything but an object with members leaves the headers null, not an empty object.
    for (const char* none : {"[1]", "{}", "null"})
        EXPECT_TRUE(TelemetryEvent(json("[1]"), json(none)).optionalHeaders.isNull()) << none;
}

TEST(TelemetryRequestBody, DataCollectionLayoutCarriesTheHeader)
{
    tw::test::ManualClockScope clock;
    // The clock stands still unless advanced, so this reading equals the request_ts stamped later
    // and the bodies can be compared as whole strings.
    const std::string now = std::to_string(MillisecondsNow());

    // The client id is trimmed, while the request type keeps its mixed case.
    const std::string plain =
        buildRequestBody(TelemetryEvent(json(R"([{"a":1}])"), Json::Value()), "  id-1 \n", "TwL", false);
    EXPECT_EQ(plain, R"({"header":{"client_id":"id-1","request_ts":)" + now +
                         R"(,"request_type":"TwL"},"payload":[{"a":1}]})");

    // The event's own client_id wins over the argument "id". The app value "2.10" must stay a
    // string, as a number would lose its final zero.
    const std::string overridden = buildRequestBody(
        TelemetryEvent(json("[2]"), json(R"({"client_id":"other","app":"2.10"})")), "id", "TWL", false);
    EXPECT_EQ(overridden, R"({"header":{"app":"2.10","client_id":"other","request_ts":)" + now +
                              R"(,"request_type":"TWL"},"payload":[2]})");
}

TEST(TelemetryRequestBody, StreamLayoutStampsEveryItem)
{
    tw::test::ManualClockScope clock;
    const std::string now = std::to_string(MillisecondsNow());
    // Here the argument wins: the item's "old" id and timestamp 1 are overwritten, the reverse of
    // the header layout. The bare 7 has no members to stamp and passes unchanged, and the optional
    // header does not appear.
    const std::string body = buildRequestBody(
        TelemetryEvent(json(R"([{"client_id":"old","request_ts":1,"e":"x"},{"e":"y"},7])"), json(R"({"h":"dropped"})")),
        " id ", "TWL", true);
    EXPECT_EQ(body, R"({"payload":[{"client_id":"id","e":"x","request_ts":)" + now +
                        R"(},{"client_id":"id","e":"y","request_ts":)" + now + "},7]}");
}

} // namespace
