/*
 * Creates the data and cache folders, then builds the services and installs each behind its
 * platform interface. The folders come first because what is built later keeps its files in there:
 * SqlitePreferences, for one, opens its database in its constructor. The HTTP client is given back
 * by its concrete type, for a caller that needs more than the Http interface.
 */
#include "platform/desktop/SharedServices.h"

#include "platform/Configuration.h"
#include "platform/Platform.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopReviewPrompt.h"
#include "platform/desktop/FileReminders.h"
#include "platform/desktop/SqlitePreferences.h"
#include "platform/desktop/TestAppleSignIn.h"
#include "platform/desktop/TestFacebook.h"
#include "platform/desktop/TestStore.h"

#include <filesystem>

namespace brackwell {

CurlHttp& installSharedServices(const PlatformOptions& options) {
    const std::string dataFolder = Platform::dataFolder();
    // A folder that exists is left as it is. One that can't be made throws, before this function
    // has installed anything.
    std::filesystem::create_directories(dataFolder);
    std::filesystem::create_directories(Platform::cacheFolder());

    auto& configuration = Platform::install<Configuration>(std::make_unique<Configuration>());
    // The options are in place before readSettings() runs.
    configuration.environment = options.environment;
    configuration.server = options.server;
    configuration.readSettings(dataFolder + "/" + Configuration::FILE_NAME);

    Platform::install<Preferences>(
        std::make_unique<SqlitePreferences>(dataFolder + "/" + SqlitePreferences::FILE_NAME));
    auto& http = Platform::install<Http>(std::make_unique<CurlHttp>(Platform::device(), options.extraCertificateFile));
    Platform::install<Store>(std::make_unique<TestStore>(dataFolder + "/" + TestStore::FOLDER_NAME));
    Platform::install<Reminders>(std::make_unique<FileReminders>(dataFolder + "/" + FileReminders::FILE_NAME));
    Platform::install<FacebookService>(std::make_unique<TestFacebook>());
    Platform::install<AppleSignInService>(std::make_unique<TestAppleSignIn>());
    Platform::install<ReviewPrompt>(std::make_unique<DesktopReviewPrompt>());
    return http;
}

} // namespace brackwell
