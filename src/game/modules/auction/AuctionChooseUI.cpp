#include "game/modules/auction/AuctionChooseUI.h"

#include "game/manager/SceneMng.h"
#include "game/modules/auction/AuctionChooseUIRender.h"
#include "game/modules/auction/AuctionSellUI.h"
#include "game/modules/auction/AuctionUI.h"

void AuctionChooseUI::initialize() {
    buildChooser(MyList::renderOf<AuctionChooseUIRender>());
}

void AuctionChooseUI::show(const std::shared_ptr<BaseItem>& current) {
    current_ = current;
    fill();
    SceneMng::addMidUI(Myself());
}

std::vector<std::shared_ptr<BaseItem>> AuctionChooseUI::source() {
    return AuctionSellUI::sellableItems();
}

int AuctionChooseUI::persistentFlag(const BaseItem& item) const {
    return current_ && &item == current_.get() ? 1 : 0;
}

void AuctionChooseUI::onLimit(const std::shared_ptr<BaseItem>& item) {
    // One choice at a time: the new one takes the place of the old, the count stays.
    for (const auto& listed : items()) {
        if (!isChosen(*listed)) continue;
        setWorkingFlag(*listed, 0);
        onToggled(listed);
    }
    setWorkingFlag(*item, 1);
    onToggled(item);
}

std::shared_ptr<BaseItem> AuctionChooseUI::chosen() const {
    if (curChooseNum_ == 0) return nullptr;
    for (const auto& item : items())
        if (isChosen(*item)) return item;
    return nullptr;
}

void AuctionChooseUI::commit() {
    current_ = chosen();
    goBack();
}

std::shared_ptr<BaseUI> AuctionChooseUI::returnScreen() {
    // The sale panel takes the item as the auction house comes back; back leaves it as it was.
    AuctionSellUI::Myself()->setItem(current_);
    return AuctionUI::Myself();
}
