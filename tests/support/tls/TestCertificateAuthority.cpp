#include "TestCertificateAuthority.h"

#include "platform/Paths.h"

#include <QByteArray>
#include <QSslConfiguration>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

#include <unistd.h>

namespace tw::test {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;

void require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate authority: ") + what);
}

Key newKey()
{
    Key key(EVP_EC_gen("P-256"));
    require(key != nullptr, "key");
    return key;
}

void addExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Valid from an hour ago for a week; issued by itself when there is no issuer.
Certificate newCertificate(EVP_PKEY* key, const std::string& commonName, long serial, X509* issuer)
{
    Certificate certificate(X509_new());
    X509* x = certificate.get();
    require(x != nullptr, "certificate");
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 7 * 24 * 3600);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Tarnwell tests"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    X509_set_issuer_name(x, X509_get_subject_name(issuer ? issuer : x));
    return certificate;
}

std::string pemOf(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<size_t>(size));
    BIO_free(bio);
    return text;
}

std::string certificatePemOf(X509* certificate)
{
    BIO* bio = BIO_new(BIO_s_mem());
    require(bio != nullptr && PEM_write_bio_X509(bio, certificate) == 1, "PEM");
    return pemOf(bio);
}

std::string keyPemOf(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    require(bio != nullptr && PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "PEM");
    return pemOf(bio);
}

QByteArray bytes(const std::string& text)
{
    return QByteArray(text.data(), static_cast<int>(text.size()));
}

} // namespace

QSslCertificate ServerCertificate::certificate() const
{
    return QSslCertificate(bytes(certificatePem), QSsl::Pem);
}

QSslKey ServerCertificate::key() const
{
    return QSslKey(bytes(keyPem), QSsl::Ec, QSsl::Pem);
}

struct TestCertificateAuthority::Private {
    Key key;
    Certificate certificate;
    mutable long nextSerial = 2;
};

TestCertificateAuthority::TestCertificateAuthority(const std::string& commonName) : d(std::make_unique<Private>())
{
    d->key = newKey();
    d->certificate = newCertificate(d->key.get(), commonName, 1, nullptr);
    X509* authority = d->certificate.get();
    addExtension(authority, authority, NID_subject_key_identifier, "hash");
    addExtension(authority, authority, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(authority, authority, NID_key_usage, "critical,keyCertSign,cRLSign");
    require(X509_sign(authority, d->key.get(), EVP_sha256()) > 0, "signature");
}

TestCertificateAuthority::~TestCertificateAuthority() = default;

ServerCertificate TestCertificateAuthority::issue(const std::vector<std::string>& dnsNames) const
{
    const Key key = newKey();
    X509* authority = d->certificate.get();
    const Certificate certificate = newCertificate(key.get(), "127.0.0.1", d->nextSerial++, authority);
    X509* leaf = certificate.get();
    std::string names = "IP:127.0.0.1";
    for (const std::string& name : dnsNames)
        names += ",DNS:" + name;
    addExtension(leaf, authority, NID_subject_key_identifier, "hash");
    addExtension(leaf, authority, NID_authority_key_identifier, "keyid:always");
    addExtension(leaf, authority, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(leaf, authority, NID_key_usage, "critical,digitalSignature");
    addExtension(leaf, authority, NID_ext_key_usage, "serverAuth");
    addExtension(leaf, authority, NID_subject_alt_name, names.c_str());
    require(X509_sign(leaf, d->key.get(), EVP_sha256()) > 0, "signature");
    return ServerCertificate{certificatePemOf(leaf), keyPemOf(key.get())};
}

std::string TestCertificateAuthority::certificatePem() const
{
    return certificatePemOf(d->certificate.get());
}

QSslCertificate TestCertificateAuthority::certificate() const
{
    return QSslCertificate(bytes(certificatePem()), QSsl::Pem);
}

std::string TestCertificateAuthority::writeCertificateFile() const
{
    std::string path = platform::Paths::tempDir() + "/test-authority-XXXXXX";
    const int fd = ::mkstemp(path.data());
    require(fd >= 0, "authority file");
    const std::string pem = certificatePem();
    const bool written = ::write(fd, pem.data(), pem.size()) == static_cast<ssize_t>(pem.size());
    ::close(fd);
    require(written, "authority file");
    return path;
}

void TestCertificateAuthority::trustOnly() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({certificate()});
    QSslConfiguration::setDefaultConfiguration(configuration);
}

TestCertificateAuthority& TestCertificateAuthority::trustedForProcess()
{
    static TestCertificateAuthority* authority = [] {
        auto* made = new TestCertificateAuthority; // lives as long as the process
        made->trustOnly();
        return made;
    }();
    return *authority;
}

} // namespace tw::test
