#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"
#include "game/common/vo/ListVO.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class MyScrollChooseList;

// The search by criteria: four wheels (kind, quality, star, holes) whose middle entries are the
// criteria. Stars and holes apply to hero cards only, and a quality caps what they offer.
class AuctionScrollSearchUI : public SingleUI<AuctionScrollSearchUI> {
public:
    static constexpr int KIND = 0;
    static constexpr int QUALITY = 1;
    static constexpr int STAR = 2;
    static constexpr int HOLE = 3;
    static constexpr int WHEEL_Y = 180;
    static constexpr std::array<int, 4> WHEEL_X = {235, 435, 635, 835};

    // "any" (0) and then 1 to n pictures named prefix + value.
    static std::vector<ListVO> entries(const std::string& prefix, int n);
    // How many stars and holes a quality offers: 5 for any, none for quality 1, else q + 1 up to 5.
    static int starCount(int quality);

    // The wheel stopped on a value.
    void onWheelStop(int wheel);
    // The four middle values.
    std::array<int, 4> criteria() const;
    void search();
    bool onReturn() override;

    const std::array<std::shared_ptr<MyScrollChooseList>, 4>& wheels() const { return wheels_; }

protected:
    void initialize() override;

private:
    friend class BaseUI;
    AuctionScrollSearchUI() : SingleUI(TIP_LAYER) {}

    void setStarsAndHoles(int n);

    std::array<std::shared_ptr<MyScrollChooseList>, 4> wheels_;
    std::vector<engine::Token> tokens_;
};
