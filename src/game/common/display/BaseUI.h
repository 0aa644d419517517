#pragma once

#include "engine/core/MakeShared.h"
#include "engine/core/Token.h"
#include "engine/core/Verify.h"
#include "game/GameContext.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/display/TouchedBaseSprite.h"
#include "game/common/events/MyUIEvent.h"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

// The base of every screen and dialog: its layer, the zoom-in when it comes up, the zoom-out
// before it goes, and the back-key hook. A screen is the single instance of its class in the game
// context (`SingleUI` gives `Myself`); `destroy` ends that instance, so the next `Myself` builds a
// new one. A screen that overrides `initialize` without calling the inherited one handles no
// touches of its own.
class MyImgBtnList;
class Picture;

class BaseUI : public TouchedBaseSprite {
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

    // The layer the screen shows on (1 to 5), or -1 for a screen its owner adds as a plain child.
    int uiType = -1;
    // Set in `initialize` to show and close without the centre pivot and the zoom effects.
    bool preventDefaultEffect = false;
    // Runs once the screen has been removed.
    std::function<void()> closeRecall;
    // What the layout built, each made when its first element arrives: the static background, the
    // two button groups and the untouchable static overlay.
    std::shared_ptr<engine::Sprite> bg;
    std::shared_ptr<MyImgBtnList> btns0;
    std::shared_ptr<MyImgBtnList> btns1;
    std::shared_ptr<engine::Sprite> top;

    bool isPopUp() const { return parent() != nullptr; }
    // True while the zoom-out runs.
    bool isClosing() const { return static_cast<bool>(removeStep_); }
    // True while the zoom-in or the zoom-out runs.
    bool isZooming() const { return static_cast<bool>(addStep_) || isClosing(); }
    // Puts the screen on its layer; the position counts only with `preventDefaultEffect`.
    void onShow(double x = 0, double y = 0);
    // Closes with the zoom-out; `recall` runs after the removal.
    virtual void onDelayClose(std::function<void()> recall = {});
    // Removes the screen at once.
    virtual void onClose();
    // Stops the zoom-in and the zoom-out and forgets the close recall.
    void cancelEffects();
    // The back key: true when the screen consumed it.
    virtual bool onReturn() { return false; }
    // A reset hook for subclasses.
    virtual void clear() {}
    // Releases the screen and, when it is its class's single instance, ends that instance.
    virtual void destroy();

    // The first descendant (depth first, in child order) named `name` that is a T, or null: for
    // elements a layout may leave out.
    template <class T = engine::DisplayObject> std::shared_ptr<T> find(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(findIn(*this, name, [](const engine::DisplayObjectPtr& node) {
            return std::dynamic_pointer_cast<T>(node) != nullptr;
        }));
    }
    // The same for elements the screen needs: a missing one is a layout error (fatal in debug and
    // sanitizer builds; logged in release, where it answers null).
    template <class T = engine::DisplayObject> std::shared_ptr<T> get(const std::string& name) const {
        auto found = find<T>(name);
        ELM_VERIFY(found, "LAYOUT: no " + name + " of type " + typeName(typeid(T)));
        return found;
    }

    // Whether the single instance of T is built.
    template <class T> static bool isBuilt() { return instance<T>() != nullptr; }

    // Builds a screen in two phases: its `initialize` runs before anything else uses it.
    template <class T> static std::shared_ptr<T> create() {
        auto ui = engine::makeShared<T>([](void* at) { ::new (at) T(); });
        constructScreen(*ui);
        return ui;
    }

protected:
    explicit BaseUI(int uiType) : uiType(uiType) {}

    // After `initialize` (which builds the layout and widgets and may set `preventDefaultEffect`):
    // the centre pivot and the zoom-in on every adding.
    void initialized() override;
    // Runs each time the screen is added to the display tree (once built): starts the zoom-in.
    virtual void onStage();
    void onAdded() override;
    // Builds the layout entry `name` ("Alert.ui") into the screen, from its `initialize`. Named
    // elements are found afterwards with find/get. A picture without a record ends the building
    // there, and nothing is flattened.
    virtual void generateUI(const std::string& name);

