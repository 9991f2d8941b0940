// The server's SQLite database. Statements are literals, so values can reach them only as bound parameters:
// "?" takes the next one, and "?1" the first.
#pragma once

#include "common/json/Dictionary.h"

#include <functional>
#include <variant>

namespace SQLite {
class Database;
}

namespace brackwell::server {

// Reading a column that the statement did not name throws. NULL reads as 0 or "".
struct Row {
    Dictionary columns;

    int64_t number(std::string_view column) const;
    std::string text(std::string_view column) const;
    bool flag(std::string_view column) const { return number(column) != 0; }
};

struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

class Database {
public:
    using Parameters = std::initializer_list<std::variant<int64_t, std::string_view>>;

    // A durable database waits for the disk at each commit.
    Database(const std::string& path, bool isDurable);
    ~Database();

    // Commits what the work did, or undoes it all when the work throws.
    void transaction(const std::function<void()>& work);

    // Returns the number of rows changed.
    int run(Sql sql, Parameters parameters = {});
    std::vector<Row> rows(Sql sql, Parameters parameters = {});
    std::optional<Row> row(Sql sql, Parameters parameters = {});
    bool exists(Sql sql, Parameters parameters = {}) { return row(sql, parameters).has_value(); }
    // The first column of the first row; 0 or "" without one.
    int64_t number(Sql sql, Parameters parameters = {});
    std::string text(Sql sql, Parameters parameters = {});
    // The rows as an array of objects, ready for a reply.
    ValueList objects(Sql sql, Parameters parameters = {});

    // For the test controls: any one statement, run with writing switched off.
    ValueList inspect(const std::string& sql);

private:
    std::vector<Row> query(const char* sql, Parameters parameters);

    std::unique_ptr<SQLite::Database> connection;
};

} // namespace brackwell::server
