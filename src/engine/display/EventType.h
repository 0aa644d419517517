#pragma once

namespace engine::eventType {

inline constexpr const char* added = "added";                       // bubbles, target = the node added
inline constexpr const char* addedToStage = "addedToStage";         // each node of the subtree, no bubbling
inline constexpr const char* removed = "removed";                   // bubbles, target = the node removed
inline constexpr const char* removedFromStage = "removedFromStage"; // each node of the subtree, no bubbling
inline constexpr const char* enterFrame = "enterFrame"; // on the stage, data = elapsed ms (double)
inline constexpr const char* touch = "touch";           // TouchEvent, bubbles

} // namespace engine::eventType
