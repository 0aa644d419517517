// The display tree's cost against submitting the same vertices by hand, on SDL's offscreen driver.
#include "engine/app/App.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/TextureAtlas.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int panels = 100;
constexpr int imagesPerRun = 5;
constexpr int atlases = 4;
constexpr int textFields = 50;

// The double-based duration keeps fractions of a millisecond, which short submissions need.
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Collects quads as they are drawn, leaf by leaf.
struct Collector : RenderSupport {
    // Neighbouring quads that share texture, blend mode and filter, stored four vertices to a
    // quad.
    struct Run {
        TextureRoot* texture;
        BlendMode blendMode;
        ColorFilter filter;
        std::vector<SDL_Vertex> vertices;
    };
    std::vector<Run> runs;
    void addQuads(std::span<const SDL_Vertex> v, TextureRoot* t, BlendMode b, ColorFilter f) override {
        // Only the last run is compared, so a texture that comes back after another opens a new
        // run: quads on A, A, B, A make three runs. Merging further back would change the drawing
        // order.
        if (runs.empty() || runs.back().texture != t || runs.back().blendMode != b || runs.back().filter != f)
            runs.push_back({t, b, f, {}});
        runs.back().vertices.insert(runs.back().vertices.end(), v.begin(), v.end());
    }
    // Clips are ignored, so a change of clip neither cuts vertices nor splits a run in this count.
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

// Leaves in tree order, each drawn on its own: an independent count of the runs a frame needs.
void collectLeaves(DisplayObject& node, const RenderState& parent, Collector& out) {
    // A hidden or fully transparent sprite drops its whole subtree here.
    if (!node.visible() || node.alpha() <= 0) return;
    RenderState state = parent;
    state.matrix = parent.matrix * node.transformationMatrix();
    state.alpha = parent.alpha * node.alpha();
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        for (int i = 0; i < sprite->numChildren(); ++i)
            collectLeaves(*sprite->childAt(i), state, out);
        return;
    }
    // The leaf gets its parent's state, as the composed one is only for children. Going through a
    // collector of its own and then `out.addQuads` lets its first run join the last run of the
    // leaf before it.
    Collector one;
    node.render(one, parent);
    for (auto& run : one.runs)
        out.addQuads(run.vertices, run.texture, run.blendMode, run.filter);
}

// The raw path's share of a run: blend mode and filter are left behind, so SDL draws with the
// blend mode set on the texture itself. The texture is borrowed from the tree and its atlases.
struct RawRun {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
};

// The reference screen: 100 panels, each with runs of five images from each of four atlases, and a
// text field on every other panel.
struct Screen {
    // Declared first so that the renderer exists before any texture is made and is destroyed after
    // the members below it.
    App app{AppConfig{.width = 1190, .height = 700, .headless = true}};
    std::vector<std::unique_ptr<TextureAtlas>> sheets;
    SpritePtr root = Sprite::create();
    std::vector<RawRun> raw;
    std::vector<int> indices;
    std::size_t minimumRuns = 0;

