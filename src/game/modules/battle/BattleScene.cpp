/*
 * Hosts the battle screen: it stacks the layers, loads a scene's map and asks the server for the
 * fields one at a time. enter leads through loadScene and loadMap to requestField, and the list
 * that comes back is played by the bout controller. When a field ends without an end command,
 * onFieldComplete moves to the next number and offers the button to go on. Bad places, refused
 * lists and replays that simply run out all end in returnToHub.
 */
#include "game/modules/battle/BattleScene.h"

#include "engine/core/Timeouts.h"
#include "game/common/components/MyExChangeMng.h"
#include "game/common/items/Scene.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleEndUI.h"
#include "game/modules/battle/BattleEvent.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BattleTopUI.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/GroundScene.h"
#include "game/modules/battle/InterludeAnimationScene.h"
#include "game/modules/battle/RoleScene.h"
#include "game/modules/battle/ScreenEffectScene.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"
#include "game/platformHarlo/PlatHarloMng.h"
#include "game/utils/NumUtil.h"

#include <pugixml.hpp>

namespace {

constexpr const char* SOURCE = "BattleScene";
constexpr int PLACE_CHANGE = 13;

// Accepts a number only if it survives the trip through a 32-bit integer, which rules out
// fractions, NaN and values too large: "12" gives 12, "3.5" gives nothing.
std::optional<int> wholeNumber(const std::string& text) {
    auto value = NumUtil::parseNumber(text);
    if (!value || *value != static_cast<double>(NumUtil::toInt32(*value))) return std::nullopt;
    return NumUtil::toInt32(*value);
}

// Keeps empty parts, so "7__2" gives three parts and is later refused because the middle one is no
// number.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = text.find(by, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

} // namespace

// Reads scene, field and an optional number of revivals: "7_2" gives scene 7, field 2 and 0
// revivals, "7_2_1" the same with 1. Fields count from 1, so "7_0" is refused.
std::optional<BattleScene::Place> BattleScene::parsePlace(const std::string& place) {
    const auto parts = split(place, '_');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    const auto scene = wholeNumber(parts[0]);
    const auto field = wholeNumber(parts[1]);
    const auto revivals = parts.size() == 3 ? wholeNumber(parts[2]) : std::optional<int>(0);
    if (!scene || !field || !revivals || *scene <= 0 || *field < 1 || *revivals < 0) return std::nullopt;
    return Place{*scene, *field, *revivals};
}

void BattleScene::enter(const std::string& place) {
    const auto& screen = Myself();
    screen->onShow();
    screen->loadScene(place);
}

// Children are drawn in the order they are added, so the ground lies lowest and the interlude
// covers everything. The controller is made last because it is handed the finished card layer and
// bar.
void BattleScene::initialize() {
    preventDefaultEffect = true;
    // The slot and bar pictures come with the battle's own atlas, the actions' clips with theirs.
    AssetMng::loadTmpTextureAtlas("battleUI", true);
    AssetMng::loadTmpTextureAtlas("warEffect", true);
    AssetMng::loadTmpTextureAtlas("cardEffect", true);
    ground_ = BaseSprite::create<GroundScene>();
    addChild(ground_);
    roleLayer_ = BaseSprite::create<RoleScene>();
    addChild(roleLayer_);
    effectLayer_ = engine::Sprite::create();
    // Lies above the cards, so it has to let touches through to them.
    effectLayer_->setTouchable(false);
    addChild(effectLayer_);
    topUI_ = BattleTopUI::Myself();
    addChild(topUI_);
    screenEffect_ = BaseSprite::create<ScreenEffectScene>();
    screenEffect_->init();
    addChild(screenEffect_);
    interlude_ = BaseSprite::create<InterludeAnimationScene>();
    addChild(interlude_);
    // Playback talks to the screen, its card layer, its bar and the end screen.
    boutCtrl_ = BoutCtrl::create({.role = roleLayer_,
                                  .top = topUI_,
                                  .scene = std::static_pointer_cast<BattleScene>(shared_from_this()),
                                  .end = BattleEndUI::Myself()});
    // The token is kept as a member to hold the listener for as long as the screen needs it.
    completeToken_ = boutCtrl_->addEventListener(BattleEvent::BATTLE_FIELD_COMPLETE,
                                                 [this](engine::Event&) { onFieldComplete(); });
}

std::shared_ptr<engine::Sprite> BattleScene::sceneSprite() const {
    return std::const_pointer_cast<BattleScene>(
        std::static_pointer_cast<const BattleScene>(shared_from_this()));
}

