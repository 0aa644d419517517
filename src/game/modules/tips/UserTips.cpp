/*
 * Fills a fixed table of player numbers: the fields are built once at set positions, and each show
 * rewrites them all before presenting the tip. Values, bonuses and marks share one index per
 * attribute row.
 */
#include "game/modules/tips/UserTips.h"

#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/User.h"
#include "game/common/items/Vip.h"

namespace {

constexpr int VALUE_X = 472;
constexpr int BONUS_X = 680;
constexpr int FIRST_ROW = 336;
constexpr int ROW = 40;

} // namespace

void UserTips::initialize() {
    buildLayout("tips3.ui");
    vip_ = number(VALUE_X, 136, MyNumTF::YELLOW);
    vipExp_ = number(VALUE_X, 184, MyNumTF::YELLOW);
    level_ = number(VALUE_X, 232, MyNumTF::YELLOW);
    exp_ = number(VALUE_X, 280, MyNumTF::YELLOW);
    for (int i = 0; i < ATTRIBUTES; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Rows run from y 336 for the first to 496 for the fifth.
        attributes_[at] = number(VALUE_X, FIRST_ROW + i * ROW, MyNumTF::WHITE);
        bonuses_[at] = number(BONUS_X, FIRST_ROW + i * ROW, MyNumTF::GREEN);
        marks_[at] = find("add" + std::to_string(i + 1));
    }
}

// The side argument is unnamed and ignored, so the tip looks the same for either value.
void UserTips::show(const std::shared_ptr<User>& user, bool) {
    if (!user) return;
    // A player without a VIP record shows level 0 and a next exp of 0.
    vip_->setText(std::to_string(user->vip ? user->vip->level : 0));
    vipExp_->setText(std::to_string(user->vipNum()) + "/" +
                     std::to_string(user->vip ? user->vip->nextExp : 0));
    level_->setText(std::to_string(user->level()));
    exp_->setText(expLine(user->curExp, user->nextExp));
    const std::string level = std::to_string(user->level());
    // Stops one short of the end: the first four rows show the player's level, the fifth a fixed
    // 0.
    for (std::size_t i = 0; i + 1 < attributes_.size(); ++i)
        attributes_[i]->setText(level);
    attributes_.back()->setText("0");
    // The order here decides which row and mark each bonus gets.
    const std::array<int, ATTRIBUTES> bonuses = {user->strAdd, user->intAdd, user->nimAdd, user->agiAdd,
                                                 user->HPAdd};
    for (std::size_t i = 0; i < bonuses.size(); ++i)
        showBonus(*bonuses_[i], marks_[i].get(), bonuses[i]);
    present();
}
