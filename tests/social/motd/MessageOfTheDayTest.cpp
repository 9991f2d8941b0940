/*
 * Checks when a message of the day is due, which of several is shown, and what its button does.
 * Most tests build records from one default that is due by itself, so a single changed member
 * decides the outcome. A record is either judged directly through shouldShow or sent through the
 * startup path, which picks a message and opens its dialog. The outcome also depends on shared
 * state: the stored time of the last showing, the player's creation date, the language and the
 * addresses in Url.
 */
#include "common/net/LoopbackServer.h"
#include "common/text/Localize.h"
#include "engine/render/Texture.h"
#include "online/api/GameEnv.h"
#include "online/api/Url.h"
#include "online/player/PlayerData.h"
#include "platform/desktop/CurlHttp.h"
#include "shell/Loading.h"
#include "social/motd/MOTDDialog.h"
#include "support/ScenarioTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The key ends in the id of the default record, so a record with another id has a cooldown of its
// own.
constexpr const char* LAST_SHOWN = "motd_last_show_time_news";

class MessageOfTheDayTest : public ScenarioTest {
protected:
    void SetUp() override {
        launchToMenu();
        // The default button text has no translation, which would otherwise count as an unexpected
        // warning.
        allowWarning("Localization key missing: Go");
        // New players get no messages at first. One day is old enough, while the 23 hours set at
        // the end of the first test are not.
        PlayerData::playerCreatedDate = PlayerData::serverTime.addDays(-1);
        // The local server has no pictures, so each download fails.
        const std::string pictures = "https://" + GameEnv::apiDomain() + "/motd/";
        Url::init(JSON(Dictionary{{Url::MOTD_IMAGE_BASE, pictures}, {Url::WEB_SITE, "https://quillory.example/"}}));
    }

    // A change replaces the whole member: passing messages with only a French text drops the
    // English one.
    static Dictionary record(const Dictionary& changes = {}) {
        Dictionary members{{"id", "news"},
                           {"isEnabled", true},
                           {"action", "close_dialog"},
                           {"buttonText", "Go"},
                           {"messages", Dictionary{{"en", "Hello"}}}};
        for (const auto& [key, value] : changes) {
            members[key] = value;
        }
        return members;
    }

    static bool isDue(const Dictionary& changes = {}) { return MOTDInfo(JSON(record(changes))).shouldShow(); }

    // The loading screen is up before the message is requested, as in a real start, and settle
    // lets the downloads finish or fail before the test looks at the dialogs.
    void startUpWith(const ValueList& records) {
        Loading::show();
        MOTDDialog::showAtStartup(JSON(JSON::createJsonString(Dictionary{{"motd", records}})));
        settle();
    }
};

TEST_F(MessageOfTheDayTest, EachRuleCanHoldAMessageBack) {
    const DateTime now = DateTime::now();
    // Action names are case-sensitive, a surplus part after a known url target is ignored, and an
    // unknown target holds the message back. The minimum version is inclusive. An expiry date that
    // can't be read counts against the message. The modulo turns the day after 6 into 0.
    const std::pair<Dictionary, bool> cases[] = {{{}, true},
                                                 {{{"isEnabled", false}}, false},
                                                 {{{"action", ""}}, false},
                                                 {{{"action", "Close_dialog"}}, false},
                                                 {{{"action", "url:web_site:ignored"}}, true},
                                                 {{{"action", "url:unknown"}}, false},
                                                 {{{"action", "update"}}, false},
                                                 {{{"action", "purchase:unknown"}}, false},
                                                 {{{"minVersion", Platform::appVersion()}}, true},
                                                 {{{"minVersion", "99.0.0"}}, false},
                                                 {{{"expirationDateTime", now.addSeconds(60).ToString()}}, true},
                                                 {{{"expirationDateTime", now.addSeconds(-60).ToString()}}, false},
                                                 {{{"expirationDateTime", "next Tuesday"}}, false},
                                                 {{{"daysOfWeek", ValueList{now.dayOfWeek()}}}, true},
                                                 {{{"daysOfWeek", ValueList{(now.dayOfWeek() + 1) % 7}}}, false}};
    for (const auto& [changes, expected] : cases) {
        EXPECT_EQ(isDue(changes), expected) << JSON::createJsonString(changes);
    }
    expectWarning("Unknown DynamicAction: Close_dialog");
    expectWarning("next Tuesday");

    // With a cooldown of 48 hours, 47.9 hours is too soon and two full days is enough. A stored
    // time that can't be read doesn't block the message.
    for (const auto& [lastShown, expected] : {std::pair{now.addSeconds(-47.9 * 3600).ToString(), false},
                                              {now.addDays(-2).ToString(), true},
                                              {"garbled", true}}) {
        preferences().setString(LAST_SHOWN, lastShown);
        EXPECT_EQ(isDue({{"cooldownHours", 48}}), expected) << lastShown;
    }

    PlayerData::playerCreatedDate = PlayerData::serverTime.addSeconds(-23 * 3600);
    EXPECT_FALSE(isDue());
}

