/*
 * Finds the certificate, key and salt in the data folder and makes those that are not there. The
 * certificate is signed with its own key and names only this machine. OpenSSL's results pass
 * through one check that throws, and its objects sit in owning handles, so a failure halfway
 * releases what was made.
 */
#include "net/Credentials.h"

#include "core/Calendar.h"
#include "core/Secrets.h"
#include "storage/Files.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace brackwell::server {
namespace {

// Counted in hexadecimal digits of 4 bits each, so 46 of them hold 184 bits.
constexpr size_t SALT_LENGTH = 46;
constexpr long VALID_DAYS = 3650;

// The deleter is a plain function pointer, so each handle must be given the free function that
// fits its type.
template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

void check(bool didSucceed) {
    if (!didSucceed) {
        throw std::runtime_error("OpenSSL could not make the certificate.");
    }
}

void addExtension(X509* certificate, int id, const char* value) {
    X509V3_CTX context{};
    // The certificate stands as both issuer and subject, since it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Handle<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value), X509_EXTENSION_free);
    // OpenSSL adds a copy, so the handle still frees its own. The position -1 appends.
    check(extension && X509_add_ext(certificate, extension.get(), -1));
}

// It signs nothing but itself, so trusting it lets its key speak for this machine only.
Handle<X509> makeCertificate(EVP_PKEY* key) {
    Handle<X509> owner(X509_new(), X509_free);
    X509* certificate = owner.get();
    check(certificate && X509_set_version(certificate, X509_VERSION_3) && X509_set_pubkey(certificate, key));
    // The draw runs from 0 to INT32_MAX - 2, so adding 1 gives a serial number that is positive
    // and still fits in 32 bits.
    check(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1 + Secrets::randomBelow(INT32_MAX - 1)));
    // Starting a day in the past keeps the certificate valid for a client whose clock runs a
    // little behind.
    check(X509_gmtime_adj(X509_getm_notBefore(certificate), -Calendar::DAY));
    check(X509_gmtime_adj(X509_getm_notAfter(certificate), VALID_DAYS * Calendar::DAY));

    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* title = reinterpret_cast<const unsigned char*>("Quillory local server");
    check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, title, -1, -1, 0));
    check(X509_set_issuer_name(certificate, name));

    // Extensions have to be added before the signing below, because the signature covers them.
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // `X509_sign` returns the size of the signature, or 0 when it fails.
    check(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owner;
}

template <class Writer>
void writePem(const std::string& path, Writer write) {
    const Handle<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    check(memory && write(memory.get()));
    char* text = nullptr;
    // The pointer leads into the BIO's own buffer, which has no terminating zero. The length is
    // therefore passed along, and the BIO must outlive the write.
    const long length = BIO_get_mem_data(memory.get(), &text);
    Files::writePrivate(path, {text, static_cast<size_t>(length)});
}

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

} // namespace

Credentials Credentials::loadOrMake(const std::string& folder) {
    Credentials credentials{folder + "/certificate.pem", folder + "/key.pem"};
    // If either file is missing both are made anew, as a certificate is of use only with the key
    // it was made for.
    if (!exists(credentials.certificatePath) || !exists(credentials.keyPath)) {
        const Handle<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
        check(key != nullptr);
        const Handle<X509> certificate = makeCertificate(key.get());
        writePem(credentials.keyPath, [&](BIO* out) {
            return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        });
        writePem(credentials.certificatePath, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    }

    const std::string saltPath = folder + "/salt";
    // Checked apart from the pair above, so a new certificate leaves an existing salt as it is.
    if (!exists(saltPath)) {
        Files::writePrivate(saltPath, Secrets::randomHex(SALT_LENGTH));
    }
    credentials.salt = Files::read(saltPath);
    return credentials;
}

} // namespace brackwell::server
