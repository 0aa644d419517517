#include "ActionFixture.h"

#include "engine/display/Quad.h"
#include "game/common/items/Scene.h"
#include "game/modules/battle/BaseAction.h"
#include "game/modules/battle/BattleActions.h"
#include "game/modules/battle/InterludeAnimationScene.h"
#include "game/modules/battle/ScreenActions.h"
#include "game/modules/battle/ScreenEffectScene.h"

#include <type_traits>

namespace {

struct ClipCase {
    const char* name;
    const char* clip;
    bool stretch;
    int length;
    // Clip frame shown on battle frames 1, 2, 3, ... (0 when the clip has no frames).
    std::vector<int> shown;
};

class EffectClips : public ActionTest, public ::testing::WithParamInterface<ClipCase> {};

// Each clip frame stands for two battle frames; a stretched clip of 6 frames runs to 8, its last
// two wrapping round; a clip without frames lasts 16 stretched and 0 (ending at once) unstretched.
TEST_P(EffectClips, LengthAndFrames) {
    const ClipCase& c = GetParam();
    auto p = unit(false);
    auto action = makeAction<EffectAction>({p, c.clip, c.stretch, false, "31"});
    BoutCtrl::addCmd(action);
    EXPECT_EQ(action->lastFrame, c.length);
    auto clip = action->clip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->parent(), &slotOf(*p));
    EXPECT_EQ(clip->x(), Person::CLIP_POINT.x);
    EXPECT_EQ(clip->y(), Person::CLIP_POINT.y);
    EXPECT_FALSE(clip->visible());
    EXPECT_EQ(clip->scaleX(), -1) << "a right attacker's clip is mirrored";
    EXPECT_TRUE(action->equal(*p));
    EXPECT_FALSE(action->equal(*unit(false)));
    // Stepped by the battle clock's frames until it ends.
    int f = action->startFrame;
    for (std::size_t i = 0; i < c.shown.size(); ++i, ++f) {
        action->excute(f);
        EXPECT_TRUE(clip->visible());
        EXPECT_EQ(shownFrame(*clip, c.clip), c.shown[i]) << "battle frame " << i + 1;
    }
    action->excute(f);
    EXPECT_TRUE(action->isComplete);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_TRUE(p->mcs().empty());
    EXPECT_EQ(played("31"), c.length > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, EffectClips,
    ::testing::Values(
        ClipCase{"stretched", "gain_", true, 16, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 1, 1, 2, 2}},
        ClipCase{"plain", "gain_", false, 12, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}},
        ClipCase{"frameless_stretched",
                 "no_such_clip",
                 true,
                 16,
                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        ClipCase{"frameless", "no_such_clip", false, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An action's description is typed: one of the wrong kind, as in the old argument orders (a layer
// first, a text where a flag goes), does not compile.
static_assert(!std::is_constructible_v<EffectAction::Args, std::shared_ptr<engine::Sprite>>);
static_assert(!std::is_constructible_v<FlyNameAction::Args, bool, std::shared_ptr<engine::Sprite>>);
static_assert(!std::is_constructible_v<CardAction::Args, std::shared_ptr<Person>, std::string>);
static_assert(std::is_constructible_v<EffectAction::Args, std::shared_ptr<Person>, const char*>);

// The same action drawn and headless: headless it builds and logs nothing and counts its clip as
// 8 frames, drawn it plays the clip it has (gain_ has 6); both end on their own last frame.
TEST_F(ActionTest, HeadlessKeepsTimeWithoutDrawing) {
    struct Case {
        bool drawn;
        int length;
    };
    for (const Case c : {Case{true, 12}, Case{false, 16}}) {
        headless().scene->layer = c.drawn ? layer : nullptr;
        auto p = unit(false);
        logs.clear();
        auto action = makeAction<EffectAction>({p, "gain_", false, false, "31"});
        BoutCtrl::addCmd(action);
        EXPECT_EQ(action->drawn(), c.drawn);
        EXPECT_EQ(action->lastFrame, c.length);
        EXPECT_EQ(static_cast<bool>(action->clip()), c.drawn);
        EXPECT_EQ(p->mcs().size(), c.drawn ? 1u : 0u);
        for (int f = action->startFrame; f < action->playEndFrame; ++f)
            action->excute(f);
        EXPECT_FALSE(action->isComplete);
        action->excute(action->playEndFrame);
        EXPECT_TRUE(action->isComplete);
        EXPECT_TRUE(p->mcs().empty());
        EXPECT_EQ(played("31"), c.drawn ? 1 : 0) << "headless is silent";
        EXPECT_TRUE(logs.empty()) << (logs.empty() ? "" : logs.front());
        sounds->played.clear();
    }
}

// A screen clip stands at its point at half its configured scale, mirrored for a right attacker.
TEST_F(ActionTest, GlobalClipAtItsPoint) {
    for (bool left : {true, false}) {
        auto action = makeAction<GlobalEffectAction>({"skill_fly_3", {595, 330}, left, "23"});
        action->init();
        EXPECT_EQ(action->lastFrame, 16);
        auto clip = action->clip();
        EXPECT_EQ(clip->parent(), layer.get());
        EXPECT_EQ(clip->x(), 595);
        EXPECT_EQ(clip->y(), 330);
        EXPECT_DOUBLE_EQ(clip->effectScale(), ItemMng::getEffectScaleByName("skill_fly_3") / 2);
        EXPECT_EQ(clip->scaleX(), left ? 1 : -1);
        for (int f = 1; f <= 16; ++f) {
            action->stopAtFrame(f);
            EXPECT_EQ(shownFrame(*clip, "skill_fly_3"), (f + 1) / 2) << f;
        }
        action->remove();
        EXPECT_EQ(layer->numChildren(), 0);
    }
    EXPECT_EQ(played("23"), 2);
}

struct FlightCase {
    const char* name;
    engine::Point to;
    double dx, dy;
};

class Flights : public ActionTest, public ::testing::WithParamInterface<FlightCase> {};

// A flying clip of 8 frames takes 16 battle frames; its steps are whole numbers cut toward zero
// (100 / 16 is 6, -100 / 16 is -6) and it lands on the target exactly on its last frame.
TEST_P(Flights, WholeStepsThenTheTarget) {
    const FlightCase& c = GetParam();
    auto from = unit(true);
    auto to = unit(false);
    from->flyPoint = {400, 300};
    to->flyPoint = c.to;
    auto action = makeAction<FlyEffectAction>({"skill_fly_1", from, to});
    action->init();
    ASSERT_EQ(action->lastFrame, 16);
    auto* fly = action.get();
    auto clip = fly->clip();
    EXPECT_EQ(clip->parent(), layer.get());
    EXPECT_NEAR(clip->rotation(), std::atan2(c.to.y - 300, c.to.x - 400), 1e-12);
    for (int f = 1; f <= 16; ++f) {
        action->stopAtFrame(f);
        EXPECT_TRUE(clip->visible());
        EXPECT_EQ(shownFrame(*clip, "skill_fly_1"), (f - 1) % 8 + 1) << f;
        const engine::Point want = f == 16 ? c.to : engine::Point{400 + f * c.dx, 300 + f * c.dy};
        EXPECT_EQ(clip->x(), want.x) << f;
        EXPECT_EQ(clip->y(), want.y) << f;
    }
    action->remove();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_TRUE(fly->path().empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, Flights,
                         ::testing::Values(FlightCase{"right", {500, 300}, 6, 0},
                                           FlightCase{"left", {300, 300}, -6, 0},
                                           FlightCase{"down_left", {250, 335}, -9, 2},
                                           FlightCase{"up", {400, 190}, 0, -6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, ShakeMovesTheScreenAndBack) {
    auto screen = engine::Sprite::create();
    headless().scene->screen = screen;
    auto shake = makeAction<ShakeScreenAction>({});
    shake->init();
    ASSERT_EQ(shake->lastFrame, 4);
    const double offsets[] = {4, 0, 2, 0};
    for (int f = 1; f <= 4; ++f) {
        shake->stopAtFrame(f);
        EXPECT_EQ(screen->x(), offsets[f - 1]);
        EXPECT_EQ(screen->y(), offsets[f - 1]);
    }
    shake->remove();
    EXPECT_EQ(screen->x(), 0);
}

TEST_F(ActionTest, FlashRedAndWhiteThenOff) {
    auto flash = makeAction<ChangeRoleBgAction>({});
    flash->init();
    ASSERT_EQ(flash->lastFrame, 5);
    EXPECT_TRUE(flash->isAdded);
    const int levels[] = {2, 3, 3, 2, 3};
    for (int f = 1; f <= 5; ++f) {
        flash->stopAtFrame(f);
        EXPECT_EQ(headless().role->bgLevel, levels[f - 1]) << f;
    }
    flash->remove();
    EXPECT_EQ(headless().role->bgLevel, 0);
}

// The finishing blow: slow motion for seven frames, a black field, the white cover growing every
// frame and the curtain over its last fifteen; removal hides the layer and lifts the tint.
TEST_F(ActionTest, FinishingBlowScript) {
    auto curtain = BaseSprite::create<ScreenEffectScene>();
    curtain->init();
    headless().scene->curtain = curtain;
    curtain->setBlack(6);
    auto end = makeAction<EndAction>({});
    end->init();
    ASSERT_EQ(end->lastFrame, 50);
    EXPECT_TRUE(end->isAdded);
    EXPECT_FALSE(curtain->visible()) << "reset at scheduling";
    EXPECT_EQ(curtain->topBlack()->y(), -350);
    for (int f = 1; f <= 50; ++f) {
        end->stopAtFrame(f);
        EXPECT_EQ(ctrl->isDenied(), f < 8) << f;
        EXPECT_EQ(headless().role->bgLevel, 4);
        EXPECT_TRUE(curtain->white()->visible());
        EXPECT_NEAR(curtain->white()->alpha(), f / 50.0, 1e-9) << f;
        if (f == 35) {
            EXPECT_EQ(curtain->topBlack()->y(), -350) << "the curtain waits";
        }
        if (f == 41) {
            EXPECT_EQ(curtain->topBlack()->y(), 0) << "closed on its sixth frame";
        }
        if (f == 47) {
            EXPECT_EQ(curtain->topBlack()->y(), -350) << "open again";
        }
    }
    end->remove();
    EXPECT_FALSE(curtain->visible());
    EXPECT_EQ(headless().role->bgLevel, 0);
}

// The curtain between fields holds the clock at its fastest and leaves the resume to the banners,
// which take the round of the field (3 on the scene's last field), run their script and, at their
// end, resume the clock and bring the bars.
TEST_F(ActionTest, CurtainThenBanners) {
    auto curtain = BaseSprite::create<ScreenEffectScene>();
    auto banner = BaseSprite::create<InterludeAnimationScene>();
    headless().scene->curtain = curtain;
    headless().scene->banner = banner;
    auto scene = std::make_shared<Scene>();
    scene->fieldNum = 4;
    headless().scene->fought = scene;

    auto shut = makeAction<ShutOpenScreenAction>({});
    shut->init();
    ASSERT_EQ(shut->lastFrame, 12);
    for (int f = 1; f <= 12; ++f) {
        shut->stopAtFrame(f);
        EXPECT_TRUE(ctrl->isDenied());
        EXPECT_TRUE(curtain->visible());
        if (f == 6) {
            EXPECT_EQ(curtain->topBlack()->y(), 0);
        }
    }
    EXPECT_EQ(curtain->topBlack()->y(), -350);
    shut->remove();
    EXPECT_FALSE(curtain->visible());
    EXPECT_TRUE(ctrl->isDenied()) << "the curtain does not resume";

    for (int field : {2, 4}) {
        headless().scene->field = field;
        headless().role->fighting = false;
        headless().top->inGame = false;
        auto banners = makeAction<InterludeAnimationAction>({});
        banners->init();
        ASSERT_EQ(banners->lastFrame, 90);
        EXPECT_EQ(banner->round(), field == 4 ? 3 : field);
        for (int f = 1; f <= 90; ++f) {
            banners->stopAtFrame(f);
            if (f == 31) {
                EXPECT_TRUE(banner->readyImg()->visible());
            }
            if (f == 61) {
                EXPECT_TRUE(banner->goImg()->visible());
            }
        }
        EXPECT_FALSE(banner->goImg()->visible());
        EXPECT_TRUE(ctrl->isDenied());
        EXPECT_FALSE(headless().role->fighting);
        banners->remove();
        EXPECT_FALSE(ctrl->isDenied());
        EXPECT_TRUE(headless().role->fighting);
        EXPECT_TRUE(headless().top->inGame);
        ctrl->max();
    }
}

// An action without frames is never stepped with a modulo: it ends on its first frame.
TEST_F(ActionTest, FramelessActionEndsAtOnce) {
    auto action = makeAction<GlobalEffectAction>({"no_such_clip", {10, 10}, true, "23"});
    BoutCtrl::addCmd(action);
    EXPECT_EQ(action->lastFrame, 0);
    EXPECT_EQ(action->playEndFrame, action->startFrame);
    action->excute(action->startFrame);
    EXPECT_TRUE(action->isComplete);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(played("23"), 0);
}

} // namespace

namespace {

// On the running clock at speed 3: the curtain between fields runs at 12 ms a frame, the banners
// keep that pace, and the chosen speed comes back when they end; a speed chosen meanwhile waits.
TEST_F(ActionTest, CurtainAndBannersHoldTheClock) {
    headless().scene->curtain = BaseSprite::create<ScreenEffectScene>();
    headless().scene->banner = BaseSprite::create<InterludeAnimationScene>();
    ctrl->rate(3);
    ctrl->start();
    auto shut = makeAction<ShutOpenScreenAction>({});
    BoutCtrl::addCmd(shut);
    BoutCtrl::addCmd(makeAction<InterludeAnimationAction>({}), shut->playEndFrame);
    frames.run(1, 6);
    EXPECT_EQ(ctrl->clockDelay(), BoutCtrl::FRAME_TIMES[2]);
    ctrl->rate(1);
    EXPECT_EQ(ctrl->clockDelay(), BoutCtrl::FRAME_TIMES[2]);
    for (int i = 0; i < 400 && ctrl->isDenied(); ++i)
        frames.run(1, 12);
    EXPECT_FALSE(ctrl->isDenied());
    EXPECT_GE(ctrl->frame(), shut->playEndFrame + 89);
    EXPECT_EQ(ctrl->clockDelay(), BoutCtrl::FRAME_TIMES[1]);
    EXPECT_TRUE(headless().role->fighting);
    ctrl->rate(3);
    EXPECT_EQ(ctrl->clockDelay(), BoutCtrl::FRAME_TIMES[3]);
}

} // namespace
