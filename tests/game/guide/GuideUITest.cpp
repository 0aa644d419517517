/*
 * Drives the tutorial overlay through its static calls and reads back what the single GuideUI
 * instance then holds: the hole around the target, the dimmed bands, ring, arrow and word. Targets
 * are plain quads on the mid layer of a 1190 by 700 canvas, and most tests show the overlay, call
 * settle() to let the zoom-in finish, then check. Besides layout, the tests guard the shared
 * screen lock: a refused or closed hint has to release it, or the player would be stuck. Errors
 * are checked through the debug sink, whose GuideUI messages land in notes.
 */
#include "GuideFixture.h"

#include "engine/display/Image.h"
#include "game/common/components/MyQuad.h"
#include "game/modules/Alert/SystemAlert.h"
#include "game/modules/guide/GuideUI.h"
#include "game/net/DebugMng.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

class GuideUITest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        // Other sources are dropped, so a test can compare notes as a whole. The level is folded
        // into the text as " (error)", which lets one string comparison cover both the message and
        // its severity.
        DebugMng::sink() = [this](const std::string& msg, const std::string& source, int level) {
            if (source == "GuideUI") notes.push_back(msg + (level == DebugMng::ERROR ? " (error)" : ""));
        };
    }
    // A plain target on the mid layer.
    std::shared_ptr<engine::Sprite> target(double x, double y, double w, double h) {
        return MyQuad::getMyQuadSprte(w, h, SceneMng::midLayer().get(), x, y, 0xFFFFFF, 1);
    }
    static std::shared_ptr<GuideUI> overlay() { return GuideUI::Myself(); }
    // Word numbers count from 0 but the textures count from 1: word 12 is drawn with
    // guide_word_13. Without a word image the answer is false, not a crash.
    static bool showsWord(int word) {
        const auto& img = overlay()->word();
        return img && img->texture() == AssetMng::getTexture("guide_word_" + std::to_string(word + 1));
    }
    std::vector<std::string> notes;
};

struct Placement {
    const char* name;
    engine::Rect first;
    std::optional<engine::Rect> second;
    // With two targets the hole is the smallest box round both: 200..250 by 300..350 and 400..450
    // by 420..470 give {200, 300, 250, 170}.
    engine::Rect hole;
    // False for two targets. The ring is then hidden but still placed at the hole's centre, so
    // ringX and ringY are checked in either case.
    bool ring;
    double ringX, ringY;
    // True only when the hole's centre lies strictly right of the canvas middle, 595. A centre of
    // 595 keeps the arrow on the right of the ring, 596 flips it to the left.
    bool mirrored;
    // The ring's centre plus 283, or minus 283 when mirrored: 140 + 283 = 423, and 950 - 283 =
    // 667.
    double arrowX;
    // The word goes to the half away from the target: 492 for a centre at or above the middle line
    // of 350, otherwise 20. Being 188 tall, it keeps 20 from the canvas edge both ways, as 492 +
    // 188 = 680.
    double wordY;
};

