#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/PackagedFiles.h"
#include "engine/io/Zlib.h"
#include "game/GameTestContext.h"
#include "game/configs/FileMng.h"
#include "game/net/DebugMng.h"

class FileMngTest : public GameTest {
protected:
    void SetUp() override {
        savedRoot = engine::PackagedFiles::root();
        root = std::filesystem::temp_directory_path() /
               ("filemng-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "assets/configs");
        engine::PackagedFiles::setRoot(root);
        DebugMng::sink() = [this](const std::string& msg, const std::string& source, int level) {
            notes.push_back(source + "|" + std::to_string(level) + "|" + msg);
        };
    }
    void TearDown() override {
        engine::PackagedFiles::setRoot(savedRoot);
        std::filesystem::remove_all(root);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }

    std::filesystem::path savedRoot, root;
    std::vector<std::string> notes;
};

TEST_F(FileMngTest, ReadsCompressedAndPlainText) {
    write("assets/configs/itemConfig", engine::deflate("1_0:#升级所需求经验:5#\r\n"));
    write("assets/configs/plain", "明文");
    EXPECT_EQ(FileMng::getFileStr("assets/configs/itemConfig"), "1_0:#升级所需求经验:5#\r\n");
    EXPECT_EQ(FileMng::getFileStr("assets/configs/plain", false), "明文");
    EXPECT_EQ(FileMng::getATFBytes("assets/configs/plain"),
              (std::vector<std::uint8_t>{0xE6, 0x98, 0x8E, 0xE6, 0x96, 0x87}));
    EXPECT_TRUE(notes.empty());
}

TEST_F(FileMngTest, MissingCorruptAndUnsafeNamesGiveNothing) {
    write("assets/configs/bad", "not zlib");
    EXPECT_FALSE(FileMng::getFileStr("assets/configs/none"));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "FileMng|2|文件：assets/configs/none没有找到");
    EXPECT_FALSE(FileMng::getFileStr("assets/configs/bad"));
    EXPECT_FALSE(FileMng::getATFBytes("../outside"));
    EXPECT_FALSE(FileMng::getFileStr("/etc/passwd", false));
    EXPECT_EQ(notes.size(), 4u);
}
