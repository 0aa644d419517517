// The whole client behind the reply handling: a headless client signed in on a scripted road, with
// the hub and one of its screens, or a battle, on stage, is fed a sequence of responses decoded
// from the input (any reply number, any shape, several replies a response), with frames between.
//
// Input, read front to back: one byte choosing where the client stands, then responses. A response
// is a flags byte (bit 0 a transport failure, bit 1 the login channel carries it, bits 2-4 the frames
// after it, bit 7 a long wait), a reply count and the replies, each a reply number and its fields as
// JSON values (see `value`). fuzz/client_seeds.py writes the seeds from the test world's fixtures.
#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameServices.h"
#include "engine/io/PackagedFiles.h"
#include "engine/net/HttpTransport.h"
#include "game/StartUp.h"
#include "game/com/harlo/HarloStandIn.h"
#include "game/common/components/MyBtn.h"
#include "game/common/items/User.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleScene.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/login/LoginUI.h"
#include "game/modules/world/WorldUI.h"
#include "game/net/NetMng.h"

#include <nlohmann/json.hpp>

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using nlohmann::json;

constexpr std::int64_t WALL_START = 1700000000000;
constexpr double FRAME_MS = 17;
// The command of the requests the target sends to carry replies: one the server answers with
// whatever it has for the client.
constexpr int CARRIER = 9;

// Holds every POST until it is answered, by the sign-in script or by the input.
class HeldTransport : public engine::HttpTransport {
public:
    struct Post {
        RequestId id;
        std::string body;
        std::function<void(const engine::HttpResult&)> done;
    };

    RequestId post(std::string, std::string body,
                   std::function<void(const engine::HttpResult&)> done) override {
        posts.push_back({++last, std::move(body), std::move(done)});
        return last;
    }
    void abort(RequestId id) override {
        for (auto it = posts.begin(); it != posts.end(); ++it)
            if (it->id == id) {
                posts.erase(it);
                return;
            }
    }
    void poll() override {}

    // Answers the oldest post; false when none waits.
    bool answerOldest(const std::string& body, bool ok = true) {
        if (posts.empty()) return false;
        Post p = std::move(posts.front());
        posts.pop_front();
        engine::HttpResult result;
        result.ok = ok;
        result.status = ok ? 200 : 0;
        result.body = body;
        p.done(result);
        return true;
    }
    int oldestCommand() const {
        const json body = json::parse(posts.front().body, nullptr, false);
        return body.is_array() && !body.empty() && body[0].is_number_integer() ? body[0].get<int>() : -1;
    }

    std::deque<Post> posts;
    RequestId last = 0;
};

// The sign-in road's answers by command: the server list, who-I-am, a small player's records.
std::string scripted(int command) {
    const std::string now = std::to_string(engine::wallClockMs());
    const std::string next = std::to_string(engine::wallClockMs() + 150000);
    switch (command) {
    case 1:
        return R"([[2, 1, [[1, "s1", 0, "127.0.0.1", 9001], [2, "s2", 1, "127.0.0.1", 9001]]]])";
    case 2:
        return "[[23, " + now + R"(], [4, "fuzz"]])";
    case 4:
        return "[[23, " + now + R"(], [6, ["fuzz", 52000, 380, 86, 100, )" + next +
               R"(, 1240, 40, 150, 35, 28, 31, 24, "", 2, 1, 1, 0, 0, 3, 1, 0, 0, 2, 0, 1520, 340, 3, 0, 0,
                  1600, -1, 0],
               [[10001, 1, 1, 0, 1], [10002, 2, 2, 1500, 2], [10005, 3, 1, 300, 3], [10008, 4, 1, 0, 0]],
               [[30101, 101, 0, 1], [30102, 102, 3, -1], [30001, 103, 0, 2], [30106, 104, 0, -1]],
               [[50001, 201, 0], [50002, 202, 0], [50003, 203, 0], [50004, 204, 0]],
               [[90000, 301, 1], [90001, 302, 2]], [], [[140007, 401]], []]])";
    case 12:
        // A field won in a few rounds.
        return R"([[24, [[1, 1, [[1, 10001, 1, 0, 40, 420, 1], [2, 10002, 2, 1500, 0, 380, 2], [3, 10005, 1, 300, 60,
                 400, 3], null, null, null], [[11, 60002, 1, 0, 0, 380, 0], null, null, null, null, null]], [4, 1],
                 [2, 1, -1, [11], [150]], [2, 11, -1, [2], [60]], [2, 2, -1, [11], [-240]], [6, [52100, 86, )" +
               next + R"(, 1300, 1240, 52000], [[30002, 601], [100002, 100]]]]]])";
    default:
        return "[]";
    }
}

