// What a test can do to a server that was started in test mode: move its clock, arrange players, fix its draws,
// spoil its replies and read its state. The README lists the controls. None is reachable over the network.
#pragma once

#include "Api.h"
#include "testing/Faults.h"

namespace brackwell::server {

class TestControl {
public:
    TestControl(Api& api, Database& db, Setup& setup) : api(api), db(db), setup(setup) {}

    // Gives {"ok":true,...} or {"ok":false,"error":...}.
    Dictionary handle(const JSON& order);

    // Stands before Api::handle, to note the request and to apply a fault.
    HttpReply intercept(const std::string& body, const std::string& hash);

    // Runs an API command as that player, and gives the reply's envelope.
    JSON call(const std::string& playerId, std::string_view command, const Dictionary& arguments = {});
    // Takes the members of the control "makePlayer".
    std::string makePlayer(const JSON& traits);
    void advanceClock(int64_t seconds) { setup.clockOffset += seconds; }

private:
    Dictionary carryOut(const Arguments& order);
    std::string knownPlayer(const Arguments& order, std::string_view key = "playerId");
    void setPlayer(const std::string& playerId, const JSON& traits);
    void configure(const JSON& order);
    ValueList requestsFor(const std::string& command) const;
    Context context() const { return {db, setup}; }

    Api& api;
    Database& db;
    Setup& setup;
    Faults faults;
    std::vector<JSON> requests;
};

} // namespace brackwell::server
