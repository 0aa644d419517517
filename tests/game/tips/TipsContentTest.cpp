/*
 * Shows sample records in the hero, prop, box and player tips and reads back the texts, colours,
 * textures and visibility that result. A test builds or fetches a record, hands it to the tip's
 * show and compares the tip's fields with the record's own values, so most expectations follow the
 * sample data. Several tests show one tip instance more than once, which checks that a new record
 * replaces what the last one left. Where the open or closed state matters, settle must run first,
 * because it plays the zoom to its end.
 */
#include "TipsFixture.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/Index.h"
#include "game/common/components/IconListRender.h"
#include "game/common/components/MyList.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Box.h"
#include "game/common/items/Skill.h"
#include "game/common/items/System.h"
#include "game/common/items/User.h"
#include "game/common/items/Vip.h"
#include "game/common/vo/BoxGetVO.h"
#include "game/configs/ConfigConst.h"
#include "game/configs/FileMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/tips/BoxTips.h"
#include "game/modules/tips/HeroTips.h"
#include "game/modules/tips/PropTips.h"
#include "game/modules/tips/UserTips.h"
#include "game/utils/NumUtil.h"

#include <array>

namespace {

// A hidden number comes out as "-", so one comparison checks text and visibility together, and a
// visible "0" stays distinct from a number that is not shown.
template <std::size_t N>
std::vector<std::string> textsOf(const std::array<std::shared_ptr<MyNumTF>, N>& tfs) {
    std::vector<std::string> out;
    for (const auto& tf : tfs)
        out.push_back(tf->visible() ? tf->text() : "-");
    return out;
}

// Compares the image's texture with the one AssetMng gives for the name. A null or hidden image
// counts as not shown, even when its texture would match.
bool shows(const std::shared_ptr<engine::Image>& image, const std::string& texture) {
    return image && image->visible() && image->texture() == AssetMng::getTexture(texture);
}

} // namespace

// Adds a log of portrait reads to the tip fixture, so a test can tell a cached portrait from one
// loaded again.
class Tips : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        // Only paths under atf/spec/ are logged, which keeps other asset reads out of the counts.
        // The bytes still come from FileMng, so the portraits really load.
        AssetMng::readFile() = [this](const std::string& path) {
            if (path.find("atf/spec/") != std::string::npos) reads.push_back(path);
            return FileMng::getATFBytes(path);
        };
    }
    std::shared_ptr<Hero> hero(int bid, double totalExp) {
        auto h = record<Hero>(bid);
        h->setTotalExp(totalExp);
        return h;
    }
    std::vector<std::string> reads;
};