    Screen() {
        for (int a = 0; a < atlases; ++a) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 60 * a, 255 - 60 * a, 128, 255));
            auto atlas = std::make_unique<TextureAtlas>(Texture::fromSurface(*s));
            SDL_FreeSurface(s);
            // Sixteen 64 px cells fill the 256 px sheet in four rows of four: region 6 sits at x
            // 128, y 64.
            for (int r = 0; r < 16; ++r)
                atlas->addRegion("r_" + std::to_string(r), {double(r % 4 * 64), double(r / 4 * 64), 64, 64});
            sheets.push_back(std::move(atlas));
        }
        TextFormat format;
        format.font = "STHeitiSC-Medium";
        format.size = 14;
        format.color = 0xFFFFFF;
        format.glow = true;
        int texts = 0;
        for (int p = 0; p < panels; ++p) {
            auto panel = Sprite::create();
            // Ten panels a row at a pitch of 119 by 70 fill the 1190 by 700 window: panel 37 lands
            // at 833, 210.
            panel->setPosition(p % 10 * 119, p / 10 * 70);
            // The atlas loop is the outer one so that five siblings in a row share a texture. With
            // the loops swapped, the texture would change at each image, 20 times a panel instead
            // of 4.
            for (int a = 0; a < atlases; ++a)
                for (int i = 0; i < imagesPerRun; ++i) {
                    auto image = Image::create(sheets[a]->getTexture("r_" + std::to_string((p + i) % 16)));
                    // A quarter of 64 px is 16 px, the row step used for `a` below.
                    image->setScale(0.25);
                    image->setPosition(i * 20, a * 16);
                    panel->addChild(image);
                }
            // The even panels from 0 to 98 number exactly 50, so the cap only bites if `panels`
            // grows.
            if (p % 2 == 0 && texts < textFields) {
                auto text = TextField::create(110, 20, "Lv " + std::to_string(p) + " 英雄", format);
                text->setY(48);
                panel->addChild(text);
                ++texts;
            }
            root->addChild(panel);
        }
        app.stage().addChild(root);

        // The vertices are copied once, here, so the tree must keep its content and places
        // afterwards, or the two sides would draw different pictures. Neighbouring image blocks
        // use different atlases, so 100 panels give at least 400 runs before the text adds its
        // own.
        Collector leaves;
        collectLeaves(*root, RenderState{}, leaves);
        minimumRuns = leaves.runs.size();
        for (auto& run : leaves.runs)
            raw.push_back({run.texture->sdlTexture(), run.vertices});
        // All runs share one index list, long enough for the largest, since each run's vertices
        // count from zero.
        std::size_t maxQuads = 0;
        for (auto& run : raw)
            maxQuads = std::max(maxQuads, run.vertices.size() / 4);
        for (std::size_t q = 0; q < maxQuads; ++q) {
            const int v = static_cast<int>(q * 4);
            // Two triangles that share the edge between the quad's second and third vertices: quad
            // 2 gives 8, 9, 10 and 9, 11, 10.
            indices.insert(indices.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
        }
        // One frame of each first, so a single timed iteration (the smoke run) meets warm buffers.
        app.batcher().setFrameReuse(false);
        clear();
        submitTree();
        submitRaw();
        SDL_RenderFlush(renderer());
    }

    SDL_Renderer* renderer() { return app.renderer(); }
    void clear() {
        SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
        SDL_RenderClear(renderer());
    }
    void submitRaw() {
        // Six indices for every four vertices: a run of five quads passes 20 vertices and the
        // first 30 indices.
        for (auto& run : raw)
            SDL_RenderGeometry(renderer(), run.texture, run.vertices.data(), int(run.vertices.size()),
                               indices.data(), int(run.vertices.size() / 4 * 6));
    }
    void submitTree() { app.batcher().render(app.stage()); }
};

Screen& screen() {
    // Built on the first call and shared by the benchmarks, so batcher settings and flattening
    // carry over from one to the next. That is why each benchmark sets frame reuse for itself.
    static Screen instance;
    return instance;
}

void report(benchmark::State& state, double tree, double baseline) {
    // The times arrive as totals over all iterations, so the ratio needs no division by `n`.
    const double n = static_cast<double>(state.iterations());
    state.counters["tree_ms"] = tree / n;
    state.counters["baseline_ms"] = baseline / n;
    state.counters["ratio"] = baseline > 0 ? tree / baseline : 0;
}

// Times the tree's submission against the raw one, each flushed outside its timing.
void timeSubmissions(benchmark::State& state, Screen& s) {
    double tree = 0, baseline = 0;
    for (auto _ : state) {
        s.clear();
        auto t0 = Clock::now();
        s.submitTree();
        tree += msSince(t0);
        // Empties the queue before the other side starts, so that neither side's timing pays for
        // drawing the other's commands.
        SDL_RenderFlush(s.renderer());
        s.clear();
        t0 = Clock::now();
        s.submitRaw();
        baseline += msSince(t0);
        SDL_RenderFlush(s.renderer());
    }
    report(state, tree, baseline);
}

