/*
 * Runs an HTTPS server on a thread of its own for tests that need real connections. The
 * constructor writes out the certificate for clients to trust, installs the handlers and returns
 * once the server accepts requests. Handlers run on the server's threads, so the queued answers
 * and noted requests that they share with the test are guarded by a mutex. Requests that are to
 * get no answer block on a latch, which the destructor opens before it stops the server.
 */
#include "common/net/LoopbackServer.h"

#include "platform/Bitmap.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <deque>
#include <latch>

namespace brackwell {

namespace {

using PrivateKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Issuer and subject are the same, and the key signs its own certificate. The address is the sole
// alternative name, so a client that connects by a host name such as localhost finds no match.
// Signing comes last because the signature covers the other fields.
Certificate selfSigned(EVP_PKEY* key) {
    Certificate certificate(X509_new(), X509_free);
    X509* fields = certificate.get();
    X509_set_version(fields, X509_VERSION_3);
    // Valid from an hour ago to an hour ahead, so a small difference in clocks does no harm.
    X509_gmtime_adj(X509_getm_notBefore(fields), -3600);
    X509_gmtime_adj(X509_getm_notAfter(fields), 3600);
    X509_NAME* name = X509_get_subject_name(fields);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    X509_set_issuer_name(fields, name);
    X509_set_pubkey(fields, key);
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(fields, address, -1);
    // X509_add_ext() added a copy, so this one still has to be freed.
    X509_EXTENSION_free(address);
    X509_sign(fields, key, EVP_sha256());
    return certificate;
}

} // namespace

// The order of the members matters: the certificate is made from the key, the server from both,
// and the port from the server.
struct LoopbackServer::Running {
    PrivateKey key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Certificate certificate = selfSigned(key.get());
    httplib::SSLServer server{certificate.get(), key.get()};
    // The system picks a free port, so several servers can run side by side, and url() knows it
    // before listening starts.
    int port = server.bind_to_any_port("127.0.0.1");
    std::latch stopping{1};
    std::thread thread;

    std::mutex mutex;
    std::deque<Answer> answers;
    std::vector<Request> requests;

    // Notes the request and takes its answer under one lock, so requests arriving together are
    // noted in the order in which they draw answers. With nothing queued, the default Answer is
    // returned.
    Answer takeAnswer(Request request) {
        const std::lock_guard lock(mutex);
        requests.push_back(std::move(request));
        Answer answer;
        if (!answers.empty()) {
            answer = std::move(answers.front());
            answers.pop_front();
        }
        return answer;
    }
};

LoopbackServer::LoopbackServer() : running(std::make_unique<Running>()) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile().c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), running->certificate.get());

    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.method + " " + request.get_header_value("Content-Type") + " " + request.body,
                             "text/plain");
    };
    httplib::Server& server = running->server;
    server.Get("/echo", echo).Post("/echo", echo);
    server.Get("/picture", [png = Bitmap::blank(3, 2).encodePng()](const auto&, httplib::Response& response) {
        response.set_content(png, "image/png");
    });
    // Holds a server thread until the destructor opens the latch.
    server.Get("/silent", [this](const auto&, auto&) { running->stopping.wait(); });
    server.Post("/api/.*", [this](const httplib::Request& request, httplib::Response& response) {
        const Answer answer = running->takeAnswer({request.target, request.body});
        // The request is already noted and its entry used up, so a test can see that it arrived
        // although it gets no answer.
        if (answer.status == NEVER) {
            running->stopping.wait();
            return;
        }
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    });
    // The connection closes after one request, so an idle client doesn't keep a server thread
    // busy.
    server.set_keep_alive_max_count(1);
    running->thread = std::thread([&server] { server.listen_after_bind(); });
    // stop() acts on a running server, so a destructor that came too early would wait in join()
    // for ever.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // Handlers stuck on the latch have to be released first, because the listening thread ends
    // only after they have returned.
    running->stopping.count_down();
    running->server.stop();
    running->thread.join();
}

// Another host name for the same machine reaches this server under a name that its certificate
// doesn't carry.
std::string LoopbackServer::url(const std::string& path, const std::string& host) const {
    return "https://" + host + ":" + std::to_string(running->port) + path;
}

void LoopbackServer::enqueue(Answer answer) {
    const std::lock_guard lock(running->mutex);
    running->answers.push_back(std::move(answer));
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(running->mutex);
    // Returns a copy made under the lock, so the caller can read it while more requests come in.
    return running->requests;
}

std::string LoopbackServer::certificateFile() const {
    return folder.path() + "/certificate.pem";
}

} // namespace brackwell
