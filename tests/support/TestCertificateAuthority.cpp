/*
 * Builds certificates in memory with OpenSSL and hands them to Qt as PEM text. The constructor
 * makes a key and a self-signed root, which then sign each server identity, every one with a fresh
 * key and the next serial number. Failures to make a key, an extension or a signature are thrown
 * as runtime_error.
 */
#include "TestCertificateAuthority.h"

#include <QSslConfiguration>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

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

Pkey makeKey()
{
    Pkey key(EVP_EC_gen("P-256"));
    if (!key)
        throw std::runtime_error("no EC key");
    return key;
}

// The context names issuer and subject because values such as "hash" and "keyid:always" are
// computed from those certificates.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        throw std::runtime_error("bad extension");
    // The certificate takes a copy, so the extension is still ours to free.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Signed by `issuer` with `issuerKey`, or by itself when there is no issuer.
Certificate makeCertificate(EVP_PKEY* key, const char* commonName, long serial, X509* issuer, EVP_PKEY* issuerKey)
{
    Certificate certificate(X509_new());
    X509* x = certificate.get();
    // X.509 counts versions from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
    // Valid from an hour ago until seven days (604800 seconds) from now, so a small clock
    // difference does not make it "not yet valid".
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 7 * 24 * 3600);
    // Must come before the extensions, since the subject key identifier is a hash of this key.
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // Without an issuer the certificate is its own signer, so its issuer name equals its subject.
    X509* signer = issuer ? issuer : x;
    X509_set_issuer_name(x, X509_get_subject_name(signer));
    addExtension(x, signer, NID_subject_key_identifier, "hash");
    if (issuer) {
        // Copied from the issuer's subject key identifier, which the root therefore has to carry.
        addExtension(x, signer, NID_authority_key_identifier, "keyid:always");
        addExtension(x, signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(x, signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        addExtension(x, signer, NID_ext_key_usage, "serverAuth");
        // Clients match the address or host they connect to against these entries.
        addExtension(x, signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    } else {
        addExtension(x, signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(x, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers all the fields and extensions set above.
    if (X509_sign(x, issuerKey ? issuerKey : key, EVP_sha256()) == 0)
        throw std::runtime_error("not signed");
    return certificate;
}

QByteArray pem(X509* certificate)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificate);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // Copies the text, as the data belongs to the BIO and goes with it.
    QByteArray text(data, static_cast<int>(size));
    BIO_free(bio);
    return text;
}

QByteArray pem(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    // No cipher and no passphrase: the key is written unencrypted, so Qt can read it without one.
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    QByteArray text(data, static_cast<int>(size));
    BIO_free(bio);
    return text;
}

} // namespace

struct TestCertificateAuthority::Keys {
    Pkey key;
    Certificate certificate;
    // Starts at 2 because the root itself has serial 1; mutable so that the const
    // issueServerIdentity() can advance it.
    mutable long nextSerial = 2;
};

TestCertificateAuthority::TestCertificateAuthority(const QString& name) : m_keys(std::make_unique<Keys>())
{
    m_keys->key = makeKey();
    const QByteArray commonName = name.toUtf8();
    m_keys->certificate = makeCertificate(m_keys->key.get(), commonName.constData(), 1, nullptr, nullptr);
}

TestCertificateAuthority::~TestCertificateAuthority() = default;

QSslCertificate TestCertificateAuthority::certificate() const
{
    return QSslCertificate(pem(m_keys->certificate.get()), QSsl::Pem);
}

TlsIdentity TestCertificateAuthority::issueServerIdentity() const
{
    Pkey key = makeKey();
    Certificate certificate =
        makeCertificate(key.get(), "127.0.0.1", m_keys->nextSerial++, m_keys->certificate.get(), m_keys->key.get());
    return {QSslCertificate(pem(certificate.get()), QSsl::Pem), QSslKey(pem(key.get()), QSsl::Ec, QSsl::Pem)};
}

void TestCertificateAuthority::trustByDefault() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Replaces the whole list, while the other settings of the current default are kept.
    configuration.setCaCertificates({certificate()});
    QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace tw::test
