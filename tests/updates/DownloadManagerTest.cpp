// Downloads from an HTTPS server on the loopback address whose certificate a test authority
// signed: names from the server (made safe), numbering beside existing files, checksums, cancel
// and the HEAD time-out, refused certificates and write failures.

#include "LoopbackHttpsServer.h"
#include "ManualClockScope.h"
#include "UpdatesTestSupport.h"

#include <mail/ClockTimer.h>
#include <updates/DownloadManager.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using tw::test::HttpAnswer;
using tw::test::LoopbackHttpsServer;
using tw::test::TestCertificateAuthority;

// The manager's HEAD timer, which the tests fire on the process clock, and its progress rule.
class DownloadManagerSeam {
public:
    // The manager keeps the ownership of the timer, so the pointer must not be used once the
    // manager is gone.
    static ClockTimer* headTimer(const DownloadManager& manager) { return manager.m_headTimer.get(); }
    static int progressOf(qint64 received, qint64 total) { return DownloadManager::progressOf(received, total); }
};

namespace {

// 21 bytes repeated 200 times, 4200 in all.
const QByteArray kBody = QByteArray("firmware image bytes ").repeated(200);

// Built on first use and shared by the tests of the run, so each server's certificate comes from
// the same authority that SetUp() makes trusted.
TestCertificateAuthority& authority()
{
    static TestCertificateAuthority ca;
    return ca;
}

// An empty disposition still adds the header, with an empty value. The tests use that for a server
// that offers no name.
HttpAnswer offering(const QByteArray& disposition, const QByteArray& body = kBody)
{
    HttpAnswer answer;
    answer.body = body;
    answer.headers.append({"Content-Disposition", disposition});
    return answer;
}

// What the manager told, in order.
struct Events {
    // Both signals write to one list, so a test can check their order as well as their number.
    // Each completion also adds its outcome to results, so the two lists are read side by side.
    QStringList log;
    QList<bool> results;
    // The lambdas keep the address of this object, so it must stay where it is while the manager
    // can still signal.
    explicit Events(DownloadManager& manager)
    {
        QObject::connect(&manager, &DownloadManager::downloadCanceled, [this] { log << "canceled"; });
        QObject::connect(&manager, &DownloadManager::downloadComplete, [this](bool ok) {
            log << "complete";
            results << ok;
        });
    }
};

class Downloads : public ::testing::Test {
protected:
    // Lives in the fixture and so outlasts the managers, which the tests create as locals.
    QNetworkAccessManager network;
    LoopbackHttpsServer server{authority().issue()};
    QTemporaryDir folder;

