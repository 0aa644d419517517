#pragma once

#include "game/modules/tips/BaseTips.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
class TextField;
} // namespace engine
class Hero;
class MyLabel;
class MyList;
class MyNumTF;

// Everything about one hero card while a finger holds it: portrait, name, level, stars, exp,
// attributes with the line-up bonuses, sell price and feed exp, the skill, the hole locks and the
// inlaid souls. Over a dimmed screen; a touch that ends on it closes it.
class HeroTips : public SingleUI<HeroTips, BaseTips> {
public:
    static constexpr int ATTRIBUTES = 5;

    // Long-pressed cells of heroes open this tip.
    static void registerLongPress();

    // Fills the tip and shows it centred; `isLeft` does not move it.
    void show(const std::shared_ptr<Hero>& hero, bool isLeft = true);

    // The role of the hero whose portrait was asked for last.
    const std::optional<std::string>& shownRole() const { return role_; }
    const std::shared_ptr<engine::TextField>& nameTF() const { return name_; }
    const std::shared_ptr<MyNumTF>& levelTF() const { return level_; }
    const std::shared_ptr<MyNumTF>& starTF() const { return star_; }
    const std::shared_ptr<MyNumTF>& expTF() const { return exp_; }
    const std::shared_ptr<MyNumTF>& feedTF() const { return feed_; }
    const std::shared_ptr<MyNumTF>& priceTF() const { return price_; }
    const std::array<std::shared_ptr<MyNumTF>, ATTRIBUTES>& attributeTFs() const { return attributes_; }
    const std::array<std::shared_ptr<MyNumTF>, ATTRIBUTES>& bonusTFs() const { return bonuses_; }
    const std::shared_ptr<MyLabel>& skillLabel() const { return skill_; }
    const std::shared_ptr<engine::Image>& art() const { return art_; }
    const std::shared_ptr<engine::Image>& professionMark() const { return profession_; }
    const std::shared_ptr<engine::Image>& qualityMark() const { return quality_; }
    const std::shared_ptr<MyList>& souls() const { return souls_; }

    // The tutorial's formation step follows the tip's closing.
    void onClose() override;

protected:
    void initialize() override;

private:
    friend class BaseUI;
    HeroTips() : SingleUI(true) {}

    std::shared_ptr<engine::TextField> name_;
    std::shared_ptr<MyNumTF> level_, star_, exp_, feed_, price_;
    std::array<std::shared_ptr<MyNumTF>, ATTRIBUTES> attributes_;
    std::array<std::shared_ptr<MyNumTF>, ATTRIBUTES> bonuses_;
    std::array<std::shared_ptr<engine::DisplayObject>, ATTRIBUTES> marks_;
    std::array<std::shared_ptr<engine::DisplayObject>, ATTRIBUTES> holes_;
    std::shared_ptr<MyLabel> skill_;
    std::shared_ptr<engine::Image> art_, profession_, quality_;
    std::optional<std::string> role_;
    std::shared_ptr<MyList> souls_;
    engine::Token touchToken_;
};
