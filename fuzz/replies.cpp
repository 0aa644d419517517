// Arbitrary response bodies through the reply handling, with the handlers start-up and the login
// screen bind.
#include "engine/app/FrameStep.h"
#include "engine/core/FrameServices.h"
#include "engine/display/Stage.h"
#include "engine/net/HttpTransport.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/JJCMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/login/LoginUI.h"
#include "game/net/NetMng.h"
#include "game/net/ServerTimeMng.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class AnswerTransport : public engine::HttpTransport {
public:
    RequestId post(std::string, std::string, std::function<void(const engine::HttpResult&)> done) override {
        pending = std::move(done);
        return ++last;
    }
    void abort(RequestId) override { pending = nullptr; }
    void poll() override {}

    void answer(std::string body) {
        if (!pending) return;
        auto done = std::move(pending);
        pending = nullptr;
        engine::HttpResult result;
        result.ok = true;
        result.status = 200;
        result.body = std::move(body);
        done(result);
    }

    std::function<void(const engine::HttpResult&)> pending;
    RequestId last = 0;
};

engine::FrameServices::Scope services;
engine::StagePtr stage = engine::Stage::create(1190, 700);
engine::FrameStep step{*stage};
AnswerTransport transport;

// Frames through the app's frame step, each answering the request it left.
void frames(int n) {
    for (int i = 0; i < n; ++i) {
        step.runFrames(services.clock(), 1, 17);
        transport.answer("[]");
    }
}

void setUp() {
    IntervalTimer::init(*stage);
    SceneMng::init(engine::Sprite::create());
    NetMng::init(transport, "127.0.0.1", 1);
    NetMng::resetUrl("127.0.0.1", 2);
    ServerTimeMng::init();
    AuctionMng::init();
    JJCMng::init();
    BattleMng::init();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    // Reply 6 destroys the login screen; each input starts with one.
    LoginUI::Myself();
    std::string body(reinterpret_cast<const char*>(data), size);
    bool channel = size > 0 && data[0] % 2 == 0;
    if (channel)
        NetMng::sendMainServerMsg(1, {"1.0.1", 0});
    else
        NetMng::sendServerMsg(2);
    transport.answer(std::move(body));
    // Let the dialogs run their effects and any request a handler made complete.
    frames(12);
    NetMng::resetUrl("127.0.0.1", 2);
    return 0;
}
