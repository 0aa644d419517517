#pragma once

#include "engine/text/TextRestrict.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The editing state of a text input, free of any window: the text, a caret between code points, the
// IME composition shown at the caret, the character limit (in UTF-16 units) and the allowed
// characters. Edits that change the text return true.
class TextEditor {
public:
    // Replaces the text as a program would: no limit or restriction applies, the caret goes to the end.
    void setText(std::string_view text);
    const std::string& text() const { return content_; }
    std::size_t caret() const { return caretPos_; } // byte offset into text()

    void setMaxChars(int limit) { maxChars = limit; }
    int getMaxChars() const { return maxChars; }
    void setRestrict(std::string_view pattern) { allowed_ = TextRestrict(pattern); }
    const std::string& getRestrict() const { return allowed_.source(); }
    void setMultiline(bool on) { multiline_ = on; }
    bool isMultiline() const { return multiline_; }

    // Typed or committed text: filtered by the restriction, cut at the limit.
    bool insert(std::string_view typed);
    // The IME's text being composed and its cursor (in code points); empty ends the composition.
    void setComposition(std::string_view text, int cursor);
    const std::string& composition() const { return composing_; }
    bool commit(std::string_view text);
    // Enter: a new line when multi-line; false in a single line, where it means "done".
    bool enter();
    bool backspace();
    bool deleteForward();
    void left();
    void right();
    void home();
    void end();

    // The text as shown: the composition sits at the caret.
    std::string displayText() const;
    std::size_t displayCaret() const;

private:
    std::size_t lengthLeft() const;

    std::string content_;
    std::size_t caretPos_ = 0;
    std::string composing_;
    std::size_t composingCaret = 0; // byte offset into composing
    int maxChars = 0;               // 0: no limit
    TextRestrict allowed_;
    bool multiline_ = false;
};

} // namespace engine
