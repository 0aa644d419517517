#pragma once

#include "engine/core/Token.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class KeyValueDb;
class Settings;

// What the desktop stand-ins may use. The pointers are not owned and must outlive the contexts.
struct ExtensionHost {
    const Settings* settings = nullptr;
    // Keeps the stand-in publisher's generated user id between runs.
    KeyValueDb* storage = nullptr;
    // Time from the publisher's "pay" to its "pay_user_exit".
    double payExitDelayMs = 1000;
};

// A native extension reached by id. Status events (code, level) reach the listeners from pump, on a
// later frame than the call that caused them, never inside it.
class ExtensionContext {
public:
    using StatusListener = std::function<void(const std::string& code, const std::string& level)>;

    virtual ~ExtensionContext();
    ExtensionContext(const ExtensionContext&) = delete;
    ExtensionContext& operator=(const ExtensionContext&) = delete;

    // nullptr when no extension of that id exists here.
    static std::shared_ptr<ExtensionContext> create(std::string id);
    static void setHost(ExtensionHost host);
    static const ExtensionHost& host();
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
