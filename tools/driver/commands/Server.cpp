// The driver's own server, and the requests on their way to it.
#include "driver/Extensions.h"
#include "driver/LocalServer.h"
#include "online/api/APIManager.h"

namespace brackwell {
namespace {

void control(Driver& driver, const Words& arguments, Dictionary& reply) {
    if (!driver.server) {
        throw DriverError("the driver runs no server of its own");
    }
    reply["reply"] = driver.server->send(arguments[0]);
}

const DriverCommand SERVER{"server JSON", "reply: the answer to a control of the driver's own server", control};
const SettleCondition REQUEST{"a request",
                              [] { return Platform::http().isBusy() || APIManager::isAwaitingAnyReply(); }};

} // namespace
} // namespace brackwell
