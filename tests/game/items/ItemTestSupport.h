#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/GameTestContext.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Prop.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/ItemMng.h"
#include "game/net/DebugMng.h"

struct DebugNote {
    std::string msg;
    int level;
};

// Loads an item configuration from text in a context of its own and records the debug notes. The
// hooks the player's managers install answer from the fields below; awards stay raw records.
class ItemConfigTest : public GameTest {
protected:
    void SetUp() override { installHooks(); }
    void installHooks() {
        DebugMng::sink() = [this](const std::string& msg, const std::string&, int level) {
            notes.push_back({msg, level});
        };
        ConfigMng::userLevel().install([this] { return std::optional<int>(playerLevel); });
        ConfigMng::userLastCopyPassed().install([this] { return lastCopyPassed; });
        Copy::isTheLastOne().install([](const Copy&, int) { return false; });
        Prop::findOwner().install([](int) { return std::shared_ptr<Hero>(); });
        ItemMng::buildAward().install([](const Item&) { return std::shared_ptr<BaseItem>(); });
    }
    void load(const std::string& text, const std::vector<std::string>& overrides = {}) {
        ItemMng::loadItemConfig(text, overrides);
    }
    // Starts again from an empty context, with the same hooks.
    void reload(const std::string& text) {
        fresh_.reset();
        fresh_.emplace();
        installHooks();
        load(text);
    }
    // A record the test needs: a miss fails the test here instead of dereferencing null later.
    template <class T> std::shared_ptr<T> required(int bid, bool isNew = true) {
        auto found = ItemMng::getItemByBId<T>(bid, isNew);
        if (!found) throw std::runtime_error("no record " + std::to_string(bid) + " of the type asked for");
        return found;
    }
    bool noted(const std::string& part) const {
        for (const auto& n : notes)
            if (n.msg.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<DebugNote> notes;
    int playerLevel = 1;
    int lastCopyPassed = 0;

private:
    std::optional<GameContext::Scope> fresh_;
};
