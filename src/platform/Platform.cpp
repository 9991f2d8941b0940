/*
 * Owns the installed services as a stack, in which each entry can put back the pointer that its
 * interface had before. It also finds the program's folders and passes warnings on, to stderr
 * while there is no receiver.
 */
#include "platform/Platform.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace brackwell::Platform {
namespace {

struct Installation {
    // Though typed void, it still destroys the service as the type it was installed with.
    std::shared_ptr<void> service;
    std::function<void()> forget;
};

std::vector<Installation> installations;
std::function<void(const std::string&)> warningReceiver;

} // namespace

void detail::keep(std::shared_ptr<void> service, std::function<void()> forget) {
    installations.push_back({std::move(service), std::move(forget)});
}

void detail::failMissingService() {
    throw std::logic_error("Platform: a service was used before it was installed");
}

void uninstallAll() {
    while (!installations.empty()) {
        // The pointer is put back before the service dies, so it never points to a destroyed one.
        installations.back().forget();
        installations.pop_back();
    }
}

std::string programFolder() {
    static const std::string folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    return folder;
}

std::string resourceFolder() {
    // A program in /opt/game/bin gets /opt/game/assets.
    static const std::string folder = std::filesystem::path(programFolder()).parent_path() / "assets";
    return folder;
}

std::string appVersion() {
    return QUILLORY_VERSION;
}

void setWarningReceiver(std::function<void(const std::string&)> receiver) {
    warningReceiver = std::move(receiver);
}

void warn(const std::string& message) {
    if (warningReceiver) {
        warningReceiver(message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

} // namespace brackwell::Platform