// The buttons that open a feature screen: the hub's, then the team screen's. A choice byte from
// BATTLE up stands the client in a battle instead.
constexpr const char* HUB_BUTTONS[] = {"mainBtn",   "vipBtn",  "jjcBtn",    "baraBtn",      "auctionBtn",
                                       "pocketBtn", "copyBtn", "systemBtn", "silverAddBtn", "vigAddBtn"};
constexpr const char* TEAM_BUTTONS[] = {"sellBtn",    "swallowBtn", "getBtn",   "equipBtn", "inlayBtn",
                                        "lotteryBtn", "enhanceBtn", "gamesBtn", "chatBtn",  "chargeBtn"};
constexpr int HUB_CHOICES = static_cast<int>(std::size(HUB_BUTTONS));
constexpr int SCREEN_CHOICES = HUB_CHOICES + static_cast<int>(std::size(TEAM_BUTTONS));
constexpr int BATTLE = 0xF0;

class Client {
public:
    Client() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::PackagedFiles::setRoot(ELM_FUZZ_PACKAGED_ROOT);
        engine::setWallClock(
            [this] { return WALL_START + static_cast<std::int64_t>(services_.clock().nowMs()); });
        dataDir_ = std::filesystem::temp_directory_path() / ("elm-fuzz-client-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        engine::AppConfig config;
        config.width = 1190;
        config.height = 700;
        config.headless = true;
        app_ = std::make_unique<engine::App>(config);
        publisher_ = HarloStandIn::install({"fuzz", nullptr, 0});
    }

    // Signed in, with the chosen screen up; a client that cannot get back to the hub (a request
    // left waiting for a retry, a sign-in that started over) is replaced by a new one.
    bool stand(int choice) {
        if (!(signedIn() && toHub()) && !(signIn() && toHub())) return false;
        if (choice >= BATTLE) {
            // The place and the field's list in one response, as a server sends them.
            const std::string list = scripted(12);
            if (!deliver(R"([[14, 13, "50001_1"], )" + list.substr(1))) return false;
            // The input's replies meet the battle as it plays its list.
            frames(1);
            return BattleScene::exists();
        }
        choice %= SCREEN_CHOICES;
        if (choice < HUB_CHOICES)
            tap(*WorldUI::Myself(), HUB_BUTTONS[choice]);
        else
            tap(*GroupUI::Myself(), TEAM_BUTTONS[choice - HUB_CHOICES]);
        settle([] { return false; }, 60);
        return true;
    }

    // Sends a request of its own and answers it with `body`, the posts before it by the script.
    bool deliver(const std::string& body) {
        NetMng::sendServerMsg(CARRIER);
        for (int i = 0; i < 120; ++i) {
            while (!transport_->posts.empty()) {
                const int command = transport_->oldestCommand();
                if (command == CARRIER) return transport_->answerOldest(body);
                transport_->answerOldest(scripted(command));
            }
            app_->frameStep().runFrames(services_.clock(), 1, FRAME_MS);
        }
        return false;
    }
    // `n` frames, the last one drawn: drawing is the slow part of a frame, and drawing once a
    // response still draws what every reply built.
    void frames(int n) {
        if (n > 1) app_->frameStep().runFrames(services_.clock(), n - 1, FRAME_MS);
        services_.clock().advance(FRAME_MS);
        app_->runFrames(1);
    }
    // A few long frames, so a long wait costs an input little.
    void wait(double ms) {
        app_->frameStep().runFrames(services_.clock(), 12, ms / 12);
        frames(1);
    }
    HeldTransport& transport() { return *transport_; }

private:
    bool signedIn() const { return startUp_ && UserMng::bindUser() && !LoginUI::isInited(); }
    // Back to the hub through the place the server gives, which clears every layer.
    bool toHub() {
        settle([] { return false; }, 2);
        // Dialogs over the layers that the place clears would hold the hub's buttons.
        for (const auto& layer : {SceneMng::superLayer(), SceneMng::topLayer(), SceneMng::tipLayer()})
            for (int i = layer ? layer->numChildren() - 1 : -1; i >= 0; --i)
                if (auto ui = std::dynamic_pointer_cast<BaseUI>(layer->childAt(i))) ui->onClose();
        if (!deliver(R"([[14, 13, ""]])")) return false;
        if (!settle([] { return WorldUI::isPopUp(); }, 60)) return false;
        // The hub keeps the last screen it showed; the team screen goes back under its buttons.
        SceneMng::addMidUI(GroupUI::Myself());
        return settle([] { return GroupUI::isPopUp() && !GroupUI::Myself()->isClosing(); }, 60);
    }
    // A new client from its start-up, signed in along the script.
    bool signIn() {
        startUp_.reset();
        ShareMng::dataFile() = dataDir_ / "local.db";
        auto held = std::make_unique<HeldTransport>();
        transport_ = held.get();
        startUp_ = std::make_unique<StartUp>(*app_, std::move(held), StartUp::Options{"127.0.0.1", 9000, {}});
        if (!settle([] { return LoginUI::isPopUp() && LoginUI::Myself()->uiState() == 2; }, 4000))
            return false;
        LoginUI::Myself()->start();
        return settle([] { return WorldUI::isPopUp(); }, 2000);
    }
    // Frames, the waiting posts answered by the script, until `done`, for at most `limit` frames.
    bool settle(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) break;
            for (int guard = 0; guard < 16 && !transport_->posts.empty(); ++guard)
                transport_->answerOldest(scripted(transport_->oldestCommand()));
            app_->frameStep().runFrames(services_.clock(), 1, FRAME_MS);
        }
        frames(1);
        return done();
    }
    void tap(BaseUI& screen, const char* name) {
        auto btn = screen.get<MyBtn>(name);
        if (!btn) return;
        const auto b = btn->getBounds(nullptr);
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(b.x + b.width / 2);
        e.button.y = static_cast<int>(b.y + b.height / 2);
        app_->handleEvent(e);
        e.type = SDL_MOUSEBUTTONUP;
        app_->handleEvent(e);
    }

    engine::FrameServices::Scope services_{1000};
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::App> app_;
    engine::Token publisher_;
    HeldTransport* transport_ = nullptr;
    std::unique_ptr<StartUp> startUp_;
};

