#include "engine/app/Cursor.h"

namespace engine {
namespace {

CursorShape current = CursorShape::automatic;
Cursor::System* installed = nullptr;

} // namespace

void Cursor::set(CursorShape shape) {
    if (shape == current) return;
    current = shape;
    if (installed) installed->show(shape);
}

CursorShape Cursor::shape() {
    return current;
}

Cursor::System::System() : previous_(installed) {
    installed = this;
    show(current);
}

Cursor::System::~System() {
    if (installed == this) installed = previous_;
    // Back to the default before the hand goes: SDL must not keep showing a freed cursor.
    if (hand_ && SDL_GetCursor() == hand_) SDL_SetCursor(SDL_GetDefaultCursor());
    if (hand_) SDL_FreeCursor(hand_);
}

void Cursor::System::show(CursorShape shape) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (shape == CursorShape::hand) {
        // Made once; a system without one keeps its arrow.
        if (!hand_) hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        if (hand_) SDL_SetCursor(hand_);
        return;
    }
    if (SDL_Cursor* arrow = SDL_GetDefaultCursor()) SDL_SetCursor(arrow);
}

} // namespace engine
