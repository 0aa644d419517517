/*
 * Renders sheets of card and icon faces to picture files and leaves the judgement of their looks
 * to the viewer. Each test passes shoot a scene callback that fills an empty screen in 1190 by 700
 * coordinates. For each canvas size shoot scales that screen, lays the ground, runs the callback,
 * saves the picture and loads it again. The checks cover only that the stage works and that the
 * file loads with the right width.
 */
#include "FacesFixture.h"

#include "game/ShotStage.h"
#include "game/common/components/CardShow.h"
#include "game/common/components/IconLevelShow.h"
#include "game/common/items/Box.h"
#include "game/common/items/System.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/ScreenLinks.h"

#include <SDL_image.h>

#include <functional>
#include <string>

namespace {

using Draw = std::function<void(engine::Sprite& screen)>;

} // namespace

// Card and icon faces over a hub-like ground for a person to look at, at both canvas sizes.
class FacesShot : public Faces {
protected:
    // The scene runs once for each size on a new screen, so it has to build its nodes on every
    // call. A failed ASSERT returns from here, which also skips the sizes still to come.
    void shoot(const std::string& name, const Draw& scene) {
        for (auto [width, height] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
            ShotStage stage(width, height, ShotStage::Root::Unscaled);
            ASSERT_TRUE(stage.ok()) << stage.error();
            auto screen = engine::Sprite::create();
            // The axes scale independently: 2160 / 1190 is about 1.82 and 1080 / 700 about 1.54,
            // so the larger picture is stretched sideways. At 1190 by 700 both factors are 1.
            screen->setScale(width / 1190.0, height / 700.0);
            stage.root()->addChild(screen);
            AssetMng::getImg("loading_bg", 0, 0, screen.get(), 1190, 700);
            // Placed before the scene so that the faces lie above it. It leaves margins of 24 at
            // the left and right (24 + 1142 + 24 = 1190) and 16 at the top and bottom.
            AssetMng::getImg("panel_big", 24, 16, screen.get(), 1142, 668);
            scene(*screen);
            stage.shoot(name, frames.clock(), 12, 25); // the souls turn a little
            SDL_Surface* shot = IMG_Load(stage.path(name).c_str());
            ASSERT_NE(shot, nullptr);
            // EXPECT lets a wrong width be reported and still reach SDL_FreeSurface; an ASSERT
            // would return and leave the surface allocated.
            EXPECT_EQ(shot->w, width);
            SDL_FreeSurface(shot);
        }
    }
    // The numbers after the id are easy to swap: hero(10002, 1, 1, 2, 0, 5) is quality 1, one star
    // of at most two, no holes, level 5.
    std::shared_ptr<Hero> hero(int bid, int quality, int star, int maxStar, int holes, int level) {
        auto made = record<Hero>(bid);
        made->quality = quality;
        made->maxStar = maxStar;
        made->setStar(star);
        made->holes = holes;
        made->setLevel(level);
        return made;
    }
};

TEST_F(FacesShot, Cards) {
    shoot("card-faces", [&](engine::Sprite& screen) {
        constexpr double scale = 0.5;
        // From left to right the quality climbs from 1 to 6 and the holes from 0 to 5.
        const std::vector<std::shared_ptr<BaseItem>> top = {
            hero(10002, 1, 1, 2, 0, 5),  hero(10003, 2, 2, 3, 1, 12), hero(10001, 3, 3, 4, 2, 30),
            hero(10007, 4, 4, 5, 3, 45), hero(10010, 5, 5, 5, 4, 70), hero(10005, 6, 4, 4, 5, 100)};
        // The cast is valid because hero() made this entry. It shares the object in the list, so
        // the souls set here appear on the fourth card: two filled holes of three.
        auto inlaid = std::static_pointer_cast<Hero>(top[3]);
        auto gem = record<Prop>(30006);
        inlaid->setProps({gem, record<Prop>(30004)});
        auto soul = record<Prop>(30004);
        soul->setLevel(7);
        auto sword = record<Prop>(30105);
        sword->setLevel(6);
        auto gold = record<System>(ConfigConst::GOLD);
        gold->num = 1200;
        const std::vector<std::shared_ptr<BaseItem>> bottom = {soul, sword, gold, record<Monster>(60005),
                                                               record<Monster>(60001)};
        for (std::size_t i = 0; i < top.size(); ++i) {
            auto face = CardShow::getCardShow(64 + static_cast<double>(i) * 176, 48, &screen);
            face->setScale(scale * 1.15);
            face->setData(top[i]);
        }
        for (std::size_t i = 0; i < bottom.size(); ++i) {
            // The last entry, a monster, is the one battle card on the sheet.
            const int kind = i == 4 ? CardShow::BATTLE : CardShow::NORMAL;
            auto face = CardShow::getCardShow(72 + static_cast<double>(i) * 210, 356, &screen, kind);
            face->setScale(scale * 1.15);
            face->setData(bottom[i]);
        }
    });
}

TEST_F(FacesShot, Icons) {
    // The experience line appears only when more than one can be chosen, so this must be in place
    // before the EXP face gets its record.
    ScreenLinks::get().swallowChooseMaxNum = [] { return 6; };
    shoot("icon-faces", [&](engine::Sprite& screen) {
        auto locked = hero(10001, 3, 3, 4, 2, 30);
        locked->isLocked = true;
        auto soul = record<Prop>(30005);
        soul->setLevel(9);
        auto equipment = record<Prop>(30104);
        equipment->setLevel(5);
        auto box = record<Box>(140006);
        auto gold = record<System>(ConfigConst::GOLD);
        gold->num = 500;
        auto silver = record<System>(ConfigConst::SILVER);
        silver->num = 12000;
        const std::vector<std::shared_ptr<BaseItem>> top = {
            locked, hero(10010, 5, 5, 5, 0, 88), record<Monster>(60003), soul, equipment, box};
        const std::vector<std::shared_ptr<BaseItem>> bottom = {gold,
                                                               silver,
                                                               record<System>(ConfigConst::VIGOUR),
                                                               hero(10004, 2, 2, 3, 1, 9),
                                                               record<Prop>(30102),
                                                               record<Prop>(30003)};
        for (std::size_t i = 0; i < top.size(); ++i) {
            auto face = IconLevelShow::getIconLevelShow(88 + static_cast<double>(i) * 176, 64, &screen);
            face->setData(top[i]);
            if (i == 1) face->setSelected(true);
        }
        for (std::size_t i = 0; i < bottom.size(); ++i) {
            // The kind follows the position, so the order of the bottom list matters: three
            // currencies are PLAIN, the hero and the equipment show a PRICE, and the soul at index
            // 5 shows EXP.
            const int kind = i < 3 ? IconLevelShow::PLAIN : i < 5 ? IconLevelShow::PRICE : IconLevelShow::EXP;
            auto face =
                IconLevelShow::getIconLevelShow(88 + static_cast<double>(i) * 176, 360, &screen, kind);
            face->setData(bottom[i]);
        }
    });
}
