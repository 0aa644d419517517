#pragma once

#include "engine/core/Signal.h"
#include "engine/display/Sprite.h"
#include "game/GameContext.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
class NativeOverlay;
class TextField;
class TextInput;
} // namespace engine

class BaseUI;

// A screen class's entry is named by the address of a variable of its own, so that a forward
// declaration of the class is all a caller needs.
template <class T> inline constexpr char screenKey = 0;

// The five screen layers on the root, the switch of the feature screen, the back-key walk, the
// screen lock, the native text fields that float over the GPU drawing, and the screens by type:
// each module registers its screens (common/display/ScreenEntry.h) and everything else reaches them
// here, knowing no more of them than their names.
class SceneMng {
public:
    using ScreenKey = const void*;
    // A show with arguments: the key of its signature and a `std::function` of it.
    struct ShowWith {
        ScreenKey signature = nullptr;
        std::shared_ptr<const void> fn;
    };
    // What a module registers for one screen class.
    struct Registration {
        std::string name;
        // The layouts its build makes, each one built whole.
        std::vector<std::string> layouts;
        // The single instance, built on first use, and whether it is built.
        std::shared_ptr<BaseUI> (*single)() = nullptr;
        bool (*built)() = nullptr;
        std::vector<ShowWith> shows;
    };
    template <class T> static ScreenKey keyOf() { return &screenKey<T>; }
    // Texts travel as std::string and display nodes as engine::DisplayObject*, whatever the caller
    // holds them in.
    template <class A>
    using ShowArg = std::conditional_t<
        std::is_convertible_v<std::decay_t<A>, engine::DisplayObject*> &&
            (std::is_pointer_v<std::decay_t<A>> || std::is_null_pointer_v<std::decay_t<A>>),
        engine::DisplayObject*,
        std::conditional_t<std::is_convertible_v<A, std::string>, std::string, std::decay_t<A>>>;

    // A pointer travels as what it points at only when that class is complete here: `sizeof` of an
    // incomplete class does not compile, where the show would otherwise be looked up for the wrong
    // signature.
    template <class A> static constexpr bool completeArg() {
        using D = std::decay_t<A>;
        if constexpr (std::is_pointer_v<D> && std::is_class_v<std::remove_pointer_t<D>>)
            return sizeof(std::remove_pointer_t<D>) > 0;
        return true;
    }

    static void registerScreen(ScreenKey key, Registration entry);
    static const std::vector<std::pair<ScreenKey, Registration>>& registrations();

    // The single instance of screen T, built on first use; null (and a failed check) when no
    // module registered it.
    template <class T> static std::shared_ptr<BaseUI> screen() { return screen(keyOf<T>()); }
    // Whether T is built, and whether it is on the stage.
    template <class T> static bool exists() { return exists(keyOf<T>()); }
    template <class T> static bool shown() { return shown(keyOf<T>()); }
    // Shows T: a feature screen of the mid layer through `addMidUI`, any other onto its layer.
    template <class T> static void show() { show(keyOf<T>()); }
    // Callbacks of no arguments travel as std::function<void()>, the rest as ShowArg says.
    template <class A>
    using ShowParam =
        std::conditional_t<std::is_invocable_v<std::decay_t<A>&>, std::function<void()>, ShowArg<A>>;
    // Shows T through the show its registration gives for these arguments.
    template <class T, class... A> static void show(A&&... args) {
        static_assert((completeArg<A>() && ...));
        using Fn = std::function<void(ShowParam<A>...)>;
        if (auto fn = static_cast<const Fn*>(showWith(keyOf<T>(), keyOf<void(ShowParam<A>...)>())))
            (*fn)(std::forward<A>(args)...);
    }
    // Shows a new T: a built one is destroyed first.
    template <class T> static void showAnew() { showAnew(keyOf<T>()); }
    // Closes T with its effect when it is on the stage.
    template <class T> static void close() { close(keyOf<T>()); }
    // The same by key, for tables of screens.
    static std::shared_ptr<BaseUI> screen(ScreenKey key);
    static bool exists(ScreenKey key);
    static bool shown(ScreenKey key);
    static void show(ScreenKey key);
    static void showAnew(ScreenKey key);
    static void close(ScreenKey key);

