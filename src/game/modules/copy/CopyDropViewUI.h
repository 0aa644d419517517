#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <memory>
#include <vector>

class BaseItem;
class MyList;

// The possible drops of a scene: at most ten icons in two rows over a dimmed screen.
class CopyDropViewUI : public SingleUI<CopyDropViewUI> {
public:
    static constexpr std::size_t MAX_SHOWN = 10;

    void showDrop(const std::vector<std::shared_ptr<BaseItem>>& items);
    bool onReturn() override;
    const std::shared_ptr<MyList>& list() const { return list_; }

protected:
    void initialize() override;

private:
    friend class BaseUI;
    CopyDropViewUI() : SingleUI(TIP_LAYER) {}

    std::shared_ptr<MyList> list_;
    engine::Token yesToken_;
};
