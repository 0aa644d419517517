/*
 * Draws one award card and sends its claim. initialize creates the parts with empty pictures and
 * texts, and draw fills them from the award the cell holds, with stateLine composing the condition
 * text. A press goes to claim, which checks the award, the user, the bag and the vigour in turn
 * and sends the request only if none of them stops it. The reply is passed to GetAwardsUI::claimed
 * together with a snapshot of the reward, so this cell is not needed by then.
 */
#include "game/modules/awards/GetAwardsUIRender.h"

#include "game/common/components/IconLevelShow.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/DataArt.h"
#include "game/common/events/MyUIEvent.h"
#include "game/common/items/Award.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Scene.h"
#include "game/common/items/System.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/Notices.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/awards/GetAwardsUI.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"

class PocketFullAlert;
class GuideUI;

namespace {

constexpr const char* SOURCE = "GetAwardsUIRender";
constexpr int VIGOUR_BID = 100001;
constexpr const char* FILL_VIGOUR = "补满当前活力";
constexpr const char* ELITE = "精英";
constexpr const char* STATE_WELL = "Main_JiangP_state";
constexpr const char* COUNT_TAG = "Main_JiangP_count";

// Current value over the needed one, such as 3/5.
std::string progress(const Award& award) {
    return std::to_string(award.curParam()) + "/" + std::to_string(award.getParam);
}

// The entry of the condition prefixes for a type, or none.
const char* prefixOf(int type) {
    switch (type) {
    case Award::REPEAT_LOGIN:
        return LangMng::GET_AWARDS_STATE[0];
    case Award::KILL_MONSTER:
        return LangMng::GET_AWARDS_STATE[1];
    case Award::THROUGH_SCENE:
        return LangMng::GET_AWARDS_STATE[2];
    case Award::LEVEL:
        return LangMng::GET_AWARDS_STATE[3];
    case Award::CONSTANT_LOGIN:
        return LangMng::GET_AWARDS_STATE[4];
    case Award::RECHARGE:
    case Award::RECHARGE2000:
        return LangMng::GET_AWARDS_STATE[5];
    case Award::SINGLE_RECHARGE:
        return LangMng::GET_AWARDS_STATE[6];
    default:
        // An empty string rather than null, because callers build a std::string from the result.
        return "";
    }
}

// An award without an item casts to null and so counts as an ordinary reward.
bool isSystemReward(Award& award) {
    return dynamic_cast<System*>(award.getItem().get()) != nullptr;
}

} // namespace

void GetAwardsUIRender::initialize() {
    // The cell's own touch handling is switched off; the claim button has its own listener.
    enable = false;
    longTouch = false;
    frame_ = MyImage::getMyImage(0, 0, this, ConfigConst::GET_AWARDS_RENDER_BG, WIDTH, HEIGHT);
    title_ = MyImage::getMyImage(63, 1, this, "", 175, 46);
    stateWell_ = MyImage::getMyImage(16, 234, this, STATE_WELL, 268, 44);
    face_ = IconLevelShow::getIconLevelShow(65, 60, this, IconLevelShow::PLAIN, false);
    face_->setScale(0.9);
    face_->setTouchable(false);
    countTag_ = MyImage::getMyImage(192, 152, this, COUNT_TAG, 80, 50);
    count_ = MyNumTF::getMyNumTF(232, 156, this, MyNumTF::GREEN);
    state_ = MyLabel::getMyLabel(-60, 232, 420, 45, this, "", WAITING_COLOR, 32);
    state_->setAutoScale(false);
    state_->setTouchable(false);
    tip_ = MyImage::getMyImage(36, 280, this, "", 228, 40);
    getBtn_ = MyBtn::getMyBtn(AssetMng::getPicture(ConfigConst::BTN_GET_AWARDS), this, 0, 0);
    // The button may be missing, so each later use of getBtn_ tests it too.
    if (getBtn_) {
        getBtn_->setCorner(45, 340);
        tap_ = getBtn_->addEventListener(MyUIEvent::TRIGGERED, [this](engine::Event& e) {
            e.stopPropagation();
            // The award is looked up at the press, not captured here, because the cell can be
            // given other data after it is built.
            if (auto shown = award()) claim(shown);
        });
    }
}

// Null when the cell holds nothing or another type; draw and the press handler rely on that.
std::shared_ptr<Award> GetAwardsUIRender::award() const {
    auto* held = std::any_cast<std::shared_ptr<Award>>(&data());
    return held ? *held : nullptr;
}