    void SetUp() override
    {
        authority().trustOnly();
        ASSERT_TRUE(server.listenOnLoopback());
        ASSERT_TRUE(folder.isValid());
    }
    // The deferred deletions are sent explicitly because processEvents() alone does not carry out
    // a deleteLater() when no event loop is running. The events that those deletions cause are
    // then handled by the second call.
    void TearDown() override
    {
        // Replies and connections of the network thread end before the next test (and the run).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Runs the download to its end; the result of downloadComplete.
    bool fetch(DownloadManager& manager, const QString& path, const QString& name = QString())
    {
        // Connected before the start, so that no completion can be missed. The wait below needs
        // the signal to come from the event loop: one emitted inside the start call would already
        // be recorded, and wait() would look for another.
        QSignalSpy complete(&manager, &DownloadManager::downloadComplete);
        // An empty name means that the caller has no wish, and the shorter call leaves the choice
        // to the manager.
        if (name.isEmpty())
            manager.downloadNewFile(server.url(path), folder.path());
        else
            manager.downloadNewFile(server.url(path), folder.path(), name);
        EXPECT_TRUE(complete.wait(10000)) << path.toStdString();
        // After a time-out the spy is empty, and the first test keeps first() from being called on
        // an empty list. Such a download counts as failed.
        return !complete.isEmpty() && complete.first().first().toBool();
    }
    QByteArray contentOf(const QString& name) const
    {
        QFile file(QDir(folder.path()).filePath(name));
        // The marker tells a file that cannot be opened from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

// The cases fix the order in which a name is chosen: the caller's, then the quoted one from the
// server, then the last part of the address, and "temp" when none of them gives a name. The suffix
// is added to "temp" but not to a name that was found. Folders in a name are cut off whatever its
// source, so "../../evil.sh" becomes "evil.sh".
TEST_F(Downloads, NameTheFileAfterTheServerTheCallerOrTheAddressAndKeepItInTheFolder)
{
    struct Case {
        const char* name;
        const char* path;
        QByteArray disposition;
        QString explicitName;
        QString suffix;
        QString expected;
        bool unique = false; // a unique name is wanted
    };
    const Case cases[] = {
        {"quoted name", "/a/one.bin", "attachment; filename=\"fw 3.2.bin\"", {}, {}, "fw 3.2.bin"},
        {"greedy to the last quote",
         "/a/two.bin",
         "attachment; filename=\"a.bin\"; size=\"12\"",
         {},
         {},
         "a.bin\"; size=\"12"},
        {"unquoted name: the address's", "/a/fromurl.bin", "attachment; filename=plain.bin", {}, {}, "fromurl.bin"},
        {"the caller's name wins",
         "/a/three.bin",
         "attachment; filename=\"offered.bin\"",
         "chosen.bin",
         {},
         "chosen.bin"},
        {"no name at all", "/a/", {}, {}, {}, "temp"},
        {"no name, a fallback suffix", "/b/", {}, {}, "zip", "temp.zip"},
        {"a suffix is not added to a name", "/b/named", {}, {}, "zip", "named"},
        {"parent folders are dropped", "/c/x.bin", "attachment; filename=\"../../evil.sh\"", {}, {}, "evil.sh"},
        {"an absolute name is cut to its last part",
         "/c/y.bin",
         "attachment; filename=\"/etc/passwd\"",
         {},
         {},
         "passwd"},
        // On the system the program manages a backslash is a letter of a name like any other.
        {"a backslash is part of the name", "/c/z.bin", "attachment; filename=\"..\\win.bat\"", {}, {}, "..\\win.bat"},
        {"a name of dots falls back", "/c/dots.bin", "attachment; filename=\"..\"", {}, {}, "dots.bin"},
        {"a name from an address cannot climb out either", "/c/..%2F..%2Fup.bin", {}, {}, {}, "up.bin"},
        // A generated name stands in only for a name the server does not offer.
        {"a unique name wanted, the server's name stands",
         "/u/one.bin",
         "attachment; filename=\"offered.zip\"",
         {},
         "zip",
         "offered.zip",
         true},
        {"a unique name wanted, the caller's name stands", "/u/two.bin", {}, "chosen.zip", "zip", "chosen.zip", true},
    };
    for (const Case& c : cases) {
        HttpAnswer answer;
        answer.body = kBody;
        // Without a disposition the header is left out altogether, unlike in offering(), which
        // would send it empty.
        if (!c.disposition.isEmpty())
            answer.headers.append({"Content-Disposition", c.disposition});
        server.route(c.path, answer);
        DownloadManager manager(&network, nullptr);
        // Both settings must be in place before the download starts, because they take part in
        // choosing the name.
        manager.setUniqueFileNameSuffix(c.suffix);
        manager.setGenerateUniqueFileName(c.unique);
        EXPECT_TRUE(fetch(manager, QString::fromLatin1(c.path), c.explicitName)) << c.name;
        EXPECT_EQ(manager.fileName(), c.expected) << c.name;
        EXPECT_EQ(manager.absoluteFilePath(), QDir(folder.path()).filePath(c.expected)) << c.name;
        EXPECT_EQ(contentOf(c.expected), kBody) << c.name;
        // Each case cleans up after itself, so the listing after the loop must be empty. A file
        // written under a second, unexpected name would show up there.
        QFile::remove(manager.absoluteFilePath());
    }
    // Nothing landed beside or above the folder.
    QDir parent(folder.path());
    parent.cdUp();
    EXPECT_FALSE(parent.exists(QStringLiteral("evil.sh")));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(Downloads, AUniqueNameIsGeneratedOnlyWhereTheServerOffersNone)
{
    // Before the address's own name, and with the suffix.
    server.route("/u/named.bin", offering({}));
    DownloadManager manager(&network, nullptr);
    manager.setGenerateUniqueFileName(true);
    manager.setUniqueFileNameSuffix(QStringLiteral("zip"));
    EXPECT_TRUE(fetch(manager, "/u/named.bin"));
    // The shape of a UUID in lower case without braces, 8-4-4-4-12 hexadecimal digits, and then
    // the suffix. The name is generated, so its form is checked instead of a fixed value.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\.zip$"))
                    .match(manager.fileName())
                    .hasMatch())
        << qPrintable(manager.fileName());
    EXPECT_EQ(contentOf(manager.fileName()), kBody);
}

// The share is cut down, not rounded: 333 of 1000 is 33.3 percent and gives 33, and 999 of 1000 is
// 99.9 percent and gives 99. A total of zero or less gives 0, which also avoids a division by
// zero.
TEST(DownloadProgress, IsTheShareReceivedInWholePercentCutDown)
{
    struct Case {
        qint64 received;
        qint64 total;
        int progress;
    };
    const Case cases[] = {
        {0, 1000, 0},      {333, 1000, 33},
        {999, 1000, 99},                                           // not rounded up before the end
        {1000, 1000, 100}, {qint64(3) << 30, qint64(4) << 30, 75}, // beyond 32 bits
        {5, 0, 0},                                                 // an empty total gives no share
        {5, -1, 0},                                                // nor does an unknown one
    };
    for (const Case& c : cases)
        EXPECT_EQ(DownloadManagerSeam::progressOf(c.received, c.total), c.progress) << c.received << " of " << c.total;
}

TEST_F(Downloads, ProgressEndsAtAHundredPercent)
{
    HttpAnswer held = offering({}, QByteArray(1000, 'x'));
    // The server sends 333 of the 1000 bytes and keeps the other 667 until releaseHeld(), so the
    // download stands still at a known point.
    held.sendBytes = 333;
    server.route("/held.bin", held);
    DownloadManager manager(&network, nullptr);
    QList<int> reported;
    // The manager must store the new value before it signals, so that a slot reading progress()
    // sees the same number as its argument.
    QObject::connect(&manager, &DownloadManager::progressChanged, [&](int value) {
        EXPECT_EQ(value, manager.progress());
        reported << value;
    });
    QSignalSpy asked(&server, &LoopbackHttpsServer::requestReceived);
    QSignalSpy complete(&manager, &DownloadManager::downloadComplete);
    manager.downloadNewFile(server.url("/held.bin"), folder.path());
    // A request alone is not enough, because the HEAD comes first and also raises requestReceived.
    // The loop goes on until the server really holds back a body, or until ten seconds pass
    // without a request.
    while (server.heldCount() == 0 && asked.wait(10000)) {
    }
    EXPECT_LT(manager.progress(), 100) << "a third of the body is on its way";
    server.releaseHeld();
    ASSERT_TRUE(complete.wait(10000));
    EXPECT_EQ(manager.progress(), 100);
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported.last(), 100);
    // Values may repeat but must not fall.
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));

