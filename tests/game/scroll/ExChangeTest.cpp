#include "ScrollFixture.h"

#include "OwnTempDir.h"

#include "game/common/components/MyExChangeBaseRender.h"
#include "game/common/components/MyExChangeMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ShareMng.h"
#include "game/modules/guide/GuideMng.h"

#include <array>
#include <string>

namespace {

// A slot holding a card name; its card face is a 100 x 100 quad at its origin.
class Slot : public MyExChangeBaseRender {
public:
    engine::QuadPtr face = engine::Quad::create(100, 100, 0x2E3A52);
    int taps = 0;
    std::vector<bool> tips;

    std::string card() const {
        auto* s = std::any_cast<std::string>(&data());
        return s ? *s : "";
    }
    bool draggable() const override { return !card().empty(); }
    std::shared_ptr<engine::DisplayObject> moveContent() const override { return face; }
    engine::Rect rect() const override { return face->getBounds(nullptr); }
    void setCollisioned(bool v) override {
        collisioned_ = v;
        setAlpha(v ? 0.5 : 1);
    }
    bool marked() const { return collisioned_; }
    void onRenderClick() override { ++taps; }
    void onLongTouched(bool v, double, double) override { tips.push_back(v); }

protected:
    friend class BaseSprite;
    Slot() = default;
    void initialize() override { addChild(face); }
};

class ExChange : public ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        // No store open: the tutorial stage reads as none.
        ShareMng::curServerIndex().install([] { return std::optional<int>(); });
        // a b at the top, c below b, e far right (empty).
        const std::pair<double, double> at[] = {{0, 0}, {200, 0}, {200, 100}, {600, 0}};
        const char* cards[] = {"a", "b", "c", ""};
        for (int i = 0; i < 4; ++i) {
            auto s = BaseSprite::create<Slot>();
            s->setPosition(at[i].first, at[i].second);
            s->setData(std::string(cards[i]));
            row->addChild(s);
            slots.push_back(s);
        }
        row->addChild(engine::Quad::create(10, 10, 0));
        screen->addChild(row);
        // c before b: the order of the manager's collection decides ties, not the display order.
        mng = std::make_unique<MyExChangeMng>(
            std::vector<std::shared_ptr<MyExChangeBaseRender>>{slots[0], slots[2], slots[1], slots[3]});
    }
    // Drags slot 0's face from its middle by (dx, dy), in steps.
    void dragBy(double dx, double dy, bool release = true) {
        touches.pointerDown(50, 50);
        touches.pointerMove(50 + dx / 2, 50 + dy / 2);
        touches.pointerMove(50 + dx, 50 + dy);
        if (release) touches.pointerUp(50 + dx, 50 + dy);
    }
    std::vector<std::string> cards() const {
        std::vector<std::string> out;
        for (auto& s : slots)
            out.push_back(s->card());
        return out;
    }

    engine::SpritePtr row = engine::Sprite::create();
    std::vector<std::shared_ptr<Slot>> slots;
    std::unique_ptr<MyExChangeMng> mng;
};

// The cell covered most, by more than a quarter, is the target; on a tie the earlier in the
// collection; below a quarter the face snaps back and nothing changes.
TEST_F(ExChange, DropTargetsByOverlap) {
    struct Case {
        double dx, dy;
        int target; // -1 none
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {180, 10, 1, {"b", "a", "c", ""}},   // mostly over b
        {200, 50, 2, {"c", "b", "a", ""}},   // half over b, half over c: c comes first
        {120, 0, -1, {"a", "b", "c", ""}},   // 20 x 100 over b: less than a quarter
        {560, 0, 3, {"", "b", "c", "a"}},    // onto the empty slot
        {300, 300, -1, {"a", "b", "c", ""}}, // over nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        for (int i = 0; i < 4; ++i)
            slots[static_cast<std::size_t>(i)]->setData(
                std::string(std::array{"a", "b", "c", ""}[static_cast<std::size_t>(i)]));
        mng->changed = false;
        effects->played.clear();
        dragBy(c.dx, c.dy, false);
        EXPECT_EQ(slots[0]->face->x(), c.dx);
        Slot* target = c.target < 0 ? nullptr : slots[static_cast<std::size_t>(c.target)].get();
        EXPECT_EQ(mng->target(), target);
        if (target) {
            EXPECT_DOUBLE_EQ(target->alpha(), 0.5);
        }
        touches.pointerUp(50 + c.dx, 50 + c.dy);
        EXPECT_EQ(cards(), c.after);
        EXPECT_EQ(mng->changed, c.target >= 0);
        EXPECT_EQ(effects->played.size(), c.target >= 0 ? 1u : 0u);
        EXPECT_EQ(slots[0]->face->x(), 0);
        EXPECT_EQ(slots[0]->face->y(), 0);
        for (auto& s : slots)
            EXPECT_DOUBLE_EQ(s->alpha(), 1);
    }
}

