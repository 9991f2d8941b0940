/*
 * Turns the server's text into an action: create splits it at the colons, makeKind picks the class
 * by exact name, and the virtual init stores the parts, so that a kind can prepare itself from
 * them.
 */
#include "online/actions/DynamicAction.h"

#include "engine/core/Log.h"
#include "online/actions/DynamicActionKinds.h"

namespace brackwell {
namespace {

std::unique_ptr<DynamicAction> makeKind(const std::string& name) {
    if (name == "purchase") {
        return std::make_unique<DynamicActionPurchase>();
    }
    if (name == "url") {
        return std::make_unique<DynamicActionUrl>();
    }
    if (name == "update") {
        return std::make_unique<DynamicActionUpdate>();
    }
    if (name == "facebook_connect") {
        return std::make_unique<DynamicActionFacebookConnect>();
    }
    if (name == "close_dialog") {
        return std::make_unique<DynamicActionCloseDialog>();
    }
    return nullptr;
}

} // namespace

std::unique_ptr<DynamicAction> DynamicAction::create(const std::string& text) {
    if (text.empty()) {
        return nullptr;
    }
    const std::size_t colon = text.find(':');
    // "url:web_site:x" gives the name "url", the rest "web_site:x" and the parameter "web_site";
    // what follows a second colon is dropped. Without a colon, the count is npos and the whole
    // text becomes the name.
    const std::string name = text.substr(0, colon);
    const std::string rest = colon == std::string::npos ? "" : text.substr(colon + 1);

    std::unique_ptr<DynamicAction> action = makeKind(name);
    if (action) {
        action->init(name, rest.substr(0, rest.find(':')));
    } else {
        Log::warning("Unknown DynamicAction: {0}", name);
    }
    return action;
}

void DynamicAction::init(std::string name, std::string param) {
    actionString = std::move(name);
    parameter = std::move(param);
}

} // namespace brackwell
