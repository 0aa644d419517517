#pragma once

#include "game/common/display/BaseChooseUI.h"

#include <array>
#include <memory>

// The feeding screen's chooser: the main card (one) or the cards and souls that feed it (six). The
// persistent flag is `swallow` (1 fed, 2 main card); each role remembers its own page.
class SwallowChooseUI : public SingleUI<SwallowChooseUI, BaseChooseUI> {
public:
    static constexpr int MAIN = 0;
    static constexpr int FED = 1;
    static constexpr int HEROES_TAB = 0;
    static constexpr int SOULS_TAB = 1;
    static constexpr int MAX_FED = 6;

    // `type`: the feeding screen's tab; `isSwallow`: true chooses the main card.
    void show(int type, bool isSwallow);

    int curType() const { return curType_; }
    int tabType() const { return tabType_; }
    int maxNum() const override { return curType_ == MAIN ? 1 : MAX_FED; }
    const std::array<int, 2>& lastPages() const { return lastPages_; }

protected:
    void initialize() override;
    std::vector<std::shared_ptr<BaseItem>> source() override;
    int persistentFlag(const BaseItem& item) const override;
    void setPersistentFlag(BaseItem& item, int value) override;
    std::shared_ptr<BaseUI> returnScreen() override { return nullptr; }
    void showReturnScreen() override;
    int& rememberedPage() override { return lastPages_[static_cast<std::size_t>(curType_)]; }
    bool lockOnArrival() const override;
    void onArrivedGuide() override;
    void onChosenGuide() override;

private:
    friend class BaseUI;
    SwallowChooseUI() = default;

    int curType_ = MAIN;
    int tabType_ = HEROES_TAB;
    std::array<int, 2> lastPages_{1, 1};
};
