/*
 * Gathers an item, two prices and a duration, checks them and hands them to AuctionMng::sell. The
 * item is kept only as an id and a kind; item() looks it up afresh and empties the slot once it
 * can no longer be sold. Tab changes and typed prices both end in onPriceChanged(), which sets the
 * buy-out's colour and the tax. The prices live in native fields that showTF() attaches and
 * hideTF() detaches, with display copies in their place meanwhile.
 */
#include "game/modules/auction/AuctionSellUI.h"

#include <algorithm>

#include "engine/display/TextField.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/TextInput.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyTab.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/RoadArt.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/manager/PropMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/auction/AuctionChooseUI.h"
#include "game/modules/auction/AuctionSellRender.h"
#include "game/modules/auction/AuctionUI.h"

namespace {

constexpr int FIELD_X = 685;
constexpr int FIELD_Y[] = {165, 250};
constexpr int FIELD_W = 265;
constexpr int FIELD_H = 50;
constexpr int FIELD_SIZE = 40;

void notice(const std::string& text) {
    Notices::signals().told.emit(text);
}

// Only a hero still at its lowest values passes; the level asked for is 1 here, but 0 for
// equipment below.
bool sellableHero(const Hero& hero) {
    return hero.star() == 1 && hero.level() == 1 && hero.specialExp == 0 && hero.specialPrice == 0;
}

bool sellableProp(const Prop& prop) {
    return prop.type == Prop::EQUIP && prop.level() == 0 && prop.specialExp == 0 && prop.specialPrice == 0;
}

} // namespace

std::vector<std::shared_ptr<BaseItem>> AuctionSellUI::sellableItems() {
    std::vector<std::shared_ptr<BaseItem>> items;
    for (const auto& hero : HeroMng::getHerosByType(2))
        if (sellableHero(*hero)) items.push_back(hero);
    for (const auto& prop : PropMng::getPropsByType(Prop::BOUTH, 2))
        if (sellableProp(*prop)) items.push_back(prop);
    return items;
}

// Characters other than digits are skipped and do not end the number, so "1a2" reads as 12.
// Reading stops at the first digit past the limit; with eight digits the largest result is
// 99999999, which fits an int.
int AuctionSellUI::priceOf(const std::string& text) {
    int value = 0;
    std::size_t digits = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        if (digits++ == AuctionMng::MAX_PRICE_DIGITS) break;
        value = value * 10 + (c - '0');
    }
    return value;
}

void AuctionSellUI::initialize() {
    preventDefaultEffect = true;
    AssetMng::loadTmpTextureAtlas(AuctionUI::ATLAS);
    // The empty card frame and its plus are the team screen's.
    loadRoadArt();
    generateUI("PaiMH1.ui");
    slot_ = BaseSprite::create<AuctionSellRender>();
    slot_->setPosition(101, 150);
    slot_->setScale(0.8);
    addChild(slot_);
    slot_->draw();
    // Index 0 is the start price and index 1 the buy-out; startPrice(), aPrice() and the accessors
    // count on this order.
    for (int i = 0; i < 2; ++i) {
        auto field = AssetMng::getNativeTF(FIELD_X, FIELD_Y[i], FIELD_W, FIELD_H,
                                           static_cast<int>(AuctionMng::MAX_PRICE_DIGITS), "0-9", YELLOW,
                                           FIELD_SIZE, "number");
        auto copy = AssetMng::getTF(FIELD_X, FIELD_Y[i], FIELD_W, FIELD_H, this, "", YELLOW, FIELD_SIZE,
                                    false, "left");
        copy->setAutoScale(false);
        tokens_.push_back(
            field->addEventListener(engine::TextInput::change, [this](engine::Event&) { onPriceChanged(); }));
        // The pointers are moved from here on, so the listener and the copy's settings have to
        // come before.
        ownFields_.push_back(std::move(field));
        ownCopies_.push_back(std::move(copy));
    }
    feeLab_ = MyNumTF::getMyNumTF(265, 535, this, MyNumTF::YELLOW, false);
    taxLab_ = MyNumTF::getMyNumTF(265, 602, this, MyNumTF::YELLOW, false);
    std::vector<std::shared_ptr<MyBtn>> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.push_back(get<MyBtn>("tab" + std::to_string(i)));
    tabs_ = std::make_shared<MyTab>(buttons, 1);
    tokens_.push_back(
        tabs_->addEventListener(MyUIEvent::SELECTED, [this](engine::Event&) { selectTab(tab()); }));
    tokens_.push_back(onTriggered(get<MyBtn>("pmBtn"), [this] { consign(); }));
    // Comes last, because applyTab() uses the fields, copies, labels and tabs made above.
    selectTab(0);
}

