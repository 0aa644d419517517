/*
 * Turns the TRIGGERED event of each button into a call of setSelectedIndex, which unmarks the old
 * button, marks the new one and then dispatches SELECTED.
 */
#include "game/common/components/MyTab.h"

#include "engine/core/Event.h"
#include "engine/core/Verify.h"
#include "game/common/components/MyBtn.h"
#include "game/common/events/MyUIEvent.h"

#include <string>

MyTab::MyTab(std::vector<std::shared_ptr<MyBtn>> buttons, int type) : type(type), vec_(std::move(buttons)) {
    for (std::size_t i = 0; i < vec_.size(); ++i) {
        if (!vec_[i]) continue;
        listeners_.push_back(vec_[i]->addEventListener(MyUIEvent::TRIGGERED, [this, i](engine::Event& e) {
            e.stopPropagation();
            setSelectedIndex(static_cast<int>(i));
        }));
    }
    // Marked directly, because selectedIndex_ is already 0 and setSelectedIndex(0) would return at
    // once. No SELECTED is dispatched for this first choice.
    if (!vec_.empty() && vec_[0]) mark(*vec_[0], true);
}

MyTab::~MyTab() = default;

void MyTab::mark(MyBtn& button, bool selected) {
    button.setState(selected ? MyBtn::SELECTED : MyBtn::UP);
    button.setTouchable(!selected);
    // The shift is relative, so true and false must alternate for a button: y 50 becomes 40 when
    // selected and 50 again afterwards.
    if (type == 0) button.setY(button.y() + (selected ? -UP_DIS : UP_DIS));
}

void MyTab::setSelectedIndex(int index) {
    if (index == selectedIndex_) return;
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < vec_.size() && vec_[index];
    if (!ELM_VERIFY(inRange, "MyTab: no tab " + std::to_string(index))) return;
    if (selectedIndex_ >= 0 && static_cast<std::size_t>(selectedIndex_) < vec_.size() && vec_[selectedIndex_])
        mark(*vec_[selectedIndex_], false);
    // Stored before the dispatch, so a listener that asks for selectedIndex() gets the new tab.
    selectedIndex_ = index;
    mark(*vec_[index], true);
    dispatchEventWith(MyUIEvent::SELECTED, false, index);
}
