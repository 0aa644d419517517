#pragma once

#include "engine/core/Token.h"

#include <functional>
#include <memory>

class MyBtn;
class MyNumTF;

// The pager of a paged screen: the current and last page as "2/5" in a bitmap number field, an
// arrow button each way shown only when that way has a page, and the screen's callback with the
// page to show.
class MyJump {
public:
    // `contentLab` may be null; the callback takes the page from 1.
    MyJump(std::shared_ptr<MyNumTF> contentLab, std::shared_ptr<MyBtn> leftBtn,
           std::shared_ptr<MyBtn> rightBtn, std::function<void(int page)> setPage);
    ~MyJump();
    MyJump(const MyJump&) = delete;
    MyJump& operator=(const MyJump&) = delete;

    int curPage = 1;
    int maxPage = 1;

    // Sets the range (at least one page) and the page within it, shows it and calls back.
    void reset(int curPage = 1, int maxPage = 1);
    // One page back or forward when there is one; nothing at all at the end.
    void turnLeft(bool snd = true);
    void turnRight(bool snd = true);
    // The page last shown, at most maxPage; writing remembers a page without showing it.
    int lastPage() const;
    void setLastPage(int page) { lastPage_ = page; }
    // False hides both arrows; true shows each arrow the current page allows.
    void setVisible(bool on);

private:
    void show();

    std::shared_ptr<MyNumTF> contentLab_;
    std::shared_ptr<MyBtn> leftBtn_;
    std::shared_ptr<MyBtn> rightBtn_;
    std::function<void(int)> setPage_;
    engine::Token leftListener_;
    engine::Token rightListener_;
    int lastPage_ = 1;
};
