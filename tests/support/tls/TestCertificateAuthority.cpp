/*
 * Makes a self-signed authority in memory and issues server certificates signed by it, using
 * OpenSSL to build them and Qt types to hand them out. The constructor creates the authority's key
 * and certificate, which every later issue signs with. PEM text in a memory BIO carries keys and
 * certificates from one library to the other. Clients accept the issued certificates once
 * trustOnly() has put the authority into Qt's default configuration.
 */
#include "TestCertificateAuthority.h"

#include <QSslConfiguration>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>
#include <string>

namespace tw::test {

namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct X509Free {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using Certificate = std::unique_ptr<X509, X509Free>;

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate authority: ") + what);
}

Pkey makeKey()
{
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_EC, nullptr);
    check(context != nullptr, "key context");
    EVP_PKEY* key = nullptr;
    const bool ok = EVP_PKEY_keygen_init(context) > 0 &&
                    EVP_PKEY_CTX_set_ec_paramgen_curve_nid(context, NID_X9_62_prime256v1) > 0 &&
                    EVP_PKEY_keygen(context, &key) > 0;
    // Freed before the check, because a throw would otherwise leak the context.
    EVP_PKEY_CTX_free(context);
    check(ok, "key generation");
    return Pkey(key);
}

void addExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    // There is no configuration database, so a value must be complete in itself and cannot refer
    // to a section.
    X509V3_set_ctx_nodb(&context);
    // "hash" is computed from the subject's public key and "keyid" is read from the issuer, so
    // both certificates must be known here.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    check(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, which leaves this one to be freed.
    X509_EXTENSION_free(extension);
}

// A certificate valid from an hour ago for a day; `issuer` null makes it self-signed.
Certificate makeCertificate(EVP_PKEY* key, const char* commonName, int serial, X509* issuer, EVP_PKEY* issuerKey)
{
    Certificate certificate(X509_new());
    X509* x = certificate.get();
    check(x != nullptr, "certificate");
    // Versions count from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
    // The key must be set before the subject key identifier is added, since that is a hash of it.
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Tarnwell tests"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : x;
    // The authority gets this identifier too, and the authority key identifier of the certificates
    // it issues is taken from it.
    addExtension(x, signer, NID_subject_key_identifier, "hash");
    if (issuer) {
        addExtension(x, signer, NID_authority_key_identifier, "keyid:always");
        addExtension(x, signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(x, signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        addExtension(x, signer, NID_ext_key_usage, "serverAuth");
        // The loopback address is listed both as a DNS name and as an IP, so it matches whichever
        // kind of entry a client compares.
        addExtension(x, signer, NID_subject_alt_name, "DNS:localhost,DNS:127.0.0.1,IP:127.0.0.1");
    } else {
        addExtension(x, signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(x, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers every field and extension above. Without an
    // issuer key the certificate's own key signs.
    check(X509_sign(x, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signature");
    return certificate;
}

QByteArray bioText(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data still belongs to the BIO, so it is copied before the BIO is freed. This function
    // takes over the BIO from its caller.
    QByteArray text(data, static_cast<int>(size));
    BIO_free(bio);
    return text;
}

QSslCertificate toQt(X509* certificate)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificate);
    return QSslCertificate(bioText(bio), QSsl::Pem);
}

QSslKey toQt(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    // Written without a cipher, so Qt can read the key without a passphrase.
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    // The algorithm named here has to agree with the kind of key makeKey() generates.
    return QSslKey(bioText(bio), QSsl::Ec, QSsl::Pem);
}

} // namespace

struct TestCertificateAuthority::Keys {
    Pkey key;
    Certificate certificate;
};

TestCertificateAuthority::TestCertificateAuthority() : keys(std::make_unique<Keys>())
{
    keys->key = makeKey();
    keys->certificate = makeCertificate(keys->key.get(), "Tarnwell test authority", 1, nullptr, nullptr);
}

TestCertificateAuthority::~TestCertificateAuthority() = default;

QSslCertificate TestCertificateAuthority::certificate() const
{
    return toQt(keys->certificate.get());
}

IssuedCertificate TestCertificateAuthority::issueServerCertificate()
{
    Pkey key = makeKey();
    Certificate certificate =
        makeCertificate(key.get(), "localhost", nextSerial++, keys->certificate.get(), keys->key.get());
    return {toQt(certificate.get()), toQt(key.get())};
}

void TestCertificateAuthority::trustOnly() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // This replaces the whole list, so the system's own authorities are no longer trusted by
    // default. Sockets that already exist keep their configuration.
    configuration.setCaCertificates({certificate()});
    QSslConfiguration::setDefaultConfiguration(configuration);
}

TestCertificateAuthority& TestCertificateAuthority::trustedForProcess()
{
    // The initialiser runs once, on the first call, so later calls share the same authority and
    // leave the default configuration as it is.
    static TestCertificateAuthority* authority = [] {
        auto* made = new TestCertificateAuthority; // lives as long as the process
        made->trustOnly();
        return made;
    }();
    return *authority;
}

} // namespace tw::test
