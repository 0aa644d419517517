#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextEditor.h"

#include <SDL.h>

#include <cstdint>
#include <string>

namespace engine {

class GlyphTextures;
class NativeOverlay;

// A text input drawn over the display in screen pixels, outside the display tree: SDL text input
// with IME composition at the caret. It takes keys only while focused; a click inside its view
// rectangle focuses it. Dispatches `change` after every edit of the text and `enter` when Enter is
// pressed in a single-line field.
class TextInput : public EventDispatcher {
public:
    static constexpr const char* change = "change";
    static constexpr const char* enter = "enter";

    TextInput();
    ~TextInput() override;

    // Screen pixels.
    void setViewPort(const SDL_Rect& rect);
    const SDL_Rect& viewPort() const { return view_; }

    const std::string& text() const { return editor_.text(); }
    void setText(const std::string& text);
    void setMaxChars(int limit) { editor_.setMaxChars(limit); }
    int maxChars() const { return editor_.getMaxChars(); }
    void setRestrict(const std::string& pattern) { editor_.setRestrict(pattern); }
    const std::string& restrict() const { return editor_.getRestrict(); }
    void setColor(std::uint32_t rgb) { format_.color = rgb; }
    std::uint32_t color() const { return format_.color; }
    void setFontSize(int size) { format_.size = size; }
    int fontSize() const { return format_.size; }
    void setFontName(const std::string& family) { format_.font = family; }
    const std::string& fontName() const { return format_.font; }
    void setMultiline(bool on);
    bool multiline() const { return editor_.isMultiline(); }
    // Typing allowed; a field that is not editable still shows its text.
    void setEditable(bool on);
    bool editable() const { return canEdit_; }
    // Hints for a soft keyboard; the desktop has none and only keeps them.
    void setSoftKeyboardType(const std::string& type) { keyboardType_ = type; }
    const std::string& softKeyboardType() const { return keyboardType_; }
    void setReturnKeyLabel(const std::string& label) { returnLabel_ = label; }
    const std::string& returnKeyLabel() const { return returnLabel_; }
    void setVisible(bool on);
    bool visible() const { return shown_; }

    // Takes the keyboard when on an overlay.
    void assignFocus();
    bool focused() const;
    NativeOverlay* overlay() const { return owner_; }

    const TextEditor& editing() const { return editor_; }
    // Handles a key, text or IME event while focused; true when consumed.
    bool handleEvent(const SDL_Event& event);
    void draw(SDL_Renderer* renderer, GlyphTextures& textures);

private:
    friend class NativeOverlay;
    void edited(bool changed);
    SDL_FPoint caretPoint(const TextLayoutResult& layout, std::size_t index) const;

    TextEditor editor_;
    TextFormat format_;
    TextBlock block_;
    SDL_Rect view_{0, 0, 0, 0};
    std::string keyboardType_ = "default";
    std::string returnLabel_ = "default";
    bool canEdit_ = true;
    bool shown_ = true;
    float scrollX_ = 0;
    float scrollY_ = 0;
    // When the caret last (re)started its blink, on the engine's clock (tests step it).
    double focusTicks_ = 0;
    NativeOverlay* owner_ = nullptr;
};

} // namespace engine
