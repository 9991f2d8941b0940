// The whole API without the network: a request goes in, and its reply comes out. Each command runs in one
// transaction, and whatever goes wrong with it becomes an "error" reply. It is for one thread at a time.
#pragma once

#include "core/Context.h"

namespace brackwell::server {

class Api {
public:
    Api(Database& db, const Setup& setup, std::string salt) : db(db), setup(setup), salt(std::move(salt)) {}

    // For a request from outside: checks its hash and its envelope first.
    std::string handle(const std::string& body, const std::string& hash);
    // Gives the reply's envelope.
    Dictionary execute(const JSON& request);

    std::string statusDocument(const std::string& apiDomain) const;

private:
    Dictionary respond(const JSON& request);

    Database& db;
    const Setup& setup;
    std::string salt;
};

} // namespace brackwell::server