    // The next download starts again from nothing.
    manager.downloadNewFile(server.url("/held.bin"), folder.path());
    // Read before the event loop runs again, so the start call itself has to reset the value.
    EXPECT_EQ(manager.progress(), 0);
    // The route holds its body back again, so this download would not end by itself. It is
    // cancelled while the objects its signals reach still exist.
    manager.cancel();
}

TEST_F(Downloads, OnlyHttpsAddressesAreFetched)
{
    // A listening server without TLS: if the manager tried the http address, the connection would
    // succeed and be counted. A closed port could not tell a refusal from a failed attempt.
    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&plain, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = plain.nextPendingConnection()) {
            ++connections;
            socket->deleteLater();
        }
    });
    // The file exists and can be read, so a file address can fail only because its scheme is
    // refused.
    const QString local = QDir(folder.path()).filePath(QStringLiteral("local.txt"));
    ASSERT_TRUE(updatestest::writeBytes(local, "a file of this machine"));
    const QUrl refused[] = {QUrl(QStringLiteral("http://127.0.0.1:%1/fw.bin").arg(plain.serverPort())),
                            QUrl::fromLocalFile(local), QUrl(QStringLiteral("ftp://127.0.0.1/fw.bin"))};
    for (const QUrl& url : refused) {
        SCOPED_TRACE(url.toString().toStdString());
        DownloadManager manager(&network, nullptr);
        QSignalSpy complete(&manager, &DownloadManager::downloadComplete);
        manager.downloadNewFile(url, folder.path());
        EXPECT_TRUE(manager.started());
        ASSERT_EQ(complete.count(), 0) << "ended from the event loop, as any download";
        ASSERT_TRUE(complete.wait(10000));
        EXPECT_FALSE(complete.first().first().toBool());
        EXPECT_EQ(manager.error(), QNetworkReply::ProtocolUnknownError);
        EXPECT_TRUE(manager.data().isEmpty());
    }
    // The folder holds just the file made above: none of the refused downloads left even an empty
    // one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).join(", ").toStdString(), "local.txt");
    EXPECT_EQ(connections, 0);

    // A refused start that is followed at once by another download does not end that one.
    server.route("/fw.bin", offering({}));
    DownloadManager manager(&network, nullptr);
    Events events(manager);
    QSignalSpy complete(&manager, &DownloadManager::downloadComplete);
    manager.downloadNewFile(refused[0], folder.path());
    // Started before the event loop could deliver the end of the refused one. The second start
    // cancels the first, which gives "canceled" and a false completion, and the end still pending
    // for the first must not be taken for the second's.
    manager.downloadNewFile(server.url("/fw.bin"), folder.path());
    // The count is tested before each wait, because the first completion may already have been
    // recorded during the second start call. wait() returns only for a new one.
    while (complete.count() < 2 && complete.wait(10000)) {
    }
    EXPECT_EQ(events.log.join(", ").toStdString(), "canceled, complete, complete");
    EXPECT_EQ(events.results, (QList<bool>{false, true}));
    EXPECT_EQ(contentOf("fw.bin"), kBody);
}

