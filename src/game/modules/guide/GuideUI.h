#pragma once

#include "engine/core/Token.h"
#include "engine/display/Rect.h"
#include "game/common/display/BaseUI.h"

#include <memory>

namespace engine {
class Image;
}

// The tutorial overlay on the tip layer: dims everything but one target (or the union of two),
// turns a ring round a single target, bobs an arrow beside it and shows a numbered word. Touches
// reach the screens below only through the hole.
class GuideUI : public SingleUI<GuideUI> {
public:
    static constexpr int WORDS = 45;
    static constexpr double DIM_ALPHA = 0.4;
    static constexpr double RING_SIZE = 256;
    static constexpr double ARROW_W = 290;
    static constexpr double ARROW_H = 238;
    static constexpr double ARROW_GAP = 10;
    static constexpr double WORD_X = 326;
    static constexpr double WORD_W = 540;
    static constexpr double WORD_H = 188;
    static constexpr double WORD_TOP = 20;
    static constexpr double WORD_BOTTOM = 492;
    static constexpr double STEP_MS = 25;
    static constexpr int BOB_TICKS = 24;

    // Shows the overlay over `target` (with `second`, over both) with word `word`, or moves it when
    // it is already shown. A target that is missing, off the stage or disabled closes it instead.
    // The screen lock is released once it stands.
    static void showGuide(engine::DisplayObject* target, int word, engine::DisplayObject* second = nullptr);
    // Takes the overlay away at once when it is shown.
    static void closeGuide();

    // Where things stand, in canvas units: the hole, the ring's centre, the arrow's resting x.
    const engine::Rect& hole() const { return hole_; }
    const std::shared_ptr<engine::Image>& ring() const { return ring_; }
    const std::shared_ptr<engine::Image>& arrow() const { return arrow_; }
    const std::shared_ptr<engine::Image>& word() const { return word_; }
    const std::shared_ptr<engine::Image>& wordFrame() const { return wordFrame_; }
    double arrowRestX() const { return arrowX_; }
    bool arrowMirrored() const { return mirrored_; }
    // The four dimming rectangles: above, left, right, below.
    const std::vector<engine::Rect>& dims() const { return dims_; }
    bool animating() const { return static_cast<bool>(step_); }

    bool onReturn() override;
    void destroy() override;

protected:
    void initialize() override;

private:
    friend class BaseUI;
    GuideUI() : SingleUI(TIP_LAYER) {}

    void place(const engine::Rect& hole, int word, bool single);
    void startAnimation();
    // The overlay left its layer, by its own close or by a layer being emptied.
    void onRemoved();

    std::shared_ptr<engine::Sprite> back_;
    std::shared_ptr<engine::Image> wordFrame_, word_, ring_, arrow_;
    engine::Rect hole_;
    std::vector<engine::Rect> dims_;
    double arrowX_ = 0;
    bool mirrored_ = false;
    // The lock is still the overlay's to release (its zoom-in has not ended).
    bool owesUnlock_ = false;
    TimerToken step_;
    engine::Token completeToken_, removedToken_;
};
