/*
 * Checks that packaged files are read by relative name from one root folder, and that names or
 * links leading out of it count as no file. The root is static state shared by the whole process.
 * The fixture therefore saves it, points it at a fresh temporary tree for each test and puts it
 * back afterwards. The last test has no fixture and relies on that, as it expects the default
 * root.
 */
#include "engine/io/PackagedFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& text) {
    // An output stream does not create folders, so they are made first.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A root with assets/configs/itemConfig, a secret file beside the root and links in and out.
class PackagedFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "elm-io-XXXXXX").string();
        // mkdtemp replaces the X characters in the string itself, so pattern holds the real folder
        // name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
        root_ = base_ / "root";
        writeFile(root_ / "assets/configs/itemConfig", "items");
        writeFile(base_ / "secret", "outside");
        fs::create_symlink(base_ / "secret", root_ / "assets/out");
        fs::create_symlink(root_ / "assets/configs/itemConfig", root_ / "assets/in");
        // Must be read before setRoot, or TearDown would restore the temporary folder.
        previous_ = PackagedFiles::root();
        PackagedFiles::setRoot(root_);
    }
    void TearDown() override {
        PackagedFiles::setRoot(previous_);
        // Links are removed as links; their targets are not followed.
        fs::remove_all(base_);
    }
    fs::path base_, root_, previous_;
};

TEST_F(PackagedFilesTest, ReadsAFileUnderTheRoot) {
    const auto bytes = PackagedFiles::read("assets/configs/itemConfig");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "items");
    EXPECT_TRUE(PackagedFiles::exists("assets/configs/itemConfig"));
    EXPECT_EQ(PackagedFiles::root(), root_);
}

TEST_F(PackagedFilesTest, UnsafeOrMissingNamesAreNoFile) {
    // The length is given because the name holds a zero byte: 25 characters, the zero and the x
    // make 27. Without it the string would end at the zero and name the real file.
    const std::string withNul("assets/configs/itemConfig\0x", 27);
    // Some of these do exist on disk: assets/../../secret leads to the file beside the root,
    // assets/configs is a folder, and assets/out is a link to that same outside file.
    const std::string names[] = {"",
                                 "/etc/passwd",
                                 "../secret",
                                 "assets/../../secret",
                                 "assets/configs/..",
                                 "assets\\configs\\itemConfig",
                                 withNul,
                                 "assets/configs/missing",
                                 "assets/configs",
                                 "assets/out"};
    for (const auto& name : names) {
        EXPECT_FALSE(PackagedFiles::read(name)) << name;
        EXPECT_FALSE(PackagedFiles::exists(name)) << name;
    }
}

TEST_F(PackagedFilesTest, SafeNameTable) {
    // Two dots in a row are refused anywhere in a name, even in a..b, where they do not climb a
    // folder. A backslash and a zero byte are refused too.
    const struct {
        std::string name;
        bool safe;
    } cases[] = {{"assets/mp3/44.mp3", true},
                 {"a", true},
                 {"", false},
                 {"/assets", false},
                 {"..", false},
                 {"a/../b", false},
                 {"a..b", false},
                 {"a\\b", false},
                 {std::string("a\0b", 3), false}};
    for (const auto& c : cases)
        EXPECT_EQ(PackagedFiles::isSafeName(c.name), c.safe) << c.name;
}

TEST_F(PackagedFilesTest, TheRootMayBeGivenAsItsAssetsFolder) {
    // Names already start with assets/, so a root given as the assets folder has to be taken as
    // its parent. Otherwise the lookup would go to assets/assets/configs. A slash at the end makes
    // no difference.
    for (const fs::path& given : {root_ / "assets", fs::path((root_ / "assets").string() + "/"), root_,
                                  fs::path(root_.string() + "/")}) {
        PackagedFiles::setRoot(given);
        EXPECT_TRUE(PackagedFiles::hasAssets()) << given;
        EXPECT_TRUE(PackagedFiles::exists("assets/configs/itemConfig")) << given;
    }
    // A root whose own packaged files sit in assets/assets/ stays as given.
    writeFile(base_ / "assets/assets/configs/itemConfig", "nested");
    // This folder is called assets but has an assets folder of its own, so it is the root itself.
    PackagedFiles::setRoot(base_ / "assets");
    EXPECT_EQ(PackagedFiles::root(), base_ / "assets");
    // A folder that does not exist can be set as root; it just has no assets.
    PackagedFiles::setRoot(base_ / "empty");
    EXPECT_FALSE(PackagedFiles::hasAssets());
}

TEST_F(PackagedFilesTest, AFailedReadSaysWhy) {
    std::string why;
    EXPECT_FALSE(PackagedFiles::read("assets/configs/missing", &why));
    // Each failure writes its own reason over the last one, so one string serves all three reads.
    EXPECT_EQ(why, "not found");
    EXPECT_FALSE(PackagedFiles::read("../secret", &why));
    EXPECT_EQ(why, "not a packaged file name");
    EXPECT_FALSE(PackagedFiles::read("assets/out", &why)); // leads out of the root
    EXPECT_EQ(why, "not found");
}

TEST_F(PackagedFilesTest, ALinkInsideTheRootIsAFile) {
    // The link's target lies under the root, so it is followed and gives the target's bytes.
    const auto bytes = PackagedFiles::read("assets/in");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "items");
}

TEST(PackagedFilesDefaultTest, RootIsTheBinaryFolder) {
    // On Linux this link names the running program's own file.
    EXPECT_EQ(PackagedFiles::root(), fs::read_symlink("/proc/self/exe").parent_path());
}

} // namespace
} // namespace engine
