#pragma once

#include "engine/core/Token.h"
#include "engine/display/Sprite.h"
#include "game/common/events/MyUIEvent.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// The base of every screen and dialog: its layer, the zoom-in when it comes up, the zoom-out
// before it goes, and the back-key hook. Screens are single instances (see `single`).
class BaseUI : public engine::Sprite {
public:
    static constexpr int BASE_LAYER = 1;
    static constexpr int MID_LAYER = 2;
    static constexpr int TIP_LAYER = 3;
    static constexpr int TOP_LAYER = 4;
    static constexpr int SUPER_LAYER = 5;
    static constexpr int ADD_TIME = 8;
    static constexpr int REMOVE_TIME = 4;
    static constexpr double ANIMATION_TIME = 17;
    // Dispatched on the screen itself when its zoom-in has ended.
    static constexpr const char* UI_ADD_COMPLETE = MyUIEvent::UI_ADD_COMPLETE;

    ~BaseUI() override;

    // The layer the screen shows on (1 to 5), or -1 for a screen its owner adds as a plain child.
    int uiType = -1;
    // Set in `initialize` to show and close without the centre pivot and the zoom effects.
    bool preventDefaultEffect = false;
    // The named elements of the screen's layout.
    std::map<std::string, engine::DisplayObjectPtr> children;
    // Runs once the screen has been removed.
    std::function<void()> closeRecall;

    bool isPopUp() const { return parent() != nullptr; }
    // True while the zoom-out runs.
    bool isClosing() const;
    // Puts the screen on its layer; the position counts only with `preventDefaultEffect`.
    void onShow(double x = 0, double y = 0);
    // Closes with the zoom-out; `recall` runs after the removal.
    virtual void onDelayClose(std::function<void()> recall = {});
    // Removes the screen at once.
    virtual void onClose();
    // The back key: true when the screen consumed it.
    virtual bool onReturn() { return false; }
    // A reset hook for subclasses.
    virtual void clear() {}
    // Releases the screen; subclasses also drop their single instance.
    virtual void destroy();

    // Builds a screen in two phases: its `initialize` runs before anything else uses it.
    template <class T> static std::shared_ptr<T> create() {
        std::shared_ptr<T> ui(new T());
        ui->initialize();
        ui->build();
        return ui;
    }

protected:
    explicit BaseUI(int uiType) : uiType(uiType) {}

    // Builds the layout and widgets; may set `preventDefaultEffect`.
    virtual void initialize() {}
    // Runs each time the screen is added to the display tree: starts the zoom-in.
    virtual void onStage();

    // The single instance of a screen class, built on first use.
    template <class T> static std::shared_ptr<T>& instance() {
        static std::shared_ptr<T> ui;
        return ui;
    }
    template <class T> static const std::shared_ptr<T>& single() {
        auto& ui = instance<T>();
        if (!ui) ui = create<T>();
        return ui;
    }

private:
    void build();
    void stopEffects();

    engine::Token addedToken_;
};
