#pragma once

#include <cstdint>
#include <string>

// One coloured line of a box's tip, and the name of the content it lists.
class BoxGetVO {
public:
    BoxGetVO(std::string content, std::uint32_t color, std::string name = "")
        : content(std::move(content)), color(color), name(std::move(name)) {}

    std::string content;
    std::uint32_t color = 0;
    std::string name;
};
