// One libcurl transfer: the request as curl's options, and the response as it arrives.
#pragma once

#include "platform/Http.h"
#include "platform/desktop/CurlLibrary.h"

#include <array>

namespace brackwell {

class CurlTransfer;

// The connections and the transfers on their way. The service and its transfers share it, so they may go in any order.
struct CurlPool {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl().multiInit(), curl().multiCleanup};
    std::map<CURL*, CurlTransfer*> running;
};

class CurlTransfer : public HttpTransfer {
public:
    CurlTransfer(std::shared_ptr<CurlPool> pool, const HttpRequest& request, const std::string& extraCertificateFile);
    ~CurlTransfer() override;
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    bool isDone() const override { return hasEnded; }
    int status() const override;
    const std::string& error() const override { return failure; }
    const std::string& body() const override { return received; }
    float uploadProgress() const override;
    float downloadProgress() const override;

    // Once a connection was ready for it, some of it may have gone, though the library may not have counted it yet.
    bool mayHaveArrived() const override { return isRequestDue; }

    // As libcurl ends it.
    void finish(CURLcode result);
    // For want of a network, whether or not it had got through.
    void cutOff();

private:
    template <class Value>
    void set(CURLoption option, Value value);
    void setSecurity(const std::string& url, const std::string& extraCertificateFile);
    void setContent(const HttpRequest& request);
    std::string encodeForm(const HttpRequest& request) const;
    float progress(CURLINFO doneBytes, CURLINFO totalBytes) const;
    void end(CURLcode result);
    void leavePool();
    static int noteRequestDue(void* self, char* serverAddress, char* localAddress, int serverPort, int localPort);
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);

    std::shared_ptr<CurlPool> pool;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl().slistFreeAll};
    std::array<char, CURL_ERROR_SIZE> errorDetail{};
    std::string sent;
    std::string received;
    std::string failure;
    bool hasEnded = false;
    bool isRequestDue = false;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl().easyInit(), curl().easyCleanup};
};

} // namespace brackwell