    // One layout element's attributes, read in one pass; a missing number reads as 0.
    struct LayoutElement {
        const char* f = "";
        const char* n = "";
        int l = 0, x = 0, y = 0, w = 0, h = 0;
        explicit LayoutElement(const pugi::xml_node& e);
    };
    // Layer codes below 4, 7 to 9 and 13 are static pictures; every other element is named.
    static bool isStaticLayer(int layer);
    // Makes each element of layout `name` in order (a button of kind 5 placed by its corner, a plain
    // image for a static layer, a single-texture image otherwise, an area fill above kind 5), names
    // it unless static and hands it to `place` with whether it is a button. False, after a debug
    // note, at the first picture without a record: the rest is not built.
    static bool buildLayout(
        const std::string& name,
        const std::function<void(const LayoutElement&, engine::DisplayObjectPtr, bool button)>& place);
    // Layout `name` as read once per reading of the client configuration, with each element's picture
    // record (null when missing) as of the current picture table; null when there is no such layout.
    struct ReadLayout {
        std::vector<LayoutElement> elements;
        // The name each named element's node takes, one string for every build (null for a static one).
        std::vector<std::shared_ptr<const std::string>> names;
        std::vector<std::shared_ptr<Picture>> pictures;
        std::uint64_t pictureGeneration = 0;
    };
    static std::shared_ptr<ReadLayout> readLayout(const std::string& name);
    // Runs `action` on each tap of `btn` (a layout button), which goes no further than this screen.
    // Empty for a missing button.
    static engine::Token onTriggered(const std::shared_ptr<engine::DisplayObject>& btn,
                                     std::function<void()> action);
    // A back button, which does what the back key does (`onReturn`), and a close button, which
    // closes with the zoom-out. Empty for a missing button.
    engine::Token backOn(const std::shared_ptr<engine::DisplayObject>& btn);
    engine::Token closeOn(const std::shared_ptr<engine::DisplayObject>& btn);

    // The single instance of a screen class in the current game context, built on first use.
    template <class T> static std::shared_ptr<T>& instance() { return GameContext::state<Single<T>>().ui; }
    template <class T> static const std::shared_ptr<T>& single() {
        auto& ui = instance<T>();
        if (!ui) {
            ui = create<T>();
            ui->endSingle_ = &endSingle<T>;
        }
        return ui;
    }

private:
    template <class T> struct Single { std::shared_ptr<T> ui; };
    // Looks without building: a screen destroyed while its context goes finds nothing to end.
    template <class T> static void endSingle(const BaseUI& ui) {
        auto* single = GameContext::current().find<Single<T>>();
        if (single && single->ui.get() == &ui) single->ui = nullptr;
    }

    using Place = std::function<void(const LayoutElement&, engine::DisplayObjectPtr, bool button)>;
    // buildLayout over a layout already read.
    static bool buildRead(const std::string& name, const ReadLayout& read, const Place& place);

    using Match = bool (*)(const engine::DisplayObjectPtr&);
    static engine::DisplayObjectPtr findIn(const engine::Sprite& parent, const std::string& name,
                                           Match match);
    static std::string typeName(const std::type_info& type);
    // construct, noting the atlases the build asks for: the screen holds them while it is on the
    // stage, and they are ready before the frame that first shows it.
    static void constructScreen(BaseUI& ui);

    bool built_ = false;
    void (*endSingle_)(const BaseUI&) = nullptr;
    std::vector<std::string> atlases_;
    bool holdsAtlases_ = false;
    engine::Token stageTokens_[2];
    // The wait for a long decode of the atlases: the frame steps passed, whether the screen was
    // shown before it was held back.
    void waitForAtlases();
    void endWait(bool decode);
    engine::Token waitToken_;
    int waitSteps_ = 0;
    bool heldBack_ = false;
    TimerToken addStep_;
    TimerToken removeStep_;
};

// A screen class with one instance in the game context: `Myself` builds it on first use,
// `isPopUp` tells whether it is on the display tree, `isInited` whether it is built.
template <class T, class Base = BaseUI> class SingleUI : public Base {
public:
    static const std::shared_ptr<T>& Myself() { return BaseUI::single<T>(); }
    static bool isPopUp() {
        const auto& ui = BaseUI::instance<T>();
        return ui && ui->BaseUI::isPopUp();
    }
    static bool isInited() { return BaseUI::instance<T>() != nullptr; }

protected:
    using Base::Base;
};