// Builds the condition text by award type. An empty result is meaningful: draw then hides the well
// behind the line.
std::string GetAwardsUIRender::stateLine(Award& award) {
    switch (award.type) {
    case Award::NO_CONDITION:
        // Without a condition only the vigour reward has something to say.
        return award.getItemBid == VIGOUR_BID ? FILL_VIGOUR : "";
    case Award::KILL_MONSTER:
    case Award::THROUGH_SCENE: {
        // An unknown target shows an empty name rather than no line.
        auto target = award.targetItem();
        std::string name = target ? target->name : "";
        if (award.type == Award::THROUGH_SCENE) {
            auto* scene = dynamic_cast<Scene*>(target.get());
            auto copy = scene ? scene->copy() : nullptr;
            // A target that is not a scene loses its name here, but the prefix and the progress
            // are still shown.
            if (!scene) name.clear();
            // The elite mark goes in front of the name only for scenes whose copy is a special
            // story.
            if (copy && copy->type == Copy::SPECIAL_STORY) name = ELITE + name;
        }
        return LangMng::fillS(prefixOf(award.type), name) + progress(award);
    }
    case Award::SINGLE_RECHARGE:
        // Shows the required amount alone, with no progress before it.
        return std::string(prefixOf(award.type)) + std::to_string(award.getParam);
    case Award::SEVEN:
    // These types bring their whole text in the award's name.
    case Award::ACTIVE_RECHARGE:
        return award.name;
    case Award::REPEAT_LOGIN:
    case Award::LEVEL:
    case Award::CONSTANT_LOGIN:
    case Award::RECHARGE:
    case Award::RECHARGE2000:
        return std::string(prefixOf(award.type)) + progress(award);
    default:
        return "";
    }
}

void GetAwardsUIRender::draw() {
    MyBaseListRender::draw();
    auto shown = award();
    // A reused cell may have been hidden earlier, so visibility is set both ways before the early
    // return.
    setVisible(shown != nullptr);
    if (!shown) return;
    showDataArt(*title_, ConfigConst::PRE_GET_AWARDS_TITLE + std::to_string(shown->titleType()), SOURCE);
    showDataArt(*tip_, ConfigConst::GET_AWARDS_TIP + std::to_string(shown->tipType()), SOURCE);
    auto reward = shown->getItem();
    // Three cases follow: no reward hides the icon and the count, a system reward shows the icon
    // alone, and another item shows both.
    face_->setVisible(reward != nullptr);
    if (reward) face_->setData(reward);
    const bool system = isSystemReward(*shown);
    count_->setVisible(reward && !system);
    countTag_->setVisible(count_->visible());
    // The amount is written with a leading c, so 50 becomes c50.
    count_->setText("c" + std::to_string(shown->getItemNum));
    state_->setColor(shown->enable() ? CLAIMABLE_COLOR : WAITING_COLOR);
    state_->setText(stateLine(*shown));
    // Must come after the text is set, since it depends on the new line.
    stateWell_->setVisible(!state_->text().empty());
    if (getBtn_) getBtn_->setEnable(shown->enable());
}

// The checks run from cheapest to most specific, and each refusal returns before anything is sent.
// With both a full bag and full vigour, the bag dialog is the one shown.
void GetAwardsUIRender::claim(const std::shared_ptr<Award>& award) {
    // Tests the award itself again, so a claim does not depend on the button having been redrawn
    // as disabled.
    if (!award || !award->enable()) return;
    auto user = UserMng::bindUser();
    if (!user) return;
    // The step's hint lets go: a refusal or a failed claim must not hold the screen.
    SceneMng::close<GuideUI>();
    // System rewards do not go into the bag, so a full one does not stop them.
    if (!isSystemReward(*award) && ConfigMng::isPocketFull()) {
        SceneMng::show<PocketFullAlert>();
        return;
    }
    // 120 of 100 is as full as 100 of 100.
    if (award->getItemBid == VIGOUR_BID && user->curVigour >= user->totalVigour) {
        Notices::signals().told.emit(LangMng::AWARDS_VIGOUR_ENOUGH);
        return;
    }
    // Values are copied and the user is held weakly: the pending request neither keeps a
    // signed-out user alive nor depends on the award still existing.
    GetAwardsUI::Claim claim{award->id, award->getItemBid, award->getItemNum, std::weak_ptr<User>(user)};
    NetMng::sendServerMsg(NetSendCmd::GET_AWARDS, {award->id},
                          [claim](int state) { GetAwardsUI::claimed(claim, state); });
}
