#include "game/manager/SceneMng.h"

#include "engine/display/TextField.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/TextInput.h"
#include "game/common/display/BaseUI.h"
#include "game/configs/AssetMng.h"
#include <algorithm>

namespace {

std::shared_ptr<SceneMng::NativeFields>& nativeFields() {
    static std::shared_ptr<SceneMng::NativeFields> fields;
    return fields;
}

std::shared_ptr<SceneMng::FieldCopies>& fieldCopies() {
    static std::shared_ptr<SceneMng::FieldCopies> copies;
    return copies;
}

// The first screen, from the top-most child down, that consumes the back key.
bool askLayer(engine::Sprite& layer) {
    // Taken first: a screen that is asked may close and shift the layer.
    std::vector<std::shared_ptr<BaseUI>> screens;
    for (int i = layer.numChildren() - 1; i >= 0; --i)
        if (auto ui = std::dynamic_pointer_cast<BaseUI>(layer.childAt(i))) screens.push_back(ui);
    for (auto& ui : screens)
        if (ui->onReturn()) return true;
    return false;
}

} // namespace

void SceneMng::init(const std::shared_ptr<engine::Sprite>& root) {
    index = root;
    for (auto* layer : {&baseLayer, &midLayer, &tipLayer, &topLayer, &superLayer}) {
        *layer = engine::Sprite::create();
        root->addChild(*layer);
    }
}

engine::Sprite* SceneMng::layerOf(int uiType) {
    switch (uiType) {
    case BaseUI::BASE_LAYER:
        return baseLayer.get();
    case BaseUI::MID_LAYER:
        return midLayer.get();
    case BaseUI::TIP_LAYER:
        return tipLayer.get();
    case BaseUI::TOP_LAYER:
        return topLayer.get();
    case BaseUI::SUPER_LAYER:
        return superLayer.get();
    default:
        return nullptr;
    }
}

void SceneMng::lockScreen(bool lock) {
    if (index) index->setTouchable(!lock);
}

bool SceneMng::isLocked() {
    return index && !index->touchable();
}

void SceneMng::clearAll() {
    for (auto* layer : {&baseLayer, &midLayer, &tipLayer, &topLayer})
        if (*layer) (*layer)->removeChildren();
    if (nativeStage) nativeStage->clear();
    unRegisterTFs();
}

void SceneMng::addMidUI(const std::shared_ptr<BaseUI>& ui) {
    if (!midLayer || !ui) return;
    auto old = std::dynamic_pointer_cast<BaseUI>(midLayer->childAt(0));
    tipLayer->removeChildren();
    if (old == ui) {
        // Asked back while it closes: the last switch wins, so it stays and nothing follows it.
        if (ui->isClosing()) {
            ui->closeRecall = nullptr;
            ui->onShow();
        }
        return;
    }
    if (old) {
        std::weak_ptr<BaseUI> next = ui;
        old->onDelayClose([next] {
            if (auto shown = next.lock()) shown->onShow();
        });
    } else {
        ui->onShow();
    }
}

int SceneMng::returnUI() {
    if (!AssetMng::isBaseUIResLoaded || isLocked()) return 0;
    for (auto* layer : {&topLayer, &tipLayer, &midLayer})
        if (*layer && askLayer(**layer)) return 1;
    return 2;
}

void SceneMng::regiserTFs(const std::shared_ptr<NativeFields>& fields,
                          const std::shared_ptr<FieldCopies>& copies) {
    nativeFields() = fields;
    fieldCopies() = copies;
}

void SceneMng::unRegisterTFs() {
    auto fields = std::exchange(nativeFields(), nullptr);
    auto copies = std::exchange(fieldCopies(), nullptr);
    if (fields) {
        for (auto& field : *fields)
            if (field && field->overlay()) field->overlay()->detach(*field);
        fields->clear();
    }
    if (copies) copies->clear();
}

void SceneMng::checkTFs(int state) {
    auto& fields = nativeFields();
    auto& copies = fieldCopies();
    if (!fields || !copies) return;
    bool covered = (tipLayer && tipLayer->numChildren() > 0) || (topLayer && topLayer->numChildren() > 0);
    bool show = !covered && (state == 1 || state == 3);
    std::size_t n = std::min(fields->size(), copies->size());
    for (std::size_t i = 0; i < n; ++i) {
        auto& field = (*fields)[i];
        auto& copy = (*copies)[i];
        if (!field || !copy) continue;
        if (!show) {
            copy->setText(field->text());
            copy->setColor(field->color());
        }
        field->setVisible(show);
        copy->setVisible(!show);
    }
}

void SceneMng::clear() {
    unRegisterTFs();
    if (index) index->removeChildren();
    index = baseLayer = midLayer = tipLayer = topLayer = superLayer = nullptr;
}
