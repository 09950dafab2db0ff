#include "ThreadedHttpsServer.h"

#include "HttpRequestHead.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <stdexcept>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tw::test {

// Owns the OpenSSL context. It is released as a member, after the destructor's body has joined the
// thread that makes sessions from it.
struct ThreadedHttpsServer::Tls {
    SSL_CTX* context = nullptr;
    ~Tls() { SSL_CTX_free(context); }
};

namespace {
void require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("loopback server: ") + what);
}

std::string lower(std::string text)
{
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which a plain char above 127 could become.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Reads until the predicate holds for what was read; false when the peer ends or fails first.
bool readUntil(SSL* ssl, std::string& data, size_t maximum, const std::function<bool(const std::string&)>& done)
{
    char buffer[4096];
    while (!done(data)) {
        // The bound is tested before each read, so data can end up to 4096 bytes above it.
        if (data.size() > maximum)
            return false;
        const int got = SSL_read(ssl, buffer, sizeof(buffer));
        if (got <= 0)
            return false;
        data.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

} // namespace

ThreadedHttpsServer::ThreadedHttpsServer(const ServerCertificate& certificate) : tls_(std::make_unique<Tls>())
{
    // A client that gives up mid-exchange must not end the test program when the server writes.
    std::signal(SIGPIPE, SIG_IGN);
    tls_->context = SSL_CTX_new(TLS_server_method());
    require(tls_->context != nullptr, "context");
    BIO* certificateBio = BIO_new_mem_buf(certificate.certificatePem.data(), -1);
    X509* x509 = PEM_read_bio_X509(certificateBio, nullptr, nullptr, nullptr);
    BIO_free(certificateBio);
    BIO* keyBio = BIO_new_mem_buf(certificate.keyPem.data(), -1);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    BIO_free(keyBio);
    require(x509 && key, "certificate");
    // The context takes its own references to both, so the two frees below drop only the ones held
    // here.
    require(SSL_CTX_use_certificate(tls_->context, x509) == 1 && SSL_CTX_use_PrivateKey(tls_->context, key) == 1,
            "certificate");
    X509_free(x509);
    EVP_PKEY_free(key);

    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    require(listener_ >= 0, "socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    require(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0, "bind");
    require(::listen(listener_, 64) == 0, "listen");
    // The port was left at zero, so the kernel picked a free one at bind; it is read back here for
    // port().
    socklen_t length = sizeof(address);
    require(::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0, "address");
    port_ = ntohs(address.sin_port);
    int pipeEnds[2];
    require(::pipe2(pipeEnds, O_CLOEXEC) == 0, "pipe");
    wakeRead_ = pipeEnds[0];
    wakeWrite_ = pipeEnds[1];
    // Started last, because serve() uses the listener, the pipe and the context at once.
    thread_ = std::thread([this] { serve(); });
}

ThreadedHttpsServer::~ThreadedHttpsServer()
{
    // The byte wakes the poll in serve(). The join must come before the closes, since the thread
    // may still be using these descriptors or adding to held_; after it, held_ needs no lock.
    const char stop = 's';
    (void)!::write(wakeWrite_, &stop, 1);
    thread_.join();
    for (int fd : held_)
        ::close(fd);
    ::close(listener_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

// Replaces whatever is left of an earlier script. With {500, 503} and a default of 200, the next
// three requests take 500, 503 and 200.
void ThreadedHttpsServer::script(std::deque<int> statuses)
{
    std::lock_guard<std::mutex> lock(mutex_);
    script_ = std::move(statuses);
}

void ThreadedHttpsServer::setDefaultStatus(int status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    defaultStatus_ = status;
}

void ThreadedHttpsServer::setSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(mutex_);
    silent_ = silent;
}

std::vector<RecordedRequest> ThreadedHttpsServer::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

// The count is a total since the server started, as requests_ is never emptied: after two
// requests, pass 3 to wait for one more.
bool ThreadedHttpsServer::waitForRequests(size_t count) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    // A safety bound only: the requests normally arrive within milliseconds.
    return arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return requests_.size() >= count; });
}

void ThreadedHttpsServer::serve()
{
    for (;;) {
        pollfd watched[2] = {{listener_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0)
            continue;
        // Checked before the listener, so stopping wins over a client that is waiting to be
        // accepted.
        if (watched[1].revents)
            return;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Counted before the handshake, so a client that rejects the certificate counts too.
            ++taken_;
        }
        handle(fd);
    }
}

void ThreadedHttpsServer::handle(int fd)
{
    // A client that stalls must not hold the server: reads give up after a while.
    timeval limit{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    SSL* ssl = SSL_new(tls_->context);
    SSL_set_fd(ssl, fd);
    bool keep = false;
    std::string data;
    if (SSL_accept(ssl) == 1 && readUntil(ssl, data, 1 << 20, [](const std::string& read) {
            return read.find("\r\n\r\n") != std::string::npos;
        })) {
        HttpRequestHead head;
        HttpRequestHead::parse(data, head);
        RecordedRequest request;
        request.method = head.method;
        request.target = head.target;
        request.contentType = head.header("Content-Type");
        const size_t length = head.contentLength();
        // Such a client holds its body back until this interim answer arrives, while the read
        // below waits for that body.
        if (lower(head.header("Expect")) == "100-continue") {
            const std::string goOn = "HTTP/1.1 100 Continue\r\n\r\n";
            SSL_write(ssl, goOn.data(), static_cast<int>(goOn.size()));
        }
        // The read that completed the head may already have brought part of the body, so reading
        // goes on from those bytes. With no body expected, readUntil returns without reading.
        std::string body = data.substr(head.size);
        if (readUntil(ssl, body, length + 1, [length](const std::string& read) { return read.size() >= length; })) {
            request.body = body.substr(0, length);
            int status = 0;
            bool silent = false;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                silent = silent_;
                status = defaultStatus_;
                // A silent server uses up a scripted status as well. The request is recorded
                // before any answer goes out, so a client that has its answer will find it in
                // requests().
                if (!script_.empty()) {
                    status = script_.front();
                    script_.pop_front();
                }
                requests_.push_back(std::move(request));
            }
            arrived_.notify_all();
            if (silent) {
                keep = true;
            } else {
                const std::string answer = "HTTP/1.1 " + std::to_string(status) +
                                           " Scripted\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                SSL_write(ssl, answer.data(), static_cast<int>(answer.size()));
                SSL_shutdown(ssl);
            }
        }
    }
    SSL_free(ssl);
    // OpenSSL's error queue belongs to the thread, so a failed handshake would otherwise leave its
    // errors for the next connection.
    ERR_clear_error();
    // SSL_free leaves the socket open, because SSL_set_fd does not hand over ownership; a silent
    // connection can therefore stay open here without its session.
    if (keep) {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.push_back(fd);
    } else {
        ::close(fd);
    }
}

size_t ThreadedHttpsServer::clientsGone() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    size_t gone = 0;
    for (int fd : held_) {
        // The zero timeout makes this a look at the present state, not a wait. POLLRDHUP has to be
        // asked for, while POLLHUP and POLLERR are reported regardless.
        pollfd end{fd, POLLRDHUP, 0};
        if (::poll(&end, 1, 0) > 0 && (end.revents & (POLLRDHUP | POLLHUP | POLLERR)))
            ++gone;
    }
    return gone;
}

void ThreadedHttpsServer::hangUpHeld()
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (int fd : held_)
        ::close(fd);
    // Forgetting the numbers keeps the destructor from closing them again, when they might belong
    // to other descriptors. clientsGone() starts again from zero.
    held_.clear();
}

size_t ThreadedHttpsServer::connectionsTaken() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return taken_;
}

} // namespace tw::test
