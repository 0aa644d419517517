/*
 * Puts small files under a temporary packaged root and checks what the file manager returns, logs
 * and reports for them. SetUp points the shared root at the test's own folder and turns debug
 * messages into lines in notes. The tests then place bytes with write and read them back by their
 * packaged names. TearDown restores the earlier root before the folder is deleted, so the shared
 * root is not left pointing at a removed path.
 */
#include "OwnTempDir.h"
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
        root = ownDir.path();
        std::filesystem::create_directories(root / "assets/configs");
        engine::PackagedFiles::setRoot(root);
        // A note joins source, level and text with bars, so a missing file reads "FileMng|2|..."
        // and one string comparison covers all three.
        DebugMng::sink() = [this](const std::string& msg, const std::string& source, int level) {
            notes.push_back(source + "|" + std::to_string(level) + "|" + msg);
        };
    }
    void TearDown() override {
        engine::PackagedFiles::setRoot(savedRoot);
        std::filesystem::remove_all(root);
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the next read. Binary mode keeps "\r\n" as written on any platform. The folder must
    // exist already, because ofstream creates none.
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }

    OwnTempDir ownDir{"elm-filemng"};
    std::filesystem::path savedRoot, root;
    std::vector<std::string> notes;
};

TEST_F(FileMngTest, ReadsCompressedAndPlainText) {
    write("assets/configs/itemConfig", engine::deflate("1_0:#升级所需求经验:5#\r\n"));
    write("assets/configs/plain", "明文");
    EXPECT_EQ(FileMng::getFileStr("assets/configs/itemConfig"), "1_0:#升级所需求经验:5#\r\n");
    // The second argument false returns the bytes as they are; without it the content has to
    // inflate.
    EXPECT_EQ(FileMng::getFileStr("assets/configs/plain", false), "明文");
    // Two characters of three UTF-8 bytes each give the six bytes, read without inflating.
    EXPECT_EQ(FileMng::getATFBytes("assets/configs/plain"),
              (std::vector<std::uint8_t>{0xE6, 0x98, 0x8E, 0xE6, 0x96, 0x87}));
    EXPECT_TRUE(notes.empty());
}

TEST_F(FileMngTest, MissingCorruptAndUnsafeNamesGiveNothing) {
    write("assets/configs/bad", "not zlib");
    EXPECT_FALSE(FileMng::getFileStr("assets/configs/none"));
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes[0], "FileMng|2|文件：assets/configs/none没有找到");
    EXPECT_FALSE(FileMng::getFileStr("assets/configs/bad"));
    EXPECT_FALSE(FileMng::getATFBytes("../outside"));
    // An absolute name is refused even where that file exists and could be read.
    EXPECT_FALSE(FileMng::getFileStr("/etc/passwd", false));
}

TEST_F(FileMngTest, AnUnusableTextFileIsReportedWithItsFolder) {
    std::vector<std::string> reports;
    FileMng::onUnusable() = [&](const std::string& message) { reports.push_back(message); };
    write("assets/configs/bad", "not zlib");
    write("assets/configs/good", engine::deflate("text"));
    const std::string folder = std::filesystem::absolute(root).string() + "/";
    const struct {
        std::string name, reason;
    } cases[] = {
        {"assets/configs/none", "not found"},
        {"assets/configs/bad", "corrupt: it does not inflate"},
        {"../outside", "not a packaged file name"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count of one belongs to this name alone.
        reports.clear();
        EXPECT_FALSE(FileMng::getFileStr(c.name));
        ASSERT_EQ(reports.size(), 1u) << c.name;
        EXPECT_EQ(reports[0],
                  "packaged file " + c.name + " unusable (" + c.reason + "), searched in " + folder);
    }
    // A picture may be optional: its absence is logged only.
    reports.clear();
    EXPECT_FALSE(FileMng::getATFBytes("assets/configs/none"));
    EXPECT_TRUE(FileMng::getFileStr("assets/configs/good"));
    EXPECT_TRUE(reports.empty());

    // With no assets/ folder at all, the report says what --assets-dir takes.
    std::filesystem::remove_all(root / "assets");
    // The list was just found empty, so the single report comes from this call.
    EXPECT_FALSE(FileMng::getFileStr("assets/configs/none"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("holds no assets/ folder: --assets-dir takes the folder holding assets/"),
              std::string::npos)
        << reports[0];
}
