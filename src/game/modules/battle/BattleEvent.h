#pragma once

// Events of the bout controller.
namespace BattleEvent {

// A field without an end command has been played through.
inline constexpr const char* BATTLE_FIELD_COMPLETE = "single battle complete";

} // namespace BattleEvent
