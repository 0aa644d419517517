// What the client holds, headless and in-process, against the local test world: a returning player
// signs in, the hub is built, each screen the hub and the team screen reach is opened and left in
// turn (twice, the second round opening screens whose art was let go), then a battle. At each step
// the resident memory and the texture bytes held are told, and a ratio: the resident memory against
// what the screens on stage need (the decoded size of the atlases they draw and the base atlases,
// plus the client's resident size before any atlas was loaded).
#include "engine/app/App.h"
#include "engine/display/DrawnRoots.h"
#include "engine/display/LiveCounts.h"
#include "engine/display/Stage.h"
#include "engine/io/PackagedFiles.h"
#include "engine/net/CurlTransport.h"
#include "game/StartUp.h"
#include "game/com/harlo/HarloStandIn.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/NetBusyUI.h"
#include "game/modules/battle/BattleEndUI.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BattleScene.h"
#include "game/modules/battle/BattleTopUI.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/login/LoginUI.h"
#include "game/modules/world/WorldUI.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

#include <SDL.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <malloc.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double MB = 1024.0 * 1024.0;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// The test world on a free port, over the sign-in road of a level-35 player who reaches every
// screen, with a battle of two fields.
class World {
public:
    World() {
        const std::string dir = std::string(ELM_SOURCE_DIR) + "/tools/testworld/";
        std::vector<std::string> args = {ELM_BINARY_DIR "/tools/testworld/testworld", "--port", "0", "--log",
                                         "/dev/null"};
        for (const char* folder :
             {"fixtures", "scenarios/cards", "scenarios/social", "scenarios/arena", "scenarios/battleend"}) {
            args.push_back("--fixtures");
            args.push_back(dir + folder);
        }
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            // The world goes with the benchmark however it ends, so no test runner waits on its output.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::dup2(out[1], 1);
            ::close(out[0]);
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        FILE* in = ::fdopen(out[0], "r");
        if (in && std::fscanf(in, "listening %d", &port_) != 1) port_ = 0;
    }
    ~World() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// An atlas's root, through its first region; null when it is not registered.
const engine::TextureRoot* rootOf(const std::string& atlas) {
    pugi::xml_node description = ItemMng::getXMLConfig(atlas + ".xml");
    const auto& texture = AssetMng::getTexture(description.child("SubTexture").attribute("name").value());
    return texture ? &texture->root() : nullptr;
}

// Every packaged atlas whose pixels or upload are there.
void forEachLoadedAtlas(const std::function<void(const std::string&, const engine::TextureRoot&)>& fn) {
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(ELM_BINARY_DIR) + "/" + AssetMng::ATLAS_PATH)) {
        const std::string name = file.path().stem().string();
        if (const auto* root = rootOf(name); root && root->loaded()) fn(name, *root);
    }
}

struct Road {
    engine::App& app;
    std::size_t baseline = 0; // resident before any atlas
    std::size_t peak = 0;
    double worstOpenMs = 0;
    double worstRatio = 0;
    double lastFrameMs = 0;
    // Every root drawn since the step began: what the screens on stage use, not one frame's share.
    // Each root drawn during the step with its decoded bytes, taken while it is alive: a screen that
    // closes within the step releases its atlas before the report.
    std::map<const engine::TextureRoot*, std::size_t> drawnInStep;

