#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace assetpack {

// One drawing line of an art script: "kind name width height key=value ...".
struct ArtCommand {
    std::string kind;
    std::string name;
    int width = 0;
    int height = 0;
    std::map<std::string, std::string> params;
    int step = 0;  // place in its name range, from 0
    int steps = 1; // size of its name range
    int line = 0;

    std::string param(const std::string& key, const std::string& fallback = "") const;
    int intParam(const std::string& key, int fallback) const;
};

// Parses art scripts. A name may hold one range "{1..6}" or "{01..08}": the line stands for one command
// per number, and "{}" in its values is replaced by that number as the name writes it.
class ArtScript {
public:
    static bool parse(std::string_view text, std::vector<ArtCommand>& out, std::string* error);
};

} // namespace assetpack