TEST_F(Downloads, ARedirectIsNotFollowedAndFailsTheDownload)
{
    // The target exists and offers a file, so a manager that followed the redirect would succeed
    // and leave fw.bin in the folder. That makes a followed redirect visible in the checks below.
    server.route("/moved/fw.bin", offering("attachment; filename=\"fw.bin\""));
    const auto redirect = [](int status, const QByteArray& location) {
        HttpAnswer answer(status, {});
        // An empty location leaves the header out, which gives the case of a redirect without a
        // target.
        if (!location.isEmpty())
            answer.headers.append({"Location", location});
        return answer;
    };
    struct Case {
        const char* name;
        HttpAnswer answer;
        bool fetched;
    };
    const Case cases[] = {
        {"to another https address", redirect(302, server.url("/moved/fw.bin").toEncoded()), false},
        {"to a plain address", redirect(301, "http://127.0.0.1:9/fw.bin"), false},
        {"without a target", redirect(302, {}), false},
        {"a choice the client does not make", redirect(300, server.url("/moved/fw.bin").toEncoded()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the answer of the case before, so all cases ask for the same address and differ
        // only in what the server replies.
        server.route("/fw.bin", c.answer);
        DownloadManager manager(&network, nullptr);
        EXPECT_EQ(fetch(manager, "/fw.bin"), c.fetched);
        EXPECT_EQ(manager.hasError(), !c.fetched);
        EXPECT_EQ(manager.fullyDownloaded(), c.fetched);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).join(", ").toStdString(), c.fetched ? "fw.bin" : "");
        if (c.fetched) {
            EXPECT_EQ(contentOf("fw.bin"), kBody);
        }
        QFile::remove(manager.absoluteFilePath());
    }
}

TEST_F(Downloads, NeverWriteOverAFileButTakeTheNextFreeNumber)
{
    // Two names in the folder begin with "report", and the free name taken is number 3, although
    // number 2 is free as well. The second file thus counts for the numbering even though its own
    // name does not clash.
    ASSERT_TRUE(updatestest::writeBytes(QDir(folder.path()).filePath("report.zip"), "mine"));
    ASSERT_TRUE(updatestest::writeBytes(QDir(folder.path()).filePath("report-notes.txt"), "notes"));
    server.route("/report", offering("attachment; filename=\"report.zip\""));

    DownloadManager manager(&network, nullptr);
    EXPECT_TRUE(fetch(manager, "/report"));
    EXPECT_EQ(manager.fileName(), QStringLiteral("report (3).zip"));
    EXPECT_EQ(contentOf("report (3).zip"), kBody);
    EXPECT_EQ(contentOf("report.zip"), QByteArray("mine"));

    // That name taken as well (and a link where the next one would be): further on.
    QFile::link(QStringLiteral("/nonexistent"), QDir(folder.path()).filePath("report (5).zip"));
    // The link at number 5 leads nowhere, and QFile::exists() is false for such a link. Its name
    // must count as taken all the same, or the download would be written through the link. By now
    // four names begin with "report" and 5 is occupied, so the result is 6.
    EXPECT_TRUE(fetch(manager, "/report"));
    EXPECT_EQ(manager.fileName(), QStringLiteral("report (6).zip"));
    EXPECT_EQ(contentOf("report (3).zip"), kBody);
}

