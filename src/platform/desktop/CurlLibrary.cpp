#include "platform/desktop/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace brackwell {
namespace {

// The version that the headers describe, whose functions keep their form in every later one.
std::string& fileName() {
    static std::string name = "libcurl.so.4";
    return name;
}

std::string lastError() {
    const char* error = dlerror();
    return error != nullptr ? error : "unknown error";
}

class Opened {
public:
    Opened() : handle(dlopen(fileName().c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (handle == nullptr) {
            throw std::runtime_error("Couldn't load " + fileName() + ": " + lastError());
        }
    }

    template <class Function>
    void find(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        if (function == nullptr) {
            throw std::runtime_error(std::string("Couldn't find ") + name + " in " + fileName() + ": " + lastError());
        }
    }

private:
    // Never closed: transfers and their connections last as long as the program.
    void* handle;
};

CurlLibrary open() {
    const Opened library;
    CurlLibrary functions{};
    library.find(functions.globalInit, "curl_global_init");
    library.find(functions.versionInfo, "curl_version_info");
    library.find(functions.easyInit, "curl_easy_init");
    library.find(functions.easyCleanup, "curl_easy_cleanup");
    library.find(functions.easySetopt, "curl_easy_setopt");
    library.find(functions.easyGetinfo, "curl_easy_getinfo");
    library.find(functions.easyStrerror, "curl_easy_strerror");
    library.find(functions.easyEscape, "curl_easy_escape");
    library.find(functions.freeMemory, "curl_free");
    library.find(functions.slistAppend, "curl_slist_append");
    library.find(functions.slistFreeAll, "curl_slist_free_all");
    library.find(functions.multiInit, "curl_multi_init");
    library.find(functions.multiCleanup, "curl_multi_cleanup");
    library.find(functions.multiAddHandle, "curl_multi_add_handle");
    library.find(functions.multiRemoveHandle, "curl_multi_remove_handle");
    library.find(functions.multiPerform, "curl_multi_perform");
    library.find(functions.multiPoll, "curl_multi_poll");
    library.find(functions.multiInfoRead, "curl_multi_info_read");
    return functions;
}

} // namespace

const CurlLibrary& CurlLibrary::get() {
    // A failure leaves it unloaded, so that the next call tries again and throws in its turn.
    static const CurlLibrary loaded = open();
    return loaded;
}

void CurlLibrary::useFile(std::string name) {
    fileName() = std::move(name);
}

std::future<void> CurlLibrary::preload() {
    return std::async(std::launch::async, [] {
        try {
            get();
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): told by the call that needs it
        }
    });
}

} // namespace brackwell
