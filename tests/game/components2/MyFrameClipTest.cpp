/*
 * Plays frame clips on stepped frames and checks which picture each one shows, when it advances
 * and when it ends. Running clips share one step with one firing counter, and a clip advances when
 * that counter is a multiple of its own interval. The tests read curFrame, which runs one ahead of
 * the picture, and find the picture itself by looking up the image's texture. The later tests
 * stop, dispose or destroy clips while the step is running, where the shared list must not call a
 * clip that has gone.
 */
#include "game/common/components/MyFrameClip.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "game/components/ComponentsFixture.h"
#include "game/configs/AssetMng.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "gain_01".."gain_06" and "levelup_01".."levelup_08" are effect frames; one frame of 17 ms is one
// firing of the 8 ms step.
class FrameClips : public Components {
protected:
    void SetUp() override {
        Components::SetUp();
        // The atlas has to be loaded before a clip is made, as the frames are looked up in it by
        // prefix. The tests' frame numbers rest on the count of six checked below.
        AssetMng::loadTmpTextureAtlas("effect");
        ASSERT_EQ(AssetMng::getTextures("gain_").size(), 6u);
        frames.stage().addChild(root);
    }

    // The frame number the clip's image shows (0: no image yet).
    static int shown(const MyFrameClip& clip, const std::string& prefix = "gain_") {
        auto image = clip.numChildren() ? std::dynamic_pointer_cast<engine::Image>(clip.childAt(0)) : nullptr;
        if (!image) return 0;
        auto all = AssetMng::getTextures(prefix);
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == image->texture()) return static_cast<int>(i) + 1;
        // An image whose texture is not under the prefix gives -1, which keeps it apart from 0, no
        // image at all.
        return -1;
    }
};

TEST_F(FrameClips, IntervalsAdvanceOnTheirMultiplesOfTheSharedFiring) {
    auto every2 = MyFrameClip::create("gain_");
    auto every3 = MyFrameClip::create("gain_");
    every2->play(root.get(), 0, 0, -1, 2);
    every3->play(root.get(), 0, 0, -1, 3);
    std::vector<int> moved2, moved3;
    // Both clips follow the same count, so they move together on firing 6, the common multiple of
    // 2 and 3.
    for (int firing = 1; firing <= 6; ++firing) {
        const int before2 = every2->curFrame, before3 = every3->curFrame;
        frames.run(1, 17);
        if (every2->curFrame != before2) moved2.push_back(firing);
        if (every3->curFrame != before3) moved3.push_back(firing);
    }
    EXPECT_EQ(moved2, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(moved3, (std::vector<int>{3, 6}));
}

TEST_F(FrameClips, LoopsShowEveryFrameThenStop) {
    struct Case {
        int circle;
        bool autoKeep;
        std::vector<int> shows;
    };
    const std::vector<int> once{1, 2, 3, 4, 5, 6};
    std::vector<int> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    // Two loops show twelve pictures and then take the clip off its parent. One loop and zero
    // loops both show six, and with autoKeep the clip stays in place on its last frame.
    for (const Case& c : {Case{2, false, twice}, Case{1, true, once}, Case{0, true, once}}) {
        SCOPED_TRACE(c.circle);
        auto clip = MyFrameClip::create("gain_");
        clip->play(root.get(), 10, 20, c.circle, 1, c.autoKeep);
        std::vector<int> seen;
        // The longest case ends on firing 13, so the limit of 30 makes a clip that never stops
        // fail the test instead of hanging it.
        for (int i = 0; i < 30 && clip->isRunning; ++i) {
            frames.run(1, 17);
            // The firing that ends a clip shows no new frame, so it is left out of the list.
            if (clip->isRunning) seen.push_back(shown(*clip));
        }
        EXPECT_EQ(seen, c.shows);
        EXPECT_FALSE(clip->isRunning);
        EXPECT_EQ(clip->parent() != nullptr, c.autoKeep);
        if (c.autoKeep) {
            EXPECT_EQ(shown(*clip), 6);
        }
    }
}

TEST_F(FrameClips, StopAtFrameWrapsAroundTheRealFrames) {
    auto clip = MyFrameClip::create("gain_");
    // Numbers count from 1 and wrap by six in both directions: 13 and 7 give 1, 0 is the frame
    // before the first and gives 6, and -1 gives 5.
    for (auto [asked, expected] :
         std::vector<std::pair<int, int>>{{13, 1}, {6, 6}, {7, 1}, {3, 3}, {0, 6}, {-1, 5}}) {
        clip->stopAtFrame(asked);
        EXPECT_EQ(shown(*clip), expected) << asked;
    }
    EXPECT_TRUE(clip->isFlattened());
}

TEST_F(FrameClips, FirstFrameCentresThePivotOnce) {
    auto clip = MyFrameClip::create("levelup_");
    clip->stopAtFrame(1);
    // The half is cut to a whole number: a width of 101 would give a pivot of 50.
    EXPECT_EQ(clip->pivotX(), static_cast<int>(clip->width() / 2));
    EXPECT_EQ(clip->pivotY(), static_cast<int>(clip->height() / 2));
    auto corner = MyFrameClip::create("levelup_", false);
    corner->stopAtFrame(1);
    EXPECT_EQ(corner->pivotX(), 0);
}

TEST_F(FrameClips, AdjustReportsEightFramesAndWraps) {
    auto six = MyFrameClip::create("gain_");
    six->adjust();
    EXPECT_EQ(six->totalFrames, 8);
    std::vector<int> seen;
    // The clip reports eight frames but has six pictures, so asking for 7 and 8 wraps to 1 and 2.
    for (int f = 1; f <= six->totalFrames; ++f) {
        six->stopAtFrame(f);
        seen.push_back(shown(*six));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2}));
    auto eight = MyFrameClip::create("levelup_");
    eight->adjust();
    EXPECT_EQ(eight->totalFrames, 8);
    EXPECT_EQ(eight->realFrames(), 8);
}

