/*
 * Draws the current look of a picture record and its label into one batch, and turns touches into
 * states and bubbling events. The size, state and label setters go through `redraw`, which
 * rebuilds the batch, the scale and the corner. The touch listener feeds a gesture whose callbacks
 * drive `isDown_` and `setState`, and a tap ends in `release`, which dispatches the trigger. While
 * disabled the button holds a pooled filter, which enabling or destruction gives back.
 */
#include "game/common/components/MyBtn.h"

#include "engine/app/Cursor.h"
#include "engine/core/MakeShared.h"
#include "engine/core/Verify.h"
#include "engine/display/EventType.h"
#include "engine/display/Gesture.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/display/TouchEvent.h"
#include "game/common/events/MyUIEvent.h"
#include "game/common/vo/Picture.h"
#include "game/configs/AssetMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/PoolMng.h"

#include <cmath>

namespace {

constexpr const char* NOTICE = "btnNotice";
constexpr double NOTICE_TIME = 100;
constexpr int NOTICE_TIMES = 6;
// The pressed and selected look of a button that has only an up picture.
constexpr double STAND_IN_LOOK = 0.9;

const std::shared_ptr<engine::Texture>& textureOf(const std::shared_ptr<Picture>& picture) {
    // The function returns a reference, so the null case needs an object that outlives the call.
    static const std::shared_ptr<engine::Texture> none;
    return picture ? AssetMng::textureOf(*picture) : none;
}

} // namespace

std::shared_ptr<MyBtn> MyBtn::create(std::shared_ptr<Picture> record, int w, int h) {
    return engine::makeShared<MyBtn>([&](void* at) { ::new (at) MyBtn(std::move(record), w, h); });
}

std::shared_ptr<MyBtn> MyBtn::getMyBtn(std::shared_ptr<Picture> record, engine::Sprite* parent, double x,
                                       double y, int w, int h) {
    auto btn = create(std::move(record), w, h);
    // `x` and `y` are the top-left corner here, not the centre that `setPosition` takes. Placed
    // before it has a parent, the button has nobody above it to bubble the move to.
    btn->setCorner(x, y);
    if (parent) parent->addChild(btn);
    return btn;
}

MyBtn::MyBtn(std::shared_ptr<Picture> record, int w, int h) : record_(std::move(record)) {
    // Each side falls back on its own: w = 100 and h = -1 on a record of 80 x 40 give 100 x 40.
    // Without a record a -1 stays, but `redraw` returns before reading it.
    w_ = w != -1 || !record_ ? w : record_->width;
    h_ = h != -1 || !record_ ? h : record_->height;
    if (record_) label_ = textureOf(record_->lab);
    redraw();

    // The gesture is made at the first touch: most buttons of a screen are never touched. The touch
    // goes on up: a press this button claims is no tap of a cell or screen around it, but a list's
    // swipe still sees it.
    touch_ = addEventListener(engine::eventType::touch, [this](engine::Event& e) {
        showCursor(static_cast<engine::TouchEvent&>(e));
        if (!gesture_) makeGesture();
        gesture_->handle(e);
    });
}

// Where the platform shows a pointer: the hand while it is over an enabled button.
void MyBtn::showCursor(const engine::TouchEvent& e) {
    if (e.touches().empty()) return;
    const engine::Touch& touch = e.touches().front();
    // A hover names the node under the pointer; a held touch keeps its first target wherever it goes.
    const bool over = enable_ && (touch.phase == engine::TouchPhase::hover
                                      ? touch.target == this
                                      : getBounds(nullptr).contains({touch.globalX, touch.globalY}));
    engine::Cursor::set(over ? engine::CursorShape::hand : engine::CursorShape::automatic);
}

void MyBtn::makeGesture() {
    gesture_ = std::make_unique<engine::Gesture>(
        *this, engine::GestureOptions{engine::StrayRule::outsideBounds, MAX_DRAG_DIST, 0},
        engine::Gesture::Fed{});
    gesture_->onPress = [this](const engine::Touch&) {
        // Returning before `claim` leaves the press to whatever lies around a disabled button.
        // `isDown_` stays false, so the stray and end callbacks do nothing either.
        if (!enable_) return gesture_->reset();
        gesture_->claim();
        isDown_ = true;
        if (!isToggled) setState(PRESSED);
    };
    gesture_->onStray = [this](const engine::Touch&) {
        if (!isDown_) return;
        // Once cleared, the end of this touch is ignored: a press that strayed cannot trigger,
        // even if the finger comes back.
        isDown_ = false;
        if (!isToggled) setState(UP);
    };
    gesture_->onEnd = [this](engine::GestureEnd end, const engine::Touch&) {
        if (!isDown_) return;
        release(end == engine::GestureEnd::tap && enable_);
    };
}

MyBtn::~MyBtn() {
    // A button destroyed while disabled still holds its pooled filter.
    if (!enable_) PoolMng::recycle(PoolMng::DISABLE_FILTER, filter());
}

void MyBtn::release(bool triggered) {
    isDown_ = false;
    if (!triggered) {
        if (!isToggled) setState(UP);
        return;
    }
    if (isToggled)
        setState(state_ == SELECTED ? UP : SELECTED);
    else
        setState(UP);
    // Listeners may drop the last other owner of the button, so it holds itself until the dispatch
    // is over. The state is set before that, so they already read the new one.
    auto keep = shared_from_this();
    if (sndOn) MusicMng::playEffect(MusicMng::BTN);
    dispatchEventWith(MyUIEvent::TRIGGERED, true);
}

