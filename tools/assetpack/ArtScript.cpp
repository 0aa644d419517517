/*
 * Turns the text of an art script into a flat list of ArtCommand values. parse works line by line:
 * tokenize cuts the line up, toInt and validName check the parts, and replaceAll fills in the
 * numbers of a name range. The first bad line ends the parse with its number in the message, and
 * the commands of earlier lines are then still in the output vector.
 */
#include "ArtScript.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace assetpack {
namespace {

// The whole token must be the number: "12" passes, while "12px", "+5" and an empty token fail. On
// "12px" `out` already holds 12 when false comes back, so test the result before using the value.
bool toInt(std::string_view s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Splits at blanks; a double-quoted run is one token and may hold blanks.
bool tokenize(const std::string& line, std::vector<std::string>& tokens) {
    std::string cur;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // A quote counts as content, so "" gives an empty token instead of none, and text="a
            // b" becomes the single token text=a b.
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (any) tokens.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) tokens.push_back(cur);
    return !quoted;
}

// Names become region names and the file names of stand-alone pictures.
// Non-ASCII bytes are the UTF-8 of effect names such as "卡牌幽灵"; names never become paths.
bool validName(std::string_view name) {
    // The cast is needed because char may be signed, which would make bytes from 0x80 up negative.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || static_cast<unsigned char>(c) >= 0x80;
    });
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

} // namespace

std::string ArtCommand::param(const std::string& key, const std::string& fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

int ArtCommand::intParam(const std::string& key, int fallback) const {
    int v = 0;
    auto it = params.find(key);
    // A missing key and a value that is no whole number both give the fallback, without an error;
    // whatever toInt left in v is dropped.
    return it != params.end() && toInt(it->second, v) ? v : fallback;
}

bool ArtScript::parse(std::string_view text, std::vector<ArtCommand>& out, std::string* error) {
    std::istringstream in{std::string(text)};
    std::string line;
    const auto fail = [&](int number, const std::string& why) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    for (int number = 1; std::getline(in, line); ++number) {
        std::vector<std::string> tokens;
        if (!tokenize(line, tokens)) return fail(number, "unclosed quote");
        if (tokens.empty() || tokens[0][0] == '#') continue;
        if (tokens.size() < 4) return fail(number, "expected \"kind name width height [key=value ...]\"");
        ArtCommand cmd;
        cmd.kind = tokens[0];
        cmd.line = number;
        if (!toInt(tokens[2], cmd.width) || !toInt(tokens[3], cmd.height) || cmd.width <= 0 ||
            cmd.height <= 0 || cmd.width > 4096 || cmd.height > 4096)
            return fail(number, "width and height must be whole numbers from 1 to 4096");
        for (size_t i = 4; i < tokens.size(); ++i) {
            const auto eq = tokens[i].find('=');
            if (eq == std::string::npos || eq == 0)
                return fail(number, "expected key=value, got " + tokens[i]);
            // The first = splits, so a=b=c gives key a the value b=c. A repeated key keeps its
            // last value.
            cmd.params[tokens[i].substr(0, eq)] = tokens[i].substr(eq + 1);
        }
        const std::string& name = tokens[1];
        const auto open = name.find('{');
        if (open == std::string::npos) {
            if (!validName(name))
                return fail(number, "a name holds only letters, digits, _, - and UTF-8 characters");
            cmd.name = name;
            out.push_back(std::move(cmd));
            continue;
        }
        const auto dots = name.find("..", open);
        const auto close = name.find('}', open);
        int first = 0, last = 0;
        // The npos and order tests must come first, or the lengths below would wrap around. In
        // "{1..6}" open is 0, dots 2 and close 5, so both numbers are one character long.
        if (dots == std::string::npos || close == std::string::npos || dots > close ||
            !toInt(std::string_view(name).substr(open + 1, dots - open - 1), first) ||
            !toInt(std::string_view(name).substr(dots + 2, close - dots - 2), last) || first < 0 ||
            last < first || last - first > 999)
            return fail(number, "a name range reads {first..last}, e.g. {1..6} or {01..08}");
        // A leading zero in the first number sets the width: {01..12} has pad 2 and gives 01, 02
        // and so on to 12.
        const size_t pad = name[open + 1] == '0' ? dots - open - 1 : 0;
        for (int i = first; i <= last; ++i) {
            std::string index = std::to_string(i);
            if (index.size() < pad) index.insert(0, pad - index.size(), '0');
            // Each number needs a fresh copy, since the replacement below uses up the "{}" marks.
            ArtCommand one = cmd;
            one.name = name.substr(0, open) + index + name.substr(close + 1);
            for (auto& [key, value] : one.params)
                value = replaceAll(value, "{}", index);
            one.step = i - first;
            one.steps = last - first + 1;
            if (!validName(one.name))
                return fail(number, "a name holds only letters, digits, _, - and UTF-8 characters");
            out.push_back(std::move(one));
        }
    }
    return true;
}

} // namespace assetpack
