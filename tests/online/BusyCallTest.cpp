/*
 * Checks a call that shows a busy dialog while it waits and then reports one of three outcomes:
 * granted, refused or failed. The tests compare the texts of the open dialogs, from the bottom up,
 * and the outcome callbacks that ran, so both the closing of the right dialog and the choice of
 * branch are seen.
 */
#include "online/api/BusyCall.h"
#include "engine/text/Label.h"
#include "online/OnlineTest.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {
namespace {

using namespace testing;

class BusyCallTest : public OnlineTest {
protected:
    void sendGift() {
        BusyCall{.busyText = "Sending...",
                 .command = "gift",
                 .refusalMessage = "Gift failed. {0}",
                 .takesBalance = true,
                 .onGranted = {UNOWNED, [this](const JSON&) { outcomes.push_back("granted"); }},
                 .onRefused = {UNOWNED, [this](const JSON&) { outcomes.push_back("refused"); }},
                 .onFailed = {UNOWNED, [this] { outcomes.push_back("failed"); }}}
            .send();
    }

    // The message of each open dialog, bottom first.
    static std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (DialogScript* dialog : Dialog::openDialogs()) {
            texts.push_back(dialog->node().find("message")->getComponent<Label>()->plainText());
        }
        return texts;
    }

    std::vector<std::string> outcomes;
};

TEST_F(BusyCallTest, ClosesItsOwnDialogAndNotOneThatOpenedMeanwhile) {
    sendGift();
    // The alert opens on top before the reply comes, so closing merely the topmost dialog would
    // remove the wrong one.
    AlertDialog::showAlert("Meanwhile");
    EXPECT_THAT(messages(), ElementsAre("Sending...", "Meanwhile"));
    wait(1);
    EXPECT_THAT(messages(), ElementsAre("Meanwhile"));
    EXPECT_THAT(outcomes, ElementsAre("granted"));
}

TEST_F(BusyCallTest, TellsOfARefusalOrAFailure) {
    // The reason holds a tag and a placeholder to show that both are displayed literally: server
    // text goes into the {0} of refusalMessage without being formatted again.
    respondWith(R"("failedReason":"<b>Ada {0} is away.","currency":"books","balance":4)");
    sendGift();
    wait(1);
    setNetwork(false);
    sendGift();
    wait(1);
    EXPECT_THAT(messages(), ElementsAre("Gift failed. <b>Ada {0} is away.", "A server error has occurred."));
    EXPECT_THAT(outcomes, ElementsAre("refused", "failed"));
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::books), 4);
    EXPECT_THAT(takeWarnings(), ElementsAre(StartsWith("Not connected")));
}

} // namespace
} // namespace brackwell
