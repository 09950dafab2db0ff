// The records of the mail relay service: what the send request accepts and how it is written, and
// how the service's replies and errors are read, malformed ones included.

#include "MessageCapture.h"

#include <mail/relay/GeneralResponseError.h>
#include <mail/relay/JobError.h>
#include <mail/relay/MailStatusResponse.h>
#include <mail/relay/SendMessageData.h>
#include <mail/relay/SendMessageResponse.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using bridgeclienttest::MessageCapture;
using KelvorREST::SendMessageData;

// The count is of copies, not characters: repeated("a1", 32) is 64 characters long.
QString repeated(const char* text, int times)
{
    return QString(QLatin1String(text)).repeated(times);
}

// One setter call with its expected outcome. Wrapping setter and getter in functions lets a single
// loop drive fields whose methods differ in name and parameters.
struct SetterCase {
    const char* name;
    std::function<bool(SendMessageData&, const QString&)> set;
    // Reads the same field back, which is how the loop tells a stored value from a refused one.
    std::function<QString(const SendMessageData&)> get;
    QString value;
    bool accepted;
    const char* warning; // empty: none
};

TEST(RelayRecords, SettersAcceptWhatTheServiceTakesAndWarnOnceOtherwise)
{
    // addReceiver() takes an address with its language. The language is fixed here so that the
    // address alone decides the outcome.
    const auto receiver = [](SendMessageData& d, const QString& v) { return d.addReceiver({v, "en"}); };
    // The empty list has to be caught first, because first() needs at least one element. The empty
    // string it gives then is what the loop expects after a refusal.
    const auto firstReceiver = [](const SendMessageData& d) {
        return d.receivers().isEmpty() ? QString() : d.receivers().first().first;
    };
    const auto eventId = [](SendMessageData& d, const QString& v) { return d.setEventID(v); };
    const auto getEventId = [](const SendMessageData& d) { return d.eventID(); };
    const auto installId = [](SendMessageData& d, const QString& v) { return d.setInstallID(v); };
    const auto getInstallId = [](const SendMessageData& d) { return d.installID(); };
    const auto hostName = [](SendMessageData& d, const QString& v) { return d.setHostName(v); };
    const auto getHostName = [](const SendMessageData& d) { return d.hostName(); };
    const auto product = [](SendMessageData& d, const QString& v) { return d.setProductName(v); };
    const auto getProduct = [](const SendMessageData& d) { return d.productName(); };
    const auto vendor = [](SendMessageData& d, const QString& v) { return d.setVendor(v); };
    const auto getVendor = [](const SendMessageData& d) { return d.vendor(); };

    // 254 letters and the two characters "@b" make exactly 256, the longest address accepted. The
    // case with one more "a" in front has 257.
    const QString at256 = repeated("a", 254) + "@b";
    // The limits are tested from both sides where a field has two length cases: 256 and 257 for an
    // address, 64 and 65 for the ids, 15 and 16 for the host name. The overlong values otherwise
    // use characters that are accepted at the shorter length, so the length is the only reason to
    // refuse them.
    const SetterCase cases[] = {
        {"shortest address", receiver, firstReceiver, "a@b", true, ""},
        {"no at sign", receiver, firstReceiver, "ab", false, "Can't parse receiver email"},
        {"nothing before the at sign", receiver, firstReceiver, "@b", false, "Can't parse receiver email"},
        {"nothing after the at sign", receiver, firstReceiver, "a@", false, "Can't parse receiver email"},
        {"256 characters", receiver, firstReceiver, at256, true, ""},
        {"257 characters", receiver, firstReceiver, "a" + at256, false,
         "Receiver email length is more than 256 symbols"},
        {"event id of every allowed kind", eventId, getEventId, "Disk-7,raid_5.x", true, ""},
        {"event id with a space", eventId, getEventId, "disk 7", false, "Can't parse event id"},
        {"event id of 64", eventId, getEventId, repeated("e", 64), true, ""},
        {"event id of 65", eventId, getEventId, repeated("e", 65), false, "Event id length is more than 64 symbols"},
        // "A-z" spans the six ASCII characters between the capitals and the small letters.
        {"event id within A-z", eventId, getEventId, "[\\]^_`", true, ""},
        {"install id of 64", installId, getInstallId, repeated("a1", 32), true, ""},
        {"install id of 65", installId, getInstallId, repeated("a1", 32) + "b", false,
         "Install id length is more than 64 symbols"},
        {"install id with a hyphen", installId, getInstallId, "abc-123", false, "Can't parse install id"},
        {"install id within A-z", installId, getInstallId, "a^b", true, ""},
        {"host name of 15", hostName, getHostName, repeated("h", 15), true, ""},
        {"host name of 16", hostName, getHostName, repeated("h", 16), false,
         "Host name length is more than 15 symbols"},
        {"product name of 65", product, getProduct, repeated("p", 65), false,
         "Product name length is more than 64 symbols"},
        {"vendor of 65", vendor, getVendor, repeated("v", 65), false, "Vendor length is more than 64 symbols"},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case makes an empty getter result mean that nothing was stored,
        // with no value left over from the case before.
        SendMessageData data;
        // The capture must exist before the setter runs, and must be new for each case, or
        // warnings of an earlier case would be counted here.
        MessageCapture messages;
        EXPECT_EQ(c.set(data, c.value), c.accepted);
        EXPECT_EQ(c.get(data), c.accepted ? c.value : QString()) << "a refused value leaves the field unchanged";
        // The refused branch compares the whole list, so a missing warning, a second one or a
        // different wording fails alike.
        if (c.accepted)
            EXPECT_TRUE(messages.warnings.isEmpty()) << messages.warnings.join(" | ").toStdString();
        else
            EXPECT_EQ(messages.warnings, QStringList{QString::fromLatin1(c.warning)});
    }
}