// A hero outside the line-up: name in its quality colour, portrait, marks, numbers, skill, locks
// over the slots it lacks, its inlaid souls, no bonuses; centred whichever side the finger is on.
TEST_F(Tips, HeroTipShowsTheHero) {
    auto h = hero(10001, 5000);
    // The elements hole0 to hole4 are the locks, and one shows when its index is not below holes:
    // with 2 holes, hole2, hole3 and hole4 are visible, and with 5 none is.
    h->holes = 2;
    h->setProps({record<Prop>(30001), record<Prop>(30004)});
    auto& tip = *HeroTips::Myself();
    tip.show(h, false);
    settle();
    ASSERT_TRUE(HeroTips::isPopUp());
    EXPECT_EQ(tip.parent(), SceneMng::tipLayer().get());
    // 595 and 350 are the middle of a 1190 by 700 screen. The x is checked again after the show
    // with true, since the side must not move this tip.
    EXPECT_EQ(tip.x(), 595);
    EXPECT_EQ(tip.y(), 350);
    EXPECT_EQ(played("44"), 1);

    EXPECT_EQ(tip.nameTF()->text(), "Taverel");
    EXPECT_EQ(tip.nameTF()->color(), 0x0066FFu);
    EXPECT_EQ(tip.shownRole(), std::optional<std::string>("hero1_2"));
    ASSERT_TRUE(tip.art());
    EXPECT_EQ(tip.art()->width(), 512);
    EXPECT_TRUE(shows(tip.professionMark(), "Tips_type_3"));
    EXPECT_TRUE(shows(tip.qualityMark(), "Tips_lq_3"));
    EXPECT_EQ(tip.levelTF()->text(), std::to_string(h->level()));
    EXPECT_EQ(tip.starTF()->text(), "2P");
    EXPECT_EQ(tip.expTF()->text(), std::to_string(NumUtil::toInt32(h->curExp)) + "/" +
                                       std::to_string(NumUtil::toInt32(h->nextExp)));
    EXPECT_EQ(tip.feedTF()->text(), std::to_string(h->exp));
    // The price is optional. For a record without one, value_or makes the expected text "-1"
    // instead of reading an empty optional.
    EXPECT_EQ(tip.priceTF()->text(), std::to_string(h->price.value_or(-1)));
    EXPECT_EQ(textsOf(tip.attributeTFs()),
              (std::vector<std::string>{std::to_string(h->strength), std::to_string(h->intelligence),
                                        std::to_string(h->nimbly), std::to_string(h->agility),
                                        std::to_string(h->HP)}));
    // Outside the line-up both the five bonus numbers and the marks beside them must be hidden,
    // not written as 0.
    EXPECT_EQ(textsOf(tip.bonusTFs()), (std::vector<std::string>(5, "-")));
    EXPECT_EQ(visibleOf(tip, {"strAdd", "intAdd", "nimAdd", "agiAdd", "HPAdd"}), std::vector<std::string>{});
    auto skill = h->skill();
    ASSERT_TRUE(skill);
    EXPECT_EQ(tip.skillLabel()->text(), skill->name + ": " + skill->desc);
    // Room for a long description's five lines.
    EXPECT_DOUBLE_EQ(tip.skillLabel()->tf()->fieldWidth(), 1000);
    EXPECT_DOUBLE_EQ(tip.skillLabel()->tf()->fieldHeight(), 170);
    EXPECT_EQ(visibleOf(tip, {"hole0", "hole1", "hole2", "hole3", "hole4"}),
              (std::vector<std::string>{"hole2", "hole3", "hole4"}));
    EXPECT_EQ(tip.souls()->dataProvider().size(), 2u);
    EXPECT_TRUE(tip.content()->isFlattened());

    // Shown again on the other side, with five holes and in the line-up of a level-12 player.
    auto user = std::make_shared<User>();
    // The tip is handed only the hero, so the player whose level and bonuses it adds has to be
    // bound before the second show. Each base attribute gains the level plus the player's own
    // bonus: strength 12 + 7 = 19, the other three 12 + 0 = 12. HP gets no level part, and with
    // HPAdd at 0 its bonus stays hidden.
    user->setLevel(12);
    user->strAdd = 7;
    UserMng::bindUser(user);
    h->holes = 5;
    h->state = 1;
    // The tip is still open from the first show, so this one has to take back the locks and bring
    // up the bonuses in content that is already flattened.
    tip.show(h, true);
    EXPECT_EQ(tip.x(), 595);
    EXPECT_EQ(visibleOf(tip, {"hole0", "hole1", "hole2", "hole3", "hole4"}), std::vector<std::string>{});
    EXPECT_EQ(textsOf(tip.bonusTFs()), (std::vector<std::string>{"19", "12", "12", "12", "-"}));
    EXPECT_EQ(visibleOf(tip, {"strAdd", "intAdd", "nimAdd", "agiAdd", "HPAdd"}),
              (std::vector<std::string>{"strAdd", "intAdd", "nimAdd", "agiAdd"}));
}

// The portrait file is read once per role: the same hero again reads nothing, another reads its own.
TEST_F(Tips, HeroArtIsReadOncePerRole) {
    auto& tip = *HeroTips::Myself();
    tip.show(hero(10001, 0));
    // The experience differs from the first show but the role does not, so the portrait already
    // loaded has to serve.
    tip.show(hero(10001, 100));
    EXPECT_EQ(reads, std::vector<std::string>{"assets/atf/spec/10_hero1_2.atf"});
    tip.show(hero(10002, 0));
    EXPECT_EQ(reads.size(), 2u);
    EXPECT_EQ(tip.shownRole(), std::optional<std::string>("hero2_1"));
    ASSERT_TRUE(tip.art());
    EXPECT_TRUE(tip.art()->visible());

    // A hero without a portrait file shows an empty frame, not the previous hero's portrait.
    auto unknown = hero(10002, 0);
    unknown->setRole("nosuch");
    tip.show(unknown);
    // The art object stays in place and is only hidden, which is why it can be asked for its
    // visibility here.
    EXPECT_FALSE(tip.art()->visible());
    // The missing portrait must not leave the art hidden for the next hero that has one.
    tip.show(hero(10002, 0));
    EXPECT_TRUE(tip.art()->visible());
}

// A touch that ends on the hero tip closes it; the back key does too.
TEST_F(Tips, HeroTipClosesOnATouchAndTheBackKey) {
    auto& tip = *HeroTips::Myself();
    tip.show(hero(10003, 0));
    // The zoom-in is played out first, so the touch lands on a tip that is fully open.
    settle();
    touches->pointerDown(100, 650);
    touches->pointerUp(100, 650);
    // Closing starts with the release of the touch, but isPopUp is checked only after settle has
    // run the zoom-out.
    EXPECT_TRUE(tip.isClosing());
    settle();
    EXPECT_FALSE(HeroTips::isPopUp());

    tip.show(hero(10003, 0));
    settle();
    // The back key arrives through SceneMng::returnUI, which answers 1 here; as with the touch,
    // the tip is gone once the zoom-out has run.
    EXPECT_EQ(SceneMng::returnUI(), 1);
    settle();
    EXPECT_FALSE(HeroTips::isPopUp());
}

