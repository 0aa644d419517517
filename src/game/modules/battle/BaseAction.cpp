#include "game/modules/battle/BaseAction.h"

#include "game/modules/battle/Person.h"

void BaseAction::excute(int frame) {
    if (isComplete || frame < startFrame) return;
    // An action without frames has nothing to show (and no modulo to take).
    if (frame < playEndFrame && lastFrame > 0) {
        stopAtFrame((frame - startFrame) % lastFrame + 1);
        if (frame >= parseEndFrame) isGoon = true;
    } else {
        remove();
    }
}

void BaseAction::nameUnits(std::initializer_list<const Person*> units) {
    for (const Person* unit : units)
        if (unit) traceUnits += " u" + std::to_string(unit->id());
}
