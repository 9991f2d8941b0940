/*
 * Stages the purchasing dialog, a grant of coins and the MOTD dialog. Balances and the environment
 * are settled at or before the launch, and the dialogs are then opened by direct calls with
 * made-up sums and texts.
 */
#include "engine/render/Texture.h"
#include "gallery/GalleryEntry.h"
#include "platform/Platform.h"
#include "social/motd/MOTDDialog.h"
#include "social/store/CurrencyGrantDialog.h"
#include "social/store/PurchasingDialog.h"

namespace brackwell {
namespace {

void browsing(Scenario& app) {
    app.launchToMenu();
    // Zero and no text stand for plain browsing, while the scenes below pass a sum and what it is
    // wanted for.
    PurchasingDialog::showDialog(0, "");
    app.wait(1.5);
}

void shortOfCoins(Scenario& app) {
    // With 250 coins against the 1000000 asked for below, 999750 are lacking.
    app.launchToMenu({{"balances", Dictionary{{"coins", 250}}}});
    PurchasingDialog::showDialog(1000000, "play a word guess challenge");
    app.wait(1.5);
}

void unavailable(Scenario& app) {
    // Must be set before the launch, which starts the app in this environment.
    app.options.environment = "prod";
    app.launchToMenu();
    PurchasingDialog::showDialog(1000, "challenge an opponent");
    app.settle();
}

void testSheet(Scenario& app) {
    browsing(app);
    // The button is found by its text, so this scene depends on the price it shows.
    app.choose("text:Buy $4.99");
}

void grant(Scenario& app) {
    app.launchToMenu();
    CurrencyGrantDialog::showDialog(35000, 45000, PlayerStat::coins,
                                    "You have earned coins for finishing a single player game!", "");
    app.wait(0.8);
}

void showMessage(Scenario& app, bool hasPicture) {
    app.launchToMenu();
    app.allowWarning("Localization key missing");
    const MOTDInfoPtr info = MOTDInfo::create(JSON(R"({"action": "purchase:coins_huge", "buttonText": "Fill My Purse",
        "messages": {"en": "The reading room is open late this week!\n\nTake 80,000 coins to the tables for {actionText}."}})"));
    if (hasPicture) {
        const std::string file = Platform::cacheFolder() + "/menu.png";
        // The banner is cut from the menu itself, so this has to happen before the dialog covers
        // it.
        app.screenshot(file);
        // Throws if the file can't be read back, so the scene stops here and doesn't go on with an
        // empty picture.
        const Bitmap menu = Bitmap::load(file).value();
        // Seven wide to four high: a menu of 540 gives 540 * 4 / 7 = 308, rounded down. The
        // product must come first, as 4 / 7 alone is 0 in integers.
        Bitmap banner = Bitmap::blank(menu.width, menu.width * 4 / 7);
        // Starts a tenth of the way into the menu: at a height of 960 it is shifted by 96 rows,
        // and what lies outside the banner is cut off.
        banner.paste(menu, 0, -menu.height / 10);
        info->texture = std::make_shared<BitmapTexture>(std::move(banner));
    }
    MOTDDialog::show(info);
    app.settle();
}

const GalleryEntry BROWSING{"store-browsing", browsing};
const GalleryEntry SHORT_OF_COINS{"store-short-of-coins", shortOfCoins};
const GalleryEntry UNAVAILABLE{"store-unavailable", unavailable};
const GalleryEntry TEST_SHEET{"store-test-sheet", testSheet};
const GalleryEntry GRANT{"store-grant", grant};
const GalleryEntry MESSAGE{"motd-with-picture", [](Scenario& app) { showMessage(app, true); }};
const GalleryEntry PLAIN_MESSAGE{"motd-plain", [](Scenario& app) { showMessage(app, false); }};

} // namespace
} // namespace brackwell
