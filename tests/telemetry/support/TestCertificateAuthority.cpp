/*
 * Makes a self-signed authority and the server certificates below it with OpenSSL. The constructor
 * creates the authority's key and certificate; issue() creates a fresh key and certificate for
 * each call, names the authority as issuer and signs with the authority's key. Names and
 * extensions must be in place before X509_sign, because the signature covers them. Certificates
 * leave as PEM text, and the file written for clients holds the authority's certificate without
 * its key. Failures checked through require() end in a std::runtime_error.
 */
#include "TestCertificateAuthority.h"

#include "platform/Paths.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

#include <unistd.h>

namespace tw::test {

namespace {
struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Certificate = std::unique_ptr<X509, CertificateDeleter>;

void require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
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
    // Some values are worked out from these two certificates: "hash" from the subject's key,
    // "keyid:always" from the issuer's key identifier. Both must therefore have their keys set
    // before this call.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so the extension made here still has to be freed.
    X509_EXTENSION_free(extension);
}

// Fills in the subject but leaves the issuer, extensions and signature to the caller, which differ
// between authority and server.
Certificate newCertificate(EVP_PKEY* key, const std::string& commonName, long serial)
{
    Certificate certificate(X509_new());
    require(certificate != nullptr, "certificate");
    // The field counts from zero, so 2 means version 3, the version that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    // Validity begins an hour in the past, so a slightly different clock does not reject the
    // certificate, and ends after seven days.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 7 * 24 * 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    return certificate;
}

std::string toPem(int (*write)(BIO*, void*), void* object)
{
    BIO* bio = BIO_new(BIO_s_mem());
    require(bio != nullptr && write(bio, object) == 1, "PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data still belongs to the BIO, so it is copied before the BIO is freed.
    std::string text(data, static_cast<size_t>(size));
    BIO_free(bio);
    return text;
}

std::string certificatePem(X509* certificate)
{
    return toPem([](BIO* bio, void* object) { return PEM_write_bio_X509(bio, static_cast<X509*>(object)); },
                 certificate);
}

std::string keyPem(EVP_PKEY* key)
{
    return toPem(
        [](BIO* bio, void* object) {
            // No cipher and no passphrase: the key is written unencrypted, and a server can load
            // it without a prompt.
            return PEM_write_bio_PrivateKey(bio, static_cast<EVP_PKEY*>(object), nullptr, nullptr, 0, nullptr, nullptr);
        },
        key);
}
} // namespace

struct TestCertificateAuthority::Private {
    Key key;
    Certificate certificate;
    // Serial 1 is the authority's own, so issued certificates count from 2. One issuer must not
    // use a serial twice.
    mutable long nextSerial = 2;
};

TestCertificateAuthority::TestCertificateAuthority(const std::string& commonName) : d(std::make_unique<Private>())
{
    d->key = newKey();
    d->certificate = newCertificate(d->key.get(), commonName, 1);
    X509* ca = d->certificate.get();
    // Issuer and subject are the same name, which together with signing by its own key makes this
    // a root.
    X509_set_issuer_name(ca, X509_get_subject_name(ca));
    addExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
    // issue() needs this identifier: "keyid:always" fails when the issuer has none.
    addExtension(ca, ca, NID_subject_key_identifier, "hash");
    // X509_sign returns the length of the signature, or 0 on failure, hence the comparison with
    // zero.
    require(X509_sign(ca, d->key.get(), EVP_sha256()) > 0, "sign authority");
}

TestCertificateAuthority::~TestCertificateAuthority() = default;

ServerCertificate TestCertificateAuthority::issue(const std::vector<std::string>& dnsNames) const
{
    const Key key = newKey();
    const std::string commonName = dnsNames.empty() ? "127.0.0.1" : dnsNames.front();
    const Certificate certificate = newCertificate(key.get(), commonName, d->nextSerial++);
    X509* leaf = certificate.get();
    X509_set_issuer_name(leaf, X509_get_subject_name(d->certificate.get()));
    std::string names = "IP:127.0.0.1";
    for (const std::string& name : dnsNames)
        names += ",DNS:" + name;
    addExtension(leaf, d->certificate.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(leaf, d->certificate.get(), NID_key_usage, "critical,digitalSignature");
    addExtension(leaf, d->certificate.get(), NID_ext_key_usage, "serverAuth");
    addExtension(leaf, d->certificate.get(), NID_subject_alt_name, names.c_str());
    addExtension(leaf, d->certificate.get(), NID_authority_key_identifier, "keyid:always");
    require(X509_sign(leaf, d->key.get(), EVP_sha256()) > 0, "sign server");
    return ServerCertificate{certificatePem(leaf), keyPem(key.get())};
}

std::string TestCertificateAuthority::writeCertificateFile() const
{
    // mkstemp replaces the X's in place, so the string must be writable and afterwards holds the
    // real path.
    std::string path = platform::Paths::tempDir() + "/test-authority-XXXXXX";
    const int fd = ::mkstemp(path.data());
    require(fd >= 0, "authority file");
    const std::string pem = certificatePem(d->certificate.get());
    // A short write counts as a failure. The result is kept until the descriptor is closed, so a
    // throw does not leak it.
    const bool written = ::write(fd, pem.data(), pem.size()) == static_cast<ssize_t>(pem.size());
    ::close(fd);
    require(written, "authority file");
    return path;
}

} // namespace tw::test
