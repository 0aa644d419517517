#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class TextField;
} // namespace engine
class AuctionVO;
class BaseItem;
class IconLevelShow;
class MyBtn;
class MyLabel;
class MyNumTF;

// What the two bidding tips share: a listing or bid in detail (name, level, quality, kind,
// attributes, seller, time left, both prices) and the actions its state allows: bid and buy out a
// search result, cancel the player's own bid.
class AuctionBaseTip : public BaseUI {
public:
    static constexpr int OX = 40;
    static constexpr int OY = 10;
    static constexpr int ATTRIBUTES = 5;

    // Fills the tip from the record and shows it.
    void show(const std::shared_ptr<AuctionVO>& record);
    bool onReturn() override;

    const std::shared_ptr<AuctionVO>& record() const { return record_; }
    const std::shared_ptr<MyBtn>& paiBtn() const { return paiBtn_; }
    const std::shared_ptr<MyBtn>& buyBtn() const { return buyBtn_; }
    const std::shared_ptr<MyBtn>& pricedBtn() const { return pricedBtn_; }
    const std::shared_ptr<MyBtn>& cancleBtn() const { return cancleBtn_; }
    const std::shared_ptr<engine::TextField>& nameTF() const { return name_; }
    const std::shared_ptr<engine::TextField>& sellerTF() const { return seller_; }
    const std::shared_ptr<engine::TextField>& timeTF() const { return time_; }
    const std::shared_ptr<MyNumTF>& levelTF() const { return level_; }
    const std::shared_ptr<MyNumTF>& priceTF() const { return price_; }
    const std::shared_ptr<MyNumTF>& aPriceTF() const { return aPrice_; }
    const std::array<std::shared_ptr<MyNumTF>, ATTRIBUTES>& attributeTFs() const { return attributes_; }
    const std::shared_ptr<MyLabel>& descLabel() const { return desc_; }
    const std::shared_ptr<engine::Image>& kindMark() const { return kind_; }

protected:
    explicit AuctionBaseTip(std::string layout) : BaseUI(TIP_LAYER), layout_(std::move(layout)) {}

    void initialize() override;
    // The item's own part of the tip.
    virtual void fill(BaseItem& item) = 0;
    // A tip's place (x, y) as the layout draws it.
    static int px(int x) { return x + OX; }
    static int py(int y) { return y + OY; }
    std::shared_ptr<MyNumTF> number(int x, int y);
    void setKind(const std::string& texture);
    void setAttributes(const std::array<int, ATTRIBUTES>& values);

    std::shared_ptr<MyLabel> desc_;

private:
    // The price asked: refused with the gold purchase prompt when the player has less.
    void bid(bool buyOut);
    void cancel();
    // The record as the manager holds it now; null once it is gone.
    std::shared_ptr<AuctionVO> current() const;

    std::string layout_;
    std::shared_ptr<AuctionVO> record_;
    std::shared_ptr<engine::TextField> name_, seller_, time_;
    std::shared_ptr<MyNumTF> level_, price_, aPrice_;
    std::array<std::shared_ptr<MyNumTF>, ATTRIBUTES> attributes_;
    std::shared_ptr<engine::Image> quality_, kind_;
    std::shared_ptr<IconLevelShow> face_;
    std::shared_ptr<MyBtn> paiBtn_, buyBtn_, pricedBtn_, cancleBtn_;
    std::vector<engine::Token> tokens_;
};
