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
    const SDL_Rect& viewPort() const { return view; }

    const std::string& text() const { return editor.text(); }
    void setText(const std::string& text);
    void setMaxChars(int limit) { editor.setMaxChars(limit); }
    int maxChars() const { return editor.getMaxChars(); }
    void setRestrict(const std::string& pattern) { editor.setRestrict(pattern); }
    const std::string& restrict() const { return editor.getRestrict(); }
    void setColor(std::uint32_t rgb) { format.color = rgb; }
    std::uint32_t color() const { return format.color; }
    void setFontSize(int size) { format.size = size; }
    int fontSize() const { return format.size; }
    void setFontName(const std::string& family) { format.font = family; }
    const std::string& fontName() const { return format.font; }
    void setMultiline(bool on);
    bool multiline() const { return editor.isMultiline(); }
    // Typing allowed; a field that is not editable still shows its text.
    void setEditable(bool on);
    bool editable() const { return canEdit; }
    // Hints for a soft keyboard; the desktop has none and only keeps them.
    void setSoftKeyboardType(const std::string& type) { keyboardType = type; }
    const std::string& softKeyboardType() const { return keyboardType; }
    void setReturnKeyLabel(const std::string& label) { returnLabel = label; }
    const std::string& returnKeyLabel() const { return returnLabel; }
    void setVisible(bool on);
    bool visible() const { return shown; }

    // Takes the keyboard when on an overlay.
    void assignFocus();
    bool focused() const;
    NativeOverlay* overlay() const { return owner; }

    const TextEditor& editing() const { return editor; }
    // Handles a key, text or IME event while focused; true when consumed.
    bool handleEvent(const SDL_Event& event);
    void draw(SDL_Renderer* renderer, GlyphTextures& textures);

private:
    friend class NativeOverlay;
    void edited(bool changed);
    SDL_FPoint caretPoint(const TextLayoutResult& layout, std::size_t index) const;

    TextEditor editor;
    TextFormat format;
    TextBlock block;
    SDL_Rect view{0, 0, 0, 0};
    std::string keyboardType = "default";
    std::string returnLabel = "default";
    bool canEdit = true;
    bool shown = true;
    float scrollX = 0;
    float scrollY = 0;
    Uint32 focusTicks = 0;
    NativeOverlay* owner = nullptr;
};

} // namespace engine
