#include "TipsFixture.h"

#include "game/Index.h"
#include "game/common/components/MyTextArea.h"
#include "game/manager/Notices.h"
#include "game/modules/tips/GetThingsShowUI.h"
#include "game/modules/tips/ShowRender.h"

#include <vector>

namespace {

// The frames of the running notices, in creation order; -1 for a finished one.
std::vector<int> framesOf(GetThingsShowUI& ui) {
    std::vector<int> out;
    for (const auto& r : ui.renders())
        out.push_back(r->isFinished() ? -1 : r->curFrame());
    return out;
}

} // namespace

class GainNotice : public TipsTest {
protected:
    GetThingsShowUI& ui() { return *GetThingsShowUI::Myself(); }
    // Ticks until the notice `index` starts (its frame becomes 1); the count of ticks run.
    int ticksUntilStarted(int index, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            ticks(1);
            if (ui().renders()[static_cast<std::size_t>(index)]->curFrame() == 1) return n;
        }
        return -1;
    }
};

// Three gains queued in one frame start 17 ticks apart; the overlay goes once the third is done.
TEST_F(GainNotice, ThreeGainsInOneFrame) {
    ui().showItem("金子", 5, 50);
    ui().showItem("银子", 1, 500);
    ui().showItem("力量之魂", 1);
    EXPECT_TRUE(GetThingsShowUI::isPopUp());
    EXPECT_EQ(ui().parent(), SceneMng::superLayer().get());
    EXPECT_EQ(ui().items().size(), 3u);

    ASSERT_EQ(ticksUntilStarted(0), 1);
    EXPECT_EQ(ticksUntilStarted(1), 17);
    EXPECT_EQ(framesOf(ui()), (std::vector<int>{18, 1, -1, -1, -1}));
    EXPECT_EQ(ticksUntilStarted(2), 17);
    EXPECT_TRUE(ui().items().empty());
    // The third lives 64 frames, then the next tick takes the overlay away.
    ticks(63);
    EXPECT_EQ(framesOf(ui()), (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_TRUE(GetThingsShowUI::isPopUp());
    ticks(1);
    EXPECT_FALSE(GetThingsShowUI::isPopUp());
    EXPECT_FALSE(ui().ticking());
    for (const auto& r : ui().renders())
        EXPECT_FALSE(r->visible());

    // The next gain shows the overlay again.
    ui().showItem("金子", 5, 1);
    EXPECT_TRUE(GetThingsShowUI::isPopUp());
    EXPECT_EQ(ticksUntilStarted(0), 1);
}

// A gain queued while two notices run waits until the younger one is past frame 16.
TEST_F(GainNotice, WaitsForTheYoungerNotice) {
    ui().showItem("A", 1);
    ticks(10);
    ui().showItem("B", 1);
    ticks(17); // A at 27, B started at A's 17th frame and is at 10
    ASSERT_EQ(framesOf(ui()), (std::vector<int>{27, 10, -1, -1, -1}));
    ui().showItem("C", 1);
    ticks(6);
    EXPECT_EQ(framesOf(ui()), (std::vector<int>{33, 16, -1, -1, -1}));
    EXPECT_EQ(ui().items().size(), 1u);
    ticks(1);
    EXPECT_EQ(framesOf(ui()), (std::vector<int>{34, 17, -1, -1, -1}));
    ticks(1);
    EXPECT_EQ(framesOf(ui()), (std::vector<int>{35, 18, 1, -1, -1}));
}

// A finished notice takes the next text: all five may run, none is dropped.
TEST_F(GainNotice, ManyGainsAreNeverDropped) {
    for (int i = 0; i < 8; ++i)
        ui().showItem("item" + std::to_string(i), 2);
    int started = 0;
    for (int n = 0; n < 400 && GetThingsShowUI::isPopUp(); ++n) {
        ticks(1);
        for (const auto& r : ui().renders())
            if (r->curFrame() == 1) ++started;
    }
    EXPECT_EQ(started, 8);
    EXPECT_FALSE(GetThingsShowUI::isPopUp());
}

// The path of one notice: grows in at (595, 400), rises, and fades out above the canvas.
TEST_F(GainNotice, NoticeAnimation) {
    ui().showItem("金子", 5, 1);
    ticks(1);
    ShowRender& r = *ui().renders()[0];
    struct Step {
        int frame;
        double scale, alpha, y;
    };
    const Step steps[] = {{1, 0.1, 0, 400}, {4, 0.4, 0.5, 440}, {7, 0.75, 0.7, 404}, {10, 1, 1, 356},
                          {52, 1, 1, 104},  {59, 1, 0.125, 34}, {60, 1, 0, 24},      {64, 1, 0, -16}};
    for (const Step& s : steps) {
        ticks(s.frame - r.curFrame());
        SCOPED_TRACE(s.frame);
        ASSERT_EQ(r.curFrame(), s.frame);
        EXPECT_NEAR(r.scaleX(), s.scale, 1e-9);
        EXPECT_NEAR(r.scaleY(), s.scale, 1e-9);
        EXPECT_NEAR(r.alpha(), s.alpha, 1e-9);
        EXPECT_NEAR(r.y(), s.y, 1e-9);
        EXPECT_EQ(r.x(), 595);
    }
    EXPECT_TRUE(r.isFinished());
    EXPECT_FALSE(r.visible());
}

// "您获得了" in yellow, then the name, "*" and the count in the quality colour, centred on the text
// as drawn; markup in a name shows as text.
TEST_F(GainNotice, TextColoursCentringAndEscaping) {
    ui().showItem("银子", 2, 500);
    ticks(1);
    const auto& txt = ui().renders()[0]->txt();
    EXPECT_EQ(txt->htmlText(), "<font color='#ffff00'>您获得了</font><font color='#00cc00'>银子*500</font>");
    ASSERT_GT(txt->textWidth(), 0);
    EXPECT_LT(txt->textWidth(), ShowRender::WIDTH);
    EXPECT_EQ(txt->x(), -(txt->textWidth() / 2));
    EXPECT_TRUE(ui().renders()[0]->isFlattened());

    ui().showItem("<b>a&b</b>", 9);
    ticks(17);
    EXPECT_EQ(
        ui().renders()[1]->txt()->htmlText(),
        "<font color='#ffff00'>您获得了</font><font color='#ffffff'>&lt;b&gt;a&amp;b&lt;/b&gt;*1</font>");
}

// The gains told reach the overlay once the tips are connected, however often; the overlay takes no
// touches.
TEST_F(GainNotice, ConnectedToTheManagers) {
    Notices::signals().gained.emit("金子", 5, 20);
    EXPECT_FALSE(GetThingsShowUI::isPopUp());
    Index::connectTips();
    Index::connectTips();
    Notices::signals().gained.emit("金子", 5, 20);
    EXPECT_TRUE(GetThingsShowUI::isPopUp());
    ASSERT_EQ(ui().items().size(), 1u);
    EXPECT_EQ(ui().items().front(), "<font color='#ff9900'>金子*20</font>");
    EXPECT_FALSE(ui().touchable());
}
