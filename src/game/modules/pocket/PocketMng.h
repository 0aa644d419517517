#pragma once

#include <memory>
#include <vector>

class BaseItem;

// The bag's actions: buying slots, locking and unlocking, opening a box. The bag screen and the
// full-bag dialog call them; a shown bag is redrawn when they succeed.
class PocketMng {
public:
    using Items = std::vector<std::shared_ptr<BaseItem>>;

    // The slot purchase: refused after the last one, else a confirmation, the gold check and
    // command 19. The server's own update takes the gold; the purchase is counted here.
    static void unlock();
    // Locks (true) or unlocks the selected records of `list`, then writes the lock store once.
    static void lockItem(bool isLock, const Items& list);
    // Opens the one selected box of `list` (command 38).
    static void useItem(const Items& list);

    // The selection and lock flags of a hero, prop or box (false for any other record).
    static bool isSelected(const BaseItem& item);
    static void setSelected(BaseItem& item, bool on);
    static bool isLocked(const BaseItem& item);
    static Items selected(const Items& list);
};
