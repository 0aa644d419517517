#include "ActionFixture.h"

#include "game/common/components/MyImage.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/modules/battle/BattleActions.h"
#include "game/modules/battle/BattleConfig.h"
#include "game/modules/battle/CardActions.h"
#include "game/modules/battle/ScreenActions.h"

namespace {

using BattleConfig::ACTION_BENORMAL_ATTACKED;
using BattleConfig::ACTION_BESKILL_ATTACKED;
using BattleConfig::ACTION_INT_ATTACK;
using BattleConfig::ACTION_MISS;
using BattleConfig::ACTION_STR_ATTACK;

// What a card move does on each frame for a unit on the left: its rotation in degrees, the
// bottom corner that stays put (0 left, 1 right, -1 none) and the slot's x offset from home.
struct MoveCase {
    int kind;
    std::vector<double> rotation;
    std::vector<int> anchor;
    std::vector<double> dx;
};

class CardMoves : public ActionTest, public ::testing::WithParamInterface<std::tuple<MoveCase, bool>> {};

const MoveCase MOVES[] = {
    {ACTION_STR_ATTACK, {-3, -6, -9, -12, -15, 5, 10, 15, 10, 5, 0}, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, {}},
    {ACTION_BENORMAL_ATTACKED, {-17.5, -35, -26.25, -17.5, -8.75, 0}, {0, 0, 0, 0, 0, 0}, {}},
    {ACTION_BESKILL_ATTACKED, {-17.5, -35, -26.25, -17.5, -8.75, 0}, {0, 0, 0, 0, 0, 0}, {}},
    {ACTION_MISS, {0, 0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1, -1}, {-10, -20, -15, -5, 10, 30}},
};

// Each move, mirrored for the right side: the slot turns about the named bottom corner (which stays
// where the card was drawn), or slides; the removal puts it back as it was.
TEST_P(CardMoves, FrameByFrameOnBothSides) {
    const auto& [c, left] = GetParam();
    auto p = unit(left);
    auto& slot = slotOf(*p);
    const double s = left ? 1 : -1;
    const engine::Point home = slot.originP();
    // The corners in the slot's own units: the one on the card's own side first.
    const engine::Point own{left ? 0.0 : 231.0, 420}, other{left ? 231.0 : 0.0, 420};
    const engine::Point ownAt = corner(*p, own.x, own.y), otherAt = corner(*p, other.x, other.y);

    auto action = makeAction<CardAction>({p, c.kind, "28"});
    action->init();
    ASSERT_EQ(action->lastFrame, static_cast<int>(c.rotation.size()));
    for (int f = 1; f <= action->lastFrame; ++f) {
        const auto i = static_cast<std::size_t>(f - 1);
        action->stopAtFrame(f);
        EXPECT_NEAR(degrees(slot.rotation()), c.rotation[i] * s, 1e-9) << "frame " << f;
        if (c.anchor[i] >= 0) {
            const engine::Point at =
                c.anchor[i] == 0 ? corner(*p, own.x, own.y) : corner(*p, other.x, other.y);
            const engine::Point was = c.anchor[i] == 0 ? ownAt : otherAt;
            EXPECT_NEAR(at.x, was.x, 1e-9) << "frame " << f;
            EXPECT_NEAR(at.y, was.y, 1e-9) << "frame " << f;
        }
        if (!c.dx.empty()) {
            EXPECT_NEAR(slot.x() - home.x, c.dx[i] * s, 1e-9) << "frame " << f;
        }
    }
    EXPECT_EQ(played("28"), 1) << "the hit sound plays once, on frame 1";
    action->remove();
    EXPECT_EQ(slot.pivotX(), 0);
    EXPECT_EQ(slot.pivotY(), 0);
    EXPECT_EQ(slot.x(), home.x);
    EXPECT_EQ(slot.y(), home.y);
    EXPECT_EQ(slot.rotation(), 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, CardMoves, ::testing::Combine(::testing::ValuesIn(MOVES), ::testing::Bool()));

// The cast leans the card by shearing it, its bottom edge staying on the home line.
TEST_F(ActionTest, CastShearsAboutTheBottomEdge) {
    for (bool left : {true, false}) {
        auto p = unit(left);
        auto& slot = slotOf(*p);
        const engine::Point home = slot.originP();
        auto action = makeAction<CardAction>({p, ACTION_INT_ATTACK});
        action->init();
        ASSERT_EQ(action->lastFrame, 6);
        for (int f = 1; f <= 6; ++f) {
            action->stopAtFrame(f);
            const double a = CardAction::CAST_ANGLES[static_cast<std::size_t>(f - 1)] * (left ? 1 : -1);
            const double k = std::tan(a * std::numbers::pi / 180);
            EXPECT_NEAR(slot.shearX(), k, 1e-12) << f;
            const engine::Point bottom = corner(*p, 0, 420);
            EXPECT_NEAR(bottom.x, home.x, 1e-9) << f;
            EXPECT_NEAR(bottom.y, home.y + 210, 1e-9) << f;
            EXPECT_NEAR(corner(*p, 0, 0).x, home.x - 210 * k, 1e-9) << f;
        }
        // A frame past the script changes nothing (and reads no angle past the table).
        const double shear = slot.shearX();
        action->stopAtFrame(7);
        action->stopAtFrame(0);
        EXPECT_EQ(slot.shearX(), shear);
        action->remove();
        EXPECT_EQ(slot.shearX(), 0);
        EXPECT_EQ(slot.x(), home.x);
    }
    EXPECT_TRUE(sounds->played.empty()) << "a move without a hit sound is silent";
}

struct NumberCase {
    const char* name;
    int kind;
    int amount;
    int size;
    const char* text; // empty for the miss word
    int style;
    bool hurts;
};

class NumberPops : public ActionTest, public ::testing::WithParamInterface<NumberCase> {};

// Numbers rise over the card's fly point by a random 20 to 69 px, pop and fade; a critical one is
// twice as large and cries out on its sixth frame; a miss shows the word instead.
TEST_P(NumberPops, PopFadeAndSound) {
    const NumberCase& c = GetParam();
    auto p = unit(false);
    p->curHP(420);
    auto action = makeAction<FlyNumAction>({p, c.kind, c.amount, c.size});
    action->init();
    const auto node = action->shown();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->parent(), layer.get());
    EXPECT_FALSE(node->visible());
    if (*c.text) {
        auto tf = std::dynamic_pointer_cast<MyNumTF>(node);
        ASSERT_TRUE(tf);
        EXPECT_EQ(tf->text(), c.text);
        EXPECT_EQ(tf->type(), c.style);
        EXPECT_EQ(tf->x(), p->flyPoint.x - 50);
    } else {
        auto word = std::dynamic_pointer_cast<MyImage>(node);
        ASSERT_TRUE(word);
        EXPECT_EQ(word->x(), p->flyPoint.x - 65);
        EXPECT_EQ(word->pivotX(), 110);
        EXPECT_EQ(word->pivotY(), 40);
    }
    const double rise = p->flyPoint.y - node->y();
    EXPECT_GE(rise, 20);
    EXPECT_LE(rise, 69);
    EXPECT_EQ(rise, std::trunc(rise));
    auto face = slotOf(*p).cardShow();
    EXPECT_DOUBLE_EQ(face->bloodBar()->fraction(), 1) << "the bar waits for the number";

    for (int f = 1; f <= 14; ++f) {
        action->stopAtFrame(f);
        const auto i = static_cast<std::size_t>(f - 1);
        EXPECT_TRUE(node->visible());
        EXPECT_NEAR(node->scaleX(), c.size * FlyNumAction::SCALES[i], 1e-9) << f;
        EXPECT_NEAR(node->alpha(), FlyNumAction::ALPHAS[i], 1e-9) << f;
        if (f == 1) {
            EXPECT_DOUBLE_EQ(face->bloodBar()->fraction(), 0.7);
        }
        if (f == 5) {
            EXPECT_TRUE(sounds->played.empty());
        }
    }
    EXPECT_EQ(played("40") + played("41"), c.hurts ? 1 : 0);
    action->remove();
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_EQ(layer->numChildren(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberPops,
    ::testing::Values(NumberCase{"damage", 0, 168, 1, "-168", MyNumTF::BATTLE_MIN, false},
                      NumberCase{"critical", 0, 240, 2, "-240", MyNumTF::BATTLE_MIN, true},
                      NumberCase{"heal", 1, 75, 1, "+75", MyNumTF::BATTLE_ADD, false},
                      NumberCase{"heal_zero", 1, 0, 1, "+0", MyNumTF::BATTLE_ADD, false},
                      // A critical heal is no damage: it is large but silent.
                      NumberCase{"critical_heal", 1, 90, 2, "+90", MyNumTF::BATTLE_ADD, false},
                      NumberCase{"miss", 2, 0, 1, "", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The death: the card blinks out and back, flashes white, swells into the death clip about its
// centre; removal puts the slot back, leaves a ghost of an own card (others are hidden), stops the
// unit's hit clip and sends its drops, skipping an unknown one.
TEST_F(ActionTest, DeathScript) {
    struct Case {
        bool mine;
        bool lastBlow;
        const char* sound;
    };
    for (const Case c : {Case{true, false, "42"}, Case{false, true, "100"}}) {
        sounds->played.clear();
        auto p = unit(!c.mine, c.mine);
        auto& slot = slotOf(*p);
        const engine::Point home = slot.originP();
        auto face = slot.cardShow();
        p->dropIds = {10001, 999999, 30001};
        p->curHP(0);
        auto hit = makeAction<EffectAction>({p, "skill_hit_1", false, true});
        BoutCtrl::addCmd(hit);
        ASSERT_EQ(p->mcs().size(), 1u);

        auto death = makeAction<DeadAction>({p, c.lastBlow});
        BoutCtrl::addCmd(death);
        ASSERT_EQ(death->lastFrame, 32);
        const auto clip = death->clip();
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->scaleX(), p->isLeft ? 1 : -1);
        EXPECT_EQ(clip->parent(), nullptr);
        for (int f = 1; f <= 32; ++f) {
            death->stopAtFrame(f);
            if (f <= 23) {
                EXPECT_NEAR(face->alpha(), f / 23.0, 1e-9) << f;
            }
            if (f == 19) {
                EXPECT_TRUE(sounds->played.empty());
            }
            const bool white = (f >= 23 && f < 25) || (f >= 27 && f < 29);
            EXPECT_EQ(face->filter(), white ? engine::ColorFilter::brightness : engine::ColorFilter::none)
                << f;
            if (f == 29) {
                EXPECT_EQ(slot.pivotX(), 115);
                EXPECT_EQ(slot.pivotY(), 210);
                EXPECT_EQ(slot.x(), home.x + 57);
                EXPECT_EQ(slot.y(), home.y + 105);
                EXPECT_EQ(clip->parent(), &slot);
                EXPECT_EQ(shownFrame(*clip, BattleConfig::CARD_DEAD), 1);
            }
            if (f >= 30) {
                EXPECT_EQ(shownFrame(*clip, BattleConfig::CARD_DEAD), f - 28);
                EXPECT_NEAR(face->alpha(), 1 - 0.3 * (f - 29), 1e-9) << f;
                EXPECT_NEAR(slot.scaleX(), 0.5 * (1.1 + 0.2 * (f - 29)), 1e-9) << f;
            }
        }
        EXPECT_EQ(played(c.sound), 1);
        EXPECT_EQ(sounds->played.size(), 1u);

        const std::size_t queued = ctrl->queue().size();
        death->remove();
        EXPECT_TRUE(death->isComplete);
        EXPECT_EQ(clip->parent(), nullptr);
        EXPECT_TRUE(p->mcs().empty()) << "the hit clip went with the death";
        EXPECT_TRUE(hit->isComplete);
        EXPECT_EQ(slot.pivotX(), 0);
        EXPECT_EQ(slot.x(), home.x);
        EXPECT_EQ(slot.y(), home.y);
        EXPECT_EQ(slot.scaleX(), 0.5);
        EXPECT_EQ(face->alpha(), 1);
        if (c.mine) {
            EXPECT_EQ(slot.showState(), BattleCardShowRender::GHOST);
            EXPECT_TRUE(slot.visible());
        } else {
            EXPECT_FALSE(slot.visible());
        }
        // Two drops fly from the next frame on; the unknown one is logged.
        ASSERT_EQ(ctrl->queue().size(), queued + 2);
        EXPECT_EQ(ctrl->queue()[queued]->traceName, "DropThingsAction");
        EXPECT_EQ(ctrl->queue()[queued]->startFrame, ctrl->frame() + 1);
        EXPECT_TRUE(logged("999999"));
        EXPECT_TRUE(p->dropIds.empty());
        death->remove();
        EXPECT_EQ(ctrl->queue().size(), queued + 2) << "a second removal does nothing";
        ctrl->clear();
    }
}

// The entrance: hidden at scheduling, the born clip over the card while it fades in, then two white
// flashes. Removed early, it still releases its clip and its filter.
TEST_F(ActionTest, BirthScriptAndEarlyRemoval) {
    for (bool early : {false, true}) {
        auto p = unit(false);
        auto& slot = slotOf(*p);
        auto face = slot.cardShow();
        auto born = makeAction<PersonBornAction>({p});
        born->init();
        ASSERT_EQ(born->lastFrame, 21);
        EXPECT_FALSE(slot.visible());
        EXPECT_EQ(face->alpha(), 0);
        auto clip = born->clip();
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->scaleX(), -1) << "mirrored on the right";
        const int last = early ? 15 : 21;
        for (int f = 1; f <= last; ++f) {
            born->stopAtFrame(f);
            if (f == 1) {
                EXPECT_TRUE(slot.visible());
                EXPECT_EQ(clip->parent(), &slot);
            }
            if (f <= 14) {
                EXPECT_EQ(shownFrame(*clip, BattleConfig::CARD_BORN), f);
                EXPECT_NEAR(face->alpha(), f / 14.0, 1e-9);
            }
            const bool white = f == 15 || f == 16 || f == 19 || f == 20;
            EXPECT_EQ(face->filter(), white ? engine::ColorFilter::brightness : engine::ColorFilter::none)
                << f;
        }
        EXPECT_EQ(clip->parent(), nullptr);
        EXPECT_TRUE(p->mcs().empty());
        born->remove();
        EXPECT_EQ(face->filter(), engine::ColorFilter::none);
    }
    // Removed before its clip was let go.
    auto p = unit(true);
    auto born = makeAction<PersonBornAction>({p});
    born->init();
    for (int f = 1; f <= 5; ++f)
        born->stopAtFrame(f);
    auto clip = born->clip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->parent(), &slotOf(*p));
    born->remove();
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_TRUE(p->mcs().empty());
    EXPECT_FALSE(born->clip());
}

// The change overlay melts over 14 frames and hides on the 15th; removal hides it too.
TEST_F(ActionTest, BarChangeMeltsAndHides) {
    auto p = unit(true, true, 600);
    auto face = slotOf(*p).cardShow();
    face->showBloodAndAngry(true);
    auto bar = makeAction<BarAction>({p, BattleConfig::BAR_HP, 600, 300});
    bar->init();
    ASSERT_EQ(bar->lastFrame, 15);
    const int width = face->rectWidth(BattleCardShow::HP);
    EXPECT_EQ(width, 140);
    bar->stopAtFrame(1);
    EXPECT_TRUE(face->overlayShown());
    EXPECT_EQ(face->rectWidth(BattleCardShow::HP), width - face->step());
    for (int f = 2; f <= 14; ++f)
        bar->stopAtFrame(f);
    EXPECT_TRUE(face->overlayShown());
    bar->stopAtFrame(15);
    EXPECT_FALSE(face->overlayShown());

    auto again = makeAction<BarAction>({p, BattleConfig::BAR_HP, 300, 200});
    again->init();
    again->stopAtFrame(1);
    again->stopAtFrame(2);
    EXPECT_TRUE(face->overlayShown());
    again->remove();
    EXPECT_FALSE(face->overlayShown());
}

// The name banner sweeps in from its attacker's side leaning into the sweep, stops at 466, flashes,
// then grows and fades; a darkening skill blacks the field from frame 1 to frame 16.
TEST_F(ActionTest, NameBannerFromEitherSide) {
    for (bool left : {true, false}) {
        headless().role->bgLevel = 0;
        auto name = makeAction<FlyNameAction>({left, "skill_name_3", true});
        name->init();
        ASSERT_EQ(name->lastFrame, 25);
        auto pic = name->picture();
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->parent(), layer.get());
        EXPECT_FALSE(pic->visible());
        EXPECT_EQ(pic->y(), 122);
        for (int f = 1; f <= 25; ++f) {
            name->stopAtFrame(f);
            EXPECT_TRUE(pic->visible());
            if (f <= 5) {
                const double k = std::tan(7.0 * f * (left ? -1 : 1) * std::numbers::pi / 180);
                const double base = left ? -293 + 190.0 * (f - 1) : 1066 - 150.0 * (f - 1);
                EXPECT_NEAR(pic->shearX(), k, 1e-12) << f;
                EXPECT_NEAR(pic->x(), base - 56 * k, 1e-9) << f;
                // Its bottom edge runs on the sweep's line.
                EXPECT_NEAR(pic->transformationMatrix().transform({0, 56}).x, base, 1e-9) << f;
            }
            if (f == 6) {
                EXPECT_EQ(pic->x(), 466);
                EXPECT_EQ(pic->shearX(), 0);
            }
            EXPECT_EQ(headless().role->bgLevel, f < 16 ? 1 : 0) << f;
            EXPECT_EQ(pic->filter(),
                      f == 15 || f == 17 ? engine::ColorFilter::brightness : engine::ColorFilter::none)
                << f;
        }
        EXPECT_NEAR(pic->scaleX(), 1.2, 1e-9);
        EXPECT_NEAR(pic->alpha(), 0.1, 1e-9);
        name->remove();
        EXPECT_EQ(pic->parent(), nullptr);
    }
    EXPECT_EQ(played("39"), 2);
}

struct DropCase {
    int item;
    int kind;
    engine::Point target;
    int lowOffset, highOffset;
};

// A drop hops, spins up while fading, then flies as a clip to its counter and raises it on removal.
TEST_F(ActionTest, DropFlight) {
    for (const DropCase c : {DropCase{10001, 1, {550, 70}, -50, -1}, DropCase{30001, 2, {735, 70}, 0, 49}}) {
        headless().top->cards = headless().top->equipment = 0;
        auto p = unit(c.kind == 1);
        const engine::Point home = slotOf(*p).originP();
        auto drop = makeAction<DropThingsAction>({p, c.item});
        drop->init();
        ASSERT_EQ(drop->lastFrame, 61);
        auto* d = drop.get();
        EXPECT_EQ(d->dropKind(), c.kind);
        auto pic = d->picture();
        auto clip = d->clip();
        ASSERT_TRUE(pic && clip);
        EXPECT_EQ(layer->numChildren(), 2);
        EXPECT_FALSE(pic->visible());
        EXPECT_FALSE(clip->visible());
        const double ox = pic->x() - home.x - 57, oy = pic->y() - home.y - 105;
        EXPECT_GE(ox, c.lowOffset);
        EXPECT_LE(ox, c.highOffset);
        EXPECT_GE(oy, c.lowOffset);
        EXPECT_LE(oy, c.highOffset);
        const double y0 = pic->y(), x0 = pic->x();
        for (int f = 1; f <= 50; ++f) {
            drop->stopAtFrame(f);
            if (f == 5) {
                EXPECT_EQ(pic->y(), y0 - 5);
            }
            if (f == 15) {
                EXPECT_EQ(pic->y(), y0 + 5);
            }
            if (f == 20) {
                EXPECT_EQ(pic->y(), y0);
            }
        }
        EXPECT_TRUE(pic->visible());
        EXPECT_EQ(pic->y(), y0 - 60);
        EXPECT_NEAR(degrees(pic->rotation()), 30 * 180.0 / 7, 1e-9);
        EXPECT_NEAR(pic->alpha(), 0.2, 1e-9);
        drop->stopAtFrame(51);
        EXPECT_EQ(pic->parent(), nullptr);
        EXPECT_TRUE(clip->visible());
        const engine::Point start{std::trunc(x0), std::trunc(y0 - 60)};
        EXPECT_NEAR(clip->x(), start.x + (c.target.x - start.x) / 11, 1e-9);
        EXPECT_NEAR(clip->y(), start.y + (c.target.y - start.y) / 11, 1e-9);
        for (int f = 52; f <= 61; ++f)
            drop->stopAtFrame(f);
        EXPECT_EQ(shownFrame(*clip, BattleConfig::THINGS_DROP), 11);
        EXPECT_NEAR(clip->x(), c.target.x, 1e-9);
        EXPECT_NEAR(clip->y(), c.target.y, 1e-9);
        drop->remove();
        EXPECT_EQ(headless().top->cards, c.kind == 1 ? 1 : 0);
        EXPECT_EQ(headless().top->equipment, c.kind == 2 ? 1 : 0);
        EXPECT_EQ(layer->numChildren(), 0);
        drop->remove();
        EXPECT_EQ(headless().top->cards + headless().top->equipment, 1) << "raised once";
    }
}

// A drop of an item nobody knows shows nothing, ends at once and raises no counter.
TEST_F(ActionTest, UnknownDropIsSkipped) {
    auto p = unit(true);
    auto drop = makeAction<DropThingsAction>({p, 424242});
    BoutCtrl::addCmd(drop);
    EXPECT_EQ(drop->lastFrame, 0);
    EXPECT_TRUE(logged("424242"));
    EXPECT_EQ(layer->numChildren(), 0);
    drop->excute(drop->startFrame);
    EXPECT_TRUE(drop->isComplete);
    EXPECT_EQ(headless().top->cards + headless().top->equipment, 0);
}

} // namespace

namespace {

// On the running clock: a death with a card and an equipment drop ends, both pictures fly (each
// from its own point) and each raises its own counter as its flight ends.
TEST_F(ActionTest, DeathSendsItsDropsToTheBar) {
    auto p = unit(false);
    p->dropIds = {10001, 30001};
    p->curHP(0);
    ctrl->start();
    BoutCtrl::addCmd(makeAction<DeadAction>({p, false}));
    for (int i = 0; i < 400 && ctrl->isPlaying(); ++i)
        frames.run(1, 25);
    EXPECT_FALSE(ctrl->isPlaying());
    EXPECT_EQ(headless().top->cards, 1);
    EXPECT_EQ(headless().top->equipment, 1);
    EXPECT_FALSE(slotOf(*p).visible());
    EXPECT_EQ(played("42"), 1);
}

} // namespace
