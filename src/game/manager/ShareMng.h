#pragma once

#include "engine/core/Hook.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class KeyValueDb;
}

// The only access to local storage. Store "tmp" keeps the player identifier; each identifier has
// its own general, lock and video stores. Keys are scoped to the chosen game server as
// "s" + server index + "_" + key unless a caller asks for a user-wide key.
class ShareMng {
public:
    static constexpr const char* TMP = "tmp";
    static constexpr const char* KEY_UDID = "udid";
    static constexpr const char* NOTICE = "notice";
    static constexpr const char* GAME_BG = "bg";
    static constexpr const char* GAME_EFFECT = "eff";
    static constexpr const char* GAME_BG_VOLUMN = "bgv";
    static constexpr const char* GAME_EFFECT_VOLUMN = "effv";

    // The folder name of the local storage under the user's data folder.
    static constexpr const char* PROGRAM = "elmstride";
    // The database file; empty means "local.db" in the default data folder.
    static std::filesystem::path& dataFile();
    // The index of the chosen game server, or none before one is chosen. Installed by the user
    // manager, which holds the chosen server.
    static engine::Hook<std::optional<int>()>& curServerIndex();

    // Opens the database; a stored identifier opens its stores.
    static void initUDID();
    // `dataFile`, or "local.db" in the default data folder.
    static std::filesystem::path databaseFile();
    // Opens `file`; one that is no usable database is moved aside and a fresh one made, which stderr
    // reports with the old file's new name and why. False, also on stderr, when no database can be had.
    static bool openDatabase(engine::KeyValueDb& db, const std::filesystem::path& file);
    // "" until an identifier was stored.
    static const std::string& UDID();
    // Stores the identifier, then opens its stores.
    static void UDID(const std::string& id);
    static void init(const std::string& id);
    // Closes the database; unflushed writes are lost (a stop of the application).
    static void close();

    static void setGeneral(const std::string& key, const nlohmann::json& value, bool serverScoped = true);
    static std::optional<nlohmann::json> getGeneral(const std::string& key, bool serverScoped = true);
    // The array entries of a stored list, in order: an empty list when none is stored or it is no list.
    static nlohmann::json storedArrays(const std::string& key, bool serverScoped = true);
    // Written through at once, so a crash cannot unlock a card the player locked; an action that
    // sets many flags passes `flush` false and calls `flushLock` once.
    static void setLock(const std::string& key, bool flag, bool flush = true);
    static bool getLock(const std::string& key);
    static void deleteLock(const std::string& key);
    static void flushLock();
    static void setVideo(const std::string& key, const nlohmann::json& list);
    static std::optional<nlohmann::json> getVideo(const std::string& key);
    static void deleteVideo(const std::string& key);
    static void flushVideo();

    // The key as stored: server-scoped keys need a chosen server.
    static std::optional<std::string> formKey(const std::string& key, bool serverScoped);

private:
    struct State;
    static State& state();
    static bool ready();
    static void write(const std::string& store, const std::string& key, const nlohmann::json& value,
                      bool serverScoped, bool flush);
    static std::optional<nlohmann::json> read(const std::string& store, const std::string& key,
                                              bool serverScoped);
    static void erase(const std::string& store, const std::string& key);
};
