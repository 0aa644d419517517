#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"
#include "game/modules/battle/BattleViews.h"

#include <memory>
#include <optional>
#include <string>

class BattleTopUI;
class BoutCtrl;
class GroundScene;
class InterludeAnimationScene;
class RoleScene;
class Scene;
class ScreenEffectScene;

// The battle screen, shown on the base layer in place of the hub: the ground, the card layer, the
// actions' effects, the top bar, the curtain and the round banner, the bout controller, the scene
// being fought and its field counters.
class BattleScene : public SingleUI<BattleScene>, public BattleSceneView {
public:
    static constexpr const char* MAP_SUFFIX = ".map";

    // "sceneId_field[_revivals]": the empty text is the hub.
    struct Place {
        int sceneId = 0;
        int field = 1;
        int retrieveNum = 0;
    };
    // None for a malformed place (not two or three whole numbers, a field below 1, a negative
    // revival count).
    static std::optional<Place> parsePlace(const std::string& place);

    static bool exists() { return isInited(); }
    // The road into a battle once the place is set: shown, then the scene loaded.
    static void enter(const std::string& place);

    int curField() const override { return curField_; }
    int startField() const override { return startField_; }
    // Revivals bought in this battle.
    int retrieveNum() const { return retrieveNum_; }
    void addRevival() { ++retrieveNum_; }
    std::shared_ptr<Scene> scene() const override { return scene_; }
    std::shared_ptr<engine::Sprite> effectLayer() const override { return effectLayer_; }
    std::shared_ptr<engine::Sprite> sceneSprite() const override;
    ScreenEffectScene* curtainLayer() const override { return screenEffect_.get(); }
    InterludeAnimationScene* bannerLayer() const override { return interlude_.get(); }
    bool waitsForCmds() const override { return waiting_; }
    void cmdsTaken() override { waiting_ = false; }
    // Nothing to play and nothing more to ask for: back to the hub, as for a bad place.
    void cmdsRefused() override;
    // A field's list was asked for.
    void awaitList() { waiting_ = true; }

    void loadScene(const std::string& place);
    // The controller and the card layer cleared, and whatever dropped actions left undone: the
    // shake offset, the tint, the curtain and white cover, the banner, the effects.
    void clear() override;
    // The controller's field complete (a list without an end command was played).
    void onFieldComplete();

    const std::shared_ptr<BoutCtrl>& boutCtrl() const { return boutCtrl_; }
    const std::shared_ptr<GroundScene>& groundMidLayer() const { return ground_; }
    const std::shared_ptr<RoleScene>& roleLayer() const { return roleLayer_; }
    const std::shared_ptr<BattleTopUI>& topUI() const { return topUI_; }
    const std::shared_ptr<ScreenEffectScene>& screenEffectLayer() const { return screenEffect_; }
    const std::shared_ptr<InterludeAnimationScene>& topEffectLayer() const { return interlude_; }
    const std::string& lastAtlas() const { return lastAtlas_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    BattleScene() : SingleUI(BASE_LAYER) {}

    void loadMap();
    void requestField();
    // Back to the hub through the empty place, after the current change of place has finished.
    void returnToHub(const std::string& why);

    std::shared_ptr<GroundScene> ground_;
    std::shared_ptr<RoleScene> roleLayer_;
    std::shared_ptr<engine::Sprite> effectLayer_;
    std::shared_ptr<BattleTopUI> topUI_;
    std::shared_ptr<ScreenEffectScene> screenEffect_;
    std::shared_ptr<InterludeAnimationScene> interlude_;
    std::shared_ptr<BoutCtrl> boutCtrl_;
    std::shared_ptr<Scene> scene_;
    std::string lastAtlas_;
    int curField_ = 1;
    int startField_ = 1;
    int retrieveNum_ = 0;
    bool waiting_ = false;
    engine::Token completeToken_;
    engine::Token hubCall_;
};
