#pragma once

#include "game/common/display/PagedGrid.h"
#include "game/common/display/TouchedBaseSprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
}
class BaseItem;
class IconLevelShow;

// A slot of a card-development screen: a record's face (its card face or its plain icon face) or,
// without one, its placeholder pictures (the empty look, or the locked look for an "unlock" cell,
// which takes no tap). The slot keeps the record's id as its cell, never the record; the face draws
// the record it is handed. Subclasses say what a tap opens.
class DevSlotRender : public TouchedBaseSprite {
public:
    enum class Face { card, icon };
    // A placeholder picture inside the unscaled slot.
    struct Look {
        std::string picture;
        int x, y, w, h;
    };

    // A record cell shows `item` (a missing record shows the empty look); an empty cell the empty
    // look; an unlock cell the locked look.
    void showCell(const GridCell& cell, const std::shared_ptr<BaseItem>& item);
    const GridCell& cell() const { return cell_; }
    bool locked() const { return cell_.isUnlock(); }
    // Taps are taken unless `on` is false or the slot is locked.
    void setEnabled(bool on);
    const std::shared_ptr<IconLevelShow>& icon() const { return icon_; }

protected:
    DevSlotRender(Face face, double scale, std::vector<Look> empty, std::vector<Look> locked = {})
        : face_(face), scale_(scale), emptyLook_(std::move(empty)), lockedLook_(std::move(locked)) {}
    void initialize() override;

private:
    Face face_;
    double scale_;
    std::vector<Look> emptyLook_;
    std::vector<Look> lockedLook_;
    GridCell cell_;
    bool enabled_ = true;
    std::shared_ptr<IconLevelShow> icon_;
    std::vector<std::shared_ptr<engine::Image>> emptyImages_;
    std::vector<std::shared_ptr<engine::Image>> lockedImages_;
};
