#pragma once

#include "game/common/display/BaseSprite.h"

#include <string>

namespace pugi {
class xml_node;
}

// The battle map: one picture per `e` element of the map entry, in drawing order, merged into one
// batch. Without a map it shows a plain ground. It takes no touches.
class GroundScene : public BaseSprite {
public:
    static constexpr std::uint32_t PLAIN_COLOR = 0x2E3A1E;

    // Builds the ground of that map entry; the same entry as last time changes nothing.
    void loadEle(const pugi::xml_node& map);
    // The plain ground of a scene without a map.
    void loadPlain();
    // How many times the ground was built (a rebuild is costly; the same map keeps it).
    int builds() const { return builds_; }
    const std::string& shownMap() const { return shown_; }

protected:
    void initialize() override;

private:
    friend class BaseSprite;
    GroundScene() = default;

    void removePictures();

    std::string shown_;
    int builds_ = 0;
};
