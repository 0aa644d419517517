/*
 * Checks what ShareMng keeps on disk, using a real database in a temporary directory made for the
 * running test. The fixture points the store there, answers the server index from a field the
 * tests assign, and mutes music. Tests write through ShareMng, then restart it or switch server or
 * identifier, and read back through it or, with raw(), straight from the file. The identifier
 * picks the stores and the server index goes into the key.
 */
#include "game/manager/ShareMng.h"
#include "engine/storage/KeyValueDb.h"
#include "game/GameTestContext.h"
#include "game/configs/GameConfig.h"
#include "game/manager/MusicMng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

// Music stays silent: the settings tests only look at what is stored.
class SilentBackend : public MusicMng::Backend {
public:
    void load(const std::string&, std::function<void(Sound)>) override {}
    void playMusic(const Sound&, double, std::int32_t) override {}
    void stopMusic() override {}
    void setMusicVolume(double) override {}
    void playEffect(const Sound&, double) override {}
    void setMasterVolume(double) override {}
};

class Storage : public GameTest {
protected:
    std::filesystem::path dir;
    // Read through the lambda installed in SetUp, so an assignment in a test switches server
    // without a restart. Empty means no server is chosen.
    std::optional<int> server;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("elm_share_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        ShareMng::dataFile() = dir / "local.db";
        ShareMng::curServerIndex().install([this] { return server; });
        MusicMng::setBackend(std::make_shared<SilentBackend>());
        GameConfig::isBgOn() = true;
        // Comes last: it brings back a stored identifier and needs the path set above.
        ShareMng::initUDID();
    }
    void TearDown() override {
        ShareMng::close();
        std::filesystem::remove_all(dir);
    }

    // What the database file holds, read without ShareMng.
    std::optional<nlohmann::json> raw(const std::string& store, const std::string& key) {
        // Releases the file before a second connection opens it. ShareMng stays closed afterwards,
        // so the tests call this as their last step.
        ShareMng::close();
        engine::KeyValueDb db;
        EXPECT_TRUE(db.open(dir / "local.db"));
        return db.get(store, key);
    }
    void restart() {
        ShareMng::close();
        // Both flags go back to true first, so a false seen after a restart must have come from
        // the database.
        GameConfig::isBgOn() = true;
        GameConfig::isEffectOn() = true;
        ShareMng::initUDID();
    }
};

TEST_F(Storage, FirstRunOpensNothingUntilAnIdentifierIsStored) {
    EXPECT_EQ(ShareMng::UDID(), "");
    server = 3;
    ShareMng::setGeneral("guidekey", 2);
    // A server is chosen, but without an identifier the write above is dropped.
    EXPECT_FALSE(ShareMng::getGeneral("guidekey"));
    EXPECT_FALSE(ShareMng::getGeneral(ShareMng::NOTICE, false));
    // The defaults hold until a user's settings are read.
    EXPECT_TRUE(GameConfig::isBgOn());
    EXPECT_DOUBLE_EQ(GameConfig::musicBgVolumn(), 0.3);

    ShareMng::UDID("p1");
    restart();
    EXPECT_EQ(ShareMng::UDID(), "p1");
}

TEST_F(Storage, ServerAndUserWideKeys) {
    ShareMng::UDID("p1");
    server = 3;
    ShareMng::setGeneral("guidekey", 2);
    ShareMng::setGeneral(ShareMng::NOTICE, nlohmann::json::array({7, "text"}), false);
    EXPECT_EQ(ShareMng::getGeneral("guidekey"), nlohmann::json(2));
    server = 4;
    EXPECT_FALSE(ShareMng::getGeneral("guidekey"));
    EXPECT_EQ(ShareMng::getGeneral(ShareMng::NOTICE, false), nlohmann::json::array({7, "text"}));

    // The store name is the identifier plus "general". A server key gains the prefix "s3_", while
    // the false argument leaves "notice" bare, which is why it was still found under server 4.
    EXPECT_EQ(raw("p1general", "s3_guidekey"), nlohmann::json(2));
    EXPECT_EQ(raw("p1general", "notice"), nlohmann::json::array({7, "text"}));
}

// Joined without a separator, server 1 with key "23" and server 12 with key "3" would both give
// "123". The stored forms s1_23 and s12_3 differ.
TEST_F(Storage, ServerIndexAndKeyCannotRunTogether) {
    ShareMng::UDID("p1");
    server = 1;
    ShareMng::setGeneral("23", 1);
    server = 12;
    EXPECT_FALSE(ShareMng::getGeneral("3"));
    ShareMng::setGeneral("3", 5);
    server = 1;
    EXPECT_EQ(ShareMng::getGeneral("23"), nlohmann::json(1));
}

