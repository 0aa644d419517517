/*
 * Keeps the registry of screens and the five layers they are shown on. Callers name a screen by
 * key; show finds its registration and either runs the middle layer's switch or lets the screen
 * show itself. The same state holds two touch locks, joined on the root sprite, and the native
 * text fields with the drawn copies that stand in for them when something covers them. init must
 * run before screens can be placed, as it creates the layers.
 */
#include "game/manager/SceneMng.h"

#include "engine/core/Verify.h"
#include "engine/display/TextField.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/TextInput.h"
#include "game/common/display/BaseUI.h"
#include "game/configs/AssetMng.h"

#include <algorithm>

class GuideUI;

namespace {

// The first screen, from the top-most child down, that consumes the back key.
bool askLayer(engine::Sprite& layer) {
    // Taken first: a screen that is asked may close and shift the layer.
    std::vector<std::shared_ptr<BaseUI>> screens;
    // Goes from the last child to the first, since later children lie on top. The shared pointers
    // keep each screen alive even if an earlier one closes it.
    for (int i = layer.numChildren() - 1; i >= 0; --i)
        if (auto ui = std::dynamic_pointer_cast<BaseUI>(layer.childAt(i))) screens.push_back(ui);
    for (auto& ui : screens)
        if (ui->onReturn()) return true;
    return false;
}

// A local static is built on first use, so a screen may register however early. It lies outside
// State and so outlives it.
std::vector<std::pair<SceneMng::ScreenKey, SceneMng::Registration>>& registry() {
    static std::vector<std::pair<SceneMng::ScreenKey, SceneMng::Registration>> entries;
    return entries;
}

// The pointer goes into the vector and holds only until the next registration, which may move the
// entries.
const SceneMng::Registration* registrationOf(SceneMng::ScreenKey key) {
    for (const auto& [registered, entry] : registry())
        if (registered == key) return &entry;
    return nullptr;
}

} // namespace

void SceneMng::registerScreen(ScreenKey key, Registration entry) {
    auto& entries = registry();
    // A key registered a second time is reported and dropped; the first entry stays.
    auto same = [key](const auto& registered) { return registered.first == key; };
    if (!ELM_VERIFY(std::none_of(entries.begin(), entries.end(), same),
                    "SCREEN: registered twice: " + entry.name))
        return;
    entries.emplace_back(key, std::move(entry));
}

const std::vector<std::pair<SceneMng::ScreenKey, SceneMng::Registration>>& SceneMng::registrations() {
    return registry();
}

std::shared_ptr<BaseUI> SceneMng::screen(ScreenKey key) {
    const Registration* entry = registrationOf(key);
    if (!ELM_VERIFY(entry, "SCREEN: not registered")) return nullptr;
    return entry->single();
}

bool SceneMng::exists(ScreenKey key) {
    const Registration* entry = registrationOf(key);
    return entry && entry->built();
}

bool SceneMng::shown(ScreenKey key) {
    // exists is asked first, so that single() is called only for a screen that is already built.
    // showAnew and close rely on the same order.
    return exists(key) && screen(key)->isPopUp();
}

void SceneMng::show(ScreenKey key) {
    auto ui = screen(key);
    if (!ui) return;
    // A middle-layer screen has to wait for the one it replaces to close, so it goes through
    // addMidUI; the others show at once.
    if (ui->uiType == BaseUI::MID_LAYER)
        addMidUI(ui);
    else
        ui->onShow();
}

void SceneMng::showAnew(ScreenKey key) {
    if (exists(key)) screen(key)->destroy();
    show(key);
}

void SceneMng::close(ScreenKey key) {
    if (shown(key)) screen(key)->onClose();
}

// Finds the show function whose argument signature matches. The pointer returned carries no type:
// the signature is what tells the caller which type to treat it as.
const void* SceneMng::showWith(ScreenKey key, ScreenKey signature) {
    const Registration* entry = registrationOf(key);
    if (!ELM_VERIFY(entry, "SCREEN: not registered")) return nullptr;
    for (const ShowWith& shown : entry->shows)
        if (shown.signature == signature) return shown.fn.get();
    ELM_VERIFY(false, "SCREEN: " + entry->name + " has no show for these arguments");
    return nullptr;
}

SceneMng::State::~State() {
    // The layers leave the root, which may outlive this state.
    if (index)
        for (auto* layer : {&baseLayer, &midLayer, &tipLayer, &topLayer, &superLayer})
            if (*layer && (*layer)->parent() == index.get()) (*layer)->removeFromParent();
}

void SceneMng::init(const std::shared_ptr<engine::Sprite>& root) {
    State& s = state();
    s.index = root;
    // Locks set before there was a root take effect on it here.
    applyLock();
    // The order of adding is the stacking order: base at the bottom, super on top.
    for (auto* layer : {&s.baseLayer, &s.midLayer, &s.tipLayer, &s.topLayer, &s.superLayer}) {
        *layer = engine::Sprite::create();
        root->addChild(*layer);
    }
}

// Null for an unknown type, and for each layer before init has run.
engine::Sprite* SceneMng::layerOf(int uiType) {
    const State& s = state();
    switch (uiType) {
    case BaseUI::BASE_LAYER:
        return s.baseLayer.get();
    case BaseUI::MID_LAYER:
        return s.midLayer.get();
    case BaseUI::TIP_LAYER:
        return s.tipLayer.get();
    case BaseUI::TOP_LAYER:
        return s.topLayer.get();
    case BaseUI::SUPER_LAYER:
        return s.superLayer.get();
    default:
        return nullptr;
    }
}

