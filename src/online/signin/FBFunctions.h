// The Facebook side of signing in: it gets a user id from the platform, and hands it to SocialConnect. The scene holds
// one for the whole run.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "platform/FacebookService.h"
#include "presentation/dialogs/PleaseWaitDialog.h"

namespace brackwell {

class FBFunctions : public Component {
public:
    static inline Ref<FBFunctions> instance;
    static inline bool isConnected = false;

    static void login();
    static void connected();
    static void disconnected();
    // Also forgets the id, and logs out of Facebook.
    static void disconnect();

    // The picture is empty when there is none to be had.
    static void getPlayerPic(Callback<void(const Bitmap& picture)> callback);
    Task<> postScreenshot();

private:
    using Result = std::optional<FacebookService::Result>;

    void awake() override;

    static void onInitializedFacebook();
    static void authCallback(const Result& result, const PleaseWaitDialog::Handle& busy);
    static void mePictureCallback(const Result& result);

    static inline Callback<void(const Bitmap&)> getPlayerPicCallback;
};

} // namespace brackwell