int AuctionSellUI::tab() const {
    return tabs_->selectedIndex();
}

int AuctionSellUI::startPrice() const {
    return priceOf(ownFields_[0]->text());
}

int AuctionSellUI::aPrice() const {
    return priceOf(ownFields_[1]->text());
}

void AuctionSellUI::setField(std::size_t i, int value) {
    ownFields_[i]->setText(std::to_string(value));
    ownCopies_[i]->setText(std::to_string(value));
}

void AuctionSellUI::selectTab(int index) {
    if (index < 0 || index > 2) return;
    // A new index is only set on the tabs; their SELECTED listener then calls back with the index
    // already current, and that second pass applies the tab. Applying it here as well would do the
    // work twice.
    if (index != tab())
        tabs_->setSelectedIndex(index);
    else
        applyTab();
}

void AuctionSellUI::applyTab() {
    const int cost = fee(tab());
    // With a buy-out of 3, picking tab 2 (fee 4) sets both prices to 4, while a buy-out of 10
    // leaves both as typed. Going back to a cheaper tab leaves the 4 standing.
    if (aPrice() < cost) {
        setField(0, cost);
        setField(1, cost);
    }
    feeLab_->setText(std::to_string(cost));
    // Called even when the prices stay, since the new fee alone can change the buy-out's colour.
    onPriceChanged();
}

void AuctionSellUI::onPriceChanged() {
    const int buyOut = aPrice();
    // Red only warns while typing; consign() is where a low price is refused.
    const std::uint32_t color = buyOut >= fee(tab()) && buyOut >= startPrice() ? YELLOW : RED;
    ownFields_[1]->setColor(color);
    ownCopies_[1]->setColor(color);
    // Whole-number division: a buy-out of 59 shows a tax of 1, and anything below 30 shows 0.
    taxLab_->setText(std::to_string(buyOut / TAX_DIVISOR));
}

std::shared_ptr<BaseItem> AuctionSellUI::item() {
    if (!chosen_) return nullptr;
    // The id alone does not tell which manager to ask, so isHero_ picks it; the casts give both
    // branches one type.
    std::shared_ptr<BaseItem> held = isHero_
                                         ? std::static_pointer_cast<BaseItem>(HeroMng::getHeroById(itemId_))
                                         : std::static_pointer_cast<BaseItem>(PropMng::getPropById(itemId_));
    const auto sellable = sellableItems();
    // The search compares pointers, so the item must be the very object the managers list, not an
    // equal one.
    if (!held || std::find(sellable.begin(), sellable.end(), held) == sellable.end()) {
        // Sold, fed, locked, deployed or levelled elsewhere: no longer for sale.
        clear();
        return nullptr;
    }
    return held;
}

void AuctionSellUI::setItem(const std::shared_ptr<BaseItem>& chosen) {
    chosen_ = chosen != nullptr;
    itemId_ = chosen ? chosen->id : 0;
    isHero_ = std::dynamic_pointer_cast<Hero>(chosen) != nullptr;
    // Draws what item() returns and not the argument, so an item that cannot be sold leaves the
    // slot empty. The three members must be set first, as item() reads them.
    drawSlot(item());
}

