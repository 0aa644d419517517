#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseSprite.h"
#include "game/common/display/MyBaseListRender.h"
#include "game/common/vo/ServerVO.h"

#include <functional>
#include <memory>
#include <vector>

class MyBtn;
class MyJump;
class MyLabel;
class MyList;
class MyNumTF;

// One row of the server list: the server's line on its plate, green when idle, amber when busy.
class ServeListRender : public MyBaseListRender {
public:
    // What a row shows: the server and its position in the whole list.
    struct Row {
        int position = 0;
        ServerVO server;
    };

    void draw() override;
    void onRenderClick() override;
    // Called with the row's position when it is tapped.
    std::function<void(int position)> onChoose;
    const std::shared_ptr<MyLabel>& label() const { return label_; }

protected:
    friend class BaseSprite;
    ServeListRender() = default;
    void initialize() override;

private:
    std::shared_ptr<MyLabel> label_;
};

// The server list over the login screen: eight rows a page, idle servers green and busy ones
// amber, paged by the arrows beside it or a swipe when it holds more. Lifting a finger on a row
// chooses it and closes the list; nothing else closes it, and it takes every touch outside its rows
// so none reaches the login buttons behind it.
class ServeList : public BaseSprite {
public:
    static constexpr double X = 445;
    static constexpr double Y = 200;
    static constexpr double WIDTH = 300;
    static constexpr double ROW_X = 20;
    static constexpr double ROW_Y = 20;
    static constexpr double ROW_WIDTH = 260;
    static constexpr double ROW_HEIGHT = 50;
    static constexpr int PAGE_SIZE = 8;
    static constexpr int FONT_SIZE = 45;
    static constexpr std::uint32_t IDLE_COLOR = 0x00FF00;
    static constexpr std::uint32_t BUSY_COLOR = 0xFFCC00;

    ~ServeList() override;

    // "1区  晨曦  空闲": the index, "区", the name and whether the server is idle.
    static std::string rowText(const ServerVO& server);
    // Takes the servers (the page shown is kept, within the new page count); `choose` gets the
    // chosen row's position in the whole list.
    void setServers(const std::vector<ServerVO>& servers, std::function<void(int position)> onChoose);
    // The labels of the rows on the page shown.
    std::vector<std::shared_ptr<MyLabel>> rows() const;
    const std::shared_ptr<MyJump>& jump() const { return jump_; }
    const std::shared_ptr<MyNumTF>& pageLab() const { return pageLab_; }
    // What a tap on the row at `position` does: the sound, the list closes, `choose` runs.
    void choose(int position);

protected:
    friend class BaseSprite;
    ServeList();
    void initialize() override;

private:
    void showPage(int page);
    // The list closes and `choose` runs; the tap's sound is the list's.
    void chosen(int position);

    std::shared_ptr<engine::Sprite> panel_;
    std::shared_ptr<engine::Sprite> rowLayer_;
    std::shared_ptr<MyList> list_;
    std::shared_ptr<MyBtn> leftBtn_;
    std::shared_ptr<MyBtn> rightBtn_;
    std::shared_ptr<MyNumTF> pageLab_;
    std::shared_ptr<MyJump> jump_;
    std::vector<ServerVO> servers_;
    std::function<void(int)> choose_;
    std::vector<engine::Token> tokens_;
};