    void frame() {
        const auto start = Clock::now();
        app.runFrames(1);
        lastFrameMs = msSince(start);
        peak = std::max(peak, residentBytes());
        engine::DrawnRoots drawn;
        app.stage().render(drawn, engine::RenderState{});
        for (const auto* root : drawn.roots)
            drawnInStep[root] = decodedBytes(*root);
        SDL_Delay(16);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    bool until(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit && !done(); ++i)
            frame();
        return done();
    }
    // Decoded bytes of what the stage drew during the step and of the base atlases, which live for
    // the run.
    std::size_t needed() {
        std::map<const engine::TextureRoot*, std::size_t> roots = drawnInStep;
        for (const char* atlas : AssetMng::BASEUI_RES)
            if (const auto* root = rootOf(atlas)) roots[root] = decodedBytes(*root);
        std::size_t bytes = 0;
        for (const auto& [root, size] : roots)
            bytes += size;
        return bytes;
    }
    static std::size_t decodedBytes(const engine::TextureRoot& root) {
        return static_cast<std::size_t>(root.width()) * static_cast<std::size_t>(root.height()) * 4;
    }
    // The atlases whose pixels or upload are there, with how many screens on show hold each.
    static void tellAtlases() {
        std::string line = "  atlases held:";
        forEachLoadedAtlas([&line](const std::string& name, const engine::TextureRoot&) {
            line += " " + name + "(" + std::to_string(AssetMng::holders(name)) + ")";
        });
        std::printf("%s\n", line.c_str());
        line = "  on the layers:";
        for (const auto& layer : {SceneMng::baseLayer(), SceneMng::midLayer(), SceneMng::tipLayer(),
                                  SceneMng::topLayer(), SceneMng::superLayer()}) {
            for (int i = 0; layer && i < layer->numChildren(); ++i) {
                const auto& child = layer->childAt(i);
                line += std::string(" ") + typeid(*child).name() + (child->visible() ? "" : "(hidden)");
            }
            line += " |";
        }
        std::printf("%s\n", line.c_str());
    }
    // Atlases whose pixels are there though the step drew none of their regions.
    std::string undrawn() const {
        std::string names;
        forEachLoadedAtlas([&](const std::string& name, const engine::TextureRoot& root) {
            if (!drawnInStep.count(&root) &&
                std::ranges::find(AssetMng::BASEUI_RES, name) == AssetMng::BASEUI_RES.end())
                names += " " + name;
        });
        return names;
    }
    double report(const std::string& step) {
        const std::size_t rss = residentBytes();
        const auto held = engine::textureBytesHeld();
        const std::size_t need = needed();
        const double ratio = static_cast<double>(rss) / static_cast<double>(need + baseline);
        worstRatio = std::max(worstRatio, ratio);
        std::printf(
            "%-28s rss %7.1f MB  textures cpu %6.1f MB uploaded %6.1f MB  needed %6.1f MB  ratio %.2f%s%s\n",
            step.c_str(), rss / MB, held.cpu / MB, held.uploaded / MB, need / MB, ratio,
            undrawn().empty() ? "" : "  held, not drawn:", undrawn().c_str());
        // What the heap holds beside the textures: a driver that keeps deleted textures shows here.
        const struct mallinfo2 heap = ::mallinfo2();
        std::printf("%-28s heap in use %6.1f MB free %5.1f MB, mapped blocks %6.1f MB\n", "",
                    heap.uordblks / MB, heap.fordblks / MB, heap.hblkhd / MB);
        std::fflush(stdout);
        drawnInStep.clear();
        return rss / MB;
    }
};

void backToHub(Road& road) {
    for (const auto& layer : {SceneMng::topLayer(), SceneMng::tipLayer()})
        for (int i = layer ? layer->numChildren() - 1 : -1; i >= 0; --i)
            if (auto ui = std::dynamic_pointer_cast<BaseUI>(layer->childAt(i))) ui->onClose();
    if (!GroupUI::isPopUp()) SceneMng::addMidUI(GroupUI::Myself());
    road.until([] { return GroupUI::isPopUp() && !GroupUI::Myself()->isClosing(); });
    road.frames(30);
}

// Opens a screen and times the longest frame until it is on stage and drawn (a decode stalls the
// frame it happens in; a closing screen's effect may come first), lets it settle, reports it and
// goes back.
void visit(Road& road, const std::string& name, const std::function<std::shared_ptr<BaseUI>()>& open,
           bool timed) {
    road.drawnInStep.clear();
    const auto start = Clock::now();
    const auto screen = open();
    double worst = msSince(start);
    // A long decode waits under the busy indicator, the screen hidden: its time is covered.
    bool covered = false;
    auto next = [&] {
        road.frame();
        worst = std::max(worst, road.lastFrameMs);
        covered = covered || NetBusyUI::isPopUp();
    };
    for (int i = 0; i < 120 && screen && !screen->stage(); ++i)
        next();
    for (int i = 0; i < 120 && screen && screen->stage() && !screen->visible(); ++i)
        next();
    for (int i = 0; i < 2; ++i)
        next();
    if (timed && !covered) road.worstOpenMs = std::max(road.worstOpenMs, worst);
    road.frames(45);
    road.report(name + (screen ? "" : " (not opened)") + " (" + std::to_string(static_cast<int>(worst)) +
                (covered ? " ms, busy)" : " ms)"));
    backToHub(road);
}

