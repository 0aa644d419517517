#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/Token.h"

#include <memory>
#include <vector>

class MyBtn;

// A row of buttons as a tab group with exactly one selected tab: the selected one is shown down,
// cannot be tapped again and, with type 0, stands 10 px higher. Dispatches `MyUIEvent::SELECTED`
// (not bubbling) with the new index whenever the selection changes.
class MyTab : public engine::EventDispatcher {
public:
    static constexpr int UP_DIS = 10;

    explicit MyTab(std::vector<std::shared_ptr<MyBtn>> buttons, int type = 0);
    ~MyTab() override;
    MyTab(const MyTab&) = delete;
    MyTab& operator=(const MyTab&) = delete;

    const int type;

    int selectedIndex() const { return selectedIndex_; }
    // Another index selects that tab and dispatches; the current one or one out of range changes
    // nothing.
    void setSelectedIndex(int index);
    const std::vector<std::shared_ptr<MyBtn>>& vec() const { return vec_; }

private:
    void mark(MyBtn& button, bool selected);

    std::vector<std::shared_ptr<MyBtn>> vec_;
    std::vector<engine::Token> listeners_;
    int selectedIndex_ = 0;
};