TEST(RelayRecords, SetReceiversAppendsTheGoodOnesAndReportsAnyRefusal)
{
    SendMessageData data;
    // This receiver is there before setReceivers() runs and shows whether the call keeps or drops
    // earlier entries.
    ASSERT_TRUE(data.addReceiver({"first@example.org", "de"}));
    MessageCapture messages;
    // The result is false as soon as one entry is refused, yet the good entry is stored. A false
    // result therefore doesn't mean that the list is unchanged.
    EXPECT_FALSE(data.setReceivers({{"second@example.org", "en"}, {"broken", "en"}}));
    // This has to stop the test on failure, since at(1) below needs two entries.
    ASSERT_EQ(data.receivers().size(), 2) << "the list is appended to, not replaced";
    EXPECT_EQ(data.receivers().at(1), qMakePair(QStringLiteral("second@example.org"), QStringLiteral("en")));
    EXPECT_EQ(messages.warnings, QStringList{"Can't parse receiver email"});
    // An empty list contains nothing to refuse, so the call succeeds.
    EXPECT_TRUE(data.setReceivers({}));
}

TEST(RelayRecords, ANewRequestIsWrittenWithEveryMemberEmptyAndItsConstructionTime)
{
    // The date is written in whole seconds, so it can lie up to a second before the real time. An
    // object made at 12:00:00.7 is written as 12:00:00, which would fail against a bound of
    // 12:00:00.6 without the second taken off.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const SendMessageData data;
    const QByteArray text = data.toJSON();
    const QJsonObject object = QJsonDocument::fromJson(text).object();

    // QJsonObject::keys() returns the names sorted, so the expected list must stay in alphabetical
    // order. Comparing the complete list also catches a member that should not be there.
    EXPECT_EQ(object.keys(), (QStringList{"common", "event_id", "hostname", "install_id", "product_date",
                                          "product_name", "serial_number", "to", "vendor"}))
        << "no member for the specific table while it is empty";
    EXPECT_TRUE(object["to"].isArray() && object["to"].toArray().isEmpty());
    EXPECT_TRUE(object["common"].isObject() && object["common"].toObject().isEmpty());
    // The type is checked separately because toString() also gives an empty string for null or a
    // number.
    for (const char* key : {"event_id", "hostname", "install_id", "product_name", "serial_number", "vendor"}) {
        EXPECT_TRUE(object[key].isString()) << key;
        EXPECT_EQ(object[key].toString(), QString()) << key;
    }
    const QDateTime written = QDateTime::fromString(object["product_date"].toString(), Qt::ISODate);
    EXPECT_GE(written, before);
    EXPECT_LE(written, QDateTime::currentDateTime());
    // The layout can only be checked on the raw bytes, as parsing discards white space. An empty
    // object still takes two lines in this form.
    EXPECT_TRUE(text.startsWith("{\n    \"common\": {\n    },\n")) << "Qt's indented form, members in key order:\n"
                                                                   << text.constData();
}