    // What the screen switch tells, for the run.
    struct Signals {
        // After every switch of the main screen, with the screen being shown (the tip layer was
        // emptied on the way).
        engine::Signal<BaseUI*> afterMidSwitch;
    };
    static Signals& signals() { return GameContext::state<Signals>(); }

    static constexpr int stageWidth = 1190;
    static constexpr int stageHeight = 700;
    using NativeFields = std::vector<std::shared_ptr<engine::TextInput>>;
    using FieldCopies = std::vector<std::shared_ptr<engine::TextField>>;

    // Screen pixels per canvas unit, written by the canvas fit.
    static double& SCALEX() { return state().SCALEX; }
    static double& SCALEY() { return state().SCALEY; }

    static std::shared_ptr<engine::Sprite>& index() { return state().index; }
    static std::shared_ptr<engine::Sprite>& baseLayer() { return state().baseLayer; }
    static std::shared_ptr<engine::Sprite>& midLayer() { return state().midLayer; }
    static std::shared_ptr<engine::Sprite>& tipLayer() { return state().tipLayer; }
    static std::shared_ptr<engine::Sprite>& topLayer() { return state().topLayer; }
    static std::shared_ptr<engine::Sprite>& superLayer() { return state().superLayer; }

    // Where native text inputs lie over the GPU drawing (set by the start-up).
    static engine::NativeOverlay*& nativeStage() { return state().nativeStage; }

    static void init(const std::shared_ptr<engine::Sprite>& root);
    // The layer of a screen kind (1 to 5), or nullptr.
    static engine::Sprite* layerOf(int uiType);

    // Screens lock the root during their effects and tutorial steps; the request channels hold a lock
    // of their own. The root takes touches only while neither holds, so a screen's unlock never
    // frees a button whose request is still out.
    static void lockScreen(bool lock);
    static void lockRequests(bool lock);
    static bool isLocked();
    // Neither lock is held and no screen on the layers is zooming in or out: a tap now reaches what
    // the player sees.
    static bool settled();
    // Empties the base, mid, tip and top layers and drops the native fields; gain notices stay.
    // A screen switch in progress ends with it: the closing screen's recall never runs.
    static void clearAll();
    // Closes the current feature screen with its effect, then shows `ui`.
    static void addMidUI(const std::shared_ptr<BaseUI>& ui);
    // The back key: 0 not ready or locked, 1 consumed by a screen, 2 nothing took it.
    static int returnUI();

    // The lists are held, not copied: unRegisterTFs empties them for the caller too.
    static void regiserTFs(const std::shared_ptr<NativeFields>& fields,
                           const std::shared_ptr<FieldCopies>& copies);
    static void unRegisterTFs();
    // 0 a screen starts to show, 1 its show ended, 2 a screen starts closing, 3 a dialog closed.
    static void checkTFs(int state);

private:
    static const void* showWith(ScreenKey key, ScreenKey signature);

    struct State {
        ~State();
        double SCALEX = 1;
        double SCALEY = 1;
        std::shared_ptr<engine::Sprite> index;
        std::shared_ptr<engine::Sprite> baseLayer;
        std::shared_ptr<engine::Sprite> midLayer;
        std::shared_ptr<engine::Sprite> tipLayer;
        std::shared_ptr<engine::Sprite> topLayer;
        std::shared_ptr<engine::Sprite> superLayer;
        engine::NativeOverlay* nativeStage = nullptr;
        bool screenLocked = false;
        bool requestLocked = false;
        std::shared_ptr<NativeFields> nativeFields;
        std::shared_ptr<FieldCopies> fieldCopies;
    };
    static State& state() { return GameContext::state<State>(); }
    static void applyLock();
};
