#pragma once

#include "game/common/display/BaseUI.h"
#include "game/common/vo/ServerVO.h"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class MyBtn;
class MyLabel;
class MyTextArea;
class MyVerticalScrollBar;
class ServeList;

// The first screen after start-up: the publisher's sign-in, the server list and the notice from
// the login server, the choice of game server, who the player is, and the hand-over of the
// player's whole state before the hub (or an unfinished battle) takes over.
class LoginUI : public SingleUI<LoginUI> {
public:
    static constexpr const char* CLIENT_VERSION = "1.0.1";
    static constexpr const char* LOADING_ATLAS = "loading";
    // The notice area and its scroll thumb.
    static constexpr int NOTICE_X = 792;
    static constexpr int NOTICE_Y = 276;
    static constexpr int NOTICE_WIDTH = 380;
    static constexpr int NOTICE_HEIGHT = 300;
    static constexpr int NOTICE_SIZE = 28;
    static constexpr int NOTICE_LEADING = 6;
    static constexpr int THUMB_X = 1176;
    static constexpr int THUMB_Y = 277;
    static constexpr int THUMB_WIDTH = 12;

    ~LoginUI() override;

    // 0 waits for the publisher (login button), 1 for the server list (enter button), 2 ready to
    // start (start and server buttons); the notice shows in 1 and 2.
    int uiState() const { return uiState_; }
    void setUiState(int state);

    // The publisher signed the player in: state 1, and the list is asked for.
    void onLoginSuccess();
    // Command 1 on the login server with the client version and the stored notice id.
    void getServerList();
    // Reply 2: [last-used index, [server arrays]].
    void setServerList(const nlohmann::json& data);
    // A position in the list chooses that server (-1 keeps the chosen one); the server button and
    // the game-server channel follow the chosen server.
    void resetServer(int position = -1);
    // Opens the server list over the screen; open already, nothing happens unless `refresh` asks
    // for the rows of the list held now.
    void showServeList(bool refresh = false);
    // Reply 3: [notice id or null, notice text or null].
    void setNotice(const nlohmann::json& data);
    // The start button: command 2 to the chosen server; without one, nothing.
    void start();
    // Reply 4: an empty nickname waits for the nickname dialog; any other goes on with `next`.
    void setWhoIam(const nlohmann::json& data);
    // Command 4; the nickname dialog calls it after registering the name.
    void next(const std::string& name = "");
    // Reply 6: the hand-over, then the hub or the battle, then command 5.
    void setUserAllInfo(const nlohmann::json& data);
    // The sign-in reply's arrays to the managers of the player's state, in the order they need.
    static void handOver(const nlohmann::json& data);
    void destroy() override;

    int lastServerIndex() const { return lastServerIndex_; }
    const std::vector<ServerVO>& servers() const { return servers_; }
    const std::shared_ptr<ServeList>& serveList() const { return serveList_; }
    const std::shared_ptr<MyTextArea>& noticeArea() const { return notice_; }
    const std::shared_ptr<engine::DisplayObject>& noticeThumb() const { return thumb_; }
    const std::shared_ptr<MyBtn>& button(const std::string& name) const;

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    LoginUI();

    int uiState_ = 0;
    int lastServerIndex_ = 0;
    std::vector<ServerVO> servers_;
    std::shared_ptr<ServeList> serveList_;
    std::shared_ptr<MyTextArea> notice_;
    std::shared_ptr<engine::DisplayObject> thumb_;
    std::unique_ptr<MyVerticalScrollBar> bar_;
    std::shared_ptr<engine::DisplayObject> noticeBg_;
    std::shared_ptr<MyLabel> serverName_;
    std::shared_ptr<MyBtn> loginBtn_, enterBtn_, serBtn_, startBtn_, devBtn_;
    std::vector<engine::Token> replies_;
    std::vector<engine::Token> tokens_;
};
