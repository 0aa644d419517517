#pragma once

#include "engine/text/GlyphTextures.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {

class TextInput;

// The inputs that lie over the display, in screen pixels. The app's frame loop gives it raw SDL
// events before the stage sees them and lets it draw after the display tree.
class NativeOverlay {
public:
    NativeOverlay();
    ~NativeOverlay();
    NativeOverlay(const NativeOverlay&) = delete;
    NativeOverlay& operator=(const NativeOverlay&) = delete;

    // On top of the others; an input lies on one overlay at a time.
    void attach(const std::shared_ptr<TextInput>& input);
    void detach(TextInput& input);
    void clear();
    bool contains(const TextInput& input) const;
    std::size_t size() const { return inputs_.size(); }
    const std::vector<std::shared_ptr<TextInput>>& inputs() const { return inputs_; }

    void focus(TextInput* input);
    TextInput* focused() const { return focusedInput_; }

    // True when the event was for an input (a click inside one, keys and text while one is focused).
    bool handleEvent(const SDL_Event& event);
    void draw(SDL_Renderer* renderer);

private:
    std::vector<std::shared_ptr<TextInput>> inputs_;
    TextInput* focusedInput_ = nullptr;
    std::unique_ptr<GlyphTextures> textures_;
};

} // namespace engine
