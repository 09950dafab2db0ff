#pragma once
// A certificate authority made at test time, and server certificates it issues for host names.

#include <memory>
#include <string>
#include <vector>

namespace tw::test {

struct ServerCertificate {
    std::string certificatePem;
    std::string keyPem;
};

class TestCertificateAuthority {
public:
    explicit TestCertificateAuthority(const std::string& commonName = "Tarnwell Test Authority");
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    /** A server certificate for the names (DNS names; the address 127.0.0.1 is always added). */
    ServerCertificate issue(const std::vector<std::string>& dnsNames) const;
    /** Writes the authority's certificate to a new file in the temporary folder; its path. */
    std::string writeCertificateFile() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tw::test
