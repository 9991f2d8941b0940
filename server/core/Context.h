// What every rule works with: the database inside a transaction, the set-up, and one reading of the clock.
#pragma once

#include "core/Failures.h"
#include "core/Setup.h"
#include "storage/Database.h"

namespace brackwell::server {

struct Context {
    Context(Database& db, const Setup& setup) : db(db), setup(setup), economy(setup.economy), now(setup.now()) {}

    Database& db;
    const Setup& setup;
    const Economy& economy;
    const int64_t now;
};

// Adds the members of `more`, which win over those of the same name.
inline Dictionary merged(Dictionary object, const Dictionary& more) {
    for (const auto& [key, value] : more) {
        object.set(key, value);
    }
    return object;
}

} // namespace brackwell::server
