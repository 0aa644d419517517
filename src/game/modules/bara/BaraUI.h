#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"
#include "game/common/display/EffectStepper.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

class MyBtn;
class MyFrameClip;
class MyImage;
class MyNumTF;
class NumerAlertShow;
class Prop;

// Soul splitting: a gold-priced draw of souls at the player's soul level (0 to 4, one of five
// pictures lit). The server draws (command 23, reply 26); the screen checks gold and bag space
// first, then flies the souls out one by one and shows them in the result popup.
class BaraUI : public SingleUI<BaraUI> {
public:
    static constexpr const char* LAYOUT = "Liehun.ui";
    static constexpr const char* ATLAS = "bara";
    static constexpr int LEVELS = 5;
    static constexpr int IMG_DIMENSION = 218;
    static constexpr int INTERVAL = 11;
    static constexpr double ONE_SOUL_MS = 40;
    static constexpr double SOULS_MS = 8;
    static constexpr int SINGLE = 0;
    static constexpr int TEN = 1;
    static constexpr int SUPER = 2;
    static constexpr double TO_X = 595;
    static constexpr double TO_Y = 210;

    // One draw of a reply: the soul (none when its configuration is unknown) and the level after it
    // (single and ten draws only).
    struct Draw {
        std::shared_ptr<Prop> soul;
        int level = -1;
    };
    // Reply 26 checked for draws of `kind`: none when it is no success or not well formed.
    static std::optional<std::vector<Draw>> readRecall(const nlohmann::json& data, int kind);

    // Fills the hub's soul-splitting entry.
    static void connect();

    // Prices, chances, the lit picture and the badge from the player's state.
    void reset();
    // A draw button: the gold and bag checks, then command 23.
    void ask(int kind);
    // Reply 26.
    void recall(const nlohmann::json& data);
    bool onReturn() override;

    bool animating() const { return effect_.running(); }
    int lastType() const { return lastType_; }
    int endFrame() const { return endFrame_; }
    double animationTime() const { return animationTime_; }
    const std::vector<std::shared_ptr<Prop>>& props() const { return props_; }
    const std::vector<int>& levels() const { return levels_; }
    const std::shared_ptr<MyImage>& img(int level) const { return imgs_[static_cast<std::size_t>(level)]; }
    const std::shared_ptr<MyNumTF>& upLab() const { return upLab_; }
    const std::shared_ptr<MyNumTF>& downLab() const { return downLab_; }
    const std::shared_ptr<MyNumTF>& lab(int kind) const { return labs_[static_cast<std::size_t>(kind)]; }
    const std::shared_ptr<NumerAlertShow>& alertShow() const { return alertShow_; }
    const std::shared_ptr<MyFrameClip>& flyMc() const { return flyMc_; }
    std::shared_ptr<MyBtn> button(int kind) const;

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    BaraUI() : SingleUI(MID_LAYER) {}

    void start(std::vector<Draw> draws);
    void step(int n);
    void finish();
    // Counts the draws up to and including `upTo` on the player, and the level they leave.
    void countDraws(std::size_t upTo);
    void centreOf(int level, double& x, double& y) const;
    void showChances(const std::string& up, const std::string& down);

    std::array<std::shared_ptr<MyImage>, LEVELS> imgs_;
    std::array<std::shared_ptr<MyNumTF>, 3> labs_;
    std::shared_ptr<MyNumTF> upLab_, downLab_;
    std::shared_ptr<NumerAlertShow> alertShow_;
    std::shared_ptr<MyFrameClip> flyMc_, fireMc_;
    int lastType_ = SINGLE;
    // What the animation plays: the draws of the reply, the souls shown and, in front of the levels
    // after each shown soul, the level the first one starts from.
    std::vector<Draw> draws_;
    std::vector<std::size_t> shownDraw_;
    std::vector<std::shared_ptr<Prop>> props_;
    std::vector<int> levels_;
    std::size_t counted_ = 0;
    int endFrame_ = 0;
    double animationTime_ = ONE_SOUL_MS;
    double fromX_ = 0, fromY_ = 0;
    EffectStepper effect_;
    engine::Token reply_;
    std::vector<engine::Token> tokens_;
};
