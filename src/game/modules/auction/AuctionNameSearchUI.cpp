/*
 * Takes a keyword from a native text field laid over the display and passes it to
 * AuctionMng::search. An ordinary text field at the same place stands in while the native one is
 * off. placeField() and takeFieldAway() swap the two, driven by this dialog's opening and closing
 * and by dialogs coming and going on the top layer. The closing and destroying methods take the
 * native field off before they call the base class.
 */
#include "game/modules/auction/AuctionNameSearchUI.h"

#include "engine/display/EventType.h"
#include "engine/display/TextField.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/TextInput.h"
#include "engine/text/Utf8.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/manager/SceneMng.h"
#include "game/modules/auction/AuctionUI.h"

namespace {
constexpr double BACKDROP_ALPHA = 0.6;
constexpr std::uint32_t WHITE = 0xFFFFFF;
} // namespace

void AuctionNameSearchUI::initialize() {
    AssetMng::loadTmpTextureAtlas(AuctionUI::ATLAS);
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    generateUI("PaiMH4.ui");
    input_ = AssetMng::getOriTF(FIELD_X, FIELD_Y, FIELD_W, FIELD_H,
                                static_cast<int>(AuctionMng::MAX_KEYWORD_CHARS), "", WHITE, FIELD_SIZE);
    inputCopy_ =
        AssetMng::getTF(FIELD_X, FIELD_Y, FIELD_W, FIELD_H, this, "", WHITE, FIELD_SIZE, false, "left");
    inputCopy_->setAutoScale(false);
    tokens_.push_back(onTriggered(get<MyBtn>("btn"), [this] { confirm(); }));
    tokens_.push_back(closeOn(get<MyBtn>("closeBtn")));
    // Waits for the dialog to be up, because placeField() refuses before that; focus is given only
    // if the field really got attached.
    tokens_.push_back(addEventListener(UI_ADD_COMPLETE, [this](engine::Event&) {
        placeField();
        if (input_->overlay()) input_->assignFocus();
    }));
    // A dialog over this one takes the field away until it goes.
    if (auto& layer = SceneMng::topLayer()) {
        engine::Sprite* watched = layer.get();
        tokens_.push_back(
            layer->addEventListener(engine::eventType::added, [this, watched](engine::Event& e) {
                // Only a direct child of the layer counts as a dialog; nodes added deeper inside
                // one are ignored.
                auto* node = dynamic_cast<engine::DisplayObject*>(e.target());
                if (node && node->parent() == watched) takeFieldAway();
            }));
        tokens_.push_back(layer->addEventListener(engine::eventType::removed, [this,
                                                                               watched](engine::Event& e) {
            auto* node = dynamic_cast<engine::DisplayObject*>(e.target());
            if (node && node->parent() == watched && watched->numChildren() <= 1 && isPopUp() && !isClosing())
                placeField();
        }));
    }
}

void AuctionNameSearchUI::confirm() {
    // Cuts by code points and not bytes, so a character of several bytes is never split.
    const std::string keyword(engine::utf8::firstCodePoints(input_->text(), AuctionMng::MAX_KEYWORD_CHARS));
    if (keyword.empty()) {
        Notices::signals().told.emit(LangMng::AT_LEAST_ONE_KEY_WORD);
        return;
    }
    // The keyword goes as an array of one string, where the search by criteria sends four numbers.
    AuctionMng::search(nlohmann::json::array({keyword}), 1);
}

void AuctionNameSearchUI::placeField() {
    engine::NativeOverlay* overlay = SceneMng::nativeStage();
    const bool covered = SceneMng::topLayer() && SceneMng::topLayer()->numChildren() > 0;
    // When any of these holds, the copy stays as it is and a later call can still place the field.
    if (!overlay || covered || !isPopUp() || isClosing()) return;
    if (!overlay->contains(*input_)) overlay->attach(input_);
    inputCopy_->setVisible(false);
}

void AuctionNameSearchUI::takeFieldAway() {
    if (!input_) return;
    // The copy takes over the typed text before the field goes, so the text stays in view.
    inputCopy_->setText(input_->text());
    inputCopy_->setVisible(true);
    if (input_->overlay()) input_->overlay()->detach(*input_);
}

bool AuctionNameSearchUI::onReturn() {
    onDelayClose();
    return true;
}

void AuctionNameSearchUI::onDelayClose(std::function<void()> recall) {
    takeFieldAway();
    BaseUI::onDelayClose(std::move(recall));
}

void AuctionNameSearchUI::onClose() {
    takeFieldAway();
    BaseUI::onClose();
}

void AuctionNameSearchUI::destroy() {
    // Holds the dialog alive to the end of this method, even if the teardown drops the last other
    // reference.
    auto keep = shared_from_this();
    takeFieldAway();
    tokens_.clear();
    BaseUI::destroy();
}
