/*
 * Keeps the text inputs above the display, routes SDL events to them and draws them. At most one
 * attached input has focus, and focus starts or stops SDL text input along with it. List order is
 * stacking order: draw goes from first to last, clicks are tested from last to first. Detaching
 * and clearing give up focus before an input leaves the list.
 */
#include "engine/text/NativeOverlay.h"

#include "engine/core/Clock.h"
#include "engine/text/TextInput.h"

#include <algorithm>

namespace engine {

// SDL starts text input with the video subsystem on desktops; the IME should wake only for a focused input.
NativeOverlay::NativeOverlay() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

NativeOverlay::~NativeOverlay() {
    clear();
}

void NativeOverlay::attach(const std::shared_ptr<TextInput>& input) {
    if (!input) return;
    // Attaching again to the same overlay passes through here too and moves the input to the top.
    if (input->owner_) input->owner_->detach(*input);
    input->owner_ = this;
    inputs_.push_back(input);
}

void NativeOverlay::detach(TextInput& input) {
    if (input.owner_ != this) return;
    if (focusedInput_ == &input) focus(nullptr);
    input.owner_ = nullptr;
    // Kept alive until the end of this call: the caller may hold only the overlay's reference.
    auto it = std::find_if(inputs_.begin(), inputs_.end(), [&](const auto& p) { return p.get() == &input; });
    if (it == inputs_.end()) return;
    const std::shared_ptr<TextInput> keep = *it;
    inputs_.erase(it);
}

void NativeOverlay::clear() {
    focus(nullptr);
    auto all = std::move(inputs_);
    inputs_.clear();
    // The overlay's references are released when all goes out of scope, after each owner_ has
    // stopped pointing here.
    for (const auto& input : all)
        input->owner_ = nullptr;
}

bool NativeOverlay::contains(const TextInput& input) const {
    return input.owner_ == this;
}

void NativeOverlay::focus(TextInput* input) {
    if (input && input->owner_ != this) return;
    // Clicking the input that already has focus leaves its focusTicks_ unchanged.
    if (input == focusedInput_) return;
    focusedInput_ = input;
    if (input) {
        input->focusTicks_ = monotonicClock().nowMs();
        SDL_SetTextInputRect(&input->view_);
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool NativeOverlay::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        if (textures_) textures_->reset();
        return false;
    case SDL_MOUSEBUTTONDOWN: {
        if (event.button.button != SDL_BUTTON_LEFT) return false;
        const SDL_Point p{event.button.x, event.button.y};
        for (auto it = inputs_.rbegin(); it != inputs_.rend(); ++it) {
            TextInput& input = **it;
            if (input.shown_ && SDL_PointInRect(&p, &input.view_)) {
                // A shown input that cannot be edited still takes the click but leaves the focus
                // as it was.
                if (input.canEdit_) focus(&input);
                return true;
            }
        }
        // A click outside every shown input drops the focus, yet counts as unhandled so the caller
        // can pass it on.
        focus(nullptr);
        return false;
    }
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT:
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (!focusedInput_) return false;
        // A listener may take the input off the overlay.
        auto it = std::find_if(inputs_.begin(), inputs_.end(),
                               [&](const auto& p) { return p.get() == focusedInput_; });
        // The search finds the input because focus accepts only attached ones, and detach and
        // clear drop the focus first.
        const std::shared_ptr<TextInput> keep = *it;
        return keep->handleEvent(event);
    }
    default:
        return false;
    }
}

void NativeOverlay::draw(SDL_Renderer* renderer) {
    if (!renderer) return;
    if (!textures_ || textures_->renderer() != renderer)
        textures_ = std::make_unique<GlyphTextures>(renderer);
    // A copy, so an input attached or detached while drawing does not upset the loop.
    const auto all = inputs_;
    for (const auto& input : all)
        input->draw(renderer, *textures_);
}

} // namespace engine