// The face stays under the finger whatever scale it is drawn at (the battle field's slots are at
// half size, on a canvas scaled to the window), and the drop target follows it.
TEST_F(ExChange, TheFaceFollowsTheFingerAtAnyScale) {
    struct Case {
        double cell, canvas;
    };
    for (const Case c : {Case{1, 1}, Case{0.5, 1}, Case{2, 1}, Case{0.5, 1.5}}) {
        SCOPED_TRACE(std::to_string(c.cell) + " on " + std::to_string(c.canvas));
        for (int i = 0; i < 4; ++i)
            slots[static_cast<std::size_t>(i)]->setData(
                std::string(std::array{"a", "b", "c", ""}[static_cast<std::size_t>(i)]));
        for (auto& s : slots)
            s->setScale(c.cell);
        root->setScale(c.canvas);
        SceneMng::SCALEX() = SceneMng::SCALEY() = c.canvas;
        const engine::Rect before = slots[0]->face->getBounds(nullptr);
        const engine::Rect over = slots[1]->face->getBounds(nullptr);
        const double x = before.x + before.width / 2, y = before.y + before.height / 2;
        const double dx = over.x - before.x + 3, dy = 7;
        touches.pointerDown(x, y);
        touches.pointerMove(x + dx / 2, y + dy / 2);
        touches.pointerMove(x + dx, y + dy);
        const engine::Rect moved = slots[0]->face->getBounds(nullptr);
        EXPECT_NEAR(moved.x, before.x + dx, 1e-9);
        EXPECT_NEAR(moved.y, before.y + dy, 1e-9);
        EXPECT_EQ(mng->target(), slots[1].get());
        touches.pointerUp(x + dx, y + dy);
        EXPECT_EQ(cards(), (std::vector<std::string>{"b", "a", "c", ""}));
    }
}

// Drawn above its siblings while touched, back in its place after, with the sibling it swapped with,
// even when a child was added meanwhile.
TEST_F(ExChange, DrawingOrderRestored) {
    const auto last = row->childAt(row->numChildren() - 1);
    touches.pointerDown(50, 50);
    EXPECT_EQ(row->childAt(row->numChildren() - 1), slots[0]);
    EXPECT_EQ(row->childAt(0), last);
    auto added = engine::Quad::create(5, 5, 0);
    row->addChild(added);
    touches.pointerMove(150, 50);
    touches.pointerUp(150, 50);
    EXPECT_EQ(row->getChildIndex(slots[0].get()), 0);
    EXPECT_EQ(row->getChildIndex(last.get()), 4);
    EXPECT_EQ(row->childAt(row->numChildren() - 1), added);
}

// The screen locked mid-drag cancels the touch: face, mark and place restored, nothing swapped.
TEST_F(ExChange, DragCancelledByScreenLock) {
    dragBy(180, 10, false);
    ASSERT_EQ(mng->target(), slots[1].get());
    SceneMng::lockScreen(true);
    EXPECT_EQ(mng->cur(), nullptr);
    EXPECT_EQ(cards(), (std::vector<std::string>{"a", "b", "c", ""}));
    EXPECT_EQ(slots[0]->face->x(), 0);
    EXPECT_DOUBLE_EQ(slots[1]->alpha(), 1);
    EXPECT_EQ(row->getChildIndex(slots[0].get()), 0);
    EXPECT_FALSE(mng->changed);
    EXPECT_EQ(slots[0]->taps, 0);
}

// A cell that loses its card mid-drag puts its face back, drops its mark and swaps nothing.
TEST_F(ExChange, StopsBeingDraggableMidDrag) {
    dragBy(180, 10, false);
    slots[0]->setData(std::string());
    touches.pointerMove(240, 60);
    EXPECT_EQ(slots[0]->face->x(), 0);
    EXPECT_EQ(mng->target(), nullptr);
    touches.pointerUp(240, 60);
    EXPECT_EQ(cards(), (std::vector<std::string>{"", "b", "c", ""}));
    EXPECT_EQ(row->getChildIndex(slots[0].get()), 0);
    EXPECT_FALSE(mng->changed);
}

// Decided at the press: a cell without a card gets no drag, tap or long press from that touch.
TEST_F(ExChange, NotDraggableAtPressGetsNothing) {
    touches.pointerDown(650, 50);
    frames(20);
    touches.pointerMove(400, 50);
    touches.pointerUp(400, 50);
    EXPECT_EQ(slots[3]->taps, 0);
    EXPECT_TRUE(slots[3]->tips.empty());
    EXPECT_EQ(row->getChildIndex(slots[3].get()), 3);
}

// At most 30 px is a tap; a long press opens the tip, then moves do not drag and the release closes it.
TEST_F(ExChange, TapsAndLongPresses) {
    dragBy(30, 30);
    EXPECT_EQ(slots[0]->taps, 1);
    EXPECT_EQ(effects->played, std::vector<std::string>{"assets/mp3/49.mp3"});
    EXPECT_EQ(cards()[0], "a");

    touches.pointerDown(50, 50);
    frames(16);
    EXPECT_EQ(slots[0]->tips, std::vector<bool>{true});
    touches.pointerMove(240, 60);
    EXPECT_EQ(slots[0]->face->x(), 0);
    touches.pointerUp(240, 60);
    EXPECT_EQ(slots[0]->tips, (std::vector<bool>{true, false}));
    EXPECT_EQ(cards()[0], "a");
    EXPECT_EQ(slots[0]->taps, 1);
}

// A swap in the formation stage of the tutorial points the hint at the start button; only then.
TEST_F(ExChange, SwapInTheFormationStageGuides) {
    int guided = 0;
    int stage = 0;
    MyExChangeMng::guideToWar().install([&] { ++guided; });
    // A store of the test's own holds the progress the tutorial reads.
    const OwnTempDir dir("elm_exchange");
    ShareMng::dataFile() = dir.path() / "local.db";
    ShareMng::initUDID();
    ShareMng::UDID("p1");
    ShareMng::curServerIndex().install([] { return std::optional<int>(1); });
    GuideMng::connect();
    for (int progress : {2, 3}) {
        ShareMng::setGeneral(GuideMng::GUIDE_KEY, progress);
        ASSERT_EQ(GuideMng::guideStep(), progress);
        stage = progress;
        guided = 0;
        dragBy(180, 10);
        EXPECT_EQ(guided, stage == 2 ? 1 : 0) << stage;
        EXPECT_TRUE(mng->changed);
    }
}

} // namespace
