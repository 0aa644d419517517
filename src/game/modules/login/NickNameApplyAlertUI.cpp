/*
 * Takes a typed nickname through a local check, a registration request and the server's reply,
 * then passes the accepted name to the login screen. Typing happens in a native field that is not
 * drawn with the dialog, so a drawn copy in the same rectangle stands in while the dialog scales,
 * closes or lies under another one. Display events, scale changes and the closing methods all end
 * in placeField or takeFieldAway, which keep the two in step. The listeners and the reply
 * registration live in tokens that destroy drops.
 */
#include "game/modules/login/NickNameApplyAlertUI.h"

#include "engine/display/EventType.h"
#include "engine/display/TextField.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/TextInput.h"
#include "engine/text/Utf8.h"
#include "game/com/vorn/ane/GetPhoneInfo.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyOriTF.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/login/LoginUI.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"
#include "game/net/ReplyFields.h"
#include "game/utils/NumUtil.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.6;
// The input and its copy, inside the layout's field picture.
constexpr int FIELD_X = 360, FIELD_Y = 266, FIELD_W = 500, FIELD_H = 60;
constexpr int FIELD_SIZE = 45;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t RED = 0xFF0000;
constexpr char32_t SIX_PER_EM_SPACE = 0x2006;

// Both ends of the range are included; an ideograph outside it belongs to neither class and so
// counts against the name.
bool isChinese(char32_t cp) {
    return cp >= 0x4E00 && cp <= 0x9FA5;
}

// ASCII only: accented or full-width letters are not counted.
bool isLetterOrDigit(char32_t cp) {
    return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9');
}

} // namespace

// Cleans the text first and then judges the cleaned name, stopping at the first rule broken. The
// forbidden-word lookup runs last, on names whose form and length already pass.
NickNameApplyAlertUI::NameCheck NickNameApplyAlertUI::checkName(const std::string& text) {
    NameCheck check;
    std::size_t chinese = 0, letters = 0;
    // Rebuilt from code points, so what is sent is always valid UTF-8.
    for (std::size_t pos = 0; pos < text.size();) {
        // next moves pos past the character it reads, which is why the loop has no step of its
        // own.
        const char32_t cp = engine::utf8::next(text, pos);
        // Spaces are dropped, not refused: "a b" is checked and sent as "ab".
        if (cp == U' ' || cp == SIX_PER_EM_SPACE) continue;
        engine::utf8::append(check.name, cp);
        if (isChinese(cp)) ++chinese;
        if (isLetterOrDigit(cp)) ++letters;
    }
    // Both classes are single UTF-16 units, so they compare with the length directly.
    const std::size_t length = engine::utf8::utf16Length(check.name);
    // A count above zero but below the length means a mixed name: "ab" plus an emoji has length 4
    // and 2 letters, a form error. Past that test a single class fills the name, so the limits can
    // look at one count: 7 Chinese characters pass and 8 fail, 2 letters pass and 1 fails.
    if (length == 0)
        check.error = LENGTH_ERROR;
    else if ((chinese > 0 && chinese < length) || (letters > 0 && letters < length))
        check.error = FORM_ERROR;
    else if (chinese == 0 && letters == 0)
        check.error = LENGTH_ERROR;
    else if (chinese > MAX_CHINESE || (letters > 0 && letters < MIN_LETTERS))
        check.error = LENGTH_ERROR;
    else if (ItemMng::hasForbiddenStr(check.name))
        check.error = FORBIDDEN;
    return check;
}

void NickNameApplyAlertUI::initialize() {
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    generateUI("InputAlert.ui");
    tokens_.push_back(onTriggered(get<MyBtn>("yesBtn"), [this] { confirm(); }));
    tokens_.push_back(closeOn(get<MyBtn>("returnBtn")));

    // Created without being placed: placeField puts it on the overlay. Field and copy share
    // rectangle, colour and font size so that a swap does not move the text.
    input_ = MyOriTF::create(
        AssetMng::getOriTF(FIELD_X, FIELD_Y, FIELD_W, FIELD_H, MAX_CHARS, "", WHITE, FIELD_SIZE));
    inputCopy_ = AssetMng::getTF(FIELD_X, FIELD_Y, FIELD_W, FIELD_H, this, "", WHITE, FIELD_SIZE, false,
                                 "left", "top");
    // The copy stands for the field itself: the same size, never shrunk.
    inputCopy_->setAutoScale(false);
    wrongtipLab_ = MyLabel::getMyLabel(230, 360, 730, 50, this, "", RED, 35);

    // Typing clears the last message, even the one about a registration under way; registering_
    // still blocks a second request then.
    tokens_.push_back(input_->input()->addEventListener(engine::TextInput::change, [this](engine::Event&) {
        if (!wrongtipLab_->text().empty()) wrongtipLab_->setText("");
    }));
    // Placed before it is focused, so the field is normally on the overlay when focus arrives.
    tokens_.push_back(addEventListener(UI_ADD_COMPLETE, [this](engine::Event&) {
        placeField();
        input_->input()->assignFocus();
    }));
    // Another dialog over this one (the retry alert) takes the field away until it goes.
    if (auto& layer = SceneMng::topLayer()) {
        // Used for comparison alone. Events from deeper nodes reach this listener too, and the
        // parent test drops them.
        engine::Sprite* watched = layer.get();
        auto onLayer = [this, watched](engine::Event& e, bool leaving) {
            auto* node = dynamic_cast<engine::DisplayObject*>(e.target());
            if (!node || node->parent() != watched) return;
            if (node == this) {
                if (leaving) takeFieldAway();
                return;
            }
            // A leaving dialog is still among the layer's children while its event runs, so it is
            // named here to be left out of the search.
            placeField(leaving ? node : nullptr);
        };
        tokens_.push_back(layer->addEventListener(engine::eventType::added,
                                                  [onLayer](engine::Event& e) { onLayer(e, false); }));
        tokens_.push_back(layer->addEventListener(engine::eventType::removed,
                                                  [onLayer](engine::Event& e) { onLayer(e, true); }));
    }
    reply_ = NetMng::registerReceiveCmd(
        NetReceiveCmd::REGISTER_NICKNAME_RECALL,
        [this](const nlohmann::json& data) { setRegisterRecall(data); }, this);
}

