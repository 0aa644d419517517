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

    // Creates the file and its folders when missing. Closes a file opened before.
    bool open(const std::filesystem::path& file);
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
};

} // namespace engine
