// The start-up road, headless and in-process, from the splash to the login screen's first frame,
// against the sum of what it cannot avoid: reading its files, inflating and parsing the client
// configuration, decoding and uploading its pictures, and drawing one frame.
#include "game/StartUp.h"
#include "engine/app/App.h"
#include "engine/io/PackagedFiles.h"
#include "engine/io/Zlib.h"
#include "engine/net/HttpTransport.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/ShareMng.h"
#include "game/modules/login/LoginUI.h"

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class NoTransport : public engine::HttpTransport {
public:
    // The callback is dropped, so no request is ever answered: the road to the login screen has to
    // finish without a reply.
    RequestId post(std::string, std::string, std::function<void(const engine::HttpResult&)>) override {
        return 0;
    }
    void abort(RequestId) override {}
    void poll() override {}
};

engine::App& app() {
    // One app serves all runs, while `StartUp` is built anew in each.
    static engine::App instance([] {
        engine::AppConfig config;
        config.headless = true;
        return config;
    }());
    return instance;
}

std::vector<std::string> pictureFiles() {
    // This list has to follow what the start-up loads, or the baseline would measure different
    // work.
    std::vector<std::string> files{"assets/atf/spec/splash.atf", "assets/atf/pc/loading.atf"};
    for (const char* atlas : AssetMng::BASEUI_RES)
        files.push_back(std::string("assets/atf/pc/") + atlas + ".atf");
    return files;
}

// The unavoidable work, timed by kind.
std::map<std::string, double> baseline() {
    std::map<std::string, double> t;
    auto start = Clock::now();
    // A file that cannot be read is left out, and the later steps then have less to do or nothing
    // at all.
    auto config = engine::PackagedFiles::read(ItemMng::CLIENT_CONFIG);
    std::vector<std::vector<std::uint8_t>> pictures;
    for (const auto& name : pictureFiles())
        if (auto bytes = engine::PackagedFiles::read(name)) pictures.push_back(std::move(*bytes));
    t["read"] = msSince(start);

    start = Clock::now();
    auto xml = config ? engine::inflate(*config) : std::nullopt;
    t["inflate"] = msSince(start);

    start = Clock::now();
    pugi::xml_document doc;
    if (xml) doc.load_buffer(xml->data(), xml->size());
    t["parse"] = msSince(start);

    std::vector<SDL_Surface*> surfaces;
    start = Clock::now();
    // `SDL_RWFromConstMem` does not copy, so `pictures` must stay alive through the decoding; the
    // final 1 makes SDL_image close the stream.
    for (auto& bytes : pictures)
        if (auto* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1))
            surfaces.push_back(s);
    t["decode"] = msSince(start);

    start = Clock::now();
    for (auto* s : surfaces) {
        // The timing covers destroying the texture and freeing the surface as well as the upload.
        if (auto* texture = SDL_CreateTextureFromSurface(app().renderer(), s)) SDL_DestroyTexture(texture);
        SDL_FreeSurface(s);
    }
    t["upload"] = msSince(start);
    return t;
}

void BM_StartUpRoad(benchmark::State& state) {
    engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
    // A file in the temporary directory keeps the benchmark away from the player's own saved data.
    ShareMng::dataFile() = std::filesystem::temp_directory_path() / "elm-bench-startup.db";
    std::map<std::string, double> steps;
    std::map<std::string, double> unavoidable;
    double whole = 0;
    double frame = 0;
    int runs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        auto last = start;
        // Charges the time since the previous mark to `step` and restarts the count. `StartUp`
        // gets it as a callback, so its own steps and those named here add up in one map.
        auto mark = [&](const std::string& step) {
            steps[step] += msSince(last);
            last = Clock::now();
        };
        {
            StartUp startUp(app(), std::make_unique<NoTransport>(), {"127.0.0.1", 80, mark});
            mark("splash");
            // Stops at the login screen, or after 1000 frames so that a stalled start-up cannot
            // hang the run.
            for (int i = 0; i < 1000 && !LoginUI::isPopUp(); ++i)
                app().runFrames(1);
            // Leaves the time since the last mark out of the first frame; it still counts in
            // `whole`.
            last = Clock::now();
            app().runFrames(1);
            frame += msSince(last);
            mark("firstFrame");
            whole += msSince(start);
            state.PauseTiming();
            // Undoes the static state the run leaves behind, so that the next one loads its
            // pictures again. `startUp` itself goes at the end of the block, still untimed.
            LoginUI::Myself()->destroy();
            AssetMng::dispose();
            AssetMng::isBaseUIResLoaded() = false;
        }
        // Measured once per run, so both sides of the ratio are sums over the same number of runs.
        for (auto& [kind, ms] : baseline())
            unavoidable[kind] += ms;
        state.ResumeTiming();
        ++runs;
    }
    // The first frame belongs to the unavoidable work too: 5 ms of frame and 40 ms of other kinds
    // make 45, and a whole of 90 gives a ratio of 2.
    double sum = frame;
    for (auto& [kind, ms] : unavoidable) {
        state.counters["base_" + kind + "_ms"] = ms / runs;
        sum += ms;
    }
    state.counters["base_frame_ms"] = frame / runs;
    for (auto& [step, ms] : steps)
        state.counters["step_" + step + "_ms"] = ms / runs;
    state.counters["whole_ms"] = whole / runs;
    state.counters["unavoidable_ms"] = sum / runs;
    state.counters["ratio"] = whole / sum;
}
BENCHMARK(BM_StartUpRoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
