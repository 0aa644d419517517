#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <vector>

class Person;

// The arguments an action takes at scheduling, in the order its kind names them. Units travel as
// std::shared_ptr<Person>, layers as std::shared_ptr<engine::Sprite>, texts as std::string.
using ActionArgs = std::vector<std::any>;

// Argument i as a T, or `fallback` when it is absent or of another type.
template <class T> T actionArg(const ActionArgs& args, std::size_t i, T fallback = T{}) {
    if (i >= args.size()) return fallback;
    if (const T* value = std::any_cast<T>(&args[i])) return *value;
    return fallback;
}

// A timed battle action: shows frames 1 to lastFrame from startFrame on, lets the controller read
// on from parseEndFrame (its goon point) and ends on playEndFrame.
class BaseAction {
public:
    virtual ~BaseAction() = default;

    int startFrame = 0;
    int lastFrame = 0;
    int parseEndFrame = 0;
    int playEndFrame = 0;
    bool isGoon = false;
    bool isComplete = false;
    // How the controller's trace names it; the action factory sets it.
    std::string traceName = "BaseAction";

    // Takes the arguments, builds what the action shows and sets lastFrame. The base empties the
    // list: an action keeps what it needs, never the list.
    virtual void init(ActionArgs& args) { args.clear(); }
    // True when the action belongs to that unit and stops when it dies.
    virtual bool equal(const Person&) const { return false; }
    // Ends the action; overrides return at once when already complete, then call the base.
    virtual void remove() { isComplete = true; }
    // Shows frame 1 to lastFrame.
    virtual void stopAtFrame(int) {}

    // One battle frame.
    void excute(int frame);
};