void tour(Road& road, bool timed) {
    using Link = std::function<std::shared_ptr<BaseUI>()> ScreenLinks::*;
    const std::vector<std::pair<const char*, Link>> hub = {{"vip", &ScreenLinks::vipUI},
                                                           {"arena", &ScreenLinks::jjcUI},
                                                           {"soul splitting", &ScreenLinks::baraUI},
                                                           {"auction", &ScreenLinks::auctionUI},
                                                           {"bag", &ScreenLinks::pocketUI},
                                                           {"dungeons", &ScreenLinks::copyUI}};
    for (const auto& [name, link] : hub)
        visit(
            road, name,
            [link = link]() -> std::shared_ptr<BaseUI> {
                const auto& screen = ScreenLinks::get().*link;
                if (!screen) return nullptr;
                auto shown = screen();
                SceneMng::addMidUI(shown);
                return shown;
            },
            timed);
    visit(
        road, "buy silver",
        []() -> std::shared_ptr<BaseUI> {
            ScreenLinks::tell(ScreenLinks::get().showBuySilver);
            const auto& tip = SceneMng::tipLayer();
            const auto& top = SceneMng::topLayer();
            for (const auto& layer : {top, tip})
                if (layer && layer->numChildren() > 0)
                    if (auto ui = std::dynamic_pointer_cast<BaseUI>(layer->childAt(layer->numChildren() - 1)))
                        return ui;
            return nullptr;
        },
        timed);
    // As the team screen's buttons do.
    for (const auto& [button, screen] : GroupUI::buttonScreens())
        visit(
            road, "team: " + button,
            [screen = screen]() -> std::shared_ptr<BaseUI> {
                SceneMng::show(screen);
                return SceneMng::screen(screen);
            },
            timed);
}

void BM_ClientMemory(benchmark::State& state) {
    engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("elm-bench-memory-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    ShareMng::dataFile() = dataDir / "local.db";
    for (auto _ : state) {
        World world;
        if (!world.port()) {
            state.SkipWithError("no test world");
            break;
        }
        engine::AppConfig config;
        // ELM_BENCH_WINDOW=1 measures the desktop window (its renderer's and driver's memory too).
        config.headless = !std::getenv("ELM_BENCH_WINDOW");
        engine::App app(config);
        engine::Token publisher = HarloStandIn::install({"bench-player", nullptr, 0});
        Road road{app};
        {
            StartUp startUp(app, std::make_unique<engine::CurlTransport>(),
                            {"127.0.0.1", world.port(), [&](const std::string& step) {
                                 if (step == "music") road.baseline = residentBytes();
                             }});
            const bool login =
                road.until([] { return LoginUI::isPopUp() && LoginUI::Myself()->uiState() == 2; });
            if (!login) {
                state.SkipWithError("no login screen with a server");
                break;
            }
            road.frames(30);
            std::printf("%-28s rss %7.1f MB\n", "no atlas yet", road.baseline / MB);
            const double atLogin = road.report("login");
            LoginUI::Myself()->start();
            if (!road.until([] { return WorldUI::isPopUp() && GroupUI::isPopUp(); })) {
                state.SkipWithError("no hub");
                break;
            }
            road.frames(60);
            const double hub = road.report("hub");
            Road::tellAtlases();
            state.counters["login_MB"] = atLogin;
            state.counters["hub_MB"] = hub;
            // The test suite's smoke run stops at the hub: the tour and the battle take minutes.
            if (std::getenv("ELM_BENCH_SMOKE")) {
                if (LoginUI::isInited()) LoginUI::Myself()->destroy();
                continue;
            }
            road.peak = 0;
            tour(road, false);
            const double back1 = road.report("back at the hub");
            Road::tellAtlases();
            tour(road, true);
            const double back2 = road.report("back at the hub again");
            const double tourPeak = road.peak / MB;
            road.peak = 0;
            // As the formation screen's start does: a live fight at its first field, at speed 3;
            // each field's end waits for the player's go.
            BattleMng::myCamp() = 0;
            UserMng::update({13, "50001_1"});
            road.frames(2);
            for (int i = 0; i < 2; ++i)
                BattleTopUI::Myself()->pressSpeed();
            bool ended = road.until(
                [] {
                    if (BattleTopUI::Myself()->flashing()) BattleTopUI::Myself()->requestNextField();
                    return BattleEndUI::isPopUp() && !BattleEndUI::Myself()->counting();
                },
                60 * 120);
            road.report(ended ? "battle end" : "battle (no end)");
            if (ended) BattleEndUI::Myself()->back();
            backToHub(road);
            road.frames(60);
            const double afterBattle = road.report("hub after the battle");
            Road::tellAtlases();
            state.counters["peak_MB"] = std::max(tourPeak, road.peak / MB);
            state.counters["back_MB"] = std::max(back1, back2);
            state.counters["afterBattle_MB"] = afterBattle;
            state.counters["noAtlas_MB"] = road.baseline / MB;
            state.counters["reopen_worst_ms"] = road.worstOpenMs;
            state.counters["ratio"] = road.worstRatio;
            if (LoginUI::isInited()) LoginUI::Myself()->destroy();
        }
        publisher.reset();
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_ClientMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