void BattleScene::onStage() {
    auto user = UserMng::bindUser();
    topUI_->setAccelerateBtnsVisible(user ? user->vip : nullptr);
    topUI_->onBattleShown();
    PlatHarloMng::showTool(false);
    BaseUI::onStage();
}

// Brings the screen back to its state between battles; both loadScene and the end screen's back()
// rely on it. The scene and field numbers stay as they are.
void BattleScene::clear() {
    // Cleared so that a reply arriving late is not taken for one this screen still waits for.
    waiting_ = false;
    boutCtrl_->clear();
    roleLayer_->clear();
    effectLayer_->removeChildren();
    setPosition(0, 0);
    screenEffect_->init();
    interlude_->setVisible(false);
}

// Clears before parsing, so nothing of the previous battle stays in view even when the place turns
// out to be bad.
void BattleScene::loadScene(const std::string& place) {
    clear();
    const auto parsed = parsePlace(place);
    auto scene = parsed ? ItemMng::getItemByBId<Scene>(parsed->sceneId) : nullptr;
    if (!scene) {
        returnToHub(parsed ? "no scene " + std::to_string(parsed->sceneId)
                           : "malformed place \"" + place + "\"");
        return;
    }
    scene_ = std::move(scene);
    startField_ = curField_ = parsed->field;
    retrieveNum_ = parsed->retrieveNum;
    topUI_->setDrops(0, 0, 0);
    auto user = UserMng::bindUser();
    // Without a user the fifth place is left unlocked.
    roleLayer_->setFifthLocked(user && user->numHeros < RoleScene::SIDE);
    loadMap();
}

void BattleScene::loadMap() {
    pugi::xml_node map = ItemMng::getXMLConfig(scene_->map + MAP_SUFFIX);
    // A missing map gives an empty atlas name and takes the same way as a map that names none.
    const std::string atlas = map ? map.attribute("t").as_string() : "";
    if (atlas.empty()) {
        // Logged by the configuration; the field is still fought, on a plain ground.
        ground_->loadPlain();
        requestField();
        return;
    }
    // An atlas shared with the previous map is kept; a different one is disposed of before the new
    // one loads, so at most one map atlas is held.
    if (atlas != lastAtlas_) {
        if (!lastAtlas_.empty()) AssetMng::disposeTmpTextureAtlas(lastAtlas_);
        lastAtlas_ = atlas;
    }
    // A weak pointer, so that a load still under way does not keep the screen alive.
    std::weak_ptr<BattleScene> self = std::static_pointer_cast<BattleScene>(shared_from_this());
    // Remembers which scene the load was started for. If another is entered before it finishes,
    // the callback sees a different scene_ and neither draws the old map nor asks for a field.
    const std::shared_ptr<Scene> loading = scene_;
    AssetMng::loadTmpTextureAtlas(atlas, true, [self, loading, map] {
        auto screen = self.lock();
        // A later scene took its place meanwhile.
        if (!screen || screen->scene_ != loading) return;
        screen->ground_->loadEle(map);
        screen->requestField();
    });
}

void BattleScene::requestField() {
    // A replay's list does not come by request; it is handed to BattleMng::updateBattleCmds
    // directly.
    if (BattleMng::myCamp() == -1) return;
    // The wait begins before the request goes out, so even an immediate reply finds the screen
    // waiting.
    awaitList();
    NetMng::sendServerMsg(NetSendCmd::GET_NEXT_BATTLE_FIELD_INFO, {curField_});
}

void BattleScene::cmdsRefused() {
    waiting_ = false;
    returnToHub("field " + std::to_string(curField_) + " without a playable list");
}

void BattleScene::onFieldComplete() {
    if (BattleMng::myCamp() == -1) {
        // A replay has no next field to ask for: its playback is over.
        returnToHub("a replay without an end command");
        return;
    }
    // Only the number moves on here: after field 1 it is 2, the value the next requestField sends.
    // Until then the cards can be exchanged.
    ++curField_;
    roleLayer_->setGameState(false);
    roleLayer_->setExchangeState(true);
    // Reset so that the flag speaks only of exchanges made in this pause.
    if (auto* exchange = roleLayer_->myExchangeMng()) exchange->changed = false;
    topUI_->setGameState(false);
    topUI_->showGoonBtn();
}

void BattleScene::returnToHub(const std::string& why) {
    DebugMng::debug("战场 " + why + ", 返回主城", SOURCE, DebugMng::ERROR);
    // Put off with a zero timeout, so the code that called this, such as a reply handler or a
    // controller event, finishes before the update empties the layers.
    hubCall_ = engine::Timeouts::shared().set(0, [] { UserMng::update({PLACE_CHANGE, ""}); });
}
