/*
 * Wraps one SQLite connection. The public calls all end in query, which binds the parameters, runs
 * the statement to its end and copies the rows out. Callers can therefore run further statements
 * while they loop over a result.
 */
#include "storage/Database.h"

#include "storage/Schema.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <stdexcept>

namespace brackwell::server {
namespace {

constexpr int BUSY_MILLISECONDS = 5000;

template <class T>
T read(const Dictionary& columns, std::string_view column) {
    const Value* value = columns.find(column);
    if (!value) {
        throw std::logic_error("No column " + std::string(column));
    }
    // NULL becomes 0 or "", which is what lets a sum over no rows read as 0.
    return value->isNull() ? T() : value->as<T>().value();
}

Value valueOf(const SQLite::Column& column) {
    if (column.isNull()) {
        return {};
    }
    // Anything but an integer is kept as text, a fraction included.
    return column.isInteger() ? Value(column.getInt64()) : Value(column.getString());
}

ValueList objectsOf(std::vector<Row> rows) {
    ValueList objects;
    for (Row& row : rows) {
        objects.emplace_back(std::move(row.columns));
    }
    return objects;
}

} // namespace

int64_t Row::number(std::string_view column) const {
    return read<int64_t>(columns, column);
}

std::string Row::text(std::string_view column) const {
    return read<std::string>(columns, column);
}

Database::Database(const std::string& path, bool isDurable)
    : connection(
          std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_MILLISECONDS)) {
    connection->exec(isDurable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // SQLite ignores a change of foreign_keys inside a transaction, so this comes before the one
    // that creates the tables.
    connection->exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
    transaction([this] { connection->exec(SCHEMA); });
}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the whole
// type to delete it.
Database::~Database() = default;

void Database::transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at the start, waiting up to BUSY_MILLISECONDS for it. If work
    // throws, the destructor rolls back. SQLite refuses a transaction within a transaction, so
    // work must not call this again.
    SQLite::Transaction transaction(*connection, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

int Database::run(Sql sql, Parameters parameters) {
    query(sql.text, parameters);
    // SQLite counts only inserts, updates and deletes here; after another kind of statement the
    // previous count still stands.
    return connection->getChanges();
}

std::vector<Row> Database::rows(Sql sql, Parameters parameters) {
    return query(sql.text, parameters);
}

std::optional<Row> Database::row(Sql sql, Parameters parameters) {
    std::vector<Row> found = rows(sql, parameters);
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

int64_t Database::number(Sql sql, Parameters parameters) {
    const std::optional<Row> found = row(sql, parameters);
    return found ? found->number(found->columns.begin()->first) : 0;
}

std::string Database::text(Sql sql, Parameters parameters) {
    const std::optional<Row> found = row(sql, parameters);
    return found ? found->text(found->columns.begin()->first) : "";
}

ValueList Database::objects(Sql sql, Parameters parameters) {
    return objectsOf(rows(sql, parameters));
}

ValueList Database::inspect(const std::string& sql) {
    connection->exec("PRAGMA query_only = ON");
    const auto allowWriting = [](SQLite::Database* database) { database->tryExec("PRAGMA query_only = OFF"); };
    // The guard borrows the connection and deletes nothing: its deleter switches writing on again,
    // even when the query throws. tryExec reports errors by its result, as a destructor must not
    // throw.
    const std::unique_ptr<SQLite::Database, decltype(allowWriting)> guard(connection.get(), allowWriting);
    return objectsOf(query(sql.c_str(), {}));
}

std::vector<Row> Database::query(const char* sql, Parameters parameters) {
    SQLite::Statement statement(*connection, sql);
    int index = 0;
    for (const auto& parameter : parameters) {
        if (const int64_t* number = std::get_if<int64_t>(&parameter)) {
            statement.bind(++index, *number);
        } else {
            // SQLite numbers parameters from 1, hence the increment before use. The binding copies
            // the text, so this temporary may go at once.
            statement.bind(++index, std::string(std::get<std::string_view>(parameter)));
        }
    }

    std::vector<Row> found;
    while (statement.executeStep()) {
        Dictionary& columns = found.emplace_back().columns;
        for (int column = 0; column < statement.getColumnCount(); ++column) {
            columns.set(statement.getColumnName(column), valueOf(statement.getColumn(column)));
        }
    }
    return found;
}

} // namespace brackwell::server
