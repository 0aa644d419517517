/*
 * Stores JSON text in a SQLite table keyed by store and key, with a map of waiting changes in
 * front of it. set and remove touch only that map, get consults it before the table, and flush
 * replays it, emptying it only once COMMIT has succeeded. open puts its handle in db_ only after
 * the schema and an integrity check have passed, so a non-null db_ means the file was found
 * usable. openOrMoveAside uses the result code that open leaves in openCode_ to decide whether
 * renaming the file and trying again makes sense.
 */
#include "engine/storage/KeyValueDb.h"

#include <sqlite3.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// One prepared statement, finalised on scope exit.
class Statement {
public:
    // A failed prepare leaves stmt_ null, so callers test the object before they bind. Finalising
    // null does nothing.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as
    // the dump in flush may be passed.
    void bind(int index, std::string_view text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int step() { return sqlite3_step(stmt_); }
    void reset() {
        // A reset keeps the old bindings, hence the separate clear before the statement is used
        // for the next row.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    // Columns count from 0. The view points into SQLite's memory and is valid only until the next
    // step, reset or finalise.
    std::string_view column(int index) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)))
                    : std::string_view();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Codes that say the file itself is unusable; a busy or locked file (another client) is not.
bool isUnusableFile(int code) {
    // The low byte is the primary code; extended codes add detail above it. For example, 1032 is
    // 0x408, and its low byte 8 is SQLITE_READONLY.
    switch (code & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
        return true;
    default:
        return false;
    }
}

// Renames without ever replacing a file already there; false when `to` is taken.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
    // The kernel checks and renames in one step, so no file can appear at the target in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EINVAL || errno == ENOSYS) {
        // A file system without the flag: check first (the data folder is the client's own).
        std::error_code ec;
        if (std::filesystem::exists(to, ec)) return false;
        if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    }
    // False with an empty error means the name is taken. moveAside relies on this to tell a name
    // to skip from a real failure, so the error must be empty on entry.
    if (errno != EEXIST) *error = std::strerror(errno);
    return false;
}

// "local.db" becomes "local.db.unusable-20240131-235959" (then "-2", "-3"... when taken); its journal
// files follow under the same name.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string* error) {
    char stamp[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + ".unusable-" + stamp;
    for (int n = 1; n < 1000; ++n) {
        const std::filesystem::path to = n == 1 ? base : base + "-" + std::to_string(n);
        if (!renameNoReplace(file, to, error)) {
            if (!error->empty()) return std::nullopt;
            continue;
        }
        // SQLite finds these files by the database's name. They have to move along so that the old
        // data stays complete and the fresh database does not meet a foreign log. A failure here
        // is ignored, as the main file has already moved.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::error_code ec;
            const std::filesystem::path journal = file.string() + suffix;
            std::string ignored;
            if (std::filesystem::exists(journal, ec))
                renameNoReplace(journal, to.string() + suffix, &ignored);
        }
        return to;
    }
    *error = "no free name beside it";
    return std::nullopt;
}

} // namespace

KeyValueDb::~KeyValueDb() {
    close();
}

bool KeyValueDb::open(const std::filesystem::path& file) {
    // Drops waiting writes too, even when the new file then fails to open.
    close();
    error_.clear();
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    sqlite3* db = nullptr;
    openCode_ = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a handle even when opening fails, so it is closed here as well. The
    // code is forced away from SQLITE_OK so that a failure always has a reason.
    auto fail = [&] {
        if (openCode_ == SQLITE_OK) openCode_ = SQLITE_ERROR;
        error_ = sqlite3_errstr(openCode_);
        sqlite3_close(db);
        return false;
    };
    if (openCode_ != SQLITE_OK) return fail();
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    auto run = [&](const char* sql) {
        openCode_ = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        return openCode_ == SQLITE_OK;
    };
    // A read-only file opens read-only without a word; it could keep nothing.
    if (sqlite3_db_readonly(db, "main") == 1) {
        openCode_ = SQLITE_READONLY;
        return fail();
    }
    // In WAL mode, FULL syncs the log at each commit. The primary key is what the ON CONFLICT
    // clause in flush matches against.
    if (!run("PRAGMA journal_mode=WAL") || !run("PRAGMA synchronous=FULL") ||
        !run("CREATE TABLE IF NOT EXISTS kv (store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
             "PRIMARY KEY (store, key)) WITHOUT ROWID"))
        return fail();
    // Damage the schema did not show.
    bool intact = false;
    {
        // The inner scope finalises the statement before fail can run, since sqlite3_close refuses
        // a connection that still has statements.
        Statement check(db, "PRAGMA quick_check");
        intact = check && check.step() == SQLITE_ROW && check.column(0) == "ok";
    }
    if (!intact) {
        openCode_ = SQLITE_CORRUPT;
        return fail();
    }
    db_ = db;
    return true;
}

bool KeyValueDb::openOrMoveAside(const std::filesystem::path& file, std::optional<MovedAside>* moved) {
    moved->reset();
    if (open(file)) return true;
    std::error_code ec;
    // A busy or locked file stays where it is, and so does a path that is a folder or does not
    // exist.
    if (!isUnusableFile(openCode_) || !std::filesystem::is_regular_file(file, ec)) return false;
    // Copied because the second open clears error_.
    const std::string reason = error_;
    std::string error;
    const auto to = moveAside(file, &error);
    if (!to) {
        error_ = reason + "; moving it aside failed: " + error;
        return false;
    }
    *moved = MovedAside{*to, reason};
    // Tried only once more. If this fails too, `moved` still tells where the old file went.
    return open(file);
}

void KeyValueDb::close() {
    pending_.clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

std::optional<nlohmann::json> KeyValueDb::get(std::string_view store, std::string_view key) const {
    // A waiting removal is a stored nullopt, which is returned as it is and so hides the row still
    // in the table.
    if (const auto it = pending_.find(std::pair(store, key)); it != pending_.end()) return it->second;
    if (!db_) return std::nullopt;
    Statement select(db_, "SELECT value FROM kv WHERE store = ?1 AND key = ?2");
    if (!select) return std::nullopt;
    select.bind(1, store);
    select.bind(2, key);
    if (select.step() != SQLITE_ROW) return std::nullopt;
    // Text that does not parse reads as a missing value instead of throwing.
    auto value = nlohmann::json::parse(select.column(0), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

void KeyValueDb::set(std::string_view store, std::string_view key, nlohmann::json value) {
    pending_.insert_or_assign(Key(store, key), std::move(value));
}

void KeyValueDb::remove(std::string_view store, std::string_view key) {
    // Puts a marker in the map instead of erasing the entry, because the table may hold a row that
    // flush has to delete.
    pending_.insert_or_assign(Key(store, key), std::nullopt);
}

bool KeyValueDb::flush() {
    if (pending_.empty()) return true;
    // IMMEDIATE takes the write lock at once, so a busy database is noticed before any row is
    // written.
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
    // Undoes the rows written so far. pending_ is untouched, so a later flush repeats the whole
    // set.
    exec(db_, "ROLLBACK");
    return false;
}

} // namespace engine
