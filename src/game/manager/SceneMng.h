#pragma once

#include "engine/display/Sprite.h"
#include "game/GameContext.h"

#include <memory>
#include <vector>

namespace engine {
class NativeOverlay;
class TextField;
class TextInput;
} // namespace engine

class BaseUI;

// The five screen layers on the root, the switch of the feature screen, the back-key walk, the
// screen lock and the native text fields that float over the GPU drawing.
class SceneMng {
public:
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
