#include "engine/storage/KeyValueDb.h"
#include "engine/storage/DataDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class KeyValueDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "elm-kv-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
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
    db.set("s", "kept", 2);
    db.set("s", "new", "x");
    db.remove("s", "kept");
    EXPECT_FALSE(db.get("s", "kept")); // the waiting removal hides the stored value
    EXPECT_EQ(db.get("s", "new"), json("x"));
    db.close();
    ASSERT_TRUE(db.open(file_));
    EXPECT_EQ(db.get("s", "kept"), json(1));
    EXPECT_FALSE(db.get("s", "new"));
    db.remove("s", "kept");
    ASSERT_TRUE(db.flush());
    db.close();
    ASSERT_TRUE(db.open(file_));
    EXPECT_FALSE(db.get("s", "kept"));
}

TEST_F(KeyValueDbTest, NamesStayDataWhateverTheyHold) {
    const std::string names[] = {"'",         "\"", "a'; DROP TABLE kv; --",        "x\" OR \"1\"=\"1",
                                 "../../etc", "",   std::string("nul\0inside", 10), "名字"};
    KeyValueDb db;
    ASSERT_TRUE(db.open(file_));
    for (const auto& store : names)
        for (const auto& key : names)
            db.set(store, key, store + "|" + key);
    ASSERT_TRUE(db.flush());
    db.close();
    ASSERT_TRUE(db.open(file_));
    for (const auto& store : names)
        for (const auto& key : names)
            EXPECT_EQ(db.get(store, key), json(store + "|" + key)) << store << key;
    EXPECT_EQ(std::distance(fs::directory_iterator(file_.parent_path()), fs::directory_iterator()), 3)
        << "only the database, its log and its index";
}

TEST_F(KeyValueDbTest, InvalidUtf8IsStoredNotThrown) {
    KeyValueDb db;
    ASSERT_TRUE(db.open(file_));
    db.set("s", "k", std::string("ok\xff", 3));
    EXPECT_TRUE(db.flush());
    db.close();
    ASSERT_TRUE(db.open(file_));
    ASSERT_TRUE(db.get("s", "k"));
    EXPECT_TRUE(db.get("s", "k")->is_string());
}

TEST_F(KeyValueDbTest, KilledProcessKeepsWhatWasFlushedOnly) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueDb db;
        if (!db.open(file_)) _exit(1);
        db.set("s", "a", 1);
        db.set("s", "gone", 5);
        db.flush();
        db.set("s", "gone", nullptr);
        db.remove("s", "gone");
        db.set("s", "a", 2);
        db.set("s", "b", 3);
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    KeyValueDb db;
    ASSERT_TRUE(db.open(file_));
    EXPECT_EQ(db.get("s", "a"), json(1));
    EXPECT_EQ(db.get("s", "gone"), json(5));
    EXPECT_FALSE(db.get("s", "b"));
}

TEST_F(KeyValueDbTest, FlushWithoutADatabaseKeepsTheWrites) {
    KeyValueDb db;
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

TEST(DataDirTest, FollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string previous = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(defaultDataDir("someapp"), fs::path("/srv/data/someapp"));
    setenv("XDG_DATA_HOME", "relative", 1); // ignored: must be absolute
    EXPECT_EQ(defaultDataDir("someapp").filename(), "someapp");
    EXPECT_TRUE(defaultDataDir("someapp").is_absolute());
    if (saved)
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace engine
