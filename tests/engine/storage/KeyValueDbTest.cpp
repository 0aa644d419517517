/*
 * Checks that a SQLite-backed store keeps exactly what was flushed, through reopening, a killed
 * process, a failed transaction and files that cannot be used. Writes and removals first wait in
 * memory, where reads already see them; flush commits them together, and close drops whatever
 * still waits. Most checks therefore write, flush, reopen the same path and read again. Some go
 * around the class, reading or altering the file with raw bytes or a second SQLite connection, to
 * see what is really on disk. The last test covers the choice of the default data folder.
 */
#include "engine/storage/KeyValueDb.h"
#include "engine/storage/DataDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test gets a new temporary folder and a database path inside it.
class KeyValueDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "elm-kv-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The two folders in this path do not exist yet, so open has to create them.
        file_ = dir_ / "nested/folders/local.db";
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_, file_;
};

TEST_F(KeyValueDbTest, FlushedValuesSurviveReopen) {
    {
        KeyValueDb db;
        ASSERT_TRUE(db.open(file_));
        db.set("tmp", "udid", "p1");
        db.set("p1general", "s3guidekey", 2);
        db.set("p1general", "notice", json::array({7, "今日维护"}));
        db.set("p1video", "r9", json::array({json::array({1, 2}), true, 0.5}));
        EXPECT_TRUE(db.flush());
        EXPECT_FALSE(db.hasPending());
    }
    // A second object, made after the first has gone, can only get these values from the file.
    KeyValueDb db;
    ASSERT_TRUE(db.open(file_));
    EXPECT_EQ(db.get("tmp", "udid"), json("p1"));
    EXPECT_EQ(db.get("p1general", "s3guidekey"), json(2));
    EXPECT_EQ(db.get("p1general", "notice"), json::array({7, "今日维护"}));
    EXPECT_EQ(db.get("p1video", "r9"), json::array({json::array({1, 2}), true, 0.5}));
    EXPECT_FALSE(db.get("p1general", "udid")); // stores are separate
    EXPECT_FALSE(db.get("tmp", "missing"));
}

TEST_F(KeyValueDbTest, PendingWritesAreVisibleAndDroppedByClose) {
    KeyValueDb db;
    ASSERT_TRUE(db.open(file_));
    db.set("s", "kept", 1);
    ASSERT_TRUE(db.flush());
    // Three waiting changes over a stored 1: for "kept" the removal comes last and hides both the
    // waiting 2 and the stored 1. None of them is flushed, so after close the file still answers 1
    // and "new" is unknown.
    db.set("s", "kept", 2);
    db.set("s", "new", "x");
    db.remove("s", "kept");
    EXPECT_FALSE(db.get("s", "kept")); // the waiting removal hides the stored value
    EXPECT_EQ(db.get("s", "new"), json("x"));
    db.close();
    ASSERT_TRUE(db.open(file_));
    EXPECT_EQ(db.get("s", "kept"), json(1));
    EXPECT_FALSE(db.get("s", "new"));
    // The same removal, this time flushed, does reach the file and survives the reopen.
    db.remove("s", "kept");
    ASSERT_TRUE(db.flush());
    db.close();
    ASSERT_TRUE(db.open(file_));
    EXPECT_FALSE(db.get("s", "kept"));
}

TEST_F(KeyValueDbTest, NamesStayDataWhateverTheyHold) {
    // Quotes and SQL text would break a statement built by joining strings, and the path would
    // matter if stores were files. The length 10 is needed for the name with a NUL inside; without
    // it the string would end after "nul".
    const std::string names[] = {"'",         "\"", "a'; DROP TABLE kv; --",        "x\" OR \"1\"=\"1",
                                 "../../etc", "",   std::string("nul\0inside", 10), "名字"};
    KeyValueDb db;
    ASSERT_TRUE(db.open(file_));
    // Each of the 8 names serves as store and as key, giving 64 pairs. The value spells out its
    // own pair, so two names that were confused or cut short would show up as a wrong value.
    for (const auto& store : names)
        for (const auto& key : names)
            db.set(store, key, store + "|" + key);
    ASSERT_TRUE(db.flush());
    db.close();
    ASSERT_TRUE(db.open(file_));
    for (const auto& store : names)
        for (const auto& key : names)
            EXPECT_EQ(db.get(store, key), json(store + "|" + key)) << store << key;
    // Counted while the database is open, since SQLite normally deletes the log and the index when
    // the last connection closes.
    EXPECT_EQ(std::distance(fs::directory_iterator(file_.parent_path()), fs::directory_iterator()), 3)
        << "only the database, its log and its index";
}

