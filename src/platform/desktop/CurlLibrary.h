// libcurl, opened when it is first needed rather than with the program: it and the libraries that it brings take longer
// to load than all the rest that the program links, and nothing needs them before the first request. A window opens
// it beside its own start with `preload`.
#pragma once

#include <curl/curl.h>

#include <future>
#include <string>

namespace brackwell {

struct CurlLibrary {
    // Loaded on the first call, which any other waits for. Throws when the library can't be opened.
    static const CurlLibrary& get();
    // The file that `get` opens, for a test of a system that lacks it. Before the first load only.
    static void useFile(std::string name);
    // Loads it on a thread of its own. A failure is left for `get` to tell.
    static std::future<void> preload();

    decltype(&curl_global_init) globalInit;
    decltype(&curl_version_info) versionInfo;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_escape) easyEscape;
    decltype(&curl_free) freeMemory;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_info_read) multiInfoRead;
};

// The loaded library.
inline const CurlLibrary& curl() {
    return CurlLibrary::get();
}

} // namespace brackwell
