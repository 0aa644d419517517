#pragma once

#include "game/common/display/BaseChooseRender.h"

// A hero of the line-up picker: its icon, marked while the hero would stand in the line-up.
class GroupChooseUIRender : public BaseChooseRender {
protected:
    GroupChooseUIRender();
    BaseChooseUI* chooser() const override;

private:
    friend class BaseSprite;
};
