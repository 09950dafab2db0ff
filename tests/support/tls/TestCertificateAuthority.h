#pragma once
// A certificate authority made at test time, for TLS servers on the loopback address: it issues
// server certificates for "localhost" and 127.0.0.1, and trustOnly() makes it the one authority
// that Qt's TLS trusts in this process, so certificate checking stays on in every test.

#include <QList>
#include <QSslCertificate>
#include <QSslKey>

#include <memory>

namespace tw::test {

struct IssuedCertificate {
    QSslCertificate certificate;
    QSslKey key;
};

class TestCertificateAuthority {
public:
    /** A new authority with a key of its own (P-256). */
    TestCertificateAuthority();
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    QSslCertificate certificate() const;
    /** A server certificate for "localhost" and 127.0.0.1, signed by this authority. */
    IssuedCertificate issueServerCertificate();
    /** Makes this authority the only one trusted by default in this process, for TLS sockets
     *  made from now on. */
    void trustOnly() const;
    /** One authority for the whole test process, made and trusted (only) on first use. */
    static TestCertificateAuthority& trustedForProcess();

private:
    struct Keys;
    std::unique_ptr<Keys> keys;
    int nextSerial = 2;
};

} // namespace tw::test
