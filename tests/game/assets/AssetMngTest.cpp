/*
 * Exercises the atlas and picture store behind AssetMng without packaged files: PNGs are made in
 * memory, served through the readFile hook and counted, so a test can tell a file read from a
 * rebuild out of memory. Assets installs the hooks and a config of small atlases; ScreenArt adds a
 * stage and a software renderer, and QuietScreenArt leaves the dialogs unconnected. The later
 * tests put ArtProbe screens on the stage, take them off and then draw a frame, since an unused
 * atlas is released once a frame has been drawn.
 */
#include "game/configs/AssetMng.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureRoot.h"
#include "engine/render/Batcher.h"
#include "engine/text/TextInput.h"
#include "game/FrameFixture.h"
#include "game/GameContext.h"
#include "game/Index.h"
#include "game/common/display/BaseUI.h"
#include "game/manager/ItemMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/Alert/LoadingUI.h"
#include "game/net/DebugMng.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives the PNG bytes of one flat colour. The memory stream cannot grow past its 64 KiB buffer, so
// the encoded image must fit; a single colour packs small enough even at 1600 by 1400.
Bytes png(int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    Bytes out(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The 0 keeps the stream open after the save, because its position is the encoded length that
    // the buffer is then cut to.
    IMG_SavePNG_RW(surface, rw, 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return out;
}

// Builds one atlas's config element, with regions 10 by 8 laid side by side from x 0. Regions
// {"a", "b"} get x 0 and 10, so a region's x tells its place in the list; a picture 80 wide holds
// eight of them.
std::string atlasEntry(const std::string& atlas, const std::vector<std::string>& regions) {
    std::string xml = "<config name=\"" + atlas + ".xml\"><TextureAtlas>";
    int x = 0;
    for (const auto& r : regions) {
        xml += "<SubTexture name=\"" + r + "\" x=\"" + std::to_string(x) +
               "\" y=\"0\" width=\"10\" height=\"8\"/>";
        x += 10;
    }
    return xml + "</TextureAtlas></config>";
}

// Packaged files served from memory, each read counted.
class Assets : public ::testing::Test {
protected:
    // Keyed by full path, as in assets/atf/pc/team.atf. A test adds or erases entries to change
    // what the loader finds.
    std::map<std::string, Bytes> files;
    // Counts attempts by path, failed ones included, as the count goes up before the lookup.
    std::map<std::string, int> reads;
    std::vector<std::string> notes;

    // False for a test that hears the loader itself, without the dialogs over it.
    bool dialogs = true;

    // Derived fixtures call this first, since it creates root and the atlas files they build on.
    // dialogs is read here, so a change made in a test body comes too late.
    void SetUp() override {
        if (dialogs) Index::connectDialogs();
        AssetMng::init();
        AssetMng::readFile() = [this](const std::string& path) -> std::optional<Bytes> {
            ++reads[path];
            auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
        DebugMng::sink() = [this](const std::string& msg, const std::string&, int) { notes.push_back(msg); };
        root = engine::Sprite::create();
        SceneMng::init(root);
        std::string config = "<root>";
        int n = 0;
        for (const char* atlas :
             {"loading", "renderRes", "cards", "beff1", "beff2", "base", "effect", "map1", "team", "equip"}) {
            std::string name = atlas;
            files["assets/atf/pc/" + name + ".atf"] = png(80, 8);
            // n differs for each atlas, so shared_0 to shared_9 are ten names under one prefix,
            // one in each atlas; map1, the eighth, has shared_7.
            config += atlasEntry(name, {name + "_a", name + "_b", "shared_" + std::to_string(n++)});
        }
        // The names are listed out of order, so a sorted result cannot come from the config's own
        // order.
        config += atlasEntry("frames", {"run_10", "run_2", "run_1"});
        files["assets/atf/pc/frames.atf"] = png(80, 8);
        ItemMng::loadClientConfig(config + "</root>");
    }
    // operator[] adds a zero entry for a path never read, so an atlas nobody asked for gives 0.
    int readsOf(const std::string& atlas) { return reads["assets/atf/pc/" + atlas + ".atf"]; }
    bool noted(const std::string& text) {
        return std::any_of(notes.begin(), notes.end(),
                           [&](const auto& n) { return n.find(text) != std::string::npos; });
    }

    std::shared_ptr<engine::Sprite> root;
    // Opens the test's game context.
    HeadlessFrames frames;
};

TEST_F(Assets, BaseLoadMovesTheBarAndRemovesTheDialogBeforeCompletion) {
    bool done = false;
    // Starts true, so the check below passes only if the callback ran and found the dialog gone.
    bool dialogAtDone = true;
    AssetMng::loadUIRes([&] {
        done = true;
        dialogAtDone = LoadingUI::isPopUp();
    });
    EXPECT_TRUE(LoadingUI::isPopUp());
    EXPECT_EQ(LoadingUI::Myself()->rate(), 0);
    std::vector<double> rates;
    // The step limit turns a load that never completes into a failed assertion instead of a hang.
    for (int step = 0; step < 40 && !done; ++step) {
        frames.run(1, 1);
        // Only a changed rate is kept. The twelve values run from 1/12 to 12/12; the opening 0 is
        // not among them because the first frame already moves the bar.
        if (rates.empty() || LoadingUI::Myself()->rate() != rates.back())
            rates.push_back(LoadingUI::Myself()->rate());
    }
    ASSERT_TRUE(done);
    EXPECT_FALSE(dialogAtDone);
    ASSERT_EQ(rates.size(), 12u);
    for (std::size_t i = 0; i < rates.size(); ++i)
        EXPECT_DOUBLE_EQ(rates[i], (i + 1) / 12.0) << i;
    for (const char* atlas : AssetMng::BASEUI_RES) {
        EXPECT_EQ(readsOf(atlas), 1) << atlas;
        EXPECT_TRUE(AssetMng::getTexture(std::string(atlas) + "_a")) << atlas;
    }
    EXPECT_TRUE(noted("UI资源加载完毕，耗时"));
}

TEST_F(Assets, MissingAtlasIsSkippedAndTheLoadGoesOn) {
    // The config still names beff1, so the loader asks for the file and gets nullopt.
    files.erase("assets/atf/pc/beff1.atf");
    bool done = false;
    AssetMng::loadUIRes([&] { done = true; });
    for (int step = 0; step < 40 && !done; ++step)
        frames.run(1, 1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(AssetMng::getTexture("beff1_a"));
    EXPECT_TRUE(AssetMng::getTexture("effect_a"));
    EXPECT_TRUE(noted("beff1"));
}

TEST_F(Assets, CachedAtlasIsRebuiltFromMemory) {
    int calls = 0;
    // The second argument keeps the file's bytes in memory. The number of reads tells the paths
    // apart: loading again while registered and loading after a disposal both leave it at 1.
    AssetMng::loadTmpTextureAtlas("loading", true, [&] { ++calls; });
    EXPECT_EQ(calls, 1); // registered before the call returns
    EXPECT_TRUE(AssetMng::getTexture("loading_a"));
    AssetMng::loadTmpTextureAtlas("loading", true, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(readsOf("loading"), 1);

    AssetMng::disposeTmpTextureAtlas("loading");
    EXPECT_FALSE(AssetMng::getTexture("loading_a"));
    // Disposal dropped the textures but not the kept bytes, so this load needs no file.
    AssetMng::loadTmpTextureAtlas("loading", true);
    EXPECT_TRUE(AssetMng::getTexture("loading_a"));
    EXPECT_EQ(readsOf("loading"), 1);

    // Without caching every load after a release reads the file.
    AssetMng::loadTmpTextureAtlas("map1");
    AssetMng::disposeTmpTextureAtlas("map1");
    AssetMng::loadTmpTextureAtlas("map1");
    EXPECT_EQ(readsOf("map1"), 2);
}

TEST_F(Assets, RestoreReadsTheFileAgainNeverTheCache) {
    AssetMng::loadTmpTextureAtlas("loading", true);
    auto texture = AssetMng::getTexture("loading_a");
    ASSERT_TRUE(texture);
    engine::TextureRoot::restoreAll();
    // One read by the load and one by the restore, although the load kept the bytes.
    EXPECT_EQ(readsOf("loading"), 2);
    files.erase("assets/atf/pc/loading.atf");
    engine::TextureRoot::restoreAll();
    EXPECT_TRUE(noted("loading texture restore failed"));
    // A failed restore leaves the registration alone: lookups still give the same texture object
    // that images may hold.
    EXPECT_EQ(AssetMng::getTexture("loading_a"), texture);
}

TEST_F(Assets, TexturesByPrefixInNameOrderAcrossAtlases) {
    AssetMng::loadTmpTextureAtlas("frames");
    AssetMng::loadTmpTextureAtlas("map1");
    auto frames = AssetMng::getTextures("run_");
    // Order is by character, not by number: run_10 comes before run_2 because '1' sorts before
    // '2'.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], AssetMng::getTexture("run_1"));
    EXPECT_EQ(frames[1], AssetMng::getTexture("run_10"));
    EXPECT_EQ(frames[2], AssetMng::getTexture("run_2"));
    // Ten atlases are configured with a shared_ name, but map1 is the only one of them loaded, so
    // just shared_7 is found.
    EXPECT_EQ(AssetMng::getTextures("shared_").size(), 1u);
    EXPECT_TRUE(AssetMng::getTextures("nothing").empty());
}

// A name two atlases share comes from the first by atlas name, whatever the loading order, and
// from the other once that one is released.
TEST_F(Assets, SharedNameFollowsAtlasNameOrderThroughReleases) {
    for (const char* atlas : {"alpha", "zeta"})
        files["assets/atf/pc/" + std::string(atlas) + ".atf"] = png(80, 8);
    // The region "both" sits at x 10 in alpha, after alpha_only, and at x 0 in zeta, so its x
    // shows which atlas a lookup came from.
    ItemMng::loadClientConfig("<root>" + atlasEntry("alpha", {"alpha_only", "both"}) +
                              atlasEntry("zeta", {"both"}) + "</root>");
    // Gives -1 for no texture, a value no region here has.
    auto from = [](const std::string& name) {
        auto texture = AssetMng::getTexture(name);
        return texture ? texture->region().x : -1.0;
    };
    AssetMng::loadTmpTextureAtlas("zeta");
    EXPECT_EQ(from("both"), 0); // zeta's, the only one yet
    AssetMng::loadTmpTextureAtlas("alpha");
    EXPECT_EQ(from("both"), 10);
    AssetMng::disposeTmpTextureAtlas("alpha");
    EXPECT_EQ(from("both"), 0);
    EXPECT_EQ(from("alpha_only"), -1);
    AssetMng::loadTmpTextureAtlas("alpha");
    // Releasing the atlas that was not supplying the name must leave the result alone: alpha
    // already gives "both" when zeta goes.
    AssetMng::disposeTmpTextureAtlas("zeta");
    EXPECT_EQ(from("both"), 10);
    AssetMng::dispose();
    EXPECT_EQ(from("both"), -1);
}

// A record keeps its texture lookup: it follows every load and release, and a record looked up in
// one game's store finds nothing of that store in another.
TEST_F(Assets, PictureTextureFollowsTheAtlasStore) {
    for (const char* atlas : {"alpha", "zeta"})
        files["assets/atf/pc/" + std::string(atlas) + ".atf"] = png(80, 8);
    ItemMng::loadClientConfig("<root>" + atlasEntry("alpha", {"alpha_only", "both"}) +
                              atlasEntry("zeta", {"both"}) + "</root>");
    // One record object serves the whole test, so a lookup wrongly kept from an earlier step would
    // show as a wrong x or as a mismatch with getTexture().
    const Picture both("both", 10, 8, 4);
    auto from = [&] {
        const auto& texture = AssetMng::textureOf(both);
        EXPECT_EQ(texture, AssetMng::getTexture("both"));
        return texture ? texture->region().x : -1.0;
    };
    EXPECT_EQ(from(), -1);
    AssetMng::loadTmpTextureAtlas("zeta");
    EXPECT_EQ(from(), 0);
    AssetMng::loadTmpTextureAtlas("alpha");
    EXPECT_EQ(from(), 10);
    AssetMng::disposeTmpTextureAtlas("alpha");
    EXPECT_EQ(from(), 0);
    {
        // The scope makes another game context current until the block ends. After it the first
        // store answers again, with the same record and zeta's x of 0.
        GameContext::Scope other;
        AssetMng::init();
        EXPECT_FALSE(AssetMng::textureOf(both));
    }
    EXPECT_EQ(from(), 0);
    AssetMng::disposeTmpTextureAtlas("zeta");
    EXPECT_EQ(from(), -1);
    EXPECT_EQ(AssetMng::getImg(both, 0, 0, nullptr, 0, 0), nullptr);
    EXPECT_TRUE(noted("both texture 缺失！"));
    AssetMng::loadTmpTextureAtlas("alpha");
    auto img = AssetMng::getImg(both, 3, 4, nullptr, 20, 0);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->texture(), AssetMng::getTexture("both"));
    // The width 20 over a region 10 wide gives 2.
    EXPECT_DOUBLE_EQ(img->scaleX(), 2);
    AssetMng::dispose();
    EXPECT_EQ(from(), -1);
}

// Follows one image through the branches of getImg(), whose arguments are name, x, y, parent,
// width, height and an image to reuse. Later steps rely on the texture, position and parent left
// by earlier ones, so their order matters.
TEST_F(Assets, GetImgBranches) {
    AssetMng::loadTmpTextureAtlas("map1");
    auto p = engine::Sprite::create();

    // Missing texture: the given image (or none) comes back untouched.
    EXPECT_EQ(AssetMng::getImg("none", 1, 2, p.get(), 0, 0), nullptr);
    EXPECT_TRUE(noted("none texture 缺失！"));

    auto img = AssetMng::getImg("map1_a", 5, 6, p.get(), 0, 0);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->parent(), p.get());
    EXPECT_EQ(img->x(), 5);
    EXPECT_EQ(img->width(), 10);
    EXPECT_EQ(img->height(), 8);
    EXPECT_EQ(AssetMng::getImg("none", 0, 0, nullptr, 0, 0, img), img);

    // Same texture: neither moved nor rescaled.
    EXPECT_EQ(AssetMng::getImg("map1_a", 50, 60, nullptr, 100, 100, img), img);
    EXPECT_EQ(img->x(), 5);
    EXPECT_EQ(img->scaleX(), 1);

    // Another texture: resized to it, scaled per axis only where a size is given.
    EXPECT_EQ(AssetMng::getImg("map1_b", 7, 8, nullptr, 20, 0, img), img);
    EXPECT_EQ(img->texture(), AssetMng::getTexture("map1_b"));
    EXPECT_EQ(img->x(), 7);
    EXPECT_DOUBLE_EQ(img->scaleX(), 2);
    EXPECT_DOUBLE_EQ(img->scaleY(), 1);

    // An image with a parent stays where it is.
    auto other = engine::Sprite::create();
    // Going back to map1_a makes the texture differ, so the image is really updated: 16 over the
    // region's 8 gives scaleY 2. The parent passed in is ignored because the image already has
    // one.
    AssetMng::getImg("map1_a", 0, 0, other.get(), 0, 16, img);
    EXPECT_EQ(img->parent(), p.get());
    EXPECT_DOUBLE_EQ(img->scaleY(), 2);
}

TEST_F(Assets, SpecifiedImgLeavesAtlasTexturesAlone) {
    AssetMng::loadTmpTextureAtlas("map1");
    files["assets/atf/spec/10_hero_3.atf"] = png(512, 512);
    auto atlasTexture = AssetMng::getTexture("map1_a");
    ASSERT_TRUE(atlasTexture);
    auto img = AssetMng::getImg("map1_a", 0, 0, nullptr, 0, 0);
    ASSERT_TRUE(img);
    // The image held an atlas region; now it gets the 512 wide picture, scaled 256/512 = 0.5. The
    // atlas texture object stays registered on its 80 wide root, so other images showing it do not
    // change.
    auto shown = AssetMng::getSpecifiedImg("10_hero_3", 0, 0, nullptr, 256, 256, img);
    EXPECT_EQ(shown, img);
    EXPECT_EQ(img->texture()->width(), 512);
    EXPECT_DOUBLE_EQ(img->scaleX(), 0.5);
    EXPECT_EQ(AssetMng::getTexture("map1_a"), atlasTexture);
    EXPECT_EQ(atlasTexture->root().width(), 80);

    // Read on every call.
    AssetMng::getSpecifiedImg("10_hero_3", 0, 0, nullptr, 0, 0, img);
    EXPECT_EQ(reads["assets/atf/spec/10_hero_3.atf"], 2);
    // A name that climbs out of the folder gives no image, and the path it would make does not
    // reach the reader. The check uses count() because operator[] would create the entry.
    EXPECT_EQ(AssetMng::getSpecifiedImg("../../secret", 0, 0, nullptr, 0, 0), nullptr);
    EXPECT_EQ(reads.count("assets/atf/spec/../../secret.atf"), 0u);
}

// Records are read in document order, and the outcomes depend on it. A record is registered before
// its own references are looked up, so btn can name itself in o, while "later", further down, is
// not found by d. The second btn_up replaces the first under that name, but btn keeps the one it
// found.
TEST_F(Assets, PictureRecords) {
    pugi::xml_document doc;
    doc.load_string(R"(<pic>
        <p f="btn_up" w="100" h="40" t="4"/>
        <p f="btn" w="100.9" h="40" t="5" u="btn_up" o="btn" d="later" l=""/>
        <p f="later" w="1" h="1" t="4"/>
        <p f="area" w="x" t="6" c="4278190080"/>
        <p f="frame" w="30" h="30" t="9" lx="5" rx="6" ly="7" ry="20"/>
        <p f="btn_up" w="200" h="80" t="4"/>
    </pic>)");
    AssetMng::initPictureConfig(doc.child("pic"));

    auto btn = AssetMng::getPicture("btn");
    ASSERT_TRUE(btn);
    // The width 100.9 is cut to 100, not rounded.
    EXPECT_EQ(btn->width, 100);
    EXPECT_EQ(btn->type, 5);
    ASSERT_TRUE(btn->up);
    EXPECT_EQ(btn->up->width, 100); // resolved before the later duplicate
    EXPECT_EQ(btn->over, btn);
    EXPECT_EQ(btn->down, nullptr); // a forward reference finds nothing
    EXPECT_EQ(btn->lab, nullptr);

    auto up = AssetMng::getPicture("btn_up");
    ASSERT_TRUE(up);
    EXPECT_EQ(up->width, 200);
    // The lookup drops the extension and finds the record named area.
    auto area = AssetMng::getPicture("area.png");
    ASSERT_TRUE(area);
    // 4278190080 is 0xFF000000, above the largest signed 32-bit value 2147483647, so the colour
    // has to be read as unsigned.
    EXPECT_EQ(area->color, 0xFF000000u);
    // A width that is not a number becomes 0, and the record is still kept.
    EXPECT_EQ(area->width, 0);
    auto frame = AssetMng::getPicture("frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(std::tie(frame->lx, frame->rx, frame->ly, frame->ry), std::make_tuple(5, 6, 7, 20));

    EXPECT_EQ(AssetMng::getPicture("a.b"), nullptr);
    EXPECT_EQ(AssetMng::getPicture("unknown"), nullptr);
}

// A field's place is the root position plus its coordinate times the scale: x is 100 + 10 * 2 =
// 120 and y is 20 + 20 * 1.5 = 50. Width and height are scaled without the offset, 300 * 2 and 40
// * 1.5.
TEST_F(Assets, NativeFieldsArePlacedOnTheScreen) {
    SceneMng::SCALEX() = 2;
    SceneMng::SCALEY() = 1.5;
    root->setPosition(100, 20);
    auto native = AssetMng::getNativeTF(10, 20, 300, 40, 8, "0-9", 0xFFFF00, 40, "number");
    EXPECT_EQ(native->viewPort().x, 120);
    EXPECT_EQ(native->viewPort().y, 50);
    EXPECT_EQ(native->viewPort().w, 600);
    EXPECT_EQ(native->viewPort().h, 60);
    // The font follows the horizontal scale: 40 * 2 = 80, where the vertical one would give 60.
    EXPECT_EQ(native->fontSize(), 80);
    EXPECT_EQ(native->maxChars(), 8);
    EXPECT_EQ(native->restrict(), "0-9");
    EXPECT_EQ(native->softKeyboardType(), "number");
    EXPECT_EQ(native->returnKeyLabel(), "done");
    EXPECT_EQ(native->overlay(), nullptr);

    auto ori = AssetMng::getOriTF(350, 295, 500, 70, 7, "", 0xFFFFFF, 45, "name");
    EXPECT_EQ(ori->viewPort().x, 800);
    EXPECT_EQ(ori->text(), "name");
    EXPECT_EQ(ori->restrict(), "");
    EXPECT_TRUE(ori->editable());
    // The checks above do not end the test when they fail, so the scales are set back either way.
    SceneMng::SCALEX() = 1;
    SceneMng::SCALEY() = 1;
}

// A screen whose build asks for the atlases named when it is made, and shows the first one's
// first region.
class ArtProbe : public BaseUI {
public:
    // Hands the names over through the static next(), because initialize() runs while the object
    // is being made, before a caller could set a field on it. The list must not be empty, as its
    // first entry names the image shown.
    static std::shared_ptr<ArtProbe> make(std::vector<std::string> atlases) {
        next() = std::move(atlases);
        return create<ArtProbe>();
    }

protected:
    void initialize() override {
        BaseUI::initialize();
        // Loads made during initialize() tie an atlas to this screen; holders() counts the screen
        // for each of them while it is on the stage.
        for (const auto& atlas : next())
            AssetMng::loadTmpTextureAtlas(atlas);
        AssetMng::getImg(next().front() + "_a", 0, 0, this, 0, 0);
    }

private:
    // Lets the inherited create() reach the private constructor.
    friend class BaseUI;
    ArtProbe() : BaseUI(MID_LAYER) {}
    static std::vector<std::string>& next() {
        static std::vector<std::string> names;
        return names;
    }
};

// The atlas store with screens shown on a software renderer, frames drawn as the app draws them.
class ScreenArt : public Assets {
protected:
    void SetUp() override {
        Assets::SetUp();
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        engine::TextureRoot::setRenderer(renderer);
        batcher = std::make_unique<engine::Batcher>(renderer);
        stage = engine::Stage::create(64, 64);
        stage->addChild(root);
    }
    // The renderer is taken from the texture roots before it is destroyed, and the target is freed
    // last because the software renderer draws into it.
    void TearDown() override {
        stage.reset();
        engine::TextureRoot::setRenderer(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    // Drawing comes first, then frameDrawn(), after which unused atlases are gone. Tests therefore
    // call this between taking a screen off and checking loaded().
    void frame() {
        batcher->render(*stage);
        engine::TextureRoot::frameDrawn();
    }
    // Needs the atlas to be registered, since the texture is dereferenced unchecked. An unloaded
    // atlas will do, because its registration outlives its pixels.
    static engine::TextureRoot& rootOf(const std::string& atlas) {
        return AssetMng::getTexture(atlas + "_a")->root();
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::Batcher> batcher;
    engine::StagePtr stage;
};

TEST_F(ScreenArt, AnAtlasGoesWithItsLastScreenAndComesBackFromMemoryBeforeTheFirstFrame) {
    // Both pointers are kept for the whole test, so an atlas is released because its screens are
    // off the stage, not because they are destroyed.
    auto team = ArtProbe::make({"team"});
    auto both = ArtProbe::make({"equip", "team"});
    root->addChild(team);
    root->addChild(both);
    frame();
    EXPECT_EQ(AssetMng::holders("team"), 2);
    EXPECT_EQ(rootOf("team").surface(), nullptr); // drawn from the renderer's copy alone

    team->removeFromParent();
    frame();
    EXPECT_TRUE(rootOf("team").loaded()); // another screen shows it
    both->removeFromParent();
    frame();
    EXPECT_FALSE(rootOf("team").loaded());
    EXPECT_FALSE(rootOf("equip").loaded());
    EXPECT_EQ(AssetMng::holders("team"), 0);
    EXPECT_TRUE(AssetMng::getTexture("team_a")); // still registered

    // Shown again: ready as it is added, from the bytes in memory.
    root->addChild(team);
    // Checked with no frame() in between, so the decode has to happen inside addChild(). The atlas
    // equip stays out because its screen is still off the stage.
    EXPECT_TRUE(rootOf("team").loaded());
    EXPECT_FALSE(rootOf("equip").loaded());
    EXPECT_EQ(readsOf("team"), 1);
    EXPECT_EQ(readsOf("equip"), 1);
}

TEST_F(ScreenArt, AnImageStillShownKeepsItsAtlas) {
    auto screen = ArtProbe::make({"team"});
    root->addChild(screen);
    // Placed straight under root, so it stays shown after the screen that loaded the atlas has
    // left.
    auto image = AssetMng::getImg("team_a", 0, 0, root.get(), 0, 0);
    frame();
    screen->removeFromParent();
    frame();
    frame();
    EXPECT_TRUE(rootOf("team").loaded());
    // The local pointer still holds the image; being off the stage is what lets the atlas go.
    image->removeFromParent();
    frame();
    EXPECT_FALSE(rootOf("team").loaded());
}

TEST_F(ScreenArt, BuiltAndNotShownItsAtlasGoes) {
    auto screen = ArtProbe::make({"team"});
    frame();
    EXPECT_FALSE(rootOf("team").loaded());
    root->addChild(screen);
    EXPECT_TRUE(rootOf("team").loaded());
    EXPECT_EQ(readsOf("team"), 1);
}

// An atlas whose decode is long comes back under the busy indicator: the screen is held back while
// a frame draws the indicator, then decoded (from memory) and shown, and the indicator goes. A screen
// that leaves meanwhile takes the indicator with it.
// The busy indicator is heard by the test alone: the packaged layouts here have no indicator.
class QuietScreenArt : public ScreenArt {
protected:
    // Set in the constructor because SetUp() reads it.
    QuietScreenArt() { dialogs = false; }
};

TEST_F(QuietScreenArt, ALongDecodeWaitsAFrameUnderTheBusyIndicator) {
    // 1600 * 1400 * 4 bytes is 8,960,000. The file is swapped before the screen is made, since
    // that is when it is read.
    files["assets/atf/pc/equip.atf"] = png(1600, 1400); // 8.5 MiB decoded
    std::vector<bool> busy;
    const engine::Token heard =
        AssetMng::signals().busy.connect([&busy](bool shown) { busy.push_back(shown); });
    // A frame step, then a drawn frame, as the app runs them.
    auto step = [this] {
        stage->advanceTime(16);
        frame();
    };
    auto screen = ArtProbe::make({"equip"});
    root->addChild(screen);
    // On its first showing the atlas is already decoded from the build, so no busy signal comes;
    // the list checked below starts with the second showing.
    step();
    screen->removeFromParent();
    step();
    ASSERT_FALSE(rootOf("equip").loaded());
    // Confirms the premise: a smaller decode would be done inside addChild(), with no wait to
    // observe.
    ASSERT_GE(AssetMng::bytesToDecode({"equip"}), AssetMng::LONG_DECODE_BYTES);

    root->addChild(screen);
    EXPECT_EQ(busy, std::vector<bool>{true});
    EXPECT_FALSE(rootOf("equip").loaded());
    EXPECT_FALSE(screen->visible());
    // The hidden screen already counts as a holder while it waits.
    EXPECT_EQ(AssetMng::holders("equip"), 1);
    step(); // draws the indicator alone
    EXPECT_EQ(busy, std::vector<bool>{true});
    EXPECT_FALSE(rootOf("equip").loaded());
    step();
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    EXPECT_TRUE(rootOf("equip").loaded());
    EXPECT_TRUE(screen->visible());
    EXPECT_EQ(readsOf("equip"), 1);

    screen->removeFromParent();
    step();
    ASSERT_FALSE(rootOf("equip").loaded());
    // Added and taken off with no step between. The removal has to end the indicator, make the
    // screen visible again and drop its hold, or the waiting decode would still run in the step
    // below.
    root->addChild(screen);
    screen->removeFromParent();
    EXPECT_EQ(busy, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(screen->visible());
    EXPECT_EQ(AssetMng::holders("equip"), 0);
    step();
    EXPECT_FALSE(rootOf("equip").loaded());
}

// These atlases are exempt from release: team or equip would be unloaded after the same steps.
TEST_F(ScreenArt, BaseAtlasesAndLoadingKeepTheirLives) {
    for (const char* atlas : {"loading", "cards"}) {
        SCOPED_TRACE(atlas);
        auto screen = ArtProbe::make({atlas});
        root->addChild(screen);
        frame();
        screen->removeFromParent();
        frame();
        EXPECT_TRUE(rootOf(atlas).loaded());
    }
}

} // namespace
