/*
 * Gives a touch's current or previous global position in the coordinates of a given node, or
 * unchanged when no node is given.
 */
#include "engine/display/Touch.h"

#include "engine/display/DisplayObject.h"

namespace engine {

Point Touch::getLocation(const DisplayObject* space) const {
    const Point global{globalX, globalY};
    return space ? space->globalToLocal(global) : global;
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    const Point global{previousGlobalX, previousGlobalY};
    return space ? space->globalToLocal(global) : global;
}

} // namespace engine
