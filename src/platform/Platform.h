// The device's services, each behind an interface. A program installs one set of them at start-up (see
// desktop/DesktopPlatform.h and headless/HeadlessPlatform.h), and everything above reaches them through here.
//
// To add a service: write its interface beside this file, implement it under desktop/, provide it in
// installSharedServices (desktop/SharedServices.cpp), and reach it with Platform::service<Interface>().
#pragma once

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace brackwell::Platform {

namespace detail {
template <class Interface>
inline Interface* installed = nullptr;

void keep(std::shared_ptr<void> service, std::function<void()> forget);
[[noreturn]] void failMissingService();
} // namespace detail

// Makes `implementation` the service behind `Interface` until uninstallAll. A later one takes over from it.
template <class Interface, class Implementation>
Implementation& install(std::unique_ptr<Implementation> implementation) {
    Implementation& service = *implementation;
    Interface* earlier = detail::installed<Interface>;
    detail::installed<Interface> = &service;
    detail::keep(std::move(implementation), [earlier] { detail::installed<Interface> = earlier; });
    return service;
}

// Destroys the services, the last installed first.
void uninstallAll();

template <class Interface>
bool isInstalled() {
    return detail::installed<Interface> != nullptr;
}

template <class Interface>
Interface& service() {
    if (!isInstalled<Interface>()) {
        detail::failMissingService();
    }
    return *detail::installed<Interface>;
}

inline Clock& clock() {
    return service<Clock>();
}
inline Window& window() {
    return service<Window>();
}
inline Audio& audio() {
    return service<Audio>();
}
inline Http& http() {
    return service<Http>();
}
inline Preferences& preferences() {
    return service<Preferences>();
}
inline Device& device() {
    return service<Device>();
}

inline bool isNetworkReachable() {
    return device().isNetworkReachable();
}
inline void openUrl(const std::string& url) {
    device().openUrl(url);
}
inline std::string dataFolder() {
    return device().dataFolder();
}
inline std::string cacheFolder() {
    return device().cacheFolder();
}

// These three need nothing installed.
std::string programFolder();
std::string resourceFolder(); // "assets", beside the program's folder
std::string appVersion();     // "major.minor.build"

// The platform lies below the engine's log, so its warnings go to a receiver that the engine hands down.
void setWarningReceiver(std::function<void(const std::string& message)> receiver);
void warn(const std::string& message);

} // namespace brackwell::Platform
