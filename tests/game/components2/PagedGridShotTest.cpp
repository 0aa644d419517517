/*
 * Renders a full page of cards with its pager and a badge into a picture file, once for each of
 * two canvas sizes. Everything is laid out in 1190 x 700 coordinates on one screen sprite, whose
 * scale fits it to the stage. The pager's callback fills the list, so the cards get their data
 * when the pager is reset, before the shot is taken. The test itself checks just that the file can
 * be read and has the expected width.
 */
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/ShotStage.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyList.h"
#include "game/common/components/NumerAlertShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/components/ComponentsFixture.h"

#include <SDL_image.h>

#include <string>

namespace {

// A card cell: the quality frame over a dark card ground, the quality shield and a star row.
class CardCell : public MyBaseListRender {
public:
    static constexpr int W = 136, H = 224;
    CardCell() {
        // 8 px smaller than the card on each side, so the ground stays within the frame drawn over
        // it.
        auto ground = engine::Quad::create(W - 16, H - 16, 0x1B1F2A);
        ground->setPosition(8, 8);
        addChild(ground);
        frame_ = AssetMng::getImg("CardFrame_1", 0, 0, this, W, H);
        shield_ = AssetMng::getImg("Card_qual_1", 12, 12, this, 41, 42);
        for (int i = 0; i < 3; ++i)
            stars_.push_back(AssetMng::getImg("Main_Card_Star", 24 + i * 30, H - 44, this, 28, 28));
    }
    void draw() override {
        MyBaseListRender::draw();
        // The items must be plain ints; any other type makes the cast throw.
        const int q = std::any_cast<int>(data());
        // The result is dropped: the image passed last takes the new picture, so redrawing adds no
        // children to the cell.
        AssetMng::getImg("CardFrame_" + std::to_string(q), 0, 0, nullptr, W, H, frame_);
        AssetMng::getImg("Card_qual_" + std::to_string(q), 12, 12, nullptr, 41, 42, shield_);
        // The stars centred under the card.
        const int shown = (q + 1) / 2;
        for (std::size_t i = 0; i < stars_.size(); ++i) {
            stars_[i]->setVisible(static_cast<int>(i) < shown);
            // One star stands at (136 - 30) / 2 + 1 = 54; three stand at 24, 54 and 84.
            stars_[i]->setX((W - shown * 30) / 2 + 1 + static_cast<int>(i) * 30);
        }
    }

private:
    std::shared_ptr<engine::Image> frame_, shield_;
    std::vector<std::shared_ptr<engine::Image>> stars_;
};

// A paged screen of card cells for a person to look at: ground, plate, a 2 x 5 grid, the pager and
// a badge, at both canvas sizes.
TEST(PagedGridShot, CardsOnAPage) {
    for (auto [width, height] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        HeadlessFrames frames;
        // The root is shared by the whole process, so it is put back after the shot.
        const auto savedRoot = engine::PackagedFiles::root();
        engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
        AssetMng::init();
        ItemMng::initClientConfig();
        PoolMng::init();
        for (const char* atlas : {"base", "loading", "cards"})
            AssetMng::loadTmpTextureAtlas(atlas);
        {
            ShotStage stage(width, height, ShotStage::Root::Unscaled);
            ASSERT_TRUE(stage.ok()) << stage.error();
            // The canvas stretched to the window.
            auto screen = engine::Sprite::create();
            // The two factors may differ: 2160 x 1080 gives about 1.82 across and 1.54 down.
            screen->setScale(width / 1190.0, height / 700.0);
            stage.root()->addChild(screen);
            AssetMng::getImg("loading_bg", 0, 0, screen.get(), 1190, 700);
            AssetMng::getImg("panel_big", 80, 56, screen.get(), 1030, 600);
            // Five columns take 5 * 136 + 4 * 16 = 744 px, from x 223 to 967, and two rows end at
            // y 560, above the page label.
            auto list = MyList::getMyList(595, 96, 2, 5, CardCell::W, CardCell::H, 16, 16,
                                          MyList::renderOf<CardCell>(), screen.get());
            std::vector<std::any> page;
            for (int i = 0; i < 10; ++i)
                page.emplace_back(1 + i % 6);
            auto left = MyBtn::getMyBtn(AssetMng::getPicture("btn_page_left"), screen.get(), 112, 296);
            auto right = MyBtn::getMyBtn(AssetMng::getPicture("btn_page_right"), screen.get(), 998, 296);
            auto label = MyNumTF::getMyNumTF(595, 584, screen.get());
            MyJump jump(label, left, right, [&](int) { list->setDataProvider(page); });
            // Page 2 of 5 has neighbours on both sides, so both arrows are in the picture.
            jump.reset(2, 5);
            auto badges = NumerAlertShow::getAlertShow(screen.get(), {{1040, 264}});
            badges->setData({3});
            stage.shoot("paged-grid", frames.clock(), 0);
            SDL_Surface* shot = IMG_Load(stage.path("paged-grid").c_str());
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(shot->w, width);
            SDL_FreeSurface(shot);
        }
        engine::PackagedFiles::setRoot(savedRoot);
    }
}

} // namespace