TEST_F(Downloads, CompareTheChecksumWhateverItsCase)
{
    server.route("/fw.bin", offering({}));
    struct Case {
        const char* name;
        QString expectedMD5;
        bool equal;
        // Kept apart from equal because the two differ when no checksum is published: the download
        // succeeds, yet isMD5HashEqual() stays false.
        bool result;
    };
    const Case cases[] = {
        {"lower case", updatestest::md5Hex(kBody), true, true},
        {"upper case", updatestest::md5Hex(kBody).toUpper(), true, true},
        {"another file's", updatestest::md5Hex("other"), false, false},
        // Without a published checksum the download stands, but it is not "equal".
        {"none published", QString(), false, true},
    };
    for (const Case& c : cases) {
        DownloadManager manager(&network, nullptr);
        // Set before the start, since the comparison is part of the result that downloadComplete
        // reports.
        manager.setComparableMD5Hash(c.expectedMD5);
        EXPECT_EQ(fetch(manager, "/fw.bin"), c.result) << c.name;
        EXPECT_EQ(manager.isMD5HashEqual(), c.equal) << c.name;
        // The manager gives its hash in upper case, whatever the case of the expected one.
        EXPECT_EQ(manager.MD5Hash(), updatestest::md5Hex(kBody).toUpper()) << c.name;
        // Tells only that all bytes arrived. With another file's checksum it is true while the
        // download as a whole has failed, so it cannot stand in for the result.
        EXPECT_TRUE(manager.fullyDownloaded()) << c.name;
        // Frees the name, or the next case would be stored under a numbered one.
        QFile::remove(manager.absoluteFilePath());
    }
}

TEST_F(Downloads, KeepABodyInMemoryWithoutAFileAndWithoutAKnownLength)
{
    HttpAnswer description;
    description.body = QByteArray("{\"TarnwellMac\": \"2.11.0.1\"} ").repeated(100);
    // The reply carries no length, so the manager cannot compare the bytes received with a total
    // and has to rely on how the reply ends.
    description.noLength = true;
    server.route("/TWL2.json", description);
    DownloadManager manager(&network, nullptr);
    QSignalSpy complete(&manager, &DownloadManager::downloadComplete);
    manager.downloadNewData(server.url("/TWL2.json"));
    ASSERT_TRUE(complete.wait(10000));
    EXPECT_TRUE(complete.first().first().toBool()) << "a body without a length is whole when the reply ends well";
    EXPECT_EQ(manager.data(), description.body);
    // downloadNewData() takes no folder, and the body is read from data() instead.
    EXPECT_FALSE(manager.saveToFile());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Downloads, CancelEndsOnceAndLaterRepliesAreIgnored)
{
    HttpAnswer half;
    half.body = kBody;
    // 2100 of the 4200 bytes go out, and the rest waits for releaseHeld().
    half.sendBytes = kBody.size() / 2;
    server.route("/slow.bin", half);
    server.route("/next.bin", offering({}));

    DownloadManager manager(&network, nullptr);
    Events events(manager);
    QSignalSpy asked(&server, &LoopbackHttpsServer::requestReceived);
    manager.downloadNewFile(server.url("/slow.bin"), folder.path());
    // Half the body is on its way, the rest held back.
    while (!server.requestLines().contains("GET /slow.bin") && asked.wait(10000)) {
    }
    // The GET must have reached the server, otherwise the cancel would meet the HEAD, which is the
    // case of the next test.
    ASSERT_TRUE(server.requestLines().contains("GET /slow.bin"));
    EXPECT_TRUE(manager.started());

    manager.cancel();
    // Checked straight after the call without running the event loop: cancel() emits both signals
    // before it returns, "canceled" first.
    EXPECT_EQ(events.log, (QStringList{"canceled", "complete"}));
    EXPECT_EQ(events.results, (QList<bool>{false}));
    EXPECT_TRUE(manager.complete());
    manager.cancel();
    EXPECT_EQ(events.log.size(), 2) << "nothing runs: nothing to cancel";

    // The rest of the old body arrives while the next download runs: that one alone ends.
    server.releaseHeld();
    // fetch() takes the first completion it sees. If the old reply could still end a download, it
    // would show here as a false result or as one more entry in the log.
    EXPECT_TRUE(fetch(manager, "/next.bin"));
    EXPECT_EQ(events.log, (QStringList{"canceled", "complete", "complete"}));
    // The cancelled download leaves nothing behind, not even the half that was sent.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files) == QStringList{"next.bin"});
}

