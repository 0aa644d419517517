#pragma once

namespace engine {
class DisplayObject;
}

// The tutorial's touch on a card-development screen: while a step is due the screen locks all touches
// as it arrives, and the overlay releases the lock once it shows its word. When no word can be shown
// (no target on the page, an empty list, no overlay) the lock is released here, so the client never
// stays frozen. The tutorial itself is asked through `GuideMng`, its overlay shown through `SceneMng`.
class TutorialHook {
public:
    // On arrival: locks the screen when `due`.
    static void lockIfDue(bool due);
    // Shows `word` at `target`; without a target, or when the overlay did not come up, unlocks.
    static void show(engine::DisplayObject* target, int word);
    // Nothing to show this time: unlocks.
    static void nothingToShow();
};
