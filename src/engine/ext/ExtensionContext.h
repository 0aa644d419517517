#pragma once

#include "engine/core/Token.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A native extension reached by id. Status events (code, level) reach the listeners from pump, on a
// later frame than the call that caused them, never inside it.
class ExtensionContext {
public:
    using StatusListener = std::function<void(const std::string& code, const std::string& level)>;
    using Factory = std::function<std::shared_ptr<ExtensionContext>()>;

    virtual ~ExtensionContext();
    ExtensionContext(const ExtensionContext&) = delete;
    ExtensionContext& operator=(const ExtensionContext&) = delete;

    // The stand-in registered for the id, or nullptr when no extension of that id exists here.
    static std::shared_ptr<ExtensionContext> create(std::string id);
    // The program hands in its desktop stand-ins: `create(id)` makes one with `make` until the
    // token goes (a later registration of the id wins while it lasts).
    static Token addStandIn(std::string id, Factory make);
    // Delivers the status events that are due; once a frame.
    static void pump();

    const std::string& id() const { return id_; }
    virtual std::string call(std::string name, std::vector<std::string> args) = 0;
    Token addStatusListener(StatusListener listener);

protected:
    explicit ExtensionContext(std::string id);
    // Queues an event for the first pump at least delayMs from now.
    void sendStatus(std::string code, std::string level, double delayMs = 0);

public:
    // Listeners and liveness, shared with the pending events.
    struct State;

private:
    std::string id_;
    std::shared_ptr<State> state_;
};

} // namespace engine
