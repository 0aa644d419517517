#pragma once

#include "game/common/components/BaseVerticalScrollSprite.h"
#include "game/common/components/MyScrollChooseListRender.h"
#include "game/common/vo/ListVO.h"

#include <memory>
#include <vector>

// A circular wheel of pictures from which the player picks one value: the item in the middle row.
// It comes to rest on a whole row and then tells "selected".
class MyScrollChooseList : public BaseVerticalScrollSprite {
public:
    static std::shared_ptr<MyScrollChooseList> getMyScrollChooseList(int x, int y, int renderWidth,
                                                                     int renderHeight, int imgWidth,
                                                                     int imgHeight, int renderNum,
                                                                     engine::Sprite* p);

    int renderWidth = 0;
    int renderHeight = 0;
    int imgWidth = 0;
    int imgHeight = 0;

    // r visible rows: r + 2 slots, one above and one below the band. The slots are made once.
    void setRenderNum(int rows);
    // The choices; the wheel owns what it is given. Shows the first without telling "selected".
    void setDataProvider(std::vector<ListVO> items);
    const std::vector<ListVO>& dataProvider() const { return data_; }
    int selectedIndex() const { return selectedIndex_; }
    // The value in the middle row; 0 for a wheel with no choices.
    int selectedValue() const;
    const std::vector<std::unique_ptr<MyScrollChooseListRender>>& renders() const { return renders_; }

    void draw() override;
    void onStop() override;
    void onHighSpeed() override;

protected:
    friend class BaseSprite;
    using BaseVerticalScrollSprite::BaseVerticalScrollSprite;

private:
    // Rest on the nearest whole row, halves rounding up.
    void snap();

    int selectedIndex_ = 0;
    int renderNum_ = 0;
    std::vector<ListVO> data_;
    std::vector<std::unique_ptr<MyScrollChooseListRender>> renders_;
};
