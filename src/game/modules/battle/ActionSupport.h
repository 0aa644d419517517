#pragma once

#include "engine/display/ColorFilter.h"
#include "engine/display/Point.h"
#include "game/modules/battle/BaseAction.h"

#include <memory>
#include <numbers>
#include <string>

namespace engine {
class DisplayObject;
}
class BattleCardShow;
class BattleCardShowRender;
class MyFrameClip;
class Person;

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
// A number argument given as int or double; `fallback` otherwise.
double numberArg(const ActionArgs& args, std::size_t i, double fallback = 0);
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

// The base of the display family. Removal marks the action complete first (so nothing it calls
// can remove it again), then releases the shared pieces below and runs `onRemove`; a second
// removal does nothing.
class DisplayAction : public BaseAction {
public:
    // `build` reads the arguments, makes what the action shows and sets lastFrame; then the list
    // is let go.
    void init(ActionArgs& args) final;
    void remove() final;
    // The clip the action plays, while it has one.
    const std::shared_ptr<MyFrameClip>& clip() const { return clip_; }

protected:
    virtual void build(ActionArgs& args) = 0;
    // Puts back what the action changed beyond the shared pieces.
    virtual void onRemove() {}
    // Puts the clip on the unit, from which its release takes it again; false without either.
    bool attachClip();
    void releaseClip();

    std::shared_ptr<Person> unit_;
    std::shared_ptr<MyFrameClip> clip_;
    std::string sound_;
    ActionSupport::Brightness bright_;

private:
    bool attached_ = false;
};
