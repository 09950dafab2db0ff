#pragma once
// A certificate authority made at test time, for TLS servers on the loopback address. It issues
// server certificates for 127.0.0.1 and host names, gives its own certificate as PEM, as a file
// (for clients that read their authorities from one) or as Qt's certificate, and trustOnly() makes
// it the one authority Qt's TLS trusts in this process, so certificate checking stays on in every
// test.

#include <QSslCertificate>
#include <QSslKey>

#include <memory>
#include <string>
#include <vector>

namespace tw::test {

/** A server's certificate and private key, in PEM. */
struct ServerCertificate {
    std::string certificatePem;
    std::string keyPem;

    QSslCertificate certificate() const;
    QSslKey key() const;
};

class TestCertificateAuthority {
public:
    /** A new authority with a key of its own (P-256). */
    explicit TestCertificateAuthority(const std::string& commonName = "Tarnwell test authority");
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    /** A server certificate for the address 127.0.0.1 and these host names, signed by this
     *  authority. */
    ServerCertificate issue(const std::vector<std::string>& dnsNames = {"localhost"}) const;

    std::string certificatePem() const;
    QSslCertificate certificate() const;
    /** Writes this authority's certificate to a new file in the temporary folder; its path. */
    std::string writeCertificateFile() const;

    /** Makes this authority the only one trusted by default in this process, for TLS sockets made
     *  from now on. */
    void trustOnly() const;
    /** One authority for the whole test process, made and trusted (only) on first use. */
    static TestCertificateAuthority& trustedForProcess();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tw::test
