/*
 * Carries out each kind of action and decides which of them suit the player. A purchase looks its
 * product up by the parameter whenever it is asked, while a url is resolved once, in init. Only
 * the url's execute asks isValid itself; the others act without checking.
 */
#include "online/actions/DynamicActionKinds.h"

#include "engine/core/Log.h"
#include "online/api/Url.h"
#include "online/player/PlayerData.h"
#include "online/signin/FBFunctions.h"
#include "online/store/IAP.h"
#include "online/store/IAPProduct.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Main.h"

namespace brackwell {

int DynamicActionPurchase::getUnlockedSubProductsCount(const IAPProduct* product) {
    return product ? static_cast<int>(std::ranges::count_if(product->grantProductIds, IAP::hasPurchasedProduct)) : 0;
}

void DynamicActionPurchase::execute() {
    IAP::makePurchase(parameter);
}

bool DynamicActionPurchase::isValid() const {
    const IAPProductPtr product = IAPProduct::find(parameter);
    if (!product) {
        Log::info("DynamicActionPurchase is invalid because the action has an invalid or inactive productId: {0}",
                  parameter);
        return false;
    }
    // One item already owned rules out the whole bundle: with three granted products and one of
    // them bought, the count is 1.
    if (getUnlockedSubProductsCount(product.get()) > 0) {
        Log::info("DynamicActionPurchase:{0} is invalid because the player already has one of the items purchased.",
                  parameter);
        return false;
    }
    // The product's own id matters only when it grants no others; a bundle has been judged by its
    // contents above.
    if (product->grantProductIds.empty() && IAP::hasPurchasedProduct(parameter)) {
        Log::info("DynamicActionPurchase:{0} is invalid because the player already has the item purchased.", parameter);
        return false;
    }
    return true;
}

std::string DynamicActionPurchase::getActionText() const {
    const IAPProductPtr product = IAPProduct::find(parameter);
    return product ? product->price() : "$0.00";
}

void DynamicActionUrl::init(std::string name, std::string param) {
    DynamicAction::init(std::move(name), std::move(param));
    // Reads the member that the base has just set, because param has been moved from by now.
    url = Url::getUrl(parameter);
}

void DynamicActionUrl::execute() {
    if (isValid()) {
        Url::openLink(url);
    }
}

void DynamicActionUpdate::execute() {
    Url::open(Url::GOOGLE_STORE);
}

bool DynamicActionUpdate::isValid() const {
    // Equal versions make this invalid, so a player who is up to date isn't asked to update.
    return Main::thisVersion < Main::latestVersion;
}

void DynamicActionFacebookConnect::execute() {
    FBFunctions::login();
}

bool DynamicActionFacebookConnect::isValid() const {
    return PlayerData::fbId.empty();
}

void DynamicActionCloseDialog::execute() {
    Dialog::close();
}

} // namespace brackwell
