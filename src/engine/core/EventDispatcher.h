#pragma once

#include "engine/core/Event.h"
#include "engine/core/Token.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

using EventListener = std::function<void(Event&)>;

// Listeners of one object run in registration order. Listeners added during a dispatch wait for the
// next one; listeners removed during a dispatch are not called again. The Token returned by
// addEventListener is the only way to remove a listener.
class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    Token addEventListener(const std::string& type, EventListener listener);
    bool hasEventListener(std::string_view type) const;

    // Runs the listeners of the target, then, for a bubbling event, of each ancestor (the chain is
    // fixed when the dispatch starts). Objects of the chain stay alive until it ends.
    void dispatchEvent(Event& event);
    // Makes the event only when a listener on the way would hear it.
    void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {});

protected:
    // The next object up for bubbling.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // A strong reference that keeps this object alive during a dispatch (display nodes give one).
    virtual std::shared_ptr<const void> retainForDispatch() const { return nullptr; }

private:
    struct Table;
    static void invokeListeners(Table& table, Event& event);
    Table& table();
    std::shared_ptr<Table> table_;
};

} // namespace engine
