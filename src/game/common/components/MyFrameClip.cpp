/*
 * Plays the textures found under a prefix by changing the texture of a single image. `play` enters
 * the clip in a list shared by the running clips; one timer step walks that list and calls `next`,
 * which shows a frame and, once the loops are used up, stops the clip. The timer runs only while
 * the list holds a clip.
 */
#include "game/common/components/MyFrameClip.h"

#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "game/GameContext.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/net/DebugMng.h"
#include "game/utils/NumUtil.h"

#include <algorithm>
#include <utility>

// The clips that run, each once, and the one step that advances them.
struct MyFrameClip::Ticker {
    struct Entry {
        // Used only for comparing, so `leave` can find the entry even from the destructor, when
        // `alive` has already expired.
        const MyFrameClip* clip;
        std::weak_ptr<MyFrameClip> alive;
    };
    std::vector<Entry> clips;
    TimerToken step;
    // Firings since the step was registered.
    int firings = 0;

    bool has(const MyFrameClip* clip) const {
        return std::any_of(clips.begin(), clips.end(), [&](const Entry& e) { return e.clip == clip; });
    }

    static void fire(const std::weak_ptr<Ticker>& weak) {
        // The timer holds the ticker weakly; the lock keeps it alive for this firing, even if the
        // last clip leaves.
        auto self = weak.lock();
        if (!self) return;
        const int n = ++self->firings;
        // A copy: clips stop, start and go away while they advance.
        const std::vector<Entry> running = self->clips;
        for (const Entry& entry : running) {
            auto clip = entry.alive.lock();
            // One that stopped or was disposed earlier in this firing is not called again.
            if (!clip || !self->has(entry.clip)) continue;
            // The count is shared, so clips of equal interval advance together: with interval 3
            // they move on firings 3, 6 and 9, and one that joins after firing 4 first moves on 6.
            if (clip->interval_ <= 1 || n % clip->interval_ == 0) clip->next();
        }
    }
};

std::shared_ptr<MyFrameClip> MyFrameClip::create(const std::string& prefix, bool isPivotCenter) {
    std::shared_ptr<MyFrameClip> clip(new MyFrameClip(isPivotCenter));
    clip->setData(prefix);
    return clip;
}

std::shared_ptr<MyFrameClip> MyFrameClip::getMyFrameClip(const std::string& prefix, double x, double y,
                                                         engine::Sprite* parent, bool isPivotCenter) {
    auto clip = create(prefix, isPivotCenter);
    clip->setPosition(x, y);
    if (parent) parent->addChild(clip);
    return clip;
}

MyFrameClip::~MyFrameClip() {
    leave();
}

void MyFrameClip::setData(const std::string& prefix) {
    frames_ = AssetMng::getTextures(prefix);
    effectScale_ = ItemMng::getEffectScaleByName(prefix);
    totalFrames = realFrames();
    if (frames_.empty()) DebugMng::debug("效果资源 " + prefix + " 缺失！", "MyFrameClip", DebugMng::ERROR);
}

void MyFrameClip::stopAtFrame(int f) {
    const int n = realFrames();
    if (n == 0) return;
    // Wraps as often as needed, also below 1 (0 is the last frame).
    f = ((f - 1) % n + n) % n + 1;
    const auto& texture = frames_[static_cast<std::size_t>(f - 1)];
    if (!image_) {
        image_ = engine::Image::create(texture);
        image_->setScale(effectScale_);
        addChild(image_);
        // Centred on the first frame shown, unless a pivot was already set; later frames keep it.
        if (isPivotCenter && pivotX() == 0 && pivotY() == 0)
            setPivot(NumUtil::toInt32(width() / 2), NumUtil::toInt32(height() / 2));
        flatten();
        return;
    }
    if (image_->texture() == texture) return;
    image_->setTexture(texture);
    flatten();
}

void MyFrameClip::horiReverse() {
    // A clip already flipped or otherwise scaled is left alone, so a second call does not flip it
    // back.
    if (scaleX() != 1) return;
    setScaleX(-1);
    if (!isPivotCenter) setX(x() - width());
    flatten();
}

void MyFrameClip::adjust() {
    // Raises only the public count; `next` and `stopAtFrame` still go by `realFrames()`.
    if (realFrames() < ADJUSTED_FRAMES) totalFrames = ADJUSTED_FRAMES;
}

void MyFrameClip::play(engine::Sprite* parent, double x, double y, int circle, int interval, bool autoKeep) {
    if (parent) parent->addChild(shared_from_this());
    setPosition(x, y);
    circle_ = circle;
    interval_ = std::max(1, interval);
    autoKeep_ = autoKeep;
    isRunning = true;
    curFrame = 1;
    loops_ = 0;
    // The first frame appears with the first `next`, not here. A clip already running starts over
    // without a second entry.
    join();
}

void MyFrameClip::stop(bool remove) {
    isRunning = false;
    leave();
    if (remove) removeFromParent();
}

void MyFrameClip::next() {
    // Without frames there is nothing to loop through: the clip ends at once.
    if (frames_.empty()) {
        stop(!autoKeep_);
        return;
    }
    // Checked before showing, so the last frame gets its full time: 5 frames with `circle` 2 show
    // on calls 1 to 10, and call 11 stops the clip. A `circle` of -1 never ends.
    if (curFrame > realFrames()) {
        curFrame -= realFrames();
        ++loops_;
        if (circle_ != -1 && loops_ >= circle_) {
            stop(!autoKeep_);
            return;
        }
    }
    stopAtFrame(curFrame);
    ++curFrame;
}

void MyFrameClip::dispose() {
    // Leaving the parent may drop the last other owner.
    auto keep = shared_from_this();
    isRunning = false;
    leave();
    frames_.clear();
    if (image_) {
        removeChild(image_.get());
        image_.reset();
    }
    unflatten();
    removeFromParent();
}

void MyFrameClip::join() {
    auto& shared = GameContext::state<State>().ticker;
    if (!shared) shared = std::make_shared<Ticker>();
    ticker_ = shared;
    if (shared->has(this)) return;
    shared->clips.push_back({this, std::static_pointer_cast<MyFrameClip>(shared_from_this())});
    // Only the first clip starts the timer, and the count restarts with it.
    if (shared->clips.size() > 1) return;
    shared->firings = 0;
    std::weak_ptr<Ticker> weak = shared;
    shared->step = IntervalTimer::Register(
        shared.get(), "MyFrameClip", [weak](TimerUnit&) { Ticker::fire(weak); }, STEP_MS);
}

void MyFrameClip::leave() {
    auto ticker = ticker_.lock();
    if (!ticker) return;
    std::erase_if(ticker->clips, [this](const Ticker::Entry& e) { return e.clip == this; });
    if (ticker->clips.empty()) ticker->step.reset();
}