void AuctionSellUI::clear() {
    // isHero_ may keep its old value, because item() reads it only while chosen_ is true.
    chosen_ = false;
    itemId_ = 0;
    drawSlot(nullptr);
}

void AuctionSellUI::drawSlot(const std::shared_ptr<BaseItem>& shown) {
    // std::any remembers the exact type put in, so the pointer is stored as a Hero or Prop pointer
    // and not as a BaseItem one. Null matches neither cast and empties the slot.
    if (auto hero = std::dynamic_pointer_cast<Hero>(shown))
        slot_->setData(hero);
    else if (auto prop = std::dynamic_pointer_cast<Prop>(shown))
        slot_->setData(prop);
    else
        slot_->setData(std::any());
    slot_->draw();
}

void AuctionSellUI::showTF() {
    item(); // the card may have gone while the panel was away
    if (shown_) return;
    engine::NativeOverlay* overlay = SceneMng::nativeStage();
    // Leaves shown_ false, so a later call tries again.
    if (!overlay) return;
    for (const auto& field : ownFields_)
        if (!overlay->contains(*field)) overlay->attach(field);
    for (const auto& copy : ownCopies_)
        copy->setVisible(false);
    SceneMng::regiserTFs(std::make_shared<SceneMng::NativeFields>(ownFields_),
                         std::make_shared<SceneMng::FieldCopies>(ownCopies_));
    shown_ = true;
}

void AuctionSellUI::hideTF() {
    if (!shown_) return;
    // Cleared before anything is released, so a nested call would return at once.
    shown_ = false;
    SceneMng::unRegisterTFs();
    for (std::size_t i = 0; i < ownFields_.size(); ++i) {
        // The field may already be off the overlay; its text is still copied, so the copy shows
        // the latest price.
        if (ownFields_[i]->overlay()) ownFields_[i]->overlay()->detach(*ownFields_[i]);
        ownCopies_[i]->setText(ownFields_[i]->text());
        ownCopies_[i]->setVisible(true);
    }
}

void AuctionSellUI::chooseItem() {
    // The chooser's switch closes the auction house with its effect, which takes the fields off.
    AuctionChooseUI::Myself()->show(item());
}

void AuctionSellUI::consign() {
    // Looks the item up again at the moment of sale, so one that stopped being sellable since it
    // was chosen counts as none.
    auto chosen = item();
    const int cost = fee(tab());
    const int buyOut = aPrice();
    const int start = startPrice();
    auto user = UserMng::bindUser();
    // The order of the checks decides which single notice appears: a buy-out of 0 with a start
    // price of 5 is reported as zero, not as below the start. Gold is compared with the storage
    // fee alone, not with the tax shown.
    if (!chosen) {
        notice(LangMng::PMH_CHOOSE_SOMETHING);
    } else if (buyOut == 0) {
        notice(LangMng::APRICE_ZERO_FORBIDDEN);
    } else if (buyOut < start) {
        notice(LangMng::APRICE_LESS);
    } else if (buyOut < cost) {
        notice(LangMng::fillS(LangMng::APRICE_LEAST, std::to_string(cost)));
    } else if (!user || user->gold < cost) {
        ConfigMng::guideGoldBuy(cost, LangMng::fillS(LangMng::KEEP_LESS, std::to_string(cost)));
    } else {
        // The tab picks both the hours and the fee: tab 2 sends 48 hours at a cost of 4.
        AuctionMng::sell(chosen, buyOut, start, HOURS[tab()], cost);
    }
}

void AuctionSellUI::destroy() {
    // Keeps the panel alive until the base class is done, even if the last other reference goes on
    // the way.
    auto keep = shared_from_this();
    // Comes before the base teardown, because it still needs the fields and copies and must
    // unregister them from SceneMng.
    hideTF();
    tokens_.clear();
    BaseUI::destroy();
}