TEST_F(FrameClips, HoriReverseMirrorsOnce) {
    auto clip = MyFrameClip::create("gain_");
    clip->stopAtFrame(1);
    clip->horiReverse();
    // A second call must change nothing; if it toggled, the scale would be back at 1.
    clip->horiReverse();
    EXPECT_EQ(clip->scaleX(), -1);
}

TEST_F(FrameClips, TheSharedStepCountsFromOneAfterTheLastClipStops) {
    auto clip = MyFrameClip::create("gain_");
    clip->play(root.get(), 0, 0, -1, 2);
    frames.run(3, 17); // advances at firing 2
    // One advance has shown frame 1 and moved curFrame on to 2, the frame that comes next.
    EXPECT_EQ(clip->curFrame, 2);
    clip->stop();
    frames.run(2, 17);
    EXPECT_EQ(clip->curFrame, 2);
    clip->play(root.get(), 0, 0, -1, 2);
    frames.run(1, 17); // firing 1 again, not 4
    EXPECT_EQ(clip->curFrame, 1);
    frames.run(1, 17);
    EXPECT_EQ(clip->curFrame, 2);
}

TEST_F(FrameClips, PlayingARunningClipRestartsItAtTheSameSpeed) {
    auto clip = MyFrameClip::create("gain_");
    clip->play(root.get(), 0, 0);
    frames.run(3, 17);
    EXPECT_EQ(shown(*clip), 3);
    clip->play(root.get(), 0, 0);
    // If the second play had put the clip on the shared list twice, this one firing would already
    // show frame 2.
    frames.run(1, 17);
    EXPECT_EQ(shown(*clip), 1);
    frames.run(1, 17);
    EXPECT_EQ(shown(*clip), 2);
    clip->stop();
    frames.run(3, 17);
    EXPECT_EQ(clip->curFrame, 3);
    EXPECT_EQ(clip->parent(), nullptr);
}

TEST_F(FrameClips, AClipWithoutFramesEndsInsteadOfLoopingForever) {
    auto clip = MyFrameClip::create("no_such_effect_");
    // Missing frames are reported when the clip is made, yet the caller still gets a clip it can
    // use.
    EXPECT_EQ(errors(), (std::vector<std::string>{"效果资源 no_such_effect_ 缺失！"}));
    clip->stopAtFrame(5);
    EXPECT_EQ(clip->numChildren(), 0);
    clip->play(root.get(), 0, 0, -1);
    frames.run(2, 17);
    EXPECT_FALSE(clip->isRunning);
    EXPECT_EQ(clip->parent(), nullptr);
}

// The first clip ends on the 7th firing and leaves its parent; the handler of that stops or
// disposes the second one, later on the shared list, within the same firing.
TEST_F(FrameClips, AClipStoppedDuringTheFiringIsNotAdvanced) {
    auto ending = MyFrameClip::create("gain_");
    auto other = MyFrameClip::create("gain_");
    ending->play(root.get(), 0, 0, 1);
    other->play(root.get(), 0, 0, -1);
    auto token = root->addEventListener(engine::eventType::removed, [&](engine::Event& e) {
        if (e.target() == ending.get()) other->stop(false);
    });
    frames.run(6, 17);
    // Six firings leave curFrame at 7, one past the last picture. Another advance would move it,
    // so the same 7 afterwards proves that firing 7 passed this clip by.
    EXPECT_EQ(other->curFrame, 7);
    frames.run(1, 17);
    EXPECT_EQ(other->curFrame, 7);
    EXPECT_EQ(shown(*other), 6);
    EXPECT_FALSE(other->isRunning);
}

TEST_F(FrameClips, AClipDisposedAndReleasedDuringTheFiringIsNotCalled) {
    auto ending = MyFrameClip::create("gain_");
    auto other = MyFrameClip::create("gain_");
    std::weak_ptr<MyFrameClip> watch = other;
    ending->play(root.get(), 0, 0, 1);
    other->play(root.get(), 0, 0, -1);
    auto token = root->addEventListener(engine::eventType::removed, [&](engine::Event& e) {
        // Disposing the other clip may itself raise a removal, so other targets are ignored, as is
        // a call after the pointer was reset.
        if (e.target() != ending.get() || !other) return;
        other->dispose();
        other.reset();
    });
    frames.run(8, 17);
    // An expired pointer shows that neither the shared list nor the parent still holds the clip.
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(ending->isRunning);
}

TEST_F(FrameClips, ADestroyedClipLeavesTheStep) {
    {
        auto clip = MyFrameClip::getMyFrameClip("gain_", 5, 5, root.get());
        clip->play(root.get(), 0, 0);
        frames.run(1, 17);
        // The clip is not stopped first: the parent lets go here, and the end of the block
        // destroys it while it is still playing.
        root->removeChild(clip.get());
    }
    frames.run(3, 17); // nothing left to call into
    auto again = MyFrameClip::create("gain_");
    again->play(root.get(), 0, 0, -1, 2);
    frames.run(1, 17);
    EXPECT_EQ(again->curFrame, 1);
}

} // namespace
