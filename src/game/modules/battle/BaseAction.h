#pragma once

#include <initializer_list>
#include <memory>
#include <string>

class Person;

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
    // How the controller's trace names it, and the ids of the units it was given (" u1 u11").
    std::string traceName = "BaseAction";
    std::string traceUnits;

    // At scheduling: builds what the action shows and sets lastFrame.
    virtual void init() {}
    // True when the action belongs to that unit and stops when it dies.
    virtual bool equal(const Person&) const { return false; }
    // Ends the action; overrides return at once when already complete, then call the base.
    virtual void remove() { isComplete = true; }
    // Shows frame 1 to lastFrame.
    virtual void stopAtFrame(int) {}

    // One battle frame.
    void excute(int frame);

protected:
    // Names the units for the trace, in the order the action takes them; none is skipped.
    void nameUnits(std::initializer_list<const Person*> units);
};
