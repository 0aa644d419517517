#pragma once

#include <chrono>
#include <string>

// What a client saw of one POST; raw sockets, so that a connection closed without an answer shows as such.
struct HttpReply {
    bool connected = false;
    bool answered = false; // a status line arrived
    bool timedOut = false;
    int status = 0;
    std::string headers;
    std::string body;
};

// Reads until the server closes; with `keepAlive` the request asks to keep the connection open.
HttpReply httpPost(int port, const std::string& body,
                   std::chrono::milliseconds timeout = std::chrono::milliseconds(5000),
                   bool keepAlive = false);
