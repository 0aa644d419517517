/*
 * Keeps JSON values in one local key-value database, in stores named by the player's identifier
 * plus a suffix such as "lock". `initUDID` opens the file and passes a stored identifier to the
 * `UDID` setter, which calls `init` to set the user. Until the database is open and a user is set,
 * `ready` makes the private read, write and erase do nothing. Those three build their key with
 * `formKey`, which asks the `curServerIndex` hook for the chosen server at each call.
 */
#include "game/manager/ShareMng.h"

#include "engine/storage/DataDir.h"
#include "engine/storage/KeyValueDb.h"
#include "game/GameContext.h"
#include "game/configs/GameConfig.h"
#include "game/net/DebugMng.h"

#include <iostream>

namespace {
constexpr const char* SOURCE = "ShareMng";
constexpr const char* GENERAL = "general";
constexpr const char* LOCK = "lock";
constexpr const char* VIDEO = "video";
} // namespace

// `udid` is the identifier as known and stored; `user` is the prefix of the store names. `init`
// changes only `user`, the `UDID` setter both.
struct ShareMng::State {
    std::filesystem::path dataFile;
    engine::Hook<std::optional<int>()> curServerIndex{"ShareMng::curServerIndex"};
    engine::KeyValueDb db;
    std::string udid;
    // The identifier whose stores are open; "" before one is known.
    std::string user;
};

ShareMng::State& ShareMng::state() {
    return GameContext::state<State>();
}

// Has to be set before `initUDID` opens the database: a later change is not looked at while it is
// open.
std::filesystem::path& ShareMng::dataFile() {
    return state().dataFile;
}

engine::Hook<std::optional<int>()>& ShareMng::curServerIndex() {
    return state().curServerIndex;
}

// May be called again: an open database is kept and only the identifier is read anew. With none
// stored, the stores stay shut until the `UDID` setter is called.
void ShareMng::initUDID() {
    State& s = state();
    if (!s.db.isOpen() && !openDatabase(s.db, databaseFile())) return;
    auto stored = s.db.get(TMP, KEY_UDID);
    // The type is tested before `get`, which throws on a value that is no string.
    if (stored && stored->is_string() && !stored->get<std::string>().empty())
        UDID(stored->get<std::string>());
}

std::filesystem::path ShareMng::databaseFile() {
    const std::filesystem::path& file = state().dataFile;
    return file.empty() ? engine::defaultDataDir(PROGRAM) / "local.db" : file;
}

bool ShareMng::openDatabase(engine::KeyValueDb& db, const std::filesystem::path& file) {
    std::optional<engine::KeyValueDb::MovedAside> moved;
    const bool ok = db.openOrMoveAside(file, &moved);
    // Judged apart from `ok`, so a file that was moved is reported whatever the result of the
    // opening.
    if (moved) {
        const std::string note = "local database " + file.string() + " could not be opened (" +
                                 moved->reason + "); moved it to " + moved->to.string() +
                                 " and started a fresh one";
        DebugMng::debug(note, SOURCE, DebugMng::ERROR);
        std::cerr << "elmstride: " << note << "\n";
    }
    if (!ok) {
        const std::string note = "local storage unavailable at " + file.string() + ": " + db.error();
        DebugMng::debug(note, SOURCE, DebugMng::ERROR);
        std::cerr << "elmstride: " << note << "\n";
    }
    return ok;
}

const std::string& ShareMng::UDID() {
    return state().udid;
}

void ShareMng::UDID(const std::string& id) {
    State& s = state();
    s.udid = id;
    // With no open database the identifier lasts for this run only, and `ready` stays false
    // although `init` still sets the user.
    if (s.db.isOpen()) {
        s.db.set(TMP, KEY_UDID, id);
        s.db.flush();
    }
    init(id);
}

void ShareMng::init(const std::string& id) {
    // The identifier only names stores inside the database: it never reaches a path or SQL text.
    state().user = id;
    // Runs after the user is set, so a value read from there would already come from this
    // identifier's stores.
    GameConfig::init();
}