// Ring half width 128, arrow half width 145, gap 10: the arrow rests 283 from the ring's centre.
const Placement PLACEMENTS[] = {
    {"upper_left", {100, 100, 80, 60}, std::nullopt, {100, 100, 80, 60}, true, 140, 130, false, 423, 492},
    {"lower_right", {900, 500, 100, 100}, std::nullopt, {900, 500, 100, 100}, true, 950, 550, true, 667, 20},
    {"middle_is_not_right_nor_below",
     {545, 300, 100, 100},
     std::nullopt,
     {545, 300, 100, 100},
     true,
     595,
     350,
     false,
     878,
     492},
    {"just_right_and_below",
     {546, 301, 100, 100},
     std::nullopt,
     {546, 301, 100, 100},
     true,
     596,
     351,
     true,
     313,
     20},
    {"two_targets",
     {200, 300, 50, 50},
     engine::Rect{400, 420, 50, 50},
     {200, 300, 250, 170},
     false,
     325,
     385,
     false,
     608,
     20},
    {"two_targets_right",
     {700, 40, 60, 60},
     engine::Rect{1000, 100, 100, 40},
     {700, 40, 400, 100},
     false,
     900,
     90,
     true,
     617,
     492},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// next to the one the fixture already has.
class GuidePlacement : public GuideUITest, public ::testing::WithParamInterface<Placement> {};

TEST_P(GuidePlacement, HoleRingArrowAndWord) {
    const Placement& c = GetParam();
    auto first = target(c.first.x, c.first.y, c.first.width, c.first.height);
    auto second = c.second ? target(c.second->x, c.second->y, c.second->width, c.second->height) : nullptr;
    GuideUI::showGuide(first.get(), 12, second.get());
    settle();
    auto ui = overlay();
    ASSERT_TRUE(GuideUI::isPopUp());
    EXPECT_EQ(ui->hole(), c.hole);
    const engine::Rect& h = c.hole;
    // The top and bottom bands span the full width and the side bands are only as tall as the
    // hole, so the four never overlap. For upper_left they are {0, 0, 1190, 100}, {0, 100, 100,
    // 60}, {180, 100, 1010, 60} and {0, 160, 1190, 540}.
    const std::vector<engine::Rect> dims = {{0, 0, 1190, h.y},
                                            {0, h.y, h.x, h.height},
                                            {h.right(), h.y, 1190 - h.right(), h.height},
                                            {0, h.bottom(), 1190, 700 - h.bottom()}};
    EXPECT_EQ(ui->dims(), dims);
    ASSERT_TRUE(ui->ring() && ui->arrow());
    EXPECT_EQ(ui->ring()->visible(), c.ring);
    EXPECT_DOUBLE_EQ(ui->ring()->x(), c.ringX);
    EXPECT_DOUBLE_EQ(ui->ring()->y(), c.ringY);
    EXPECT_EQ(ui->arrowMirrored(), c.mirrored);
    EXPECT_EQ(ui->arrow()->texture(), AssetMng::getTexture(c.mirrored ? "guide_arrow_r" : "guide_arrow"));
    EXPECT_DOUBLE_EQ(ui->arrowRestX(), c.arrowX);
    EXPECT_DOUBLE_EQ(ui->arrow()->y(), c.ringY);
    // The arrow's drawn box stays 290 by 238 around its point, mirrored or not.
    const auto box = ui->arrow()->getBounds(ui.get());
    EXPECT_NEAR(box.width, 290, 0.01);
    EXPECT_NEAR(box.height, 238, 0.01);
    EXPECT_NEAR(box.y + box.height / 2, c.ringY, 0.01);
    ASSERT_TRUE(ui->word() && ui->wordFrame());
    EXPECT_TRUE(showsWord(12));
    for (const auto& img : {ui->word(), ui->wordFrame()}) {
        EXPECT_DOUBLE_EQ(img->x(), 326);
        EXPECT_DOUBLE_EQ(img->y(), c.wordY);
        EXPECT_NEAR(img->width(), 540, 0.01);
        EXPECT_NEAR(img->height(), 188, 0.01);
    }
    // Touches: the dimmed parts go to the overlay, the hole to the target below.
    const auto stagePoint = [&](double x, double y) { return root->localToGlobal({x, y}); };
    auto* inHole = frames_->stage().hitTest(stagePoint(h.x + 2, h.y + 2));
    ASSERT_TRUE(inHole);
    // The hit may be the quad drawn inside the target sprite instead of the sprite itself, so its
    // parent counts too.
    EXPECT_TRUE(inHole == first.get() || inHole->parent() == first.get());
    // Probes a side band on the hole's own row: near the left edge if the hole leaves room there,
    // else near the right edge.
    auto* dimmed = frames_->stage().hitTest(stagePoint(h.x > 10 ? 5 : 1185, h.y + 2));
    ASSERT_TRUE(dimmed);
    bool onOverlay = false;
    // The hit test gives an inner object, so the overlay is looked for among its ancestors.
    for (const engine::DisplayObject* n = dimmed; n; n = n->parent())
        onOverlay = onOverlay || n == ui.get();
    EXPECT_TRUE(onOverlay);
}

INSTANTIATE_TEST_SUITE_P(Table, GuidePlacement, ::testing::ValuesIn(PLACEMENTS),
                         [](const auto& info) { return std::string(info.param.name); });

// One tick turns the ring by -10 degrees, so the tick count can be read back from its rotation and
// used to predict the arrow. This relies on the rotation running on past a full turn of 36 ticks
// instead of wrapping.
TEST_F(GuideUITest, RingTurnsAndArrowBobsOnA24TickCycle) {
    auto t = target(100, 100, 80, 60);
    GuideUI::showGuide(t.get(), 0);
    auto ui = overlay();
    const double rest = ui->arrowRestX();
    int lastTick = 0;
    for (int frame = 0; frame < 60; ++frame) {
        frames(1, 25);
        const double turned = -ui->ring()->rotation() / (std::numbers::pi / 18);
        const int tick = static_cast<int>(std::lround(turned));
        ASSERT_NEAR(turned, tick, 1e-6);
        ASSERT_GE(tick, lastTick);
        ASSERT_LE(tick, lastTick + 1) << "one firing a frame at most";
        lastTick = tick;
        const int c = tick % 24;
        // The arrow moves 2 units a tick: ticks 0 to 11 take it from 0 to 22 off its rest, and 12
        // to 23 bring it back. Both ends last two ticks, since 11 and 12 both give 22, and 23 and
        // 24 both give 0.
        EXPECT_DOUBLE_EQ(ui->arrow()->x(), rest + 2 * (c < 12 ? c : 23 - c)) << "tick " << tick;
    }
    // 50 ticks cover more than two whole 24-tick cycles, so the wrap back to the start is tested
    // as well.
    EXPECT_GE(lastTick, 50);
    // A new showing restarts the count: the arrow is back at rest and the ring unturned.
    GuideUI::showGuide(t.get(), 1);
    EXPECT_DOUBLE_EQ(ui->arrow()->x(), rest);
    EXPECT_DOUBLE_EQ(ui->ring()->rotation(), 0);
    frames(1, 25);
    EXPECT_DOUBLE_EQ(ui->arrow()->x(), rest + 2);
}

TEST_F(GuideUITest, LockIsReleasedOnceShownAndAfterEveryMove) {
    auto a = target(100, 100, 80, 60), b = target(900, 500, 100, 100);
    SceneMng::lockScreen(true);
    GuideUI::showGuide(a.get(), 5);
    EXPECT_TRUE(SceneMng::isLocked()) << "held through the zoom-in";
    settle();
    EXPECT_FALSE(SceneMng::isLocked());
    // The screen locks for its next hint; the move comes without a zoom-in and unlocks at once.
    SceneMng::lockScreen(true);
    // No settle() follows: the overlay is already up, so this showing has to be complete when the
    // call returns.
    GuideUI::showGuide(b.get(), 7);
    EXPECT_FALSE(SceneMng::isLocked());
    EXPECT_DOUBLE_EQ(overlay()->scaleX(), 1);
    EXPECT_TRUE(showsWord(7));
    EXPECT_EQ(overlay()->hole(), (engine::Rect{900, 500, 100, 100}));
}

TEST_F(GuideUITest, UnusableTargetLogsClosesAndUnlocks) {
    auto shown = target(100, 100, 80, 60);
    // Has content but is never added to a parent, so it has no place on the stage.
    auto offStage = engine::Sprite::create();
    MyQuad::getMyQuad(50, 50, offStage.get());
    auto hidden = target(300, 300, 50, 50);
    hidden->setVisible(false);
    auto inHidden = engine::Sprite::create();
    inHidden->setVisible(false);
    SceneMng::midLayer()->addChild(inHidden);
    // Visible itself; only its parent is hidden. The check therefore has to look at the ancestors,
    // not just at the target's own flag.
    auto child = target(0, 0, 10, 10);
    inHidden->addChild(child);
    auto team = GroupUI::Myself();
    team->onShow();
    settle();
    auto disabled = team->get<MyBtn>("getBtn");
    disabled->setEnable(false);
    struct Case {
        const char* name;
        engine::DisplayObject* first;
        // One bad target is enough to refuse the showing, even when the first one is usable.
        engine::DisplayObject* second;
        const char* note;
    };
    const Case cases[] = {
        {"missing", nullptr, nullptr, "tutorial word 3: no target (error)"},
        {"off the stage", offStage.get(), nullptr, "tutorial word 3: target off the stage (error)"},
        {"hidden", hidden.get(), nullptr, "tutorial word 3: target off the stage (error)"},
        {"in a hidden sprite", child.get(), nullptr, "tutorial word 3: target off the stage (error)"},
        {"disabled", disabled.get(), nullptr, "tutorial word 3: target disabled (error)"},
        {"second missing", shown.get(), offStage.get(), "tutorial word 3: target off the stage (error)"},
    };
    for (const Case& c : cases) {
        // Each case runs with the overlay closed and with it already up, since a refused showing
        // must also take down the hint that stood before.
        for (bool wasShown : {false, true}) {
            if (wasShown) {
                GuideUI::showGuide(shown.get(), 1);
                settle();
            }
            // Cleared after the preparatory showing, because the comparison below expects exactly
            // one message.
            notes.clear();
            SceneMng::lockScreen(true);
            GuideUI::showGuide(c.first, 3, c.second);
            EXPECT_FALSE(GuideUI::isPopUp()) << c.name;
            EXPECT_FALSE(overlay()->animating()) << c.name;
            EXPECT_FALSE(SceneMng::isLocked()) << c.name;
            EXPECT_EQ(notes, std::vector<std::string>{c.note}) << c.name;
        }
    }
    // Shown by type, as the screens do: a team screen whose hint target is gone does not stay locked.
    SceneMng::show<GuideUI>(nullptr, 12);
    EXPECT_FALSE(SceneMng::isLocked());
}

TEST_F(GuideUITest, EmptiedTipLayerClosesIt) {
    auto t = target(100, 100, 80, 60);
    struct Case {
        const char* name;
        std::function<void()> empty;
    };
    const Case cases[] = {
        {"tip layer emptied", [] { SceneMng::tipLayer()->removeChildren(); }},
        {"clearAll", [] { SceneMng::clearAll(); }},
        {"main screen switch", [] { SceneMng::addMidUI(GroupUI::Myself()); }},
        {"close", [] { GuideUI::closeGuide(); }},
        {"close by type", [] { SceneMng::close<GuideUI>(); }},
    };
    for (const Case& c : cases) {
        for (bool duringZoom : {true, false}) {
            // Put back every round, because a case may have taken it off the mid layer, and a
            // target off the stage would be refused before the case is tested.
            SceneMng::midLayer()->addChild(t);
            SceneMng::lockScreen(true);
            GuideUI::showGuide(t.get(), 4);
            if (!duringZoom) settle();
            c.empty();
            EXPECT_FALSE(GuideUI::isPopUp()) << c.name;
            EXPECT_FALSE(SceneMng::shown<GuideUI>()) << c.name;
            EXPECT_FALSE(overlay()->animating()) << c.name;
            // Whether it stood or not, no lock of its hint is left behind.
            EXPECT_FALSE(SceneMng::isLocked()) << c.name;
            // Closed during the zoom, the scale may stand anywhere, so the test only asks that 20
            // more frames leave it where it was.
            const double scale = overlay()->scaleX();
            frames(20, 25);
            EXPECT_DOUBLE_EQ(overlay()->scaleX(), scale) << c.name << ": no zoom runs on";
            EXPECT_FALSE(GuideUI::isPopUp()) << c.name;
        }
    }
}

TEST_F(GuideUITest, BackKeyDoesNothingWhileShown) {
    auto t = target(100, 100, 80, 60);
    GuideUI::showGuide(t.get(), 4);
    settle();
    SystemAlert::Myself()->showAlert("提示");
    settle();
    // The result is 1 whether the overlay swallows the key or the notice takes it, so only the
    // pop-up checks tell the two apart.
    EXPECT_EQ(SceneMng::returnUI(), 1);
    EXPECT_TRUE(GuideUI::isPopUp());
    EXPECT_TRUE(SystemAlert::isPopUp());
    GuideUI::closeGuide();
    EXPECT_EQ(SceneMng::returnUI(), 1);
    settle();
    EXPECT_FALSE(SystemAlert::isPopUp()) << "without the overlay the key reaches the notice";
}

// The card screens' steps, each with its target given directly: the word they show.
TEST_F(GuideUITest, CardScreenStepsShowTheirWords) {
    auto t = target(400, 380, 120, 150);
    // The overlay is not closed between steps, so from the second word on these are moves of a
    // standing overlay.
    for (int word : {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                     28, 29, 30, 32, 33, 35, 36, 37, 38, 39, 40, 41, 42, 43}) {
        SceneMng::show<GuideUI>(t.get(), word);
        settle();
        EXPECT_TRUE(showsWord(word)) << word;
        EXPECT_TRUE(SceneMng::shown<GuideUI>()) << word;
    }
    // An unknown word is milder than an unusable target: the error is logged and no word is drawn,
    // but the overlay stays up.
    SceneMng::show<GuideUI>(t.get(), 45);
    EXPECT_FALSE(overlay()->word());
    EXPECT_EQ(notes.back(), "tutorial word 45 does not exist (error)");
    EXPECT_TRUE(GuideUI::isPopUp());
}

} // namespace