void MyBtn::setBtnWidth(int w) {
    if (w == w_) return;
    w_ = w;
    redraw();
}

void MyBtn::setBtnHeight(int h) {
    if (h == h_) return;
    h_ = h;
    redraw();
}

void MyBtn::setState(int state) {
    if (state == state_) return;
    state_ = state;
    redraw();
    changed();
}

void MyBtn::setEnable(bool on) {
    if (on == enable_) return;
    enable_ = on;
    if (on) {
        // Recycled first, because `setFilter` below replaces what `filter()` returns.
        PoolMng::recycle(PoolMng::DISABLE_FILTER, filter());
        setFilter(engine::ColorFilter::none);
        setState(UP);
    } else {
        // A press under way is forgotten, so its release no longer triggers anything.
        isDown_ = false;
        if (gesture_) gesture_->reset();
        setFilter(std::get<engine::ColorFilter>(PoolMng::getObject(PoolMng::DISABLE_FILTER)));
    }
    changed();
    startNotice();
}

void MyBtn::setLabPictureTxtName(const std::string& textureName) {
    if (!ELM_VERIFY(record_ && record_->lab, "MyBtn: a new label for a button without one")) return;
    auto texture = AssetMng::getTexture(textureName);
    if (!texture) {
        AssetMng::getImg(textureName, 0, 0, nullptr, 0, 0); // reports the missing texture
        return;
    }
    label_ = std::move(texture);
    redraw();
    changed();
}

void MyBtn::dispose() {
    notice_.reset();
    gesture_.reset();
    touch_.reset();
    // From here on `redraw` only clears the batch, so a late change of state or size draws
    // nothing.
    record_ = nullptr;
    label_ = nullptr;
    clear();
}

void MyBtn::onPositionChanged() {
    QuadBatch::onPositionChanged();
    changed();
}

void MyBtn::onVisibleChanged() {
    QuadBatch::onVisibleChanged();
    changed();
    // A button disabled while hidden needs the repeated notices again once it is shown.
    if (visible() && !enable_) startNotice();
}

void MyBtn::changed() {
    dispatchEventWith(MyUIEvent::IMG_BTN_CHANGED, true);
}

// The group re-flattens six more times while the filter takes effect.
void MyBtn::startNotice() {
    notice_ = IntervalTimer::Register(
        this, NOTICE,
        [this](TimerUnit& unit) {
            // A listener may let go of the button; this holds it until `notice_` has been handled.
            auto keep = shared_from_this();
            const bool last = unit.currentCount >= NOTICE_TIMES;
            changed();
            if (last) notice_.reset();
        },
        NOTICE_TIME);
}

void MyBtn::drawPicture(const std::shared_ptr<engine::Texture>& texture, double w, double h) {
    auto pooled = PoolMng::getObject(PoolMng::IMG);
    auto& image = std::get<std::shared_ptr<engine::Image>>(pooled);
    if (!image) return;
    image->setTexture(texture);
    // Stretches the texture to the wanted size: 50 px wide for w = 100 gives a scale of 2. Both
    // calls in `redraw` check first that the texture's sides are above zero, as they are divisors
    // here.
    image->setScale(w / texture->width(), h / texture->height());
    addImage(*image);
    PoolMng::recycle(PoolMng::IMG, pooled);
}

void MyBtn::redraw() {
    clear();
    if (!record_ || !record_->up) return;
    const std::shared_ptr<Picture>& own = state_ == SELECTED  ? record_->down
                                          : state_ == PRESSED ? record_->over
                                                              : record_->up;
    // A selected button without a `down` picture shows `up` at 0.9 instead, and so does a pressed
    // one without `over`. A look with its own picture is drawn at full scale.
    const std::shared_ptr<Picture>& base = own ? own : record_->up;
    const double look = own || state_ == UP ? 1 : STAND_IN_LOOK;

    // The last picture drawn sets the scale and the pivot.
    std::shared_ptr<Picture> last;
    std::shared_ptr<engine::Texture> lastTexture;
    if (const auto& texture = textureOf(base); texture && texture->width() > 0 && texture->height() > 0) {
        drawPicture(texture, base->width, base->height);
        last = base;
        lastTexture = texture;
    }
    if (record_->lab && label_ && label_->width() > 0 && label_->height() > 0) {
        drawPicture(label_, record_->lab->width, record_->lab->height);
        last = record_->lab;
        lastTexture = label_;
    }
    if (!last || last->width <= 0 || last->height <= 0) return;
    // A new drawn size keeps the corner where it was.
    const bool placed = pivoted_;
    const double cornerX = this->cornerX();
    const double cornerY = this->cornerY();
    upScaleX_ = w_ / static_cast<double>(last->width);
    upScaleY_ = h_ / static_cast<double>(last->height);
    setScale(upScaleX_ * look, upScaleY_ * look);
    if (!pivoted_) {
        pivoted_ = true;
        // Set at the first drawing only; later textures of another size leave the pivot alone.
        setPivot(std::floor(lastTexture->width() / 2), std::floor(lastTexture->height() / 2));
    }
    // With pivot 60, x 100 and scale 1 the corner is at 40. Doubling the width would move it to
    // -20, so x becomes 160. When the corner has not moved, no position change is made.
    if (placed && (cornerX != this->cornerX() || cornerY != this->cornerY())) setCorner(cornerX, cornerY);
}
