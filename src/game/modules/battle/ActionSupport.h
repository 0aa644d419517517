#pragma once

#include "engine/display/ColorFilter.h"
#include "engine/display/Point.h"
#include "game/modules/battle/BaseAction.h"

#include <memory>
#include <numbers>
#include <string>

namespace engine {
class DisplayObject;
class Sprite;
} // namespace engine
class BattleCardShow;
class BattleCardShowRender;
class BattleSceneView;
class InterludeAnimationScene;
class MyFrameClip;
class Person;
class ScreenEffectScene;

// What the display actions share: the unit's slot and card face, sounds, clips and the pooled
// brightness filter.
namespace ActionSupport {

inline double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
// +1 on the left, -1 on the right.
double side(const Person& unit);
// The unit's slot and card face when it is drawn by a real slot; none headless.
BattleCardShowRender* slotOf(const Person* unit);
BattleCardShow* faceOf(const Person* unit);
// The slot's home point, else the fly point less its offset.
engine::Point homeOf(const Person& unit);
// The battle screen's view as the controller playing the actions has it (its stand-in when
// headless); none without a controller.
std::shared_ptr<BattleSceneView> sceneView();
// The tint under the cards (RoleSceneView::setBgQuad) of the controller playing.
void tint(int level);
// The battle screen's curtain and round banner; none headless or without a controller.
ScreenEffectScene* curtain();
InterludeAnimationScene* banner();
// Plays the sound when one was given.
void sound(const std::string& id);
// A clip of that name, mirrored when asked.
std::shared_ptr<MyFrameClip> makeClip(const std::string& name, bool mirrored);
// Takes the clip off whatever holds it (the unit when attached) and disposes of it.
void release(std::shared_ptr<MyFrameClip>& clip, Person* unit = nullptr);
void release(std::shared_ptr<engine::DisplayObject>& node);

// One brightness filter from the pool, set on one node at a time; off (or release) clears it and
// gives it back. Dropping it without off leaves the filter to whoever clears the node.
class Brightness {
public:
    void on(const std::shared_ptr<engine::DisplayObject>& node);
    void off();
    bool held() const { return held_; }

private:
    std::weak_ptr<engine::DisplayObject> node_;
    engine::ColorFilter filter_ = engine::ColorFilter::none;
    bool held_ = false;
};

} // namespace ActionSupport

// The base of the battle's actions: one family, drawn or not. An action always keeps its time and
// steers playback (its length, the clock holds, what its end does to the game); it draws only when
// the battle screen gives it a layer (`BattleSceneView::effectLayer`). Headless it builds, shows
// and releases nothing, and a clip it would play counts HEADLESS_CLIP_FRAMES frames.
//
// Removal marks the action complete first (so nothing it calls can remove it again), releases the
// shared pieces below, settles and then undraws; a second removal does nothing.
class BattleAction : public BaseAction {
public:
    // The frames a headless clip stands for (what a clip made at least 8 long reports).
    static constexpr int HEADLESS_CLIP_FRAMES = 8;

    void init() final;
    void stopAtFrame(int frame) final;
    void remove() final;
    bool drawn() const { return drawn_; }
    // The clip the action plays, while it has one.
    const std::shared_ptr<MyFrameClip>& clip() const { return clip_; }

protected:
    explicit BattleAction(std::string name) { traceName = std::move(name); }

    // Frames the action lasts, asked after `build`.
    virtual int length() const = 0;
    // What steers playback on frame f, drawn or not.
    virtual void steer(int) {}
    // What the action's end does to the game, drawn or not.
    virtual void settle() {}
    // The drawer: makes what the action shows at scheduling, shows frame f, puts back what it
    // changed beyond the shared pieces.
    virtual void build() {}
    virtual void draw(int) {}
    virtual void undraw() {}

    // Twice the clip's frames: each clip frame stands for two battle frames.
    int clipLength() const;
    // The layer the action draws on.
    static std::shared_ptr<engine::Sprite> layer();
    // Puts the clip on the unit, from which its release takes it again; false without either.
    bool attachClip();
    void releaseClip();

    std::shared_ptr<Person> unit_;
    std::shared_ptr<MyFrameClip> clip_;
    std::string sound_;
    ActionSupport::Brightness bright_;

private:
    bool drawn_ = false;
    bool attached_ = false;
};