TEST(RelayRecords, AFilledRequestCarriesReceiversTablesAndDateAsTheServiceReadsThem)
{
    SendMessageData data;
    ASSERT_TRUE(data.addReceiver({"ops@example.org", "en"}));
    ASSERT_TRUE(data.addReceiver({"chef@example.org", "fr"}));
    ASSERT_TRUE(data.setEventID("raid.degraded"));
    ASSERT_TRUE(data.setProductDate(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC)));
    // The "device" entry set here is replaced by the addCommon() call with the same key, so
    // "common" ends up with two entries and not three.
    data.setCommon({{"device", "Octvane"}});
    data.addCommon("device", "Pentvane");
    data.addCommon("serial", "SN1");
    // The outer keys are given in reverse order on purpose. They decide the order of the written
    // objects but don't appear in the output themselves.
    data.setSpecific({{"b-second", {{"disk", "2"}}}, {"a-first", {{"disk", "1"}, {"state", "failed"}}}});

    const QJsonObject object = QJsonDocument::fromJson(data.toJSON()).object();
    // Receivers keep the order in which they were added, and each pair becomes an object with the
    // address under "e" and the language under "l".
    EXPECT_EQ(object["to"].toArray(), QJsonArray({QJsonObject{{"e", "ops@example.org"}, {"l", "en"}},
                                                  QJsonObject{{"e", "chef@example.org"}, {"l", "fr"}}}));
    EXPECT_EQ(object["product_date"].toString(), "2026-03-04T05:06:07Z");
    EXPECT_EQ(object["common"].toObject(), (QJsonObject{{"device", "Pentvane"}, {"serial", "SN1"}}));
    EXPECT_EQ(object["specific"].toArray(),
              QJsonArray({QJsonObject{{"disk", "1"}, {"state", "failed"}}, QJsonObject{{"disk", "2"}}}))
        << "one object per outer key, the key that sorts first first";

    // The zone lies 3600 seconds east of UTC. The local time is written unchanged with its offset,
    // not converted to 04:06:07Z.
    data.setProductDate(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), QTimeZone(3600)));
    EXPECT_EQ(QJsonDocument::fromJson(data.toJSON()).object()["product_date"].toString(), "2026-03-04T05:06:07+01:00");
}

TEST(RelayRecords, SendRepliesKeepOnlyErrorsThatNameOneAndEveryEmailHashInOrder)
{
    // The second error entry has a code but no "error" text, so it is dropped and one error
    // remains.
    const KelvorREST::SendMessageResponse response(R"({
        "job_id": "job-17",
        "error_list": [{"error": "mailbox full", "error_code": 552, "email": "a@b"}, {"error_code": 1}],
        "email_list": [{"email": "a@b", "hash": "h1"}, {"email": "c@d", "hash": "h2"}]})");
    EXPECT_EQ(response.jobID(), "job-17");
    ASSERT_EQ(response.errorList().size(), 1);
    EXPECT_EQ(response.errorList()[0].errorDescription(), "mailbox full");
    EXPECT_EQ(response.errorList()[0].errorCode(), 552);
    EXPECT_EQ(response.errorList()[0].email(), "a@b");
    EXPECT_EQ(response.emailList(), (QVector<QPair<QString, QString>>{{"a@b", "h1"}, {"c@d", "h2"}}));

    EXPECT_EQ(KelvorREST::SendMessageResponse(R"({"job_id": 17})").jobID(), QString()) << "a number is not text";

    // A failed fromJSON() must leave an object that was already filled as it was, so this one
    // starts with a job id.
    KelvorREST::SendMessageResponse kept(R"({"job_id": "first"})");
    EXPECT_FALSE(kept.fromJSON("<html>bad gateway</html>"));
    EXPECT_EQ(kept.jobID(), "first") << "text that is not JSON changes nothing";
}