void SceneMng::lockScreen(bool lock) {
    state().screenLocked = lock;
    applyLock();
}

void SceneMng::lockRequests(bool lock) {
    state().requestLocked = lock;
    applyLock();
}

// The two locks are independent and the root takes touches only when both are off. With both set,
// lockRequests(false) alone leaves the screen locked.
void SceneMng::applyLock() {
    const State& s = state();
    if (s.index) s.index->setTouchable(!s.screenLocked && !s.requestLocked);
}

// Reads the root itself, not the flags, so touch turned off by other means also counts. Without a
// root nothing is locked.
bool SceneMng::isLocked() {
    auto& root = state().index;
    return root && !root->touchable();
}

// True when touch is on and no screen lying directly on a layer is zooming.
bool SceneMng::settled() {
    if (isLocked()) return false;
    for (const auto* layer : {&baseLayer(), &midLayer(), &tipLayer(), &topLayer(), &superLayer()}) {
        if (!*layer) continue;
        for (int i = 0; i < (*layer)->numChildren(); ++i)
            if (auto ui = std::dynamic_pointer_cast<BaseUI>((*layer)->childAt(i)); ui && ui->isZooming())
                return false;
    }
    return true;
}

void SceneMng::clearAll() {
    State& s = state();
    // The super layer is left out on purpose of this list, so what it shows survives the clear.
    for (auto* layer : {&s.baseLayer, &s.midLayer, &s.tipLayer, &s.topLayer}) {
        if (!*layer) continue;
        // Screens still zooming out would show what follows them after the clear.
        for (int i = 0; i < (*layer)->numChildren(); ++i)
            if (auto ui = std::dynamic_pointer_cast<BaseUI>((*layer)->childAt(i))) ui->cancelEffects();
        (*layer)->removeChildren();
    }
    if (s.nativeStage) s.nativeStage->clear();
    unRegisterTFs();
}

// Switches the middle screen. An open screen is asked to close and the new one follows when it
// has; with none open the new one shows at once; the same screen, if not closing, is left alone.
// The signal at the end goes out immediately, even while the old screen is still closing.
void SceneMng::addMidUI(const std::shared_ptr<BaseUI>& ui) {
    State& s = state();
    if (!s.midLayer || !ui) return;
    auto old = std::dynamic_pointer_cast<BaseUI>(s.midLayer->childAt(0));
    s.tipLayer->removeChildren();
    if (old == ui) {
        // Asked back while it closes: the last switch wins, so it stays and nothing follows it.
        if (ui->isClosing()) {
            // Drops the screen that was to follow this one, which would otherwise still appear
            // after it.
            ui->closeRecall = nullptr;
            ui->onShow();
        }
    } else if (old) {
        // Weak, so a screen destroyed while the old one closes is neither kept alive nor shown.
        std::weak_ptr<BaseUI> next = ui;
        old->onDelayClose([next] {
            if (auto shown = next.lock()) shown->onShow();
        });
    } else {
        ui->onShow();
    }
    // The tip layer was emptied either way: the tutorial points at the hub again where its step is due.
    signals().afterMidSwitch.emit(ui.get());
}

// Returns 0 when resources are not loaded or touch is locked, 1 when the key was used up, and 2
// when no screen took it. Base and super layers are not asked.
int SceneMng::returnUI() {
    if (!AssetMng::isBaseUIResLoaded() || isLocked()) return 0;
    // A tutorial step is shown: the key neither closes anything nor asks to quit.
    if (shown<GuideUI>()) return 1;
    State& s = state();
    for (auto* layer : {&s.topLayer, &s.tipLayer, &s.midLayer})
        if (*layer && askLayer(**layer)) return 1;
    return 2;
}

// The two lists are matched by index, field i with copy i. They are shared with the caller, so
// clearing them in unRegisterTFs empties the caller's lists as well.
void SceneMng::regiserTFs(const std::shared_ptr<NativeFields>& fields,
                          const std::shared_ptr<FieldCopies>& copies) {
    state().nativeFields = fields;
    state().fieldCopies = copies;
}

void SceneMng::unRegisterTFs() {
    // Taken out of the state before any field is detached, so a checkTFs call made during the
    // detaching finds nothing to work on.
    auto fields = std::exchange(state().nativeFields, nullptr);
    auto copies = std::exchange(state().fieldCopies, nullptr);
    if (fields) {
        for (auto& field : *fields)
            if (field && field->overlay()) field->overlay()->detach(*field);
        fields->clear();
    }
    if (copies) copies->clear();
}

void SceneMng::checkTFs(int state) {
    // The parameter hides the function of the same name, hence the qualified call.
    const State& s = SceneMng::state();
    auto& fields = s.nativeFields;
    auto& copies = s.fieldCopies;
    if (!fields || !copies) return;
    // Anything on the tip or top layer counts as cover. In state 1 with a dialog on the top layer,
    // the drawn copies are shown and the native fields hidden.
    bool covered =
        (s.tipLayer && s.tipLayer->numChildren() > 0) || (s.topLayer && s.topLayer->numChildren() > 0);
    bool show = !covered && (state == 1 || state == 3);
    std::size_t n = std::min(fields->size(), copies->size());
    for (std::size_t i = 0; i < n; ++i) {
        auto& field = (*fields)[i];
        auto& copy = (*copies)[i];
        if (!field || !copy) continue;
        // The copy takes over the current text and colour just before it replaces the field, so
        // the player sees no change.
        if (!show) {
            copy->setText(field->text());
            copy->setColor(field->color());
        }
        field->setVisible(show);
        copy->setVisible(!show);
    }
}
