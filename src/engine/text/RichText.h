#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text in one colour; no colour means the field's own.
struct TextRun {
    std::string text;
    std::optional<std::uint32_t> color;

    bool operator==(const TextRun&) const = default;
};

// The small markup subset the screens use: <font color='#RRGGBB'>, <br>, and the entities
// &lt; &gt; &amp; &quot; &apos;. Any other markup is shown as it stands.
class RichText {
public:
    static std::vector<TextRun> parse(std::string_view html);
    // Makes player-written text safe to embed in markup.
    static std::string escape(std::string_view text);
};

} // namespace engine
