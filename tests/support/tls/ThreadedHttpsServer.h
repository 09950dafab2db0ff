#pragma once
// An HTTPS server on the loopback address with a thread of its own, for tests of a client that
// blocks the test's thread while it waits for the answer (libcurl), where a server on the test's
// event loop could never answer. It records every request and answers each with the next scripted
// status code (then the default one), or, when silent, reads the request and never answers.

#include "TestCertificateAuthority.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tw::test {

struct RecordedRequest {
    std::string method;
    std::string target;
    std::string contentType;
    std::string body;
};

class ThreadedHttpsServer {
public:
    explicit ThreadedHttpsServer(const ServerCertificate& certificate);
    ~ThreadedHttpsServer();
    ThreadedHttpsServer(const ThreadedHttpsServer&) = delete;
    ThreadedHttpsServer& operator=(const ThreadedHttpsServer&) = delete;

    uint16_t port() const { return port_; }

    /** The answers to the next requests, in order; afterwards the default one. */
    void script(std::deque<int> statuses);
    void setDefaultStatus(int status);
    /** Reads requests but never answers them (until the server ends). */
    void setSilent(bool silent);

    std::vector<RecordedRequest> requests() const;
    /** Waits until `count` requests arrived; false after a generous bound. */
    bool waitForRequests(size_t count) const;
    /** Unanswered connections (silent) that their client has closed: it stopped waiting. */
    size_t clientsGone() const;
    /** Closes every unanswered connection: its client gets no answer and stops waiting. */
    void hangUpHeld();
    /** Connections taken so far, whether or not a request came over them. */
    size_t connectionsTaken() const;

private:
    void serve();
    void handle(int fd);

    struct Tls;
    std::unique_ptr<Tls> tls_;
    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    uint16_t port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::deque<int> script_;
    int defaultStatus_ = 200;
    bool silent_ = false;
    std::vector<RecordedRequest> requests_;
    std::vector<int> held_;
    size_t taken_ = 0;
    std::thread thread_;
};

} // namespace tw::test