// Souls and equipment: their type mark, special text, attributes in the tip's row order; the tip
// takes no touches.
TEST_F(Tips, PropTipShowsSoulsAndEquipment) {
    auto& tip = *PropTips::Myself();
    EXPECT_FALSE(tip.touchable());
    struct Case {
        int bid;
        const char* type;
    };
    // One tip instance shows the soul and then the equipment without closing between them, so the
    // type mark has to change with the record.
    for (const Case c : {Case{30006, "Tips_type_5"}, Case{30101, "Tips_type_4"}}) {
        SCOPED_TRACE(c.bid);
        auto prop = record<Prop>(c.bid);
        prop->resetAttributes();
        tip.show(prop);
        EXPECT_EQ(tip.nameTF()->text(), prop->name);
        // Qualities count from 1 and the colour table from 0, so quality 3 reads entry 2. A
        // quality of 0 would wrap to a huge index in the cast.
        EXPECT_EQ(tip.nameTF()->color(),
                  ConfigConst::COLOR_QUALITY[static_cast<std::size_t>(prop->quality - 1)]);
        EXPECT_TRUE(shows(tip.typeMark(), c.type));
        EXPECT_TRUE(shows(tip.qualityMark(), "Tips_lq_" + std::to_string(prop->quality)));
        EXPECT_EQ(tip.levelTF()->text(), std::to_string(prop->level()));
        EXPECT_EQ(tip.specialLabel()->text(), prop->specialDesc());
        EXPECT_EQ(tip.feedTF()->text(), std::to_string(prop->exp));
        EXPECT_EQ(tip.priceTF()->text(), std::to_string(prop->price.value_or(-1)));
        EXPECT_EQ(textsOf(tip.attributeTFs()),
                  (std::vector<std::string>{std::to_string(prop->strength),
                                            std::to_string(prop->intelligence), std::to_string(prop->nimbly),
                                            std::to_string(prop->agility), std::to_string(prop->HP)}));
        EXPECT_TRUE(tip.content()->isFlattened());
    }
    // A find result of 0 means the text starts with these words; finding them further in would
    // fail.
    EXPECT_EQ(record<Prop>(30006)->specialDesc().find("二次攻击几率"), 0u);
    settle();
    // Two shows in a row with no close between them play the sound once, not twice.
    EXPECT_EQ(played("44"), 1);
}

// A box: its use level in yellow and at most eight of its lines, each in its own colour; a box
// without contents shows none.
TEST_F(Tips, BoxTipShowsEightLinesAtMost) {
    auto& tip = *BoxTips::Myself();
    auto big = record<Box>(140006);
    // The record must have more lines than the tip has fields, or the cut would go untested. Of
    // its 10 lines the first BoxTips::LINES are compared below and the rest have no field.
    ASSERT_EQ(big->tipContent().size(), 10u);
    tip.show(big);
    EXPECT_EQ(tip.nameTF()->text(), "大宝箱");
    EXPECT_EQ(tip.levelTF()->text(), "20");
    EXPECT_EQ(tip.levelTF()->type(), MyNumTF::YELLOW);
    EXPECT_TRUE(shows(tip.qualityMark(), "Tips_lq_4"));
    for (std::size_t i = 0; i < BoxTips::LINES; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(tip.lines()[i]->visible());
        EXPECT_EQ(tip.lines()[i]->text(), big->tipContent()[i]->content);
        EXPECT_EQ(tip.lines()[i]->color(), big->tipContent()[i]->color);
    }
    // The big box has just filled every line, so this one-line box proves that the leftover lines
    // are hidden again.
    auto small = record<Box>(140001);
    tip.show(small);
    ASSERT_EQ(small->tipContent().size(), 1u);
    EXPECT_TRUE(tip.lines()[0]->visible());
    for (std::size_t i = 1; i < BoxTips::LINES; ++i)
        EXPECT_FALSE(tip.lines()[i]->visible());
    settle();
    EXPECT_EQ(played("44"), 0) << "the box tip is silent";
}

