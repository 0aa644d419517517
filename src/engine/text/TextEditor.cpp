#include "engine/text/TextEditor.h"

#include "engine/text/Utf8.h"

#include <cstdint>

namespace engine {

void TextEditor::setText(std::string_view text) {
    content.clear();
    for (std::size_t pos = 0; pos < text.size();)
        utf8::append(content, utf8::next(text, pos));
    caretPos = content.size();
    composing.clear();
    composingCaret = 0;
}

std::size_t TextEditor::lengthLeft() const {
    if (maxChars <= 0) return SIZE_MAX;
    const std::size_t used = utf8::utf16Length(content);
    const auto limit = static_cast<std::size_t>(maxChars);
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
        if (newline ? !multiline : (cp < 0x20 || cp == 0x7F || !allowed.allows(cp))) continue;
        const std::size_t units = utf8::utf16Length(cp);
        if (units > left) break;
        left -= units;
        utf8::append(accepted, cp);
    }
    if (accepted.empty()) return false;
    content.insert(caretPos, accepted);
    caretPos += accepted.size();
    return true;
}

void TextEditor::setComposition(std::string_view text, int cursor) {
    composing.assign(text);
    composingCaret = 0;
    for (int i = 0; i < cursor && composingCaret < composing.size(); ++i)
        utf8::next(composing, composingCaret);
}

bool TextEditor::commit(std::string_view text) {
    composing.clear();
    composingCaret = 0;
    return insert(text);
}

bool TextEditor::enter() {
    return multiline && insert("\n");
}

bool TextEditor::backspace() {
    if (caretPos == 0) return false;
    const std::size_t start = utf8::prev(content, caretPos);
    content.erase(start, caretPos - start);
    caretPos = start;
    return true;
}

bool TextEditor::deleteForward() {
    if (caretPos >= content.size()) return false;
    std::size_t end = caretPos;
    utf8::next(content, end);
    content.erase(caretPos, end - caretPos);
    return true;
}

void TextEditor::left() {
    if (caretPos > 0) caretPos = utf8::prev(content, caretPos);
}

void TextEditor::right() {
    if (caretPos < content.size()) utf8::next(content, caretPos);
}

void TextEditor::home() {
    const std::size_t nl = caretPos == 0 ? std::string::npos : content.rfind('\n', caretPos - 1);
    caretPos = nl == std::string::npos ? 0 : nl + 1;
}

void TextEditor::end() {
    const std::size_t nl = content.find('\n', caretPos);
    caretPos = nl == std::string::npos ? content.size() : nl;
}

std::string TextEditor::displayText() const {
    std::string shown = content;
    shown.insert(caretPos, composing);
    return shown;
}

std::size_t TextEditor::displayCaret() const {
    return caretPos + composingCaret;
}

} // namespace engine