TEST_F(Downloads, NoGetFollowsACancelledOrTimedOutHead)
{
    // Set up before the managers and their timers. The time-out is reached by moving this clock,
    // so the test does not wait ten seconds.
    tw::test::ManualClockScope time;
    HttpAnswer silent = offering({});
    // The server receives the HEAD but does not answer it, which keeps the manager in the step
    // before the GET.
    silent.holdHead = true;
    server.route("/silent.bin", silent);
    server.route("/next.bin", offering({}));

    for (const bool timeOut : {false, true}) {
        // Drops the requests of the round before, so that the check for a missing GET concerns
        // this round alone.
        server.clearRequests();
        DownloadManager manager(&network, nullptr);
        Events events(manager);
        QSignalSpy asked(&server, &LoopbackHttpsServer::requestReceived);
        manager.downloadNewFile(server.url("/silent.bin"), folder.path());
        // One request is enough here: the first to arrive is the HEAD, and it is now being held.
        ASSERT_TRUE(asked.wait(10000));
        if (timeOut) {
            EXPECT_EQ(DownloadManagerSeam::headTimer(manager)->interval(), 10000);
            time.clock().advance(std::chrono::milliseconds(9999));
            // The edge of the interval: at 9999 ms nothing is due and fireDue() returns 0, and one
            // more millisecond makes it 10000 and fires the timer once.
            EXPECT_EQ(DownloadManagerSeam::headTimer(manager)->fireDue(), 0);
            time.clock().advance(std::chrono::milliseconds(1));
            EXPECT_EQ(DownloadManagerSeam::headTimer(manager)->fireDue(), 1);
            EXPECT_EQ(manager.error(), QNetworkReply::TimeoutError);
        } else {
            manager.cancel();
        }
        // A time-out tells the outside the same as a cancel does, and only error() tells them
        // apart.
        EXPECT_EQ(events.log, (QStringList{"canceled", "complete"})) << timeOut;
        EXPECT_EQ(events.results, (QList<bool>{false})) << timeOut;
        // Another download through the same network runs to its end; the held HEAD started no GET.
        EXPECT_TRUE(fetch(manager, "/next.bin")) << timeOut;
        // Checked after the other download has finished, which gives a wrongly started GET time to
        // reach the server.
        EXPECT_FALSE(server.requestLines().contains("GET /silent.bin"))
            << server.requestLines().join(", ").toStdString();
        // The two entries from the ended download and one "complete" from the next: the held HEAD
        // added none.
        EXPECT_EQ(events.log.size(), 3) << timeOut;
        QFile::remove(manager.absoluteFilePath());
    }
}

TEST_F(Downloads, RefuseAServerWhoseCertificateNoTrustedAuthoritySigned)
{
    // A second authority that is never made trusted. The server listens and has the route, so the
    // certificate is the only reason for the download to fail.
    TestCertificateAuthority stranger("Unknown CA");
    LoopbackHttpsServer untrusted(stranger.issue());
    ASSERT_TRUE(untrusted.listenOnLoopback());
    untrusted.route("/fw.bin", offering({}));

    DownloadManager manager(&network, nullptr);
    QSignalSpy complete(&manager, &DownloadManager::downloadComplete);
    manager.downloadNewFile(untrusted.url("/fw.bin"), folder.path());
    ASSERT_TRUE(complete.wait(10000));
    EXPECT_FALSE(complete.first().first().toBool());
    EXPECT_EQ(manager.error(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_TRUE(manager.data().isEmpty());
    EXPECT_FALSE(manager.fullyDownloaded()) << "Qt tells the failed request as 0 bytes of 0";
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    // The handshake fails before any HTTP is exchanged, so no request for the file may show up.
    EXPECT_FALSE(untrusted.requestLines().contains("GET /fw.bin"));
}

TEST_F(Downloads, AFileThatCannotBeWrittenFailsTheDownload)
{
    server.route("/fw.bin", offering({}));
    DownloadManager manager(&network, nullptr);
    // The checksum matches the body, so a false result can come only from the writing.
    manager.setComparableMD5Hash(updatestest::md5Hex(kBody));
    QSignalSpy complete(&manager, &DownloadManager::downloadComplete);
    // None of these folders exists, and the manager is expected to fail instead of creating them.
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("no/such/folder"));
    manager.downloadNewFile(server.url("/fw.bin"), missing);
    ASSERT_TRUE(complete.wait(10000));
    EXPECT_FALSE(complete.first().first().toBool());
    // The transfer itself went well, so this error is set by the manager and not by the network
    // reply.
    EXPECT_EQ(manager.error(), QNetworkReply::ContentAccessDenied);
    EXPECT_FALSE(QFile::exists(manager.absoluteFilePath()));
}

} // namespace
