/*
 * Stacks rings, a sparkle clip and an icon, and turns them in timed steps. Entering the stage
 * registers the timer and leaving it drops the timer's token. setData creates the layers or
 * updates them in place, and step moves them only once hasSoul_ is set. Both flatten at the end so
 * that the flattened picture shows the change.
 */
#include "game/common/components/SoulShow.h"

#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "game/common/components/FaceLayer.h"
#include "game/common/components/FaceRecord.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/items/Prop.h"
#include "game/configs/ConfigConst.h"

namespace {

constexpr double CENTRE_X = SoulShow::WIDTH / 2.0;
constexpr double CENTRE_Y = SoulShow::HEIGHT / 2.0;
constexpr double RING1_SCALE = 2.4;
constexpr double RING_SCALE = 2;
constexpr double SPARKLE_SCALE = 2;

// A ring centred on the face, turning about its texture's middle; a missing texture hides it.
std::shared_ptr<engine::Image> ring(SoulShow& face, const std::string& name, double scale,
                                    std::shared_ptr<engine::Image> img, int index) {
    auto texture = faceTexture(name, img);
    // The result is then the old image, or null if there was none, so callers must test it.
    if (!texture) return img;
    if (!img) {
        img = engine::Image::create(texture);
        // The index counts only for a new image; an existing one keeps its place in the stack.
        face.addChildAt(img, index);
    } else if (img->texture() != texture) {
        img->setTexture(texture);
    }
    // Set again on each call, as another texture may have another size.
    img->setPivot(texture->width() / 2, texture->height() / 2);
    img->setScale(scale);
    img->setPosition(CENTRE_X, CENTRE_Y);
    img->setVisible(true);
    return img;
}

} // namespace

std::shared_ptr<SoulShow> SoulShow::getSoulShow(engine::Sprite* parent, double x, double y, int type) {
    auto face = BaseSprite::create<SoulShow>(type);
    face->setPosition(x, y);
    if (parent) parent->addChild(face);
    return face;
}

void SoulShow::initialize() {
    setTouchable(false);
    // An icon face comes to 169.2 x 171, a card face to 282 x 285.
    setScale(type_ == ICON ? 0.9 : 1.5);
    added_ = addEventListener(engine::eventType::addedToStage, [this](engine::Event&) {
        turn_ = IntervalTimer::Register(
            this, "soul turn", [this](TimerUnit&) { step(); }, STEP_MS);
    });
    removed_ =
        addEventListener(engine::eventType::removedFromStage, [this](engine::Event&) { turn_.reset(); });
}

void SoulShow::setData(const Prop& soul) {
    const std::string quality = std::to_string(FaceRecord::quality(soul));
    // Bottom to top: ring 1, the sparkle, ring 2, ring 3, the icon.
    ring1_ = ring(*this, ConfigConst::PRE_SOUL_BG + quality, RING1_SCALE, ring1_, 0);
    if (!sparkle_) {
        sparkle_ = MyFrameClip::create(ConfigConst::EFF_SOUL_ROTATION, false);
        sparkle_->setScale(SPARKLE_SCALE);
        addChildAt(sparkle_, ring1_ ? getChildIndex(ring1_.get()) + 1 : 0);
        // A sparkle made after some steps joins at the current step.
        sparkle_->stopAtFrame(steps_ + 1);
    }
    // Read only now, because a ring 1 added at index 0 pushes an existing sparkle up by one.
    const int above = getChildIndex(sparkle_.get()) + 1;
    ring2_ = ring(*this, ConfigConst::PRE_SOUL_BG + quality, RING_SCALE, ring2_, above);
    ring3_ = ring(*this, ConfigConst::PRE_SOUL_LOOP + quality, RING_SCALE, ring3_,
                  ring2_ ? getChildIndex(ring2_.get()) + 1 : above);
    const std::string icon = ConfigConst::PRE_CARD_ICON + soul.role().value_or("");
    const bool made = !icon_;
    icon_ = facePicture(icon, 0, 0, WIDTH, HEIGHT, icon_);
    // Only a newly made icon is added, and it lands on top of the layers.
    if (made && icon_) addChild(icon_);
    hasSoul_ = true;
    flatten();
}

// One hidden node between this sprite and the root is enough to pause the animation.
bool SoulShow::shownOnScreen() const {
    for (const engine::DisplayObject* node = this; node; node = node->parent())
        if (!node->visible()) return false;
    return true;
}

void SoulShow::step() {
    if (!hasSoul_ || !shownOnScreen()) return;
    ++steps_;
    // Ring 1 gains 4 degrees a step, so a full turn takes 90 steps, or 2250 ms. Ring 2 turns the
    // other way in 105 steps and ring 3 needs 120.
    if (ring1_) ring1_->setRotation(ring1_->rotation() + ROTATION1);
    if (ring2_) ring2_->setRotation(ring2_->rotation() + ROTATION2);
    if (ring3_) ring3_->setRotation(ring3_->rotation() + ROTATION3);
    // Needs no null test: hasSoul_ is set only after setData has made the sparkle.
    sparkle_->stopAtFrame(steps_ + 1);
    flatten();
}