TEST(RelayRecords, JobStatusRepliesAreReadFromAnArrayOnly)
{
    KelvorREST::MailStatusResponse response;
    // The first id is 2^53 + 1, which a double cannot hold: read as a number it would become
    // 9007199254740992. The later records hold wrong types and extreme numbers, and each still
    // yields a record.
    ASSERT_TRUE(response.fromJSON(R"([
        {"status": 1, "product_id": "Kelvor_Octvane", "language": "en", "event_id": "e1", "install_id": "i1",
         "product_version": "1.0", "id": "9007199254740993", "caller_ip": "10.0.0.1", "data": "d",
         "email": "a@b", "job_id": "j1"},
        {"status": "sent", "id": {"nested": 1}},
        {"id": 1e300},
        {"id": 2.5, "job_id": 17}])"));
    const QVector<KelvorREST::StatusData> records = response.data();
    ASSERT_EQ(records.size(), 4);
    const KelvorREST::StatusData& first = records[0];
    EXPECT_EQ(first.status(), 1);
    EXPECT_EQ(first.productID(), "Kelvor_Octvane");
    EXPECT_EQ(first.language(), "en");
    EXPECT_EQ(first.eventID(), "e1");
    EXPECT_EQ(first.installID(), "i1");
    EXPECT_EQ(first.productVersion(), "1.0");
    EXPECT_EQ(first.id(), 9007199254740993LL) << "numeric text keeps all 64 bits";
    EXPECT_EQ(first.callerIP(), "10.0.0.1");
    EXPECT_EQ(first.data(), "d");
    EXPECT_EQ(first.email(), "a@b");
    EXPECT_EQ(first.jobID(), "j1");
    // A status of the wrong type reads as 0, which differs from the 4 that a fresh record starts
    // with. The same goes for the id, 0 against -1.
    EXPECT_EQ(records[1].status(), 0) << "a status that is not a number";
    EXPECT_EQ(records[1].id(), 0);
    EXPECT_EQ(records[1].jobID(), QString());
    EXPECT_EQ(records[2].id(), LLONG_MAX) << "a number too large for 64 bits is held at the limit";
    EXPECT_EQ(records[3].id(), 3) << "a number is rounded as a variant rounds it";
    EXPECT_EQ(records[3].jobID(), QString()) << "a number is not text";

    // An object is valid JSON, so the call succeeds, but the four records read before are gone.
    // Success alone doesn't mean that there are records.
    EXPECT_TRUE(response.fromJSON(R"({"status": 1})"));
    EXPECT_TRUE(response.data().isEmpty()) << "an object is not a list of records";
    EXPECT_FALSE(response.fromJSON("not json"));
    EXPECT_TRUE(response.data().isEmpty());

    // These are the values before anything is read.
    const KelvorREST::StatusData fresh;
    EXPECT_EQ(fresh.status(), 4);
    EXPECT_EQ(fresh.id(), -1);
}

TEST(RelayRecords, ErrorsReadTheirCodesOnlyBesideAnErrorText)
{
    struct Case {
        const char* name;
        QByteArray body;
        QString description;
        int errorCode;
        int delay;
    };
    // An absent error code stays at -1 and an absent delay at 0, while an error code that is
    // present but not a whole number becomes 0. The delay is more lenient: numeric text counts,
    // fractions given as numbers are rounded and large values stop at INT_MAX. The text 4294967326
    // is 2^32 + 30, so cutting it to 32 bits would wrongly give 30.
    const Case cases[] = {
        {"not JSON", "<html>502 Bad Gateway</html>", "", -1, 0},
        {"no error text", R"({"error_code": 7, "delay": 30})", "", -1, 0},
        {"all three", R"({"error": "busy", "error_code": 7, "delay": 30})", "busy", 7, 30},
        {"delay as numeric text", R"({"error": "busy", "delay": "45"})", "busy", -1, 45},
        {"error code as text", R"({"error": "busy", "error_code": "7"})", "busy", 0, 0},
        {"fractional error code", R"({"error": "busy", "error_code": 7.5})", "busy", 0, 0},
        {"delay beyond int", R"({"error": "busy", "delay": 1e15})", "busy", -1, INT_MAX},
        {"delay as text beyond int", R"({"error": "busy", "delay": "4294967326"})", "busy", -1, INT_MAX},
        {"delay as text beyond 64 bits", R"({"error": "busy", "delay": "99999999999999999999999"})", "busy", -1, 0},
        {"fractional delay is rounded", R"({"error": "busy", "delay": 30.5})", "busy", -1, 31},
        {"fractional text delay", R"({"error": "busy", "delay": "30.5"})", "busy", -1, 0},
        {"negative delay", R"({"error": "busy", "delay": -5})", "busy", -1, -5},
        {"delay as words", R"({"error": "busy", "delay": "soon"})", "busy", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The status code is passed in beside the body, so it must come back unchanged even when
        // the body is not JSON.
        const KelvorREST::GeneralResponseError error(c.body, 502);
        EXPECT_EQ(error.responseStatusCode(), 502);
        EXPECT_EQ(error.errorDescription(), c.description);
        EXPECT_EQ(error.errorCode(), c.errorCode);
        EXPECT_EQ(error.delay(), c.delay);
    }

    // A single job's error follows the same rule as the general one: the code 3 is present but
    // ignored, which leaves -1.
    const KelvorREST::JobError job(QJsonObject{{"error_code", 3}, {"email", "a@b"}});
    EXPECT_EQ(job.errorCode(), -1) << "nothing is read without \"error\"";
    EXPECT_EQ(job.email(), QString());
}

} // namespace