// Traverse + batch + submit against the raw submission (commands queued, not yet drawn).
void BM_SubmitCpu(benchmark::State& state) {
    Screen& s = screen();
    s.app.batcher().setFrameReuse(false);
    timeSubmissions(state, s);
}

// The whole frame, drawing included.
void BM_WholeFrame(benchmark::State& state) {
    Screen& s = screen();
    s.app.batcher().setFrameReuse(false);
    double tree = 0, baseline = 0;
    for (auto _ : state) {
        // Unlike in `timeSubmissions`, the clear and the flush fall inside the timing, on both
        // sides alike.
        auto t0 = Clock::now();
        s.clear();
        s.submitTree();
        SDL_RenderFlush(s.renderer());
        tree += msSince(t0);
        t0 = Clock::now();
        s.clear();
        s.submitRaw();
        SDL_RenderFlush(s.renderer());
        baseline += msSince(t0);
    }
    report(state, tree, baseline);
}

// Draw calls of a frame against the fewest runs its quads allow.
void BM_DrawCalls(benchmark::State& state) {
    Screen& s = screen();
    s.app.batcher().setFrameReuse(false);
    int calls = 0;
    for (auto _ : state) {
        s.clear();
        s.submitTree();
        // Overwritten each time, so the counter shows the last frame's calls, not a sum.
        calls = s.app.batcher().drawCallsLastFrame();
        SDL_RenderFlush(s.renderer());
    }
    state.counters["draw_calls"] = calls;
    state.counters["minimum_runs"] = static_cast<double>(s.minimumRuns);
    state.counters["ratio"] = s.minimumRuns ? calls / static_cast<double>(s.minimumRuns) : 0;
}

// The screen flattened against copying its vertex bytes and the raw submission.
void BM_Flattened(benchmark::State& state) {
    Screen& s = screen();
    s.app.batcher().setFrameReuse(false);
    s.root->flatten();
    // Kept outside the loop so that only the first iteration allocates; later ones copy into the
    // same storage.
    std::vector<std::vector<SDL_Vertex>> copies(s.raw.size());
    double tree = 0, baseline = 0;
    for (auto _ : state) {
        s.clear();
        auto t0 = Clock::now();
        s.submitTree();
        tree += msSince(t0);
        SDL_RenderFlush(s.renderer());
        s.clear();
        t0 = Clock::now();
        for (std::size_t i = 0; i < s.raw.size(); ++i) {
            copies[i].resize(s.raw[i].vertices.size());
            std::memcpy(copies[i].data(), s.raw[i].vertices.data(),
                        s.raw[i].vertices.size() * sizeof(SDL_Vertex));
        }
        // The raw submission draws from `raw`, not from the copies, so without this the compiler
        // could drop the copying as unused.
        benchmark::DoNotOptimize(copies.data());
        s.submitRaw();
        baseline += msSince(t0);
        SDL_RenderFlush(s.renderer());
    }
    // The screen is shared, so the next benchmark must find it unflattened.
    s.root->unflatten();
    report(state, tree, baseline);
}

// A frame in which nothing changed against the raw submission.
void BM_Unchanged(benchmark::State& state) {
    Screen& s = screen();
    // The frames below are drawn untimed, so the timed loop starts on a screen that has already
    // stood still.
    s.app.batcher().setFrameReuse(true);
    for (int i = 0; i < 2; ++i) { // the second still frame is the one kept
        s.clear();
        s.submitTree();
        SDL_RenderFlush(s.renderer());
    }
    timeSubmissions(state, s);
}

// Registration only records the function; the screen is built when a benchmark first runs.
BENCHMARK(BM_SubmitCpu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Flattened)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Unchanged)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Both hints must be set before the first `screen()` call creates the app, because SDL reads
    // them when it starts video and creates the renderer. Batching keeps commands queued until a
    // flush, which the submission timings rely on.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    benchmark::Initialize(&argc, argv);
    // `Initialize` has removed the flags it knows, so whatever is left is an error, caught before
    // the screen is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
