#pragma once

#include "engine/core/Clock.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/common/components/MyBtn.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/display/ScreenFixture.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/JJCMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/world/WorldUI.h"
#include "game/net/DebugMng.h"
#include "game/net/ServerTimeMng.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The wall clock of the samples.
constexpr std::int64_t SAMPLE_NOW = 1700000000000;

// A user array: name, silver, gold, vigour (current, total, next point), level, VIP experience,
// then the counters; the place is empty (the hub).
inline nlohmann::json userArray(int level = 24, int cur = 50, int total = 100,
                                double next = SAMPLE_NOW + 150000, const std::string& name = "晨风",
                                double silver = 52000, double gold = 380, int vipExp = 0) {
    return samplePlayer(
        SAMPLE_NOW,
        {{0, name}, {1, silver}, {2, gold}, {3, cur}, {4, total}, {5, next}, {7, level}, {8, vipExp}});
}

// A feature screen of the mid layer that stands in for one the hub opens.
class FeatureProbe : public BaseUI {
public:
    static std::shared_ptr<FeatureProbe> make(std::string what) {
        auto ui = create<FeatureProbe>();
        ui->what = std::move(what);
        return ui;
    }
    std::string what;

private:
    friend class BaseUI;
    FeatureProbe() : BaseUI(MID_LAYER) {}
};

// The hub over the screen layers, with the packaged layouts and art, the sample item
// configuration, a fixed wall clock and the managers of the player's state bound as at start-up.
class WorldTest : public ScreenTest {
protected:
    static constexpr std::int64_t NOW = SAMPLE_NOW;

    void SetUp() override {
        ScreenTest::SetUp();
        AssetMng::isBaseUIResLoaded() = true;
        engine::setWallClock([this] { return now; });
        ServerTimeMng::init();
        loadSampleItemConfig();
        UserMng::init();
        AuctionMng::init();
        JJCMng::init();
        Index::connectDialogs();
        WorldUI::connect();
        DebugMng::sink() = [this](const std::string& msg, const std::string& source, int) {
            if (source == "WorldUI") notes.push_back(msg);
        };
        ScreenLinks::get().closeGuide = [this] { ++guideCloses; };
    }
    void TearDown() override { engine::setWallClock(nullptr); }

    std::shared_ptr<User> signIn(const nlohmann::json& array = userArray()) {
        UserMng::bindUser(std::make_shared<User>(array));
        return UserMng::bindUser();
    }
    std::shared_ptr<WorldUI> showHub() {
        WorldUI::Myself()->onShow();
        return WorldUI::Myself();
    }
    // A screen link that gives a probe screen and counts its calls. The fixture keeps the probes, as
    // a real screen keeps its single instance.
    void link(std::function<std::shared_ptr<BaseUI>()> ScreenLinks::*entry, const std::string& what) {
        ScreenLinks::get().*entry = [this, what] {
            opened.push_back(what);
            return probes.emplace_back(FeatureProbe::make(what));
        };
    }
    // What the mid layer shows, "" when nothing.
    static std::string midShown() {
        const auto& mid = SceneMng::midLayer();
        if (!mid || mid->numChildren() == 0) return "";
        auto probe = std::dynamic_pointer_cast<FeatureProbe>(mid->childAt(0));
        return probe ? probe->what : "?";
    }
    void tapAt(double x, double y, double holdMs = 0) {
        touches.pointerDown(x, y);
        if (holdMs > 0) frames(static_cast<int>(holdMs / 17) + 1);
        touches.pointerUp(x, y);
    }
    void tap(const std::string& button) { tap(WorldUI::Myself(), button); }
    void tap(const std::shared_ptr<BaseUI>& ui, const std::string& button) {
        auto btn = ui->get<MyBtn>(button);
        ASSERT_TRUE(btn) << button;
        const auto b = btn->getBounds(nullptr);
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    int played(const char* effect) const {
        const std::string path = std::string("assets/mp3/") + effect + ".mp3";
        return static_cast<int>(std::count(effects->played.begin(), effects->played.end(), path));
    }

    PackagedArt art;
    std::int64_t now = NOW;
    std::vector<std::string> notes;
    std::vector<std::string> opened;
    std::vector<std::shared_ptr<FeatureProbe>> probes;
    int guideCloses = 0;
};
