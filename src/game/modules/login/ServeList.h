#pragma once

#include "game/common/display/BaseSprite.h"
#include "game/common/vo/ServerVO.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Gesture;
}
class MyLabel;

// The server list over the login screen: one row per server, idle ones green and busy ones amber.
// Lifting a finger on a row chooses it and closes the list; nothing else closes it, and it takes
// every touch outside its rows so none reaches the login buttons behind it.
class ServeList : public BaseSprite {
public:
    static constexpr double X = 445;
    static constexpr double Y = 200;
    static constexpr double WIDTH = 300;
    static constexpr double ROW_X = 20;
    static constexpr double ROW_Y = 20;
    static constexpr double ROW_WIDTH = 260;
    static constexpr double ROW_HEIGHT = 50;
    static constexpr int FONT_SIZE = 45;
    static constexpr std::uint32_t IDLE_COLOR = 0x00FF00;
    static constexpr std::uint32_t BUSY_COLOR = 0xFFCC00;

    ~ServeList() override;

    // "1区  晨曦  空闲": the index, "区", the name and whether the server is idle.
    static std::string rowText(const ServerVO& server);
    // Rebuilds the rows; `choose` gets the chosen row's position.
    void setServers(const std::vector<ServerVO>& servers, std::function<void(int position)> onChoose);
    const std::vector<std::shared_ptr<MyLabel>>& rows() const { return rows_; }
    // What a tap on the row at `position` does: the sound, the list closes, `choose` runs.
    void choose(int position);

protected:
    friend class BaseSprite;
    ServeList();
    void initialize() override;

private:
    std::shared_ptr<engine::Sprite> panel_;
    std::shared_ptr<engine::Sprite> rowLayer_;
    std::vector<std::shared_ptr<MyLabel>> rows_;
    std::vector<std::unique_ptr<engine::Gesture>> gestures_;
    std::function<void(int)> choose_;
};
