#include "TipsFixture.h"

#include "game/common/components/IconLevelShow.h"
#include "game/common/components/IconListRender.h"
#include "game/common/components/MyList.h"
#include "game/common/components/SmallIconListRender.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/System.h"
#include "game/configs/ConfigConst.h"
#include "game/modules/tips/HeroTips.h"

namespace {

std::string levelText(const engine::Sprite& cell) {
    auto tf = cell.findDescendant<MyNumTF>("level");
    return tf && tf->visible() ? tf->text() : "<none>";
}

} // namespace

class IconCells : public TipsTest {};

// A cell makes its face on the first draw and re-fills it: currencies show their count (none for
// 0 or vigour), cards and props their level; the small cell fills 100 x 100.
TEST_F(IconCells, FacesOfCurrenciesAndCards) {
    auto cell = BaseSprite::create<IconListRender>();
    auto small = BaseSprite::create<SmallIconListRender>();
    root->addChild(cell);
    root->addChild(small);
    EXPECT_FALSE(cell->face());
    auto gold = record<System>(ConfigConst::GOLD);
    gold->num = 500;
    auto silver = record<System>(ConfigConst::SILVER);
    silver->num = 0;
    auto vigour = record<System>(ConfigConst::VIGOUR);
    vigour->num = 30;
    auto hero = record<Hero>(10002);
    struct Case {
        const char* what;
        std::any data;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"gold", gold, "500"},
        {"silver without a count", silver, ""},
        {"vigour", vigour, ""},
        {"hero", hero, hero->levelShow()},
        {"hero as its base", std::shared_ptr<BaseItem>(hero), hero->levelShow()},
    };
    std::shared_ptr<IconLevelShow> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (MyBaseListRender* r :
             {static_cast<MyBaseListRender*>(cell.get()), static_cast<MyBaseListRender*>(small.get())}) {
            r->setData(c.data);
            r->draw();
            EXPECT_EQ(levelText(*r), c.text);
        }
        if (!first) first = cell->face();
        EXPECT_EQ(cell->face(), first) << "re-filled in place";
    }
    EXPECT_NEAR(cell->face()->scaleX(), IconLevelShow::AUTO_SCALE, 1e-9);
    // The 188 x 190 face (its name tab reaches above it) scaled onto the 100 x 100 cell.
    EXPECT_NEAR(small->face()->scaleX(), 100.0 / 188, 1e-9);
    EXPECT_NEAR(small->face()->scaleY(), 100.0 / 190, 1e-9);
}

// The price of a card as a face of the price kind shows, and the hero tip's price field agrees.
TEST_F(IconCells, PriceOnTheFaceAndInTheTip) {
    auto hero = record<Hero>(10001);
    hero->resetAttributes();
    ASSERT_TRUE(hero->price);
    auto face = IconLevelShow::getIconLevelShow(0, 0, root.get(), IconLevelShow::PRICE);
    face->setData(hero);
    auto line = face->findDescendant<MyNumTF>("extra");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), "A" + std::to_string(*hero->price));
    HeroTips::Myself()->show(hero);
    EXPECT_EQ(HeroTips::Myself()->priceTF()->text(), std::to_string(*hero->price));
}

// The hero tip's souls: one row of five small cells, 110 px apart, not draggable, the inlaid souls
// in order.
TEST_F(IconCells, HeroTipSoulRow) {
    auto hero = record<Hero>(10001);
    hero->setProps({record<Prop>(30001), record<Prop>(30005), record<Prop>(30006)});
    HeroTips::Myself()->show(hero);
    const auto& souls = HeroTips::Myself()->souls();
    EXPECT_FALSE(souls->dragged());
    const auto cells = souls->listRenders();
    ASSERT_EQ(cells.size(), 5u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->visible(), i < 3);
        if (i < 3) {
            EXPECT_EQ(cells[i]->x(), 110.0 * static_cast<double>(i));
            EXPECT_EQ(MyBaseListRender::itemOf(cells[i]->data()), hero->props()[i]);
        }
    }
    EXPECT_EQ(souls->x(), 592);
    EXPECT_EQ(souls->y(), 440);
}