TEST_F(Storage, NoServerChosenNoServerKey) {
    ShareMng::UDID("p1");
    ShareMng::setGeneral("guidekey", 2);
    ShareMng::setLock("77", true);
    EXPECT_FALSE(ShareMng::getGeneral("guidekey"));
    EXPECT_FALSE(ShareMng::getLock("77"));
}

TEST_F(Storage, EachIdentifierHasItsOwnStoresAndSettings) {
    ShareMng::UDID("p1");
    server = 1;
    ShareMng::setGeneral("sellkey", 1);
    GameConfig::save(false, true);

    ShareMng::UDID("p2");
    EXPECT_FALSE(ShareMng::getGeneral("sellkey"));
    // A change of identifier takes up its settings at once: p2 has none stored, so music is on
    // again although p1 has just saved it off.
    EXPECT_TRUE(GameConfig::isBgOn());

    ShareMng::UDID("p1");
    EXPECT_EQ(ShareMng::getGeneral("sellkey"), nlohmann::json(1));
    EXPECT_FALSE(GameConfig::isBgOn());
}

TEST_F(Storage, AStoredListIsACopy) {
    ShareMng::UDID("p1");
    server = 2;
    nlohmann::json list = {1, {2, 3}};
    ShareMng::setGeneral("chatinfo", list);
    ShareMng::setGeneral("chatinfo", nlohmann::json::array({4}));
    EXPECT_EQ(list, (nlohmann::json{1, {2, 3}}));
    EXPECT_EQ(ShareMng::getGeneral("chatinfo"), nlohmann::json::array({4}));
}

TEST_F(Storage, SettingsSurviveARestart) {
    ShareMng::UDID("p1");
    EXPECT_TRUE(GameConfig::isBgOn());
    GameConfig::save(false, false);
    restart();
    EXPECT_FALSE(GameConfig::isBgOn());
    EXPECT_FALSE(GameConfig::isEffectOn());
    EXPECT_DOUBLE_EQ(GameConfig::musicBgVolumn(), 0.3);
    EXPECT_DOUBLE_EQ(GameConfig::musicEffectVolumn(), 1);
    EXPECT_EQ(raw("p1general", "bg"), nlohmann::json(false));
}

TEST_F(Storage, LocksAreWrittenThroughVideosAndDeletionsWaitForAFlush) {
    ShareMng::UDID("p1");
    server = 5;
    ShareMng::setLock("1001", true);
    ShareMng::setVideo("9", nlohmann::json::array({1, 2}));
    restart();
    EXPECT_TRUE(ShareMng::getLock("1001"));
    EXPECT_EQ(ShareMng::getVideo("9"), nlohmann::json::array({1, 2}));

    // A deletion shows at once but is not yet in the file: after the restart the lock is back, and
    // it takes flushLock() to make its removal last.
    ShareMng::deleteLock("1001");
    ShareMng::deleteVideo("9");
    EXPECT_FALSE(ShareMng::getLock("1001"));
    EXPECT_FALSE(ShareMng::getVideo("9"));
    restart();
    EXPECT_TRUE(ShareMng::getLock("1001"));
    ShareMng::deleteLock("1001");
    ShareMng::deleteVideo("9");
    ShareMng::flushLock();
    restart();
    EXPECT_FALSE(ShareMng::getLock("1001"));
    EXPECT_FALSE(ShareMng::getVideo("9"));
    // The row itself is gone, not kept with a false value.
    EXPECT_EQ(raw("p1lock", "s5_1001"), std::nullopt);
}

TEST_F(Storage, IdentifierIsOnlyAStoreName) {
    // The quote would end an SQL string joined by hand, and the dots would lead out of dir if the
    // identifier were part of a path.
    const std::string odd = "x'); DROP TABLE kv; --/../..";
    ShareMng::UDID(odd);
    server = 1;
    ShareMng::setGeneral("k", 1);
    restart();
    EXPECT_EQ(ShareMng::UDID(), odd);
    EXPECT_EQ(ShareMng::getGeneral("k"), nlohmann::json(1));
    // Only the database and its journal files exist.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().rfind("local.db", 0), 0u) << entry.path();
}

} // namespace
