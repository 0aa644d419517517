#pragma once

#include <string>

// One entry of a wheel chooser: the texture it shows and the value it stands for.
class ListVO {
public:
    ListVO(std::string src, int value) : src(std::move(src)), value(value) {}

    std::string src;
    int value = 0;
};
