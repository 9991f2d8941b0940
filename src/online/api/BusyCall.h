// A server call behind the busy dialog. When the reply comes, that very dialog closes, a failure or a refusal
// ("failedReason") is told in an alert, and one of the three handlers runs. All but the handlers happens even if the
// caller has gone by then.
//
//     BusyCall{.busyText = "Sending Coins...", .command = "giftCurrency", .args = {{"amount", amount}},
//              .failureMessage = "Server error while trying to send coin gift.",
//              .refusalMessage = "Gift failed.\n{0}", .takesBalance = true,
//              .onGranted = [](const JSON&) { Message::show("Coin gift sent!"); }}.send();
#pragma once

#include "common/json/JSON.h"
#include "engine/core/Callback.h"

namespace brackwell {

struct BusyCall {
    // All texts are rich text. An empty message shows no alert.
    std::string busyText;
    std::string command;
    Dictionary args;

    std::string failureMessage = "A server error has occurred.";
    std::string failureTitle;
    // "{0}" stands for the server's reason.
    std::string refusalMessage = "{0}";
    std::string refusalTitle = "Failed";

    // Whether to take "currency" and "balance" from the reply, granted or refused.
    bool takesBalance = false;

    Callback<void(const JSON& reply)> onGranted;
    Callback<void(const JSON& reply)> onRefused;
    Callback<void()> onFailed;

    void send() const;
};

} // namespace brackwell