TEST_F(KeyValueDbTest, InvalidUtf8IsStoredNotThrown) {
    KeyValueDb db;
    ASSERT_TRUE(db.open(file_));
    // The byte 0xFF never occurs in valid UTF-8, and a strict JSON writer would throw on it. The
    // test asks only that a string comes back, not that it has the same bytes.
    db.set("s", "k", std::string("ok\xff", 3));
    EXPECT_TRUE(db.flush());
    db.close();
    ASSERT_TRUE(db.open(file_));
    ASSERT_TRUE(db.get("s", "k"));
    EXPECT_TRUE(db.get("s", "k")->is_string());
}

// A child process flushes some values, queues more and is then killed, so no destructor or close
// gets to run. The parent opens the file and must find the flushed state: "a" is 1, "gone" is 5
// and "b" is absent.
TEST_F(KeyValueDbTest, KilledProcessKeepsWhatWasFlushedOnly) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueDb db;
        // The child leaves through _exit, so it does not run the exit handlers and test reporting
        // inherited from the parent.
        if (!db.open(file_)) _exit(1);
        db.set("s", "a", 1);
        db.set("s", "gone", 5);
        db.flush();
        db.set("s", "gone", nullptr);
        db.remove("s", "gone");
        db.set("s", "a", 2);
        db.set("s", "b", 3);
        const char byte = 1;
        // The byte is sent after the last queued write, so the parent cannot kill the child before
        // the whole sequence has run.
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    // The parent must drop its own write end: if the child exits early, read then returns 0 and
    // the test fails, instead of waiting forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Confirms that the child died from the signal and did not leave by itself.
    ASSERT_TRUE(WIFSIGNALED(status));

    KeyValueDb db;
    ASSERT_TRUE(db.open(file_));
    EXPECT_EQ(db.get("s", "a"), json(1));
    EXPECT_EQ(db.get("s", "gone"), json(5));
    EXPECT_FALSE(db.get("s", "b"));
}

TEST_F(KeyValueDbTest, FlushWithoutADatabaseKeepsTheWrites) {
    KeyValueDb db;
    // Writing before any database is open is allowed: the value waits in memory, and the failed
    // flush does not discard it.
    db.set("s", "k", 1);
    EXPECT_FALSE(db.flush());
    EXPECT_EQ(db.get("s", "k"), json(1));
    fs::create_directories(dir_ / "folder");
    EXPECT_FALSE(db.open(dir_ / "folder")); // a folder cannot be a database
    EXPECT_FALSE(db.isOpen());
    std::ofstream(dir_ / "garbage.db") << std::string(8192, 'g');
    EXPECT_FALSE(db.open(dir_ / "garbage.db"));
    EXPECT_FALSE(db.isOpen());
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A real database whose second page is overwritten: the schema reads, the table does not.
std::string damagedDatabase(const fs::path& scratch) {
    {
        // The inner block ends the connection before the file is read, so that SQLite has moved
        // the rows from its log into the main file. 200 values of 100 characters take at least
        // 20,000 bytes, well over the three pages checked below.
        KeyValueDb db;
        EXPECT_TRUE(db.open(scratch));
        for (int i = 0; i < 200; ++i)
            db.set("s", "key" + std::to_string(i), std::string(100, 'x'));
        EXPECT_TRUE(db.flush());
    }
    std::string bytes = readBytes(scratch);
    EXPECT_GT(bytes.size(), 3u * 4096);
    // With pages of 4096 bytes this covers bytes 4096 to 8191, the second page. The first page,
    // with the file header and the schema, stays intact, so the damage shows only when the table
    // is read.
    for (std::size_t i = 4096; i < 2 * 4096 && i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(0xA5);
    return bytes;
}

TEST_F(KeyValueDbTest, AnUnusableFileIsMovedAsideAndAFreshOneMade) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"not a database", std::string(8192, 'g')},
        {"a text file", "udid=p1\n"},
        {"damaged", damagedDatabase(dir_ / "scratch.db")},
    };
    // Collects the new names across all cases. The same path is spoiled three times, so a fixed
    // backup name would overwrite an earlier file.
    std::set<fs::path> movedTo;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(file_.parent_path());
        std::ofstream(file_, std::ios::binary) << c.bytes;
        KeyValueDb db;
        std::optional<KeyValueDb::MovedAside> moved;
        ASSERT_TRUE(db.openOrMoveAside(file_, &moved)) << db.error();
        // `moved` is filled only when a file was really set aside; a normal open leaves it empty.
        ASSERT_TRUE(moved);
        EXPECT_FALSE(moved->reason.empty());
        EXPECT_EQ(moved->to.parent_path(), file_.parent_path());
        EXPECT_EQ(readBytes(moved->to), c.bytes) << "moved unchanged, never rewritten";
        EXPECT_TRUE(movedTo.insert(moved->to).second) << "each one under a name of its own";
        // The fresh file keeps what is written from now on.
        EXPECT_FALSE(db.get("tmp", "udid"));
        db.set("tmp", "udid", "p2");
        ASSERT_TRUE(db.flush());
        db.close();
        ASSERT_TRUE(db.open(file_));
        EXPECT_EQ(db.get("tmp", "udid"), json("p2"));
        db.close();
        // Removes the fresh database so the next case starts from its own bytes; the files moved
        // aside stay for the check after the loop.
        fs::remove(file_);
    }
    for (const auto& path : movedTo)
        EXPECT_TRUE(fs::exists(path)) << path;
}

