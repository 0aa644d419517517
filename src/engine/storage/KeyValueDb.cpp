#include "engine/storage/KeyValueDb.h"

#include <sqlite3.h>

#include <system_error>

namespace engine {

namespace {

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// One prepared statement, finalised on scope exit.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    void bind(int index, std::string_view text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int step() { return sqlite3_step(stmt_); }
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    std::string_view column(int index) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)))
                    : std::string_view();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace

KeyValueDb::~KeyValueDb() {
    close();
}

bool KeyValueDb::open(const std::filesystem::path& file) {
    close();
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    if (!exec(db, "PRAGMA journal_mode=WAL") || !exec(db, "PRAGMA synchronous=FULL") ||
        !exec(db,
              "CREATE TABLE IF NOT EXISTS kv (store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
              "PRIMARY KEY (store, key)) WITHOUT ROWID")) {
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    return true;
}

void KeyValueDb::close() {
    pending_.clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

std::optional<nlohmann::json> KeyValueDb::get(std::string_view store, std::string_view key) const {
    if (const auto it = pending_.find(std::pair(store, key)); it != pending_.end()) return it->second;
    if (!db_) return std::nullopt;
    Statement select(db_, "SELECT value FROM kv WHERE store = ?1 AND key = ?2");
    if (!select) return std::nullopt;
    select.bind(1, store);
    select.bind(2, key);
    if (select.step() != SQLITE_ROW) return std::nullopt;
    auto value = nlohmann::json::parse(select.column(0), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

void KeyValueDb::set(std::string_view store, std::string_view key, nlohmann::json value) {
    pending_.insert_or_assign(Key(store, key), std::move(value));
}

void KeyValueDb::remove(std::string_view store, std::string_view key) {
    pending_.insert_or_assign(Key(store, key), std::nullopt);
}

bool KeyValueDb::flush() {
    if (pending_.empty()) return true;
    if (!db_ || !exec(db_, "BEGIN IMMEDIATE")) return false;
    Statement upsert(db_, "INSERT INTO kv (store, key, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (store, key) DO UPDATE SET value = excluded.value");
    Statement erase(db_, "DELETE FROM kv WHERE store = ?1 AND key = ?2");
    bool ok = upsert && erase;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        Statement& statement = it->second ? upsert : erase;
        statement.bind(1, it->first.first);
        statement.bind(2, it->first.second);
        // Invalid UTF-8 from outside must not throw here; it is stored replaced.
        if (it->second)
            statement.bind(3, it->second->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        ok = statement.step() == SQLITE_DONE;
        statement.reset();
    }
    if (ok && exec(db_, "COMMIT")) {
        pending_.clear();
        return true;
    }
    exec(db_, "ROLLBACK");
    return false;
}

} // namespace engine
