#include "platform/desktop/CurlTransfer.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

constexpr std::size_t MAX_RESPONSE_BYTES = std::size_t{64} << 20;
constexpr long MAX_REDIRECTS = 8;

} // namespace

template <class Value>
void CurlTransfer::set(CURLoption option, Value value) {
    curl().easySetopt(handle.get(), option, value);
}

CurlTransfer::CurlTransfer(std::shared_ptr<CurlPool> sharedPool, const HttpRequest& request,
                           const std::string& extraCertificateFile)
    : pool(std::move(sharedPool)) {
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_ERRORBUFFER, errorDetail.data());
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, this);
    // A library that can't say when the request is about to go leaves it as one that may have gone from the start.
    isRequestDue = curl().easySetopt(handle.get(), CURLOPT_PREREQFUNCTION, &noteRequestDue) != CURLE_OK;
    set(CURLOPT_PREREQDATA, this);
    setSecurity(request.url, extraCertificateFile);
    setContent(request);
    curl().multiAddHandle(pool->multi.get(), handle.get());
    pool->running[handle.get()] = this;
}

CurlTransfer::~CurlTransfer() {
    leavePool();
}

void CurlTransfer::setSecurity(const std::string& url, const std::string& extraCertificateFile) {
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
    if (!extraCertificateFile.empty()) {
        // The file takes the place of the system's bundle, so the system's certificates come from their folder.
        set(CURLOPT_CAINFO, extraCertificateFile.c_str());
        set(CURLOPT_CAPATH, curl().versionInfo(CURLVERSION_NOW)->capath);
    }
}

void CurlTransfer::setContent(const HttpRequest& request) {
    if (request.method != HttpRequest::Method::GET) {
        sent = request.method == HttpRequest::Method::FORM_POST ? encodeForm(request) : request.body;
        set(CURLOPT_POSTFIELDS, sent.c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.size()));
    }
    headers.reset(curl().slistAppend(nullptr, "Expect:")); // saves a round trip before a long body
    for (const auto& [name, value] : request.headers) {
        curl().slistAppend(headers.get(), fmt::format("{0}: {1}", name, value).c_str());
    }
    set(CURLOPT_HTTPHEADER, headers.get());
}

std::string CurlTransfer::encodeForm(const HttpRequest& request) const {
    const auto escaped = [this](const std::string& text) {
        const std::unique_ptr<char, decltype(&curl_free)> result(
            curl().easyEscape(handle.get(), text.c_str(), static_cast<int>(text.size())), curl().freeMemory);
        return std::string(result ? result.get() : "");
    };
    std::string form;
    for (const auto& [name, value] : request.form) {
        form += (form.empty() ? "" : "&") + escaped(name) + "=" + escaped(value);
    }
    return form;
}

int CurlTransfer::status() const {
    long code = 0;
    curl().easyGetinfo(handle.get(), CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

float CurlTransfer::uploadProgress() const {
    return progress(CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
}

float CurlTransfer::downloadProgress() const {
    return progress(CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
}

float CurlTransfer::progress(CURLINFO doneBytes, CURLINFO totalBytes) const {
    if (hasEnded && failure.empty()) {
        return 1;
    }
    curl_off_t done = 0;
    curl_off_t total = 0;
    curl().easyGetinfo(handle.get(), doneBytes, &done);
    curl().easyGetinfo(handle.get(), totalBytes, &total);
    return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0;
}

// A failure before the request could go leaves the server unaware of it, whatever the failure was: no connection, a
// handshake that broke, a proxy that never opened the way to the server, or a time limit.
void CurlTransfer::finish(CURLcode result) {
    isRequestDue = isRequestDue || result == CURLE_OK;
    end(result);
}

void CurlTransfer::cutOff() {
    end(CURLE_COULDNT_CONNECT);
}

void CurlTransfer::end(CURLcode result) {
    if (result != CURLE_OK) {
        failure = errorDetail.front() != '\0' ? errorDetail.data() : curl().easyStrerror(result);
        received.clear(); // half a reply must not pass for one
    }
    hasEnded = true;
    leavePool();
}

void CurlTransfer::leavePool() {
    if (pool->running.erase(handle.get()) > 0) {
        curl().multiRemoveHandle(pool->multi.get(), handle.get());
    }
}

// Called on each connection that is ready for the request, kept open or new, after any handshake and any tunnel
// through a proxy, before the first byte of the request is written. The library counts the request that asks a proxy
// for a tunnel among the bytes that it sent, so its own figures can't tell a tunnel that went no further from a
// request.
int CurlTransfer::noteRequestDue(void* self, char* /*serverAddress*/, char* /*localAddress*/, int /*serverPort*/,
                                 int /*localPort*/) {
    static_cast<CurlTransfer*>(self)->isRequestDue = true;
    return CURL_PREREQFUNC_OK;
}

std::size_t CurlTransfer::receive(char* data, std::size_t size, std::size_t count, void* self) {
    std::string& received = static_cast<CurlTransfer*>(self)->received;
    if (received.size() + size * count > MAX_RESPONSE_BYTES) {
        return 0;
    }
    received.append(data, size * count);
    return size * count;
}

} // namespace brackwell
