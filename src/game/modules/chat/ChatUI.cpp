/*
 * Runs the chat panel by wiring three parties together: the history area, the scroll bar that
 * follows its events, and a native text field with a drawn copy behind it. The field floats above
 * the display and would lie over dialogs, so it is attached only while the panel is up and the top
 * layer holds nothing else; otherwise the copy shows the same text in its place. Changed records
 * redraw the history, and sending hands the text to the chat manager and clears it once that
 * reports success.
 */
#include "game/modules/chat/ChatUI.h"

#include "engine/display/EventType.h"
#include "engine/display/TextField.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/TextInput.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/text/MyOriTF.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ChatMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/chat/ChatArea.h"
#include "game/net/NetState.h"

class SystemAlert;

namespace {

constexpr double BACKDROP_ALPHA = 0.75;
constexpr const char* ATLAS = "chat";
constexpr int AREA_X = 150;
constexpr int AREA_Y = 80;
constexpr int INPUT_SIZE = 45;

} // namespace

void ChatUI::initialize() {
    preventDefaultEffect = true;
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    AssetMng::loadTmpTextureAtlas(ATLAS, true);
    generateUI("Chat.ui");
    tokens_.push_back(ChatMng::signals().recordsChanged.connect([this] {
        if (BaseUI::isPopUp()) resetArea();
    }));
    area_ = ChatArea::getChatArea(this, AREA_X, AREA_Y);
    thumb_ = get("barSp");
    bar_ = std::make_unique<MyVerticalScrollBar>(thumb_, ChatArea::HEIGHT, AREA_Y);
    // Both listeners are in place before `onStage` first resets the area, so the bar hears of the
    // first height and offset.
    tokens_.push_back(area_->addEventListener(
        MyUIEvent::TEXT_CHANGED, [this](engine::Event&) { bar_->setTotalHeight(area_->textHeight()); }));
    tokens_.push_back(area_->addEventListener(
        MyUIEvent::SCROLLED, [this](engine::Event&) { bar_->setPosition(area_->scrollV()); }));
    // The marquee and the folding of the history are not offered: only the input row shows.
    for (const char* hidden : {"labaBg", "upBtn", "downBtn"})
        if (auto node = find(hidden)) node->setVisible(false);
    if (auto row = find("chatBg")) row->setVisible(true);
    // Though hidden, this node still gives the input its place, 30 in from either side. The
    // fallback numbers match a box at 150, 540 that is 700 wide: 150 + 30 = 180, 540 + 15 = 555,
    // 700 - 60 = 640.
    auto box = get("labaBg");
    const int x = box ? static_cast<int>(box->x()) + 30 : 180;
    const int y = box ? static_cast<int>(box->y()) + 15 : 555;
    const int w = box ? static_cast<int>(box->width()) - 60 : 640;
    const int h = box ? static_cast<int>(box->height()) : 76;
    input_ = MyOriTF::create(AssetMng::getOriTF(x, y, w, h, MAX_CHARS, "", 0xFFFFFF, INPUT_SIZE));
    // Same rectangle, colour and size as the native field, so the text keeps its place when the
    // two swap.
    inputCopy_ = AssetMng::getTF(x, y, w, h, this, "", 0xFFFFFF, INPUT_SIZE, false, "left", "top");
    inputCopy_->setAutoScale(false);
    tokens_.push_back(input_->input()->addEventListener(engine::TextInput::enter, [this](engine::Event&) {
        MusicMng::playEffect(MusicMng::BTN);
        send();
    }));
    tokens_.push_back(onTriggered(get<MyBtn>("sendBtn"), [this] { send(); }));
    tokens_.push_back(onTriggered(get<MyBtn>("closeBtn"), [this] { onClose(); }));
    // Taken off its layer by anyone (a new sign-in, a battle), the native field goes with it.
    tokens_.push_back(addEventListener(engine::eventType::removed, [this](engine::Event& e) {
        // Removals of other objects that reach this listener are ignored.
        if (e.target() == this) takeFieldAway();
    }));
    // A dialog over the panel takes the native field away until it goes.
    if (auto& layer = SceneMng::topLayer()) {
        engine::Sprite* watched = layer.get();
        auto changed = [this, watched](engine::Event& e, bool leaving) {
            auto* node = dynamic_cast<engine::DisplayObject*>(e.target());
            // Only direct children of the top layer matter. A node being removed still counts as a
            // child here, so it is passed on for `placeField` to leave out.
            if (node && node->parent() == watched) placeField(leaving ? node : nullptr);
        };
        tokens_.push_back(layer->addEventListener(engine::eventType::added,
                                                  [changed](engine::Event& e) { changed(e, false); }));
        tokens_.push_back(layer->addEventListener(engine::eventType::removed,
                                                  [changed](engine::Event& e) { changed(e, true); }));
    }
}

void ChatUI::onStage() {
    BaseUI::onStage();
    placeField();
    resetArea();
}

void ChatUI::resetArea() {
    // Records that change while the panel is away need no redraw, because `onStage` resets the
    // area at the next showing.
    if (isPopUp() && area_) area_->reset();
}

std::string ChatUI::inputText() const {
    return input_ ? input_->input()->text() : std::string();
}

void ChatUI::setInputText(const std::string& text) {
    if (!input_) return;
    input_->input()->setText(text);
    // The copy is written too, so it cannot show old text when it next stands in.
    inputCopy_->setText(text);
}

void ChatUI::send() {
    const std::string text = inputText();
    if (text.empty()) {
        SceneMng::show<SystemAlert>(LangMng::CHAT_MSG_NULL);
        return;
    }
    // The reply may come after the panel is gone, so the callback holds it weakly.
    std::weak_ptr<ChatUI> weak = std::static_pointer_cast<ChatUI>(shared_from_this());
    ChatMng::sendMsg(text, [weak](int state) {
        auto ui = weak.lock();
        // With another state the typed text stays and can be sent again.
        if (ui && (state == NetState::NET_CONNECT_SUCCESS || state == NetState::SET_SUCCESS))
            ui->setInputText("");
    });
}

bool ChatUI::onReturn() {
    onClose();
    return true;
}

void ChatUI::onClose() {
    // If closing also raises the removed event, this runs twice, which changes nothing: the text
    // is copied again and the detach is skipped.
    takeFieldAway();
    BaseUI::onClose();
}

// Decides afresh from the current state on each call, so it can run after any change. With one
// dialog on the top layer that is also `leaving`, nothing counts as covering and the field
// returns.
void ChatUI::placeField(const engine::DisplayObject* leaving) {
    if (!input_) return;
    bool covered = false;
    if (engine::Sprite* layer = SceneMng::topLayer().get())
        for (int i = 0; i < layer->numChildren(); ++i)
            if (layer->childAt(i).get() != leaving) covered = true;
    engine::NativeOverlay* overlay = SceneMng::nativeStage();
    if (!isPopUp() || !overlay || covered) {
        takeFieldAway();
        return;
    }
    const auto& field = input_->input();
    // The field may already be attached when a dialog goes or the panel is shown again; it is not
    // attached twice.
    if (!overlay->contains(*field)) overlay->attach(field);
    inputCopy_->setVisible(false);
}

void ChatUI::takeFieldAway() {
    if (!input_ || !inputCopy_) return;
    const auto& field = input_->input();
    // The text must be copied before the copy is shown, or the panel would show what was typed
    // before the last swap.
    inputCopy_->setText(field->text());
    inputCopy_->setVisible(true);
    if (field->overlay()) field->overlay()->detach(*field);
}