// Clearing `user` shuts the stores. The file path and the server hook are kept, so a later
// `initUDID` opens the same file.
void ShareMng::close() {
    State& s = state();
    s.db.close();
    s.udid.clear();
    s.user.clear();
}

// Both parts matter: without a user the store name would be the bare suffix, shared by all
// identifiers.
bool ShareMng::ready() {
    const State& s = state();
    return s.db.isOpen() && !s.user.empty();
}

// On server 3 the key "bg" becomes "s3_bg"; with `serverScoped` false it stays "bg". No server
// chosen gives none, so nothing lands under a wrong server.
std::optional<std::string> ShareMng::formKey(const std::string& key, bool serverScoped) {
    if (!serverScoped) return key;
    std::optional<int> server = state().curServerIndex();
    if (!server) return std::nullopt;
    // The "_" keeps server 1's key "23" apart from server 12's key "3".
    return "s" + std::to_string(*server) + "_" + key;
}

// For user "u1" on server 2, lock "7" goes to store "u1lock" under "s2_7". A value that has no
// store is logged and dropped; the caller is not told.
void ShareMng::write(const std::string& store, const std::string& key, const nlohmann::json& value,
                     bool serverScoped, bool flush) {
    auto formed = formKey(key, serverScoped);
    if (!ready() || !formed) {
        DebugMng::debug("no store for key " + key, SOURCE, DebugMng::ERROR);
        return;
    }
    State& s = state();
    // Stored by value: the caller's list stays the caller's.
    s.db.set(s.user + store, *formed, value);
    if (flush && !s.db.flush()) DebugMng::debug("local storage refused a write", SOURCE, DebugMng::ERROR);
}

std::optional<nlohmann::json> ShareMng::read(const std::string& store, const std::string& key,
                                             bool serverScoped) {
    auto formed = formKey(key, serverScoped);
    if (!ready() || !formed) return std::nullopt;
    State& s = state();
    return s.db.get(s.user + store, *formed);
}

// Server-scoped only, so a user-wide value cannot be removed this way. It does not flush; that is
// left to a later `flushLock`, `flushVideo` or flushing write.
void ShareMng::erase(const std::string& store, const std::string& key) {
    auto formed = formKey(key, true);
    if (!ready() || !formed) return;
    State& s = state();
    s.db.remove(s.user + store, *formed);
}

void ShareMng::setGeneral(const std::string& key, const nlohmann::json& value, bool serverScoped) {
    write(GENERAL, key, value, serverScoped, true);
}

std::optional<nlohmann::json> ShareMng::getGeneral(const std::string& key, bool serverScoped) {
    return read(GENERAL, key, serverScoped);
}

nlohmann::json ShareMng::storedArrays(const std::string& key, bool serverScoped) {
    nlohmann::json out = nlohmann::json::array();
    const auto stored = getGeneral(key, serverScoped);
    if (!stored || !stored->is_array()) return out;
    // Entries of another kind are left out: [[1,2],5,[3]] gives [[1,2],[3]].
    for (const auto& entry : *stored)
        if (entry.is_array()) out.push_back(entry);
    return out;
}

void ShareMng::setLock(const std::string& key, bool flag, bool flush) {
    write(LOCK, key, flag, true, flush);
}

// A missing lock, a value that is no boolean and a closed store all read as unlocked.
bool ShareMng::getLock(const std::string& key) {
    auto value = read(LOCK, key, true);
    return value && value->is_boolean() && value->get<bool>();
}

void ShareMng::deleteLock(const std::string& key) {
    erase(LOCK, key);
}

// The stores share one database, so this also writes out pending changes of the others, as
// `flushVideo` does.
void ShareMng::flushLock() {
    if (ready()) state().db.flush();
}

void ShareMng::setVideo(const std::string& key, const nlohmann::json& list) {
    write(VIDEO, key, list, true, true);
}

std::optional<nlohmann::json> ShareMng::getVideo(const std::string& key) {
    return read(VIDEO, key, true);
}

void ShareMng::deleteVideo(const std::string& key) {
    erase(VIDEO, key);
}

void ShareMng::flushVideo() {
    if (ready()) state().db.flush();
}
