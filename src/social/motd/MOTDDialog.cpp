/*
 * Chooses one due message from the startup data, fetches its picture behind the curtain and then
 * queues a dialog for it. The choice waits in `infos` during the download, whose callback leads
 * through showAfterLoading() to the afterLoading() task. There the picture is attached and show()
 * is called. The opened dialog records the showing, and releases the picture when it is destroyed.
 */
#include "social/motd/MOTDDialog.h"

#include "common/text/Localize.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/RawImage.h"
#include "engine/render/Texture.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/AnalyticsEvent.h"
#include "online/api/Url.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/sound/Sound.h"
#include "shell/Loading.h"
#include "shell/Main.h"

namespace brackwell {
namespace {

Task<> afterLoading(Main& /*owner*/, std::optional<MOTDDialog::Images> images) {
    Loading::hide();
    // Waits until the curtain reports that it is gone, so that the dialog isn't queued behind it.
    co_await waitUntil([] { return !Loading::isActive(); });
    if (!images) {
        co_return;
    }
    for (const MOTDInfoPtr& info : MOTDDialog::infos) {
        // The key must be built just as in showAtStartup(). A picture that is not in the map gives
        // null, and init() then hides the frame.
        info->texture = (*images)[MOTDDialog::getBaseImageUrl() + info->imageUrl];
        MOTDDialog::show(info);
    }
}

} // namespace

DESCRIBE(MOTDDialog) {
    BASE(DialogScript);
    FIELDS(messageLabel, buttonLabel, picture, pictureFrame);
    HANDLERS(buttonClicked, closeClicked);
}

std::string MOTDDialog::getBaseImageUrl() {
    return Url::getUrl(Url::MOTD_IMAGE_BASE);
}

void MOTDDialog::showAtStartup(const JSON& reply) {
    infos.clear();
    const std::string baseUrl = getBaseImageUrl();
    const std::vector<JSON> records = reply.getJsonArray("motd");
    if (baseUrl.empty() || records.empty()) {
        Log::warning("Didn't find {0} in startup data.", baseUrl.empty() ? "motd_image_base_url in urls" : "motd data");
        // No download follows that could hide the curtain later, so it is done here.
        Loading::hide();
        return;
    }
    for (const JSON& record : records) {
        // create() also adds the messages that are not due to MOTDInfo::all.
        if (const MOTDInfoPtr info = MOTDInfo::create(record); info->shouldShow()) {
            infos.push_back(info);
        }
    }
    if (infos.empty()) {
        showAfterLoading(std::nullopt);
        return;
    }
    // Of the priorities 5, 2 and 9, the 2 is kept. Among equals the first in the reply wins.
    infos = {std::ranges::min(infos, MOTDInfo::sortByPriority)};
    const std::string imageUrl = baseUrl + infos.front()->imageUrl;
    Log::info("image url: {0}", imageUrl);
    Loading::download([](const Images& images) { showAfterLoading(images); }, imageUrl);
}

void MOTDDialog::showAfterLoading(std::optional<Images> images) {
    if (Main::instance) {
        afterLoading(*Main::instance, std::move(images));
    }
}

void MOTDDialog::show(MOTDInfoPtr motdInfo) {
    Dialog::addToQueue("MOTD Dialog", {{"motdInfo", std::move(motdInfo)}});
}

void MOTDDialog::init() {
    motdInfo = arg("motdInfo", MOTDInfoPtr());
    // buttonClicked() uses the action without a test of its own, so a message without one is
    // closed here, before it counts as shown.
    if (!motdInfo || !motdInfo->action) {
        close();
        return;
    }
    const DynamicAction& action = *motdInfo->action;
    // The cooldown starts when the dialog opens, not when it is queued.
    motdInfo->markAsShown();
    AnalyticsEvent::send(
        "motd", {{"motdId", motdInfo->id}, {"motdAction", action.actionString}, {"motdParameter", action.parameter}});

    messageLabel->setText(Strings::replaceAll(motdInfo->message, "{actionText}", action.getActionText()));
    buttonLabel->setText(Localize::text(motdInfo->buttonText));
    picture->texture = motdInfo->texture;
    pictureFrame->setActive(motdInfo->texture != nullptr);
}

void MOTDDialog::onDestroy() {
    DialogScript::onDestroy();
    if (motdInfo) {
        // MOTDInfo::all keeps the message for the rest of the run, and without this it would keep
        // the picture in memory too.
        motdInfo->texture.reset();
    }
}

void MOTDDialog::buttonClicked() {
    motdInfo->action->execute();
}

void MOTDDialog::closeClicked() {
    Sound::play("Button");
    close();
}

} // namespace brackwell
