#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;

namespace engine {

// Named key-value stores of JSON values in one SQLite file. Writes wait in memory until flush, which
// commits them all in one transaction; reads see the waiting writes. Unflushed writes are dropped by
// close, so a crash or kill loses exactly what was not flushed.
class KeyValueDb {
public:
    KeyValueDb() = default;
    ~KeyValueDb();
    KeyValueDb(const KeyValueDb&) = delete;
    KeyValueDb& operator=(const KeyValueDb&) = delete;

    // What was wrong with a file that could not be used, and where it went.
    struct MovedAside {
        std::filesystem::path to;
        std::string reason;
    };

    // Creates the file and its folders when missing. Closes a file opened before. On failure
    // `error()` says why.
    bool open(const std::filesystem::path& file);
    // As open, but a file that is no usable database (not one, damaged, unreadable, read-only) is
    // renamed aside under a name not taken yet, never deleted, and a fresh database is made in its
    // place; `moved` tells where it went and why. False only when no database can be had at all.
    bool openOrMoveAside(const std::filesystem::path& file, std::optional<MovedAside>* moved);
    const std::string& error() const { return error_; }
    void close();
    bool isOpen() const { return db_ != nullptr; }

    std::optional<nlohmann::json> get(std::string_view store, std::string_view key) const;
    void set(std::string_view store, std::string_view key, nlohmann::json value);
    void remove(std::string_view store, std::string_view key);
    // False (with the writes still waiting) when the database refused them.
    bool flush();
    bool hasPending() const { return !pending_.empty(); }

private:
    using Key = std::pair<std::string, std::string>;
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            return std::pair<std::string_view, std::string_view>(a.first, a.second) <
                   std::pair<std::string_view, std::string_view>(b.first, b.second);
        }
    };
    // nullopt marks a removal.
    std::map<Key, std::optional<nlohmann::json>, KeyLess> pending_;
    sqlite3* db_ = nullptr;
    std::string error_;
    // The SQLite result of the last open.
    int openCode_ = 0;
};

} // namespace engine
