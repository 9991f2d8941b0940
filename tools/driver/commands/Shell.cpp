// The curtain, the start-up and the rewards as the driver sees them, and a short cut into a game.
#include "driver/Extensions.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/flyers/IconFlyer.h"
#include "shell/menu/MainMenu.h"

namespace brackwell {
namespace {

GameType parseGameType(const std::string& name) {
    const std::map<std::string, GameType> types{
        {"word_count", GameType::WORD_COUNT}, {"timed", GameType::TIMED}, {"race", GameType::PROGRESSIVE_RACE}};
    if (!types.contains(name)) {
        throw DriverError("\"" + name + "\" is no game type: use word_count, timed or race");
    }
    return types.at(name);
}

// While a dialog is open, it is the player whom the start-up waits for.
bool isStartupDue() {
    return MainMenu::isPendingRefresh && !Dialog::isShowing();
}

void start(Driver& driver, const Words& arguments, Dictionary& /*reply*/) {
    const GameType type = parseGameType(arguments[0]);
    if (!driver.harness.stepUntil([] { return !isStartupDue() && !Loading::isVisible(); })) {
        throw DriverError("the curtain stays down");
    }
    if (!MainMenu::instance->isShowing()) {
        throw DriverError("a game can be started only from the menu or the offline screen");
    }
    Main::startNewGame(type, "", arguments[1], 0, false, !MainMenu::didGetStartupData);
}

const DriverCommand START{"start word_count|timed|race SEED", "starts a single-player game on that seed text", start};
const SettleCondition STARTUP{"the start-up", isStartupDue};
const SettleCondition CURTAIN{"the curtain", Loading::isVisible};
const SettleCondition RESULT{"a stored result", [] { return Main::instance && Main::canReportResults(); }};
const SettleCondition FLIGHT{"flying icons", IconFlyer::isAnyFlying};

} // namespace
} // namespace brackwell
