#include "game/modules/battle/BaseAction.h"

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
