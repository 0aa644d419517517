#pragma once

#include "engine/core/Token.h"
#include "engine/display/Sprite.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {
class HttpTransport;
}

// The root of the GPU display tree: fits the design canvas to the screen, starts every global
// service in order, loads the base UI resources and hands over to the login screen.
class Index : public engine::Sprite {
public:
    // How the 1190 x 700 canvas lies on a W x H screen.
    struct Fit {
        double scaleX;
        double scaleY;
        int x;
        int y;
    };
    static Fit fitCanvas(int width, int height);
    // A rectangle in screen pixels placed by one fit, placed by another.
    static SDL_Rect refitRect(const SDL_Rect& screen, const Fit& from, const Fit& to);

    // What the network client needs from the start-up.
    struct Services {
        engine::HttpTransport* transport = nullptr;
        std::string loginHost;
        int loginPort = 80;
        // Called after each step of the start with its name (the start-up benchmark listens).
        std::function<void(const std::string& step)> onStep;
    };

    // Waits for the stage; `start` runs when the root is added to it.
    static std::shared_ptr<Index> create(Services services);

    // Fits the canvas to the stage's size as it is now (after the window was resized): scales,
    // offsets, the text resolution and the native fields on screen follow.
    void refit();

    // Connects the reports of the request channels and the asset loader to the dialogs: the busy
    // indicator, the retry alert and the loading screen; the short notices to the notice dialog.
    static void connectDialogs();
    // Connects the gains told to the player to the gain notices, and the long press of list cells to
    // the hero, prop and box tips.
    static void connectTips();
    // Connects the change of place to the battle screen.
    static void connectBattle();
    // The dungeon road and the team screen: the hub's dungeon and team buttons.
    static void connectDungeonRoad();
    // The feeding and inlaying screens: the team screen's feed and inlay buttons, the feeding
    // chooser's and the full-bag dialog's road back to feeding.
    static void connectFeedAndInlay();

private:
    explicit Index(Services services) : services_(std::move(services)) {}
    void start();
    void step(const std::string& name);

    Services services_;
    engine::Token addedToken_;
};