// Reads the input front to back; past its end every read is zero.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    int upTo(int n) { return byte() % (n + 1); }
    template <class T> T raw() {
        unsigned char bytes[sizeof(T)] = {};
        for (auto& b : bytes)
            b = byte();
        T v;
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }
    std::string text() {
        std::string s;
        for (int n = upTo(64); n > 0 && more(); --n)
            s.push_back(static_cast<char>(byte()));
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A JSON value of any shape; nesting is bounded so a value stays small.
json value(Input& in, int depth) {
    switch (in.upTo(9)) {
    case 0:
        return nullptr;
    case 1:
        return (in.byte() & 1) != 0;
    case 2:
        return in.upTo(43) - 3;
    case 3:
        return in.raw<std::int64_t>();
    case 4:
        // Doubles that JSON cannot hold (NaN, infinities) are written as null.
        return in.raw<double>();
    case 5:
        return in.text();
    case 6:
        // A time near the server's now, in seconds from it.
        return engine::wallClockMs() + static_cast<std::int64_t>(in.raw<std::int16_t>()) * 1000;
    case 7:
    case 8: {
        json list = json::array();
        const int n = in.upTo(40);
        for (int i = 0; i < n && depth < 5 && in.more(); ++i)
            list.push_back(value(in, depth + 1));
        return list;
    }
    default: {
        json object = json::object();
        const int n = in.upTo(3);
        for (int i = 0; i < n && depth < 5 && in.more(); ++i) {
            std::string key = in.text();
            object[key] = value(in, depth + 1);
        }
        return object;
    }
    }
}

// One reply: its number (mostly a known one) and its fields.
json reply(Input& in) {
    json r = json::array();
    const std::uint8_t n = in.byte();
    r.push_back(n < 200 ? n % 38 - 1 : in.raw<std::int32_t>());
    const int fields = in.upTo(12);
    for (int i = 0; i < fields && in.more(); ++i)
        r.push_back(value(in, 1));
    return r;
}

// Never destroyed: the client outlives the fuzzer's exit handlers.
Client* client_ = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The start-up and first sign-in run here, outside the time limit of one input.
    client_ = new Client;
    client_->stand(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Client& client = *client_;
    Input in(data, size);
    if (!client.stand(in.byte())) return 0;
    for (int responses = 0; responses < 32 && in.more(); ++responses) {
        const std::uint8_t flags = in.byte();
        json body = json::array();
        const int count = in.upTo(8);
        for (int i = 0; i < count && in.more(); ++i)
            body.push_back(reply(in));
        // The client's own requests are answered first; with none waiting, one is sent to carry it.
        if (client.transport().posts.empty()) {
            if (flags & 2)
                NetMng::sendMainServerMsg(CARRIER);
            else
                NetMng::sendServerMsg(CARRIER);
        }
        // Texts that are not UTF-8 go as replacement characters: the reply parser refuses such a body.
        client.transport().answerOldest(body.dump(-1, ' ', false, json::error_handler_t::replace),
                                        !(flags & 1));
        client.frames(1 + ((flags >> 2) & 7));
        // A long wait lets timers, countdowns and retry delays run out.
        if (flags & 0x80) client.wait(3000);
    }
    return 0;
}
