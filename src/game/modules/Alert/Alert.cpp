#include "game/modules/Alert/Alert.h"

#include "engine/core/Juggler.h"
#include "engine/display/EventType.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"

#include <array>
#include <string_view>

namespace {

struct ButtonSpec {
    const char* name;
    const char* label;
    double x;
    bool yes;
};

constexpr double BTN_W = 200;
constexpr double BTN_H = 70;
constexpr double BTN_Y = 470;
const std::array<ButtonSpec, 5> BUTTONS{{
    {"okBtn", "确定", (SceneMng::stageWidth - BTN_W) / 2, true},
    {"yesBtn", "是", 345, true},
    {"retryBtn", "重试", 345, true},
    {"cancleBtn", "取消", 645, false},
    {"returnBtn", "返回", 645, false},
}};

bool answersYes(const std::string& button) {
    for (const auto& b : BUTTONS)
        if (button == b.name) return b.yes;
    return false;
}

engine::TextFormat labelFormat(int size) {
    engine::TextFormat format;
    format.size = size;
    format.color = 0xFFFFFF;
    format.autoScale = true;
    return format;
}

} // namespace

void Alert::initialize() {
    auto backdrop = engine::Quad::create(SceneMng::stageWidth, SceneMng::stageHeight, 0x000000);
    backdrop->setAlpha(0.6);
    addChild(backdrop);
    auto panel = engine::Quad::create(800, 480, 0x1E2A3C);
    panel->setPosition(195, 90);
    addChild(panel);
    for (const auto& spec : BUTTONS) {
        auto btn = engine::Sprite::create();
        btn->setName(spec.name);
        btn->addChild(engine::Quad::create(BTN_W, BTN_H, spec.yes ? 0x2F7D4F : 0x7D3A2F));
        btn->addChild(engine::TextField::create(BTN_W, BTN_H, spec.label, labelFormat(32)));
        btn->setPosition(spec.x, BTN_Y);
        addChild(btn);
        std::string name = spec.name;
        engine::Sprite* raw = btn.get();
        buttonTokens_.push_back(
            btn->addEventListener(engine::eventType::touch, [this, raw, name](engine::Event& e) {
                auto* touch = static_cast<engine::TouchEvent&>(e).getTouch(raw, engine::TouchPhase::ended);
                if (!touch) return;
                e.stopPropagation();
                auto local = touch->getLocation(raw);
                if (local.x >= 0 && local.y >= 0 && local.x <= BTN_W && local.y <= BTN_H) answer(name);
            }));
    }
    label_ = engine::TextField::create(720, 310, "", labelFormat(50));
    label_->setPosition(220, 120);
    addChild(label_);
}

void Alert::showAlert(int kind, const std::string& text, std::function<void()> yes,
                      std::function<void()> no) {
    kind_ = kind;
    text_ = text;
    yes_ = std::move(yes);
    no_ = std::move(no);
    bool ok = kind == OK_ALERT;
    bool retry = kind == RETRY_ALERT;
    for (const auto& spec : BUTTONS) {
        std::string_view name = spec.name;
        bool shown = name == "okBtn" ? ok : name == "retryBtn" || name == "cancleBtn" ? retry : !ok && !retry;
        if (auto btn = get<engine::Sprite>(spec.name)) btn->setVisible(shown);
    }
    label_->setText(text);
    onShow();
}

void Alert::answer(const std::string& button) {
    auto keep = shared_from_this();
    onDelayClose();
    // Called while the zoom-out runs; a callback that shows the alert again keeps it up.
    auto callback = answersYes(button) ? yes_ : no_;
    if (callback) callback();
}

bool Alert::onReturn() {
    answer("returnBtn");
    return true;
}

void Alert::onStage() {
    soundToken_ = engine::Juggler::shared().delayCall(150, [] { MusicMng::playEffect(MusicMng::Alert); });
    BaseUI::onStage();
}
