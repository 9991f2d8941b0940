/*
 * Wraps the Facebook SDK for signing in, fetching the player's picture and posting a screenshot.
 * The SDK must be initialized before a login can start, which awake() sees to. A login stores the
 * Facebook user id and passes it to SocialConnect with the busy dialog still open, and connected()
 * follows when the server has accepted it.
 */
#include "online/signin/FBFunctions.h"

#include "common/text/Text.h"
#include "common/time/DateTime.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Describe.h"
#include "online/Screens.h"
#include "online/player/PlayerData.h"
#include "online/signin/SocialConnect.h"
#include "platform/Platform.h"
#include "presentation/sound/Sound.h"

namespace brackwell {
namespace {

FacebookService& facebook() {
    return Platform::service<FacebookService>();
}

// Never with the raw result, which holds the access token.
std::string describeLogin(const std::optional<FacebookService::Result>& result) {
    // The order matters: an absent result can't be read, and an error is reported ahead of a
    // cancellation.
    if (!result) {
        return "FB Connect Null Response";
    }
    if (!result->error.empty()) {
        return "FB Connect Error:\n" + result->error;
    }
    if (result->isCancelled) {
        return "FB Connect Cancelled";
    }
    return result->raw.empty() ? "FB Connect Empty Response" : "FB Connect Success";
}

} // namespace

DESCRIBE(FBFunctions) {}

void FBFunctions::awake() {
    instance = this;
    // The SDK may already be running when this component wakes. Otherwise activateApp() has to
    // wait for onInitializedFacebook().
    if (facebook().isInitialized()) {
        facebook().activateApp();
    } else {
        facebook().initialize(Callback<>(this, &onInitializedFacebook));
    }
}

void FBFunctions::onInitializedFacebook() {
    if (!facebook().isInitialized()) {
        Log::info("Failed to Initialize the Facebook SDK");
        return;
    }
    facebook().activateApp();
    // Restoring a connection needs both the stored id and a live Facebook session. Failing that,
    // the flag is reset only with a network, and the id is kept either way.
    if (!PlayerData::fbId.empty() && facebook().isLoggedIn()) {
        connected();
    } else if (Platform::isNetworkReachable()) {
        disconnected();
    }
}

void FBFunctions::login() {
    if (!facebook().isInitialized()) {
        SocialConnect::showUnavailable("Facebook");
        return;
    }
    // The handler carries the dialog's handle, so that authCallback() can close that dialog or
    // pass it on to the server call.
    const auto onResult = [busy = PleaseWaitDialog::show(SocialConnect::BUSY_TEXT)](const Result& result) {
        authCallback(result, busy);
    };
    facebook().logIn({"public_profile"}, Callback<void(const Result&)>(instance.get(), onResult));
}

// The result is merely logged. Whether the login worked is decided by asking the SDK, so a null
// result needs no case of its own here, and any end without a session is treated as a
// cancellation.
void FBFunctions::authCallback(const Result& result, const PleaseWaitDialog::Handle& busy) {
    Log::info("{0}", describeLogin(result));
    if (facebook().isLoggedIn()) {
        // Clearing comes before setting, so that the request to the server carries the Facebook id
        // without an Apple id left from before.
        PlayerData::clearSocialIds();
        PlayerData::fbId = facebook().userId();
        SocialConnect::connectToServer("", busy);
    } else {
        busy.close();
        Log::info("User cancelled login");
        Sound::play("Negative");
    }
}

void FBFunctions::connected() {
    Log::info("FBFunctions.connected()");
    isConnected = true;
    Screens::refreshSignInButtons();
}

void FBFunctions::disconnected() {
    isConnected = false;
    Screens::refreshSignInButtons();
    Log::info("FBFunctions.disconnected()");
}

void FBFunctions::disconnect() {
    Log::info("Disconnected Facebook");
    PlayerData::fbId.clear();
    facebook().logOut();
    disconnected();
}

void FBFunctions::getPlayerPic(Callback<void(const Bitmap&)> callback) {
    // Parked in a static slot until mePictureCallback() takes it out.
    getPlayerPicCallback = std::move(callback);
    facebook().get("me/picture?type=square&height=128&width=128", mePictureCallback);
}

void FBFunctions::mePictureCallback(const Result& result) {
    if (result) {
        // The slot is emptied before the callback runs, so a callback that asks for another
        // picture doesn't have its new entry wiped afterwards.
        std::exchange(getPlayerPicCallback, {})(result->picture);
    } else {
        Log::warning("null result when requesting player pic");
    }
}

Task<> FBFunctions::postScreenshot() {
    // Waits until the frame has been drawn, so that the capture holds a complete picture.
    co_await endOfFrame();
    // A date as text can hold characters such as colons or slashes that don't belong in a file
    // name.
    const std::string fileName = fmt::format("Screenshot_{0}.png", Common::filenameSafe(DateTime::now().ToString()));
    Log::info("trying to post screenshot: {0}", fileName);
    facebook().post("me/photos",
                    {{.name = "image", .content = Renderer::capture().encodePng(), .fileName = fileName},
                     {.name = "name", .content = "This is a cool screenshot."}},
                    [](const Result& result) {
                        Log::info("postScreenshot Result: {0}", result ? result->raw + result->error : "");
                    });
}

} // namespace brackwell
