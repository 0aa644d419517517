/*
 * Edits a UTF-8 string through a byte-offset caret that moves by whole code points. Typed and
 * committed text passes one filter and one limit before it joins content_, while composition text
 * is kept apart and merged only into the string built for display.
 */
#include "engine/text/TextEditor.h"

#include "engine/text/Utf8.h"

#include <cstdint>

namespace engine {

void TextEditor::setText(std::string_view text) {
    content_.clear();
    for (std::size_t pos = 0; pos < text.size();)
        utf8::append(content_, utf8::next(text, pos));
    caretPos_ = content_.size();
    composing_.clear();
    composingCaret = 0;
}

std::size_t TextEditor::lengthLeft() const {
    // SIZE_MAX stands for no limit, so insert needs no special case for it.
    if (maxChars <= 0) return SIZE_MAX;
    const std::size_t used = utf8::utf16Length(content_);
    const auto limit = static_cast<std::size_t>(maxChars);
    // The text may already exceed the limit, since setText ignores it; the test keeps the unsigned
    // subtraction from wrapping.
    return used >= limit ? 0 : limit - used;
}

bool TextEditor::insert(std::string_view typed) {
    std::string accepted;
    std::size_t left = lengthLeft();
    for (std::size_t pos = 0; pos < typed.size();) {
        char32_t cp = utf8::next(typed, pos);
        if (cp == '\r') {
            if (pos < typed.size() && typed[pos] == '\n') continue;
            cp = '\n';
        }
        const bool newline = cp == '\n';
        // A newline is judged by multiline_ alone and never reaches allowed_; "\r\n" arrives here
        // as one newline.
        if (newline ? !multiline_ : (cp < 0x20 || cp == 0x7F || !allowed_.allows(cp))) continue;
        const std::size_t units = utf8::utf16Length(cp);
        // Stops at the first character that does not fit instead of trying later ones: with one
        // unit left, an emoji of two units followed by "c" inserts neither.
        if (units > left) break;
        left -= units;
        utf8::append(accepted, cp);
    }
    if (accepted.empty()) return false;
    content_.insert(caretPos_, accepted);
    caretPos_ += accepted.size();
    return true;
}

void TextEditor::setComposition(std::string_view text, int cursor) {
    composing_.assign(text);
    composingCaret = 0;
    // Turns the cursor from code points into bytes, stopping at the end of the text: cursor 2 in
    // "你好吗" gives 6.
    for (int i = 0; i < cursor && composingCaret < composing_.size(); ++i)
        utf8::next(composing_, composingCaret);
}

bool TextEditor::commit(std::string_view text) {
    composing_.clear();
    composingCaret = 0;
    return insert(text);
}

bool TextEditor::enter() {
    return multiline_ && insert("\n");
}

bool TextEditor::backspace() {
    if (caretPos_ == 0) return false;
    const std::size_t start = utf8::prev(content_, caretPos_);
    content_.erase(start, caretPos_ - start);
    caretPos_ = start;
    return true;
}

bool TextEditor::deleteForward() {
    if (caretPos_ >= content_.size()) return false;
    std::size_t end = caretPos_;
    utf8::next(content_, end);
    content_.erase(caretPos_, end - caretPos_);
    return true;
}

void TextEditor::left() {
    if (caretPos_ > 0) caretPos_ = utf8::prev(content_, caretPos_);
}

void TextEditor::right() {
    if (caretPos_ < content_.size()) utf8::next(content_, caretPos_);
}

void TextEditor::home() {
    // Searching from the byte before the caret skips a newline right at it: in "ab\ncd", caret 4
    // finds 2 and moves to 3. At caret 0 the subtraction would wrap to npos and search the whole
    // text.
    const std::size_t nl = caretPos_ == 0 ? std::string::npos : content_.rfind('\n', caretPos_ - 1);
    caretPos_ = nl == std::string::npos ? 0 : nl + 1;
}

void TextEditor::end() {
    const std::size_t nl = content_.find('\n', caretPos_);
    caretPos_ = nl == std::string::npos ? content_.size() : nl;
}

std::string TextEditor::displayText() const {
    std::string shown = content_;
    shown.insert(caretPos_, composing_);
    return shown;
}

std::size_t TextEditor::displayCaret() const {
    return caretPos_ + composingCaret;
}

} // namespace engine