TEST_F(MessageOfTheDayTest, TheMostUrgentShowsEvenWithoutItsPictureAndThenCoolsDown) {
    Localize::language = "fr";
    // The lower priority number wins, so the second record, with 2, comes before the one with 5.
    // It has no French text and falls back to English.
    const ValueList records{
        record({{"id", "later"}, {"priority", 5}, {"cooldownHours", 1}, {"messages", Dictionary{{"fr", "Bonjour"}}}}),
        record({{"priority", 2}, {"cooldownHours", 1}, {"action", "url:web_site"}})};
    startUpWith(records);
    EXPECT_TRUE(shows("Hello"));
    choose("node:Action Button");
    EXPECT_THAT(harness().platform.device.openedUrls, ElementsAre("https://quillory.example/"));
    // Opening a web address leaves the dialog open, so it has to be closed here; the close_dialog
    // action of the next message does that itself.
    choose("node:Close Button");

    // The first message is now within its hour of cooldown, which lets the less urgent one
    // through.
    startUpWith(records);
    EXPECT_TRUE(shows("Bonjour"));
    choose("node:Action Button");
    EXPECT_THAT(dialogs(), IsEmpty());

    // Both messages are cooling down now, so neither is shown.
    startUpWith(records);
    startUpWith({});
    EXPECT_THAT(dialogs(), IsEmpty());
    expectWarning("Didn't find motd data in startup data.");
}

TEST_F(MessageOfTheDayTest, ItsPictureIsFetchedFromTheServersAddress) {
    const LoopbackServer pictures;
    // The real HTTP client is needed to reach the loopback server, and it is given that server's
    // certificate for the encrypted connection.
    Platform::install<Http>(std::make_unique<CurlHttp>(Platform::device(), pictures.certificateFile()));
    // Replaces the address from SetUp, where downloads fail.
    Url::init(JSON(Dictionary{{Url::MOTD_IMAGE_BASE, pictures.url("/")}}));
    startUpWith({record({{"imageUrl", "picture"}})});
    EXPECT_THAT(dialogs(), ElementsAre("MOTD Dialog"));
    EXPECT_TRUE(MOTDDialog::infos.at(0)->texture);
}

TEST_F(MessageOfTheDayTest, AnInvitationToSignInEndsOnceThePlayerHas) {
    const Dictionary invitation{{"action", "facebook_connect"}};
    startUpWith({record(invitation)});
    choose("node:Action Button");
    type("marian");
    choose("node:Test Sheet Main Button");
    // Signing in has met the purpose of the invitation, so the same record is no longer due.
    EXPECT_FALSE(isDue(invitation));
}

TEST_F(MessageOfTheDayTest, AnOfferNamesItsPriceAndClosesOnceBought) {
    const MOTDInfoPtr offer = MOTDInfo::create(
        JSON(record({{"action", "purchase:coins_large"}, {"messages", Dictionary{{"en", "Only {actionText}!"}}}})));
    const auto picture = std::make_shared<BitmapTexture>(Bitmap::blank(4, 4));
    MOTDDialog::infos = {offer};
    Loading::show();
    // Pictures are looked up by their full address, so the key joins the base address and the
    // offer's own imageUrl.
    MOTDDialog::showAfterLoading(MOTDDialog::Images{{MOTDDialog::getBaseImageUrl() + offer->imageUrl, picture}});
    settle();
    EXPECT_TRUE(shows("Only $4.99!"));
    EXPECT_EQ(offer->texture, picture);

    choose("node:Action Button");
    choose("text:Pay");
    EXPECT_THAT(dialogs(), ElementsAre("Currency Grant Dialog"));
    // Only the test's own pointer is left. The offer is still alive here, so its texture must have
    // been released along with the dialog's references.
    EXPECT_EQ(picture.use_count(), 1);
}

} // namespace
} // namespace brackwell
