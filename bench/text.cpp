// A screen of 3000 Chinese characters in 150 glowing labels, drawn again after its first frame,
// against image quads of exactly the sizes and places of the glyph quads the labels draw (the glow's
// among them), drawn through the display tree from copies of the glyph pages, so each image shows the
// pixels of its glyph.
//
// Two ratios: cpu_ratio, the walk, batching and submission into the renderer's command queue (not yet
// drawn), and frame_ratio, the whole frame with its drawing.
#include "engine/app/App.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureRoot.h"
#include "engine/text/Ttf.h"
#include "engine/text/Utf8.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int labels = 150;
constexpr int charsPerLabel = 20;
constexpr int fontSize = 20;
bool failed = false;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The quads of a frame as drawn, one by one.
struct QuadSink : RenderSupport {
    std::vector<SDL_Vertex> vertices;
    std::vector<TextureRoot*> textures; // one per quad
    void addQuads(std::span<const SDL_Vertex> v, TextureRoot* texture, BlendMode, ColorFilter) override {
        vertices.insert(vertices.end(), v.begin(), v.end());
        textures.insert(textures.end(), v.size() / 4, texture);
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

struct Scene {
    App app{AppConfig{.width = 1190, .height = 700, .headless = true}};
    SpritePtr text = Sprite::create();
    SpritePtr images = Sprite::create();
    std::size_t glyphQuads = 0;

    Scene() {
        // Measure the walk of the tree, not the replay of an unchanged frame.
        app.batcher().setFrameReuse(false);
        TextFormat format;
        format.font = "STHeitiSC-Medium";
        format.size = fontSize;
        format.color = 0xFFFFFF;
        format.autoScale = true;
        format.glow = true;
        for (int i = 0; i < labels; ++i) {
            std::string s;
            for (int k = 0; k < charsPerLabel; ++k)
                utf8::append(s, static_cast<char32_t>(0x4E00 + (i * charsPerLabel + k) * 7 % 2000));
            auto field = TextField::create(charsPerLabel * fontSize + 20, fontSize + 12, s, format);
            field->setPosition(i % 3 * 396, i / 3 * 14);
            text->addChild(field);
        }
        frame(*text); // lays out and rasterises
        mirrorGlyphQuads();
        frame(*images);
    }

    // One image per glyph quad: the glyph's cell in a copy of its page, scaled onto the glyph's place.
    void mirrorGlyphQuads() {
        QuadSink sink;
        text->render(sink, RenderState{});
        // Same pixels as the glyphs: SDL copies an opaque tile's texels but blends glowing glyphs' dearly.
        std::map<TextureRoot*, std::shared_ptr<Texture>> sheets;
        std::map<std::tuple<TextureRoot*, int, int, int, int>, std::shared_ptr<Texture>> regions;
        glyphQuads = sink.vertices.size() / 4;
        for (std::size_t q = 0; q < glyphQuads; ++q) {
            const SDL_Vertex* v = &sink.vertices[q * 4];
            TextureRoot* page = sink.textures[q];
            auto& sheet = sheets[page];
            if (!sheet) sheet = Texture::fromSurface(*page->surface());
            auto texel = [](float coord, int size) { return static_cast<int>(std::lround(coord * size)); };
            const int x = texel(v[0].tex_coord.x, page->width()), y = texel(v[0].tex_coord.y, page->height());
            const int w = texel(v[3].tex_coord.x, page->width()) - x;
            const int h = texel(v[3].tex_coord.y, page->height()) - y;
            auto& region = regions[{page, x, y, w, h}];
            if (!region) region = Texture::fromTexture(sheet, {double(x), double(y), double(w), double(h)});
            auto image = Image::create(region);
            image->setPosition(v[0].position.x, v[0].position.y);
            image->setScale((v[3].position.x - v[0].position.x) / w, (v[3].position.y - v[0].position.y) / h);
            images->addChild(image);
        }
    }

    SDL_Renderer* renderer() { return app.renderer(); }
    void clear() {
        SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
        SDL_RenderClear(renderer());
    }
    void frame(Sprite& root) {
        clear();
        app.batcher().render(root);
        SDL_RenderFlush(renderer());
    }
};

Scene& scene() {
    static Scene instance;
    return instance;
}

void report(benchmark::State& state, const char* name, double textMs, double imageMs) {
    const double n = static_cast<double>(state.iterations());
    state.counters[std::string(name) + "_ratio"] = imageMs > 0 ? textMs / imageMs : 0;
    state.counters["text_ms"] = textMs / n;
    state.counters["image_ms"] = imageMs / n;
    state.counters["glyph_quads"] = static_cast<double>(scene().glyphQuads);
}

// Walk, batching and submission: the commands are queued, drawn outside the timing.
void BM_TextCpu(benchmark::State& state) {
    Scene& s = scene();
    const auto calls = Ttf::calls();
    double textMs = 0, imageMs = 0;
    for (auto _ : state) {
        s.clear();
        auto t0 = Clock::now();
        s.app.batcher().render(*s.text);
        textMs += msSince(t0);
        SDL_RenderFlush(s.renderer());
        s.clear();
        t0 = Clock::now();
        s.app.batcher().render(*s.images);
        imageMs += msSince(t0);
        SDL_RenderFlush(s.renderer());
    }
    if (Ttf::calls() != calls) {
        failed = true;
        state.SkipWithError("SDL_ttf was called on a frame with unchanged labels");
    }
    report(state, "cpu", textMs, imageMs);
}

// The whole frame, drawing included.
void BM_TextFrame(benchmark::State& state) {
    Scene& s = scene();
    double textMs = 0, imageMs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        s.frame(*s.text);
        textMs += msSince(t0);
        t0 = Clock::now();
        s.frame(*s.images);
        imageMs += msSince(t0);
    }
    report(state, "frame", textMs, imageMs);
}

BENCHMARK(BM_TextCpu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
