#pragma once

#include <string>

// One entry of the server list.
struct ServerVO {
    int index = 0;
    std::string name;
    std::string host;
    int port = 0;
    int state = 0;
};