std::string NickNameApplyAlertUI::text() const {
    return input_ ? input_->input()->text() : std::string();
}

void NickNameApplyAlertUI::showMessage(const char* message) {
    wrongtipLab_->setText(message);
}

void NickNameApplyAlertUI::confirm() {
    // One answer a showing: a name accepted closes the dialog, and one on its way is answered first.
    if (registering_ || isClosing()) return;
    const NameCheck check = checkName(text());
    if (check.error) {
        showMessage(check.error);
        return;
    }
    // The answer can come after the dialog is gone; a weak pointer lets the callback notice that
    // without keeping the dialog alive.
    std::weak_ptr weak = shared_from_this();
    NetMng::sendServerMsg(
        NetSendCmd::REGISTER_NICKNAME, {check.name, CHANNEL, GetPhoneInfo::phoneType()},
        [this, weak](int state) {
            // The retry dialog comes over this one; the dialog may be gone by then.
            if (!weak.lock()) return;
            // Whatever the state, the wait ends here, so yes can send again.
            registering_ = false;
            if (state == NetState::NET_CONNECT_FAILED) showMessage(NET_ERROR);
        },
        false);
    registering_ = true;
    showMessage(NICKNAME_REGISTERING);
}

// 0 means the name is taken and -1 that its length is refused; any other number, such as 1, is
// acceptance. A reply without a readable number changes nothing.
void NickNameApplyAlertUI::setRegisterRecall(const nlohmann::json& data) {
    const auto read = Reply::Fields(data).integer(0);
    if (!read) return;
    const int code = *read;
    if (code == 0) {
        showMessage(REGISTERED_ERROR);
    } else if (code == -1) {
        showMessage(LENGTH_ERROR);
    } else {
        // Closing may drop the last outside reference, so the dialog holds itself until the login
        // screen has been called.
        auto keep = shared_from_this();
        const std::string name = text();
        onDelayClose();
        if (LoginUI::isInited()) LoginUI::Myself()->next(name);
    }
}

bool NickNameApplyAlertUI::onReturn() {
    onDelayClose();
    return true;
}

// The native field goes first, since it is no child of the dialog and would not follow it as it
// closes.
void NickNameApplyAlertUI::onDelayClose(std::function<void()> recall) {
    takeFieldAway();
    BaseUI::onDelayClose(std::move(recall));
}

void NickNameApplyAlertUI::onClose() {
    takeFieldAway();
    BaseUI::onClose();
}

// Holds itself while references are released, and drops the reply handler and listeners, which
// capture this, before the base class tears down.
void NickNameApplyAlertUI::destroy() {
    auto keep = shared_from_this();
    takeFieldAway();
    reply_.reset();
    tokens_.clear();
    BaseUI::destroy();
}

// Runs at each scale step: at 0.8 the copy shows, and the native field comes back once both scales
// are exactly 1.
void NickNameApplyAlertUI::onScaleChanged() {
    BaseUI::onScaleChanged();
    placeField();
}

void NickNameApplyAlertUI::placeField(const engine::DisplayObject* leaving) {
    if (!input_) return;
    engine::Sprite* layer = SceneMng::topLayer().get();
    bool still = layer && parent() == layer && !isClosing() && scaleX() == 1 && scaleY() == 1;
    // Looks at the siblings above this dialog: at index 2 of 4 children it checks index 3, and
    // anything there other than `leaving` hides the native field.
    for (int i = still ? layer->getChildIndex(this) + 1 : 0; still && i < layer->numChildren(); ++i)
        if (layer->childAt(i).get() != leaving) still = false;
    engine::NativeOverlay* overlay = SceneMng::nativeStage();
    if (!still || !overlay) {
        takeFieldAway();
        return;
    }
    const auto& field = input_->input();
    // Repeated calls are harmless: a field already on the overlay is not attached again. The copy
    // is hidden so the text does not show twice.
    if (!overlay->contains(*field)) overlay->attach(field);
    inputCopy_->setVisible(false);
}

// Copies the text before detaching, so what was typed stays visible. Closing can run this several
// times; a field already off the overlay is simply left there.
void NickNameApplyAlertUI::takeFieldAway() {
    if (!input_ || !inputCopy_) return;
    const auto& field = input_->input();
    inputCopy_->setText(field->text());
    inputCopy_->setVisible(true);
    if (field->overlay()) field->overlay()->detach(*field);
}