// The player: VIP and level lines in yellow, the level as each base attribute and 0 as HP, the
// bonuses of what the player wears only above 0.
TEST_F(Tips, UserTipShowsThePlayer) {
    // This player is passed straight to show and is not bound to UserMng.
    auto user = std::make_shared<User>();
    user->setLevel(12);
    user->curExp = 340;
    user->setVipNum(150);
    user->strAdd = 5;
    user->HPAdd = 120;
    // The expected texts below read through user->vip, so a missing VIP record has to stop the
    // test here.
    ASSERT_TRUE(user->vip);
    auto& tip = *UserTips::Myself();
    tip.show(user);
    EXPECT_EQ(tip.vipTF()->text(), std::to_string(user->vip->level));
    EXPECT_EQ(tip.vipExpTF()->text(), "150/" + std::to_string(user->vip->nextExp));
    EXPECT_EQ(tip.levelTF()->text(), "12");
    EXPECT_EQ(tip.expTF()->text(), "340/" + std::to_string(NumUtil::toInt32(user->nextExp)));
    for (const auto& tf : {tip.vipTF(), tip.vipExpTF(), tip.levelTF(), tip.expTF()})
        EXPECT_EQ(tf->type(), MyNumTF::YELLOW);
    EXPECT_EQ(textsOf(tip.attributeTFs()), (std::vector<std::string>{"12", "12", "12", "12", "0"}));
    // Unlike in the hero tip, the level is not part of the bonus: strength shows 5, not 17. The
    // three bonuses left at 0 are hidden together with their marks.
    EXPECT_EQ(textsOf(tip.bonusTFs()), (std::vector<std::string>{"5", "-", "-", "-", "120"}));
    EXPECT_EQ(visibleOf(tip, {"add1", "add2", "add3", "add4", "add5"}),
              (std::vector<std::string>{"add1", "add5"}));
}

// A long press on a cell opens the tip of its record's class (an award opens what it grants); the
// release closes the one shown.
TEST_F(Tips, LongPressOpensTheTipOfTheRecord) {
    Index::connectTips();
    // The second call is deliberate: connecting again must leave the three entries as they are.
    Index::connectTips();
    EXPECT_EQ(MyBaseListRender::longPressTips().size(), 3u) << "registered once";
    auto cell = BaseSprite::create<IconListRender>();
    root->addChild(cell);
    struct Case {
        const char* what;
        // A std::any gives its value back only as the exact type stored, so each case keeps a
        // pointer to the record's own class and not to a common base.
        std::any data;
        std::function<bool()> shown;
    };
    const std::vector<Case> cases = {
        {"hero", record<Hero>(10001), [] { return HeroTips::isPopUp(); }},
        {"soul", record<Prop>(30001), [] { return PropTips::isPopUp(); }},
        {"box", record<Box>(140001), [] { return BoxTips::isPopUp(); }},
        {"award of a box", ItemMng::getItemByBId<Award>(90003), [] { return BoxTips::isPopUp(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cell->setData(c.data);
        cell->onLongTouched(true, 900, 300);
        settle();
        EXPECT_TRUE(c.shown());
        // The release has to close the tip before the next case, which would otherwise start with
        // a tip already open.
        cell->onLongTouched(false);
        settle();
        EXPECT_FALSE(c.shown());
    }
    // A System record has no tip. The empty tip layer shows that nothing was opened and also that
    // the tips of the earlier cases have left it.
    cell->setData(record<System>(ConfigConst::GOLD));
    cell->onLongTouched(true, 100, 300);
    EXPECT_FALSE(SceneMng::tipLayer()->numChildren());
}

// Each tip is built from its layout: every named element is there, inside the cached content layer.
TEST_F(Tips, EachTipIsBuiltFromItsLayout) {
    const std::vector<std::pair<std::string, std::shared_ptr<BaseTips>>> cases = {
        {"tips1.ui", HeroTips::Myself()},
        {"tips2.ui", PropTips::Myself()},
        {"tips3.ui", UserTips::Myself()},
        {"tips4.ui", BoxTips::Myself()},
    };
    for (const auto& [layout, tip] : cases) {
        SCOPED_TRACE(layout);
        int elements = 0;
        for (pugi::xml_node e : ItemMng::getXMLConfig(layout).children("e")) {
            ++elements;
            const std::string name = e.attribute("n").value();
            // An element without a name cannot be looked up; it still counts as an element of the
            // layout.
            if (name.empty()) continue;
            // The search starts at the content layer and not at the tip, so an element added
            // beside the cached layer would be reported.
            EXPECT_TRUE(tip->content()->findDescendant(name)) << name;
        }
        // A missing or empty layout would pass the loop without a single check, so at least one
        // element is required.
        EXPECT_GT(elements, 0);
        ASSERT_TRUE(tip->bg);
        EXPECT_EQ(tip->bg->parent(), tip->content().get());
    }
}
