/*
 * Asks a question or gives a notice over a dimmed backdrop and runs one of two callbacks for the
 * answer. initialize wires the layout's buttons; showAlert then swaps the text, the callbacks and
 * the visible buttons before it calls onShow. Taps and the back key both end in answer, which
 * starts the closing first and runs the callback second.
 */
#include "game/modules/Alert/Alert.h"

#include "engine/core/Juggler.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/text/MyLabel.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"

namespace {

struct ButtonSpec {
    const char* name;
    bool yes;
};

constexpr ButtonSpec BUTTONS[] = {
    {"okBtn", true}, {"yesBtn", true}, {"retryBtn", true}, {"cancleBtn", false}, {"returnBtn", false},
};

constexpr double SOUND_DELAY = 150;
constexpr double BACKDROP_ALPHA = 0.6;

} // namespace

void Alert::initialize() {
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    generateUI("Alert.ui");
    for (const ButtonSpec& spec : BUTTONS) {
        auto btn = get<MyBtn>(spec.name);
        if (!btn) continue;
        const std::string name = spec.name;
        buttonTokens_.push_back(btn->addEventListener(MyUIEvent::TRIGGERED, [this, name](engine::Event& e) {
            e.stopPropagation();
            answer(name);
        }));
        buttons_.push_back({name, {btn, spec.yes}});
    }
    label_ = MyLabel::getMyLabel(220, 120, 720, 310, this, "", 0xFFFFFF, 50);
}

void Alert::showAlert(int kind, const std::string& text, std::function<void()> yes,
                      std::function<void()> no) {
    kind_ = kind;
    text_ = text;
    yes_ = std::move(yes);
    no_ = std::move(no);
    const bool ok = kind == OK_ALERT, retry = kind == RETRY_ALERT;
    for (auto& [name, button] : buttons_) {
        const bool shown = name == "okBtn"                             ? ok
                           : name == "retryBtn" || name == "cancleBtn" ? retry
                                                                       : !ok && !retry;
        button.btn->setVisible(shown);
    }
    label_->setText(text);
    onShow();
}

void Alert::answer(const std::string& button) {
    // One answer a showing: a second tap or the back key during the zoom-out would run a callback
    // (a purchase, a payment) twice.
    if (isClosing()) return;
    // Keeps the alert alive to the end of this method, in case closing or the callback drops the
    // last other reference.
    auto keep = shared_from_this();
    bool yes = false;
    // A name that is not in the list leaves yes false, so the back key's returnBtn answers no even
    // where the layout lacks that button.
    for (const auto& [name, b] : buttons_)
        if (name == button) yes = b.yes;
    onDelayClose();
    // Called while the zoom-out runs; a callback that shows the alert again keeps it up.
    auto callback = yes ? yes_ : no_;
    // The call goes through a copy because a callback that shows the alert again replaces yes_ and
    // no_ while it is still running.
    if (callback) callback();
}

bool Alert::onReturn() {
    answer("returnBtn");
    return true;
}

void Alert::onStage() {
    soundToken_ =
        engine::Juggler::shared().delayCall(SOUND_DELAY, [] { MusicMng::playEffect(MusicMng::Alert); });
    BaseUI::onStage();
}
