/*
 * Reads scripted replies from JSON files and hands them out one request at a time. load()
 * validates each step and stores the lists by command number, next() walks a command's list with a
 * counter, and fill() puts the current values into the replies just before they are sent. Only
 * next() takes the mutex, so every load() must be finished before requests are served from other
 * threads.
 */
#include "Fixtures.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <set>

namespace testworld {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

// The array form is shorthand for an object with only "replies" and leaves the other fields at
// their defaults. On failure `why` holds the reason and `step` may be partly filled.
bool parseStep(const json& in, Step& step, std::string& why) {
    if (in.is_array()) {
        step.replies = in;
        return true;
    }
    if (!in.is_object()) {
        why = "a step is a list of replies or an object";
        return false;
    }
    step.replies = in.value("replies", json::array());
    if (!step.replies.is_array()) {
        why = "\"replies\" must be a list";
        return false;
    }
    // The range is checked as long long before narrowing to int, so a large number is rejected
    // rather than cut down.
    const json delay = in.value("delayMs", json(0));
    if (!delay.is_number_integer() || delay.get<long long>() < 0 || delay.get<long long>() > 600000) {
        why = "\"delayMs\" must be a whole number of milliseconds up to 600000";
        return false;
    }
    step.delayMs = delay.get<int>();
    const std::string fault = in.value("fault", "");
    if (fault == "refuse")
        step.fault = Step::Fault::Refuse;
    else if (fault == "notJson")
        step.fault = Step::Fault::NotJson;
    else if (fault == "hold")
        step.fault = Step::Fault::Hold;
    else if (!fault.empty()) {
        why = "unknown fault " + fault + " (refuse, notJson or hold)";
        return false;
    }
    step.body = in.value("body", "this is not json");
    return true;
}

// The whole text must be a number: "12a", "" and "+5" all give nothing, while "-5" is accepted.
std::optional<long long> toNumber(std::string_view s) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// The value of one template name, or nothing for a name that is not a template.
std::optional<json> lookup(std::string_view name, const TemplateValues& values) {
    if (name == "id") return values.id;
    if (name == "port") return values.port;
    if (name == "now") return values.nowMs;
    // The length check keeps a bare "now+" from counting as a template. With nowMs 1000, "now-200"
    // gives 800.
    if (name.size() > 4 && name.starts_with("now") && (name[3] == '+' || name[3] == '-')) {
        auto offset = toNumber(name.substr(4));
        if (!offset) return std::nullopt;
        return values.nowMs + (name[3] == '+' ? *offset : -*offset);
    }
    return std::nullopt;
}

// dump() would put quotes around a string, so strings are taken raw and other values as their JSON
// text.
std::string asText(const json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
}

} // namespace

bool Fixtures::load(const fs::path& dir, std::string* error) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        if (error) *error = "cannot read fixtures " + dir.string() + ": " + ec.message();
        return false;
    }
    if (files.empty()) {
        if (error) *error = "no fixtures (*.json) in " + dir.string();
        return false;
    }
    // Directory order is unspecified; sorting makes it repeatable which file an error names.
    std::sort(files.begin(), files.end());
    // A command of an earlier folder is replaced; within one folder it may be given once.
    std::set<int> given;
    for (const auto& file : files) {
        const auto fail = [&](const std::string& why) {
            if (error) *error = file.filename().string() + ": " + why;
            return false;
        };
        std::ifstream in(file);
        const json doc = json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) return fail("expected a JSON object of commands");
        for (const auto& [key, list] : doc.items()) {
            if (key.starts_with("_")) continue; // "_comment" and the like
            const auto command = toNumber(key);
            if (!command || *command < INT32_MIN || *command > INT32_MAX) return fail("bad command " + key);
            // Duplicates are compared by number, not spelling, so "7" in one file and "07" in
            // another clash.
            if (!given.insert(static_cast<int>(*command)).second)
                return fail("command " + key + " given twice");
            if (!list.is_array() || list.empty())
                return fail("command " + key + ": expected a list of steps");
            std::vector<Step> steps;
            for (const auto& item : list) {
                Step step;
                std::string why;
                if (!parseStep(item, step, why)) return fail("command " + key + ": " + why);
                steps.push_back(std::move(step));
            }
            // Stored at once, so a failure further on leaves the commands read so far in place.
            steps_[static_cast<int>(*command)] = std::move(steps);
        }
    }
    return true;
}

// The counter starts at 0 and is capped at the last index: a list of two steps yields 0, 1, 1, 1.
// The step is returned by copy, so the caller uses it without the lock.
Step Fixtures::next(int command) {
    std::lock_guard lock(mutex_);
    auto it = steps_.find(command);
    if (it == steps_.end()) return {};
    size_t& sent = sent_[command];
    const Step& step = it->second[std::min(sent, it->second.size() - 1)];
    ++sent;
    return step;
}

// Works on a copy, leaving the stored step's templates intact for its next use. Object keys are
// not filled, and inserted text is not scanned again.
json Fixtures::fill(const json& value, const TemplateValues& values) {
    if (value.is_array() || value.is_object()) {
        json out = value;
        for (auto& item : out)
            item = fill(item, values);
        return out;
    }
    if (!value.is_string()) return value;
    const std::string& text = value.get_ref<const std::string&>();
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find("{{", at);
        const size_t close = open == std::string::npos ? open : text.find("}}", open + 2);
        if (close == std::string::npos) break;
        const auto found = lookup(std::string_view(text).substr(open + 2, close - open - 2), values);
        if (!found) {
            // An unknown name stays in the text as written, braces included.
            out += text.substr(at, close + 2 - at);
        } else if (open == 0 && close + 2 == text.size()) {
            // Returning the value itself keeps its type: with nowMs 1000, "{{now}}" becomes the
            // number 1000, but "t={{now}}" becomes the string "t=1000".
            return *found;
        } else {
            out += text.substr(at, open - at) + asText(*found);
        }
        at = close + 2;
    }
    // Adds what follows the last template, including a "{{" that is never closed.
    return out + text.substr(std::min(at, text.size()));
}

} // namespace testworld
