/*
 * Checks which store products are offered, when an offer stops being valid and how a product's
 * name and saving are worded. Products made by create() join a shared collection, which the
 * purchase actions then look up by id.
 */
#include "online/actions/DynamicAction.h"
#include "online/store/IAP.h"
#include "social/store/PurchasingCoinsListItem.h"
#include "support/ScenarioTest.h"

namespace brackwell {
namespace {

using ProductTest = ScenarioTest;

// The members are bare JSON pairs without braces, set after the id. The result is null if the
// product is refused.
IAPProductPtr offer(const std::string& id, const std::string& members) {
    return IAPProduct::create(
        JSON(R"({"enabled": true, "minVersion": "1.0.0", "product_id": ")" + id + "\", " + members + "}"));
}

TEST_F(ProductTest, OnlyWhatIsEnabledForThisVersionIsOfferedAndOnlyOnce) {
    launchOffline();
    for (const char* record :
         {R"({"minVersion": "1.0.0"})", R"({"enabled": true})", R"({"enabled": true, "minVersion": "99.0.0"})"}) {
        EXPECT_EQ(IAPProduct::create(JSON(record)), nullptr) << record;
    }
    offer("large", R"("grant_value": 900)");
    const IAPProductPtr small = offer("small", R"("grant_value": 100)");
    // Twin ties with small at 100 coins and comes later, so it doesn't replace small as the base
    // product.
    offer("twin", R"("grant_value": 100)");
    const IAPProductPtr item = offer("item", R"("grant_type": "ITEM", "grant_item": "quill")");
    EXPECT_EQ(offer("small", R"("grant_value": 5)"), nullptr);
    expectWarning("IAPProduct.all already contains key small");

    // Large, small, twin and item count; the second small, with only 5 coins, neither counts nor
    // becomes the base. An item without a quantity grants one.
    EXPECT_EQ(IAPProduct::count(), 4);
    EXPECT_EQ(IAPProduct::baseCoinsProduct, small);
    EXPECT_EQ(item->grantItems.at(0).quantity, 1);
}

TEST_F(ProductTest, AnOfferEndsOnceAnyPartOfItHasBeenBought) {
    launchOffline();
    offer("quill", R"("grant_type": "ITEM")");
    // Ink is never offered or bought here, so the bundle's validity turns on quill alone.
    offer("bundle", R"("grant_type": "MULTIPLE", "grant_product_ids": ["ink", "quill"])");
    for (const bool isBought : {false, true}) {
        preferences().setInt(IAP::getPlayerPrefKey("quill"), isBought);
        EXPECT_EQ(DynamicAction::create("purchase:quill")->isValid(), !isBought);
        EXPECT_EQ(DynamicAction::create("purchase:bundle")->isValid(), !isBought);
    }
    EXPECT_EQ(DynamicAction::create("purchase:unknown")->getActionText(), "$0.00");
}

TEST(ProductNames, LeaveOutTheAppAndTellTheSaving) {
    // Only a bracketed part at the end goes; one in the middle stays.
    for (const auto& [title, name] :
         {std::pair{"Big (Gold) Pack (Quillory)", "Big (Gold) Pack"}, {"Pack", "Pack"}, {"(Quillory)", ""}}) {
        EXPECT_EQ(ProductExt::getLocalizedName({.localizedTitle = title}), name);
    }
    const auto pack = [](int coins, int multiplier) {
        // Made by the constructor, as create() would refuse a record without its enabled and
        // minVersion members.
        return IAPProduct(JSON(Dictionary{{"title", "Pack"}, {"grant_value", coins}, {"priceMultiplier", multiplier}}));
    };
    const auto title = [&](int coins, int multiplier) {
        return PurchasingCoinsListItem::titleFor(pack(coins, multiplier), pack(1000, 1));
    };
    EXPECT_EQ(title(2000, 2), "Pack");
    EXPECT_EQ(title(0, 1), "Pack");
    // The saving is against the base pack of 1000 coins at price 1. 6000 coins would cost 6 and
    // cost 5, which saves 1/6, or 17%; 15000 for 10 saves 5/15, or 33%. Without coins or a saving,
    // the title stays plain.
    EXPECT_THAT(title(6000, 5), testing::HasSubstr("Save 17%!"));
    EXPECT_THAT(title(15000, 10), testing::HasSubstr("Save 33%!"));
}

} // namespace
} // namespace brackwell
