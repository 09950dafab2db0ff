#pragma once
// A certificate authority made when a test runs, and server identities it signs for the loopback
// address. Tests trust it through Qt's default TLS configuration, so certificate checking stays
// on exactly as the program has it.

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <memory>

namespace tw::test {

struct TlsIdentity {
    QSslCertificate certificate;
    QSslKey key;
};

class TestCertificateAuthority {
public:
    explicit TestCertificateAuthority(const QString& name = QStringLiteral("Tarnwell Test CA"));
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    QSslCertificate certificate() const;
    /** A server certificate for 127.0.0.1 and localhost, signed by this authority. */
    TlsIdentity issueServerIdentity() const;
    /** Makes this authority the only one the default TLS configuration trusts. */
    void trustByDefault() const;

private:
    struct Keys;
    std::unique_ptr<Keys> m_keys;
};

} // namespace tw::test
