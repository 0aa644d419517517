#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace testworld {

// What the world does with one request.
struct Step {
    enum class Fault { None, Refuse, NotJson, Hold };
    nlohmann::json replies = nlohmann::json::array();
    int delayMs = 0;
    Fault fault = Fault::None;
    std::string body; // the text sent for NotJson
};

// Values filled into a reply when it is sent.
struct TemplateValues {
    long long nowMs = 0;
    nlohmann::json id;
    int port = 0;
};

// Replies per command, in order; the last step of a command repeats. Each fixture file is a JSON object
// from command number to a list of steps; a step is a list of replies or an object
// {"replies": [...], "delayMs": N, "fault": "refuse" | "notJson" | "hold", "body": "..."}.
class Fixtures {
public:
    // Reads every *.json of `dir` in name order; a command given twice in it is an error. A later
    // folder's command replaces an earlier folder's.
    bool load(const std::filesystem::path& dir, std::string* error);
    // The next step for `command`; an unknown command gets an empty list of replies.
    Step next(int command);

    // "{{now}}", "{{now+N}}", "{{now-N}}", "{{id}}" and "{{port}}" in every string of `value`: a string that
    // is only a template becomes the value itself (a number for now and port), else the text is spliced in.
    static nlohmann::json fill(const nlohmann::json& value, const TemplateValues& values);

private:
    std::mutex mutex_;
    std::map<int, std::vector<Step>> steps_;
    std::map<int, size_t> sent_;
};

} // namespace testworld
