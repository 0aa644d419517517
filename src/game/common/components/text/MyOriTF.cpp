/*
 * Pairs a native text input with the last colour written to it, and falls back on the colour the
 * input had when it was wrapped.
 */
#include "game/common/components/text/MyOriTF.h"

#include "engine/core/MakeShared.h"
#include "engine/text/TextInput.h"

std::shared_ptr<MyOriTF> MyOriTF::create(std::shared_ptr<engine::TextInput> input) {
    if (!input) return nullptr;
    return engine::makeShared<MyOriTF>([&](void* at) { ::new (at) MyOriTF(std::move(input)); });
}

// input_ is declared before defaultColor_, so the moved pointer is already in place when its
// colour is read. create() has ruled out null.
MyOriTF::MyOriTF(std::shared_ptr<engine::TextInput> input)
    : input_(std::move(input)), defaultColor_(input_->color()) {}

std::uint32_t MyOriTF::color() const {
    return color_ != 0 ? color_ : defaultColor_;
}

void MyOriTF::setColor(std::uint32_t rgb) {
    color_ = rgb;
    // The engine's input draws all its text in one format.
    input_->setColor(rgb);
}
