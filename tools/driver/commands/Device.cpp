// The commands that stand for the device: its life cycle, its network, its preferences and the log.
#include "driver/Extensions.h"

namespace brackwell {
namespace {

// Only the exact lower-case words pass. Anything else is refused before the harness is touched, so
// a misspelt argument can't switch the network off by accident.
void network(Driver& driver, const Words& arguments, Dictionary& /*reply*/) {
    if (arguments[0] != "on" && arguments[0] != "off") {
        throw DriverError("the network is either on or off");
    }
    driver.harness.setNetwork(arguments[0] == "on");
}

void pref(Driver& /*driver*/, const Words& arguments, Dictionary& reply) {
    // Read through Platform, where the app in this process finds its preferences too, so the
    // driver itself isn't needed.
    reply["value"] = Platform::preferences().asText(arguments[0]);
}

const DriverCommand PAUSE{"pause", "sends the app to the background",
                          [](Driver& driver, const Words&, Dictionary&) { driver.harness.pause(); }};
const DriverCommand RESUME{"resume", "brings it back",
                           [](Driver& driver, const Words&, Dictionary&) { driver.harness.resume(); }};
const DriverCommand NETWORK{"network on|off", "what the device reports", network};
const DriverCommand PREF{"pref KEY", "value: the stored preference as text, or null", pref};
// The list comes unfiltered, whereas Scenario::unexpectedWarnings() takes the same one and drops
// the lines that were excused.
const DriverCommand LOG{
    "log", "lines: the warnings and errors so far",
    [](Driver& driver, const Words&, Dictionary& reply) { reply["lines"] = driver.harness.warnings(); }};

} // namespace
} // namespace brackwell
