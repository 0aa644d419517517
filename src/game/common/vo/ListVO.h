#pragma once

#include <string>

// One choice of a wheel chooser: the picture that shows it and the value it stands for.
struct ListVO {
    std::string src;
    int value = 0;
};
