/*
 * Keeps the preferences in a map that answers every read, and notes in changedKeys which keys
 * differ from the file. The constructor loads the whole table once; after that save() is what
 * touches the file, writing the noted keys in one transaction. When the file can't be opened even
 * after it was set aside, database stays null: reads and changes still work in memory, and save()
 * does nothing.
 */
#include "platform/desktop/SqlitePreferences.h"

#include "platform/Platform.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>

namespace brackwell {
namespace {

// How long SQLite waits for another connection's lock before it fails with SQLITE_BUSY, which
// isDamage() doesn't count as damage.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 2000;

// As opposed to a file that is sound but out of reach for now: locked, say, or on a full disk.
bool isDamage(const SQLite::Exception& failure) {
    const int code = failure.getErrorCode();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_CANTOPEN;
}

} // namespace

SqlitePreferences::SqlitePreferences(std::string filePath) : path(std::move(filePath)) {
    try {
        // The inner try gives a damaged file one second chance, under a fresh name. The outer one
        // takes what is left: a failure that is not damage, a failed rename, or a second load that
        // fails too.
        try {
            load();
        } catch (const SQLite::Exception& failure) {
            if (!isDamage(failure)) {
                throw;
            }
            // The unwinding of load() has closed the database by now, so the file is renamed while
            // this object has no connection to it.
            setFileAside();
            load();
        }
    } catch (const std::exception& failure) {
        Platform::warn(fmt::format("Preferences: nothing will be saved to {0}: {1}", path, failure.what()));
    }
}

SqlitePreferences::~SqlitePreferences() = default;

void SqlitePreferences::load() {
    auto opened = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                     BUSY_TIMEOUT_MILLISECONDS);
    std::map<std::string, Value> stored;
    if (opened->tableExists("preferences")) {
        SQLite::Statement rows(*opened, "SELECT key, value FROM preferences");
        while (rows.executeStep()) {
            const SQLite::Column value = rows.getColumn(1);
            // The storage class in the row picks the variant's type, so an int comes back as an
            // int and a float as a float. The value column is declared without a type for this
            // reason: SQLite then keeps what was bound and converts nothing.
            stored[rows.getColumn(0).getString()] = value.isInteger() ? Value(value.getInt())
                                                    : value.isFloat() ? Value(static_cast<float>(value.getDouble()))
                                                                      : Value(value.getString());
        }
    }
    // Only now that the file has proved readable is it written to. With a write-ahead log a save survives a kill
    // without making the frame wait for the disk.
    opened->exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
                 "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    // The members change together and last, so a load that throws leaves both as they were.
    values = std::move(stored);
    database = std::move(opened);
}

void SqlitePreferences::setFileAside() const {
    std::string aside;
    // Takes the first free number, since a rename would replace an older copy: with
    // preferences.db.unreadable-1 there, the next is preferences.db.unreadable-2. The test for an
    // empty name lets the first round begin.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{0}.unreadable-{1}", path, number);
    }
    std::filesystem::rename(path, aside);
    // SQLite finds the write-ahead log and its index by the database's name, so they must move
    // with it. Either may be absent, which is no error.
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code absent;
        std::filesystem::rename(path + companion, aside + companion, absent);
    }
    Platform::warn(fmt::format("Preferences: {0} can't be read, and is kept as {1}", path, aside));
}

template <class T>
T SqlitePreferences::get(const std::string& key, const T& defaultValue) const {
    const auto found = values.find(key);
    // A value of another type counts as absent: after setInt(), getString() on the same key gives
    // the default.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

std::string SqlitePreferences::getString(const std::string& key, const std::string& defaultValue) const {
    return get(key, defaultValue);
}

int SqlitePreferences::getInt(const std::string& key, int defaultValue) const {
    return get(key, defaultValue);
}

float SqlitePreferences::getFloat(const std::string& key, float defaultValue) const {
    return get(key, defaultValue);
}

std::optional<std::string> SqlitePreferences::asText(const std::string& key) const {
    if (!hasKey(key)) {
        return std::nullopt;
    }
    return std::visit([](const auto& value) { return fmt::format("{0}", value); }, values.at(key));
}

void SqlitePreferences::set(const std::string& key, Value value) {
    // Variants of different types are unequal, so an int 1 set over a float 1.0 is a change.
    // Setting an equal value leaves nothing to save.
    if (!hasKey(key) || values.at(key) != value) {
        values[key] = std::move(value);
        changedKeys.insert(key);
    }
}

void SqlitePreferences::deleteKey(const std::string& key) {
    // Noted even if the key isn't held; the save then deletes no row.
    changedKeys.insert(key);
    values.erase(key);
}

void SqlitePreferences::deleteAll() {
    // The keys must be noted before the map is cleared, as writeChanges() finds the rows to delete
    // by them.
    for (const auto& [key, value] : values) {
        changedKeys.insert(key);
    }
    values.clear();
}

void SqlitePreferences::save() {
    if (!database || changedKeys.empty()) {
        return;
    }
    try {
        writeChanges();
        // Reached after the commit. If writing throws, the keys stay noted and the next save tries
        // them all again.
        changedKeys.clear();
    } catch (const SQLite::Exception& failure) {
        Platform::warn(fmt::format("Preferences.save: {0}", failure.what()));
    }
}

void SqlitePreferences::writeChanges() {
    // Rolls back if it is destroyed without a commit, so a save is written whole or not at all.
    SQLite::Transaction transaction(*database);
    for (const std::string& key : changedKeys) {
        // What the map holds now decides, not the history: a key that was set and then deleted
        // between two saves gives one DELETE.
        SQLite::Statement change(*database, hasKey(key) ? "INSERT OR REPLACE INTO preferences VALUES (?, ?)"
                                                        : "DELETE FROM preferences WHERE key = ?");
        change.bind(1, key);
        if (hasKey(key)) {
            std::visit([&change](const auto& value) { change.bind(2, value); }, values.at(key));
        }
        change.exec();
    }
    transaction.commit();
}

} // namespace brackwell
