#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/common/items/Copy.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/ItemMng.h"
#include "game/net/DebugMng.h"

struct DebugNote {
    std::string msg;
    int level;
};

// Loads an item configuration from text, records the debug notes and leaves nothing behind.
class ItemConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ItemMng::clear();
        DebugMng::sink() = [this](const std::string& msg, const std::string&, int level) {
            notes.push_back({msg, level});
        };
        ConfigMng::userLevel = [this] { return std::optional<int>(playerLevel); };
        ConfigMng::userLastCopyPassed = [this] { return lastCopyPassed; };
    }
    void TearDown() override {
        ItemMng::clear();
        DebugMng::sink() = nullptr;
        ConfigMng::userLevel = nullptr;
        ConfigMng::userLastCopyPassed = nullptr;
        Copy::isTheLastOne = nullptr;
    }
    void load(const std::string& text, const std::vector<std::string>& overrides = {}) {
        ItemMng::loadItemConfig(text, overrides);
    }
    bool noted(const std::string& part) const {
        for (const auto& n : notes)
            if (n.msg.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<DebugNote> notes;
    int playerLevel = 1;
    int lastCopyPassed = 0;
};
