#include "engine/ext/ExtensionContext.h"

namespace engine {

struct ExtensionContext::State {};

namespace {
ExtensionHost& hostSlot() {
    static ExtensionHost host;
    return host;
}
} // namespace

ExtensionContext::ExtensionContext(std::string id) : id_(std::move(id)), state_(std::make_shared<State>()) {}
ExtensionContext::~ExtensionContext() = default;
std::shared_ptr<ExtensionContext> ExtensionContext::create(std::string) {
    return nullptr;
}
void ExtensionContext::setHost(ExtensionHost host) {
    hostSlot() = host;
}
const ExtensionHost& ExtensionContext::host() {
    return hostSlot();
}
void ExtensionContext::pump() {}
Token ExtensionContext::addStatusListener(StatusListener) {
    return {};
}
void ExtensionContext::sendStatus(std::string, std::string, double) {}

} // namespace engine
