#pragma once

#include "engine/display/Sprite.h"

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
    // Screen pixels per canvas unit, written by the canvas fit.
    static inline double SCALEX = 1;
    static inline double SCALEY = 1;

    static inline std::shared_ptr<engine::Sprite> index;
    static inline std::shared_ptr<engine::Sprite> baseLayer;
    static inline std::shared_ptr<engine::Sprite> midLayer;
    static inline std::shared_ptr<engine::Sprite> tipLayer;
    static inline std::shared_ptr<engine::Sprite> topLayer;
    static inline std::shared_ptr<engine::Sprite> superLayer;

    // Where native text inputs lie over the GPU drawing (set by the start-up).
    static inline engine::NativeOverlay* nativeStage = nullptr;

    using NativeFields = std::vector<std::shared_ptr<engine::TextInput>>;
    using FieldCopies = std::vector<std::shared_ptr<engine::TextField>>;

    static void init(const std::shared_ptr<engine::Sprite>& root);
    // The layer of a screen kind (1 to 5), or nullptr.
    static engine::Sprite* layerOf(int uiType);

    static void lockScreen(bool lock);
    static bool isLocked();
    // Empties the base, mid, tip and top layers and drops the native fields; gain notices stay.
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

    // Drops the layers and the root (tests).
    static void clear();
};