TEST_F(KeyValueDbTest, AHealthyFileOrAFolderIsLeftInPlace) {
    {
        KeyValueDb db;
        ASSERT_TRUE(db.open(file_));
        db.set("tmp", "udid", "p1");
        ASSERT_TRUE(db.flush());
    }
    KeyValueDb db;
    std::optional<KeyValueDb::MovedAside> moved;
    ASSERT_TRUE(db.openOrMoveAside(file_, &moved));
    EXPECT_FALSE(moved);
    EXPECT_EQ(db.get("tmp", "udid"), json("p1"));

    // A folder at the path is not a damaged database: the call fails with an error text and
    // neither moves nor replaces it.
    fs::create_directories(dir_ / "folder.db");
    EXPECT_FALSE(db.openOrMoveAside(dir_ / "folder.db", &moved));
    EXPECT_FALSE(moved);
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.db"));
    EXPECT_FALSE(db.error().empty());
}

// Every row of the table, as the file holds it, read through a connection of its own.
std::vector<std::string> rows(const fs::path& file) {
    // A separate connection sees only committed data, not the writes that wait inside a
    // KeyValueDb. The sort order makes two results comparable, and a row reads like "s/a=10".
    sqlite3* db = nullptr;
    std::vector<std::string> out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT store || '/' || key || '=' || value FROM kv ORDER BY store, key", -1,
                           &stmt, nullptr);
        // If the statement could not be prepared, stmt is null and the result stays empty. The
        // text belongs to SQLite and is valid only until the next step, so it is copied at once.
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    // Runs even after a failed open, because SQLite may hand back a handle that still has to be
    // released.
    sqlite3_close(db);
    return out;
}

TEST_F(KeyValueDbTest, AFlushThatFailsPartWayLeavesTheDatabaseAsBefore) {
    KeyValueDb db;
    ASSERT_TRUE(db.open(file_));
    db.set("s", "a", 1);
    db.set("s", "b", 2);
    db.set("s", "z", 26);
    ASSERT_TRUE(db.flush());
    const auto before = rows(file_);
    ASSERT_EQ(before.size(), 3u);

    // The write of "poison" fails after "a" and "b" were written and before "z" is removed.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &raw), SQLITE_OK);
    // The trigger is stored in the database file, so it also fires for the connection that db
    // holds. ABORT undoes only the failing statement and leaves the transaction open, so flush has
    // to roll back the earlier writes itself.
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TRIGGER fail BEFORE INSERT ON kv WHEN NEW.key = 'poison' "
                           "BEGIN SELECT RAISE(ABORT, 'injected'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    db.set("s", "a", 10);
    db.set("s", "b", nullptr);
    db.set("s", "new", 3);
    db.set("s", "poison", 0);
    db.remove("s", "z");
    EXPECT_FALSE(db.flush());
    EXPECT_EQ(rows(file_), before);
    // The writes still wait, and reads still see them.
    EXPECT_TRUE(db.hasPending());
    EXPECT_EQ(db.get("s", "a"), json(10));
    EXPECT_FALSE(db.get("s", "z"));

    ASSERT_EQ(sqlite3_exec(raw, "DROP TRIGGER fail", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    // The same waiting writes go through once the trigger is gone, without being set again. A null
    // value is stored as a row holding "null", while the removed "z" has no row.
    EXPECT_TRUE(db.flush());
    EXPECT_EQ(rows(file_), (std::vector<std::string>{"s/a=10", "s/b=null", "s/new=3", "s/poison=0"}));
}

TEST(DataDirTest, FollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The value is copied because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string previous = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(defaultDataDir("someapp"), fs::path("/srv/data/someapp"));
    setenv("XDG_DATA_HOME", "relative", 1); // ignored: must be absolute
    EXPECT_EQ(defaultDataDir("someapp").filename(), "someapp");
    EXPECT_TRUE(defaultDataDir("someapp").is_absolute());
    // The environment is shared by the whole test process. A variable that was not set is unset
    // again, since an empty value is not the same as none.
    if (saved)
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace engine
