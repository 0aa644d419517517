#pragma once

#include <cstdint>
#include <string>

// One coloured line of a box's tip.
class BoxGetVO {
public:
    BoxGetVO(std::string content, std::uint32_t color) : content(std::move(content)), color(color) {}

    std::string content;
    std::uint32_t color = 0;
};
