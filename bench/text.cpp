// A screen of 3000 Chinese characters in 150 glowing labels, drawn again after its first frame,
// against 3000 image quads of the same size drawn through the display tree.
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureRoot.h"
#include "engine/render/Batcher.h"
#include "engine/text/Ttf.h"
#include "engine/text/Utf8.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

using namespace engine;

namespace {

constexpr int labels = 150;
constexpr int charsPerLabel = 20;
constexpr int fontSize = 20;
bool failed = false;

struct Scene {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1190, 700, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    std::unique_ptr<Batcher> batcher;
    std::shared_ptr<Sprite> text = Sprite::create();
    std::shared_ptr<Sprite> images = Sprite::create();

    Scene() {
        TextureRoot::setRenderer(renderer);
        batcher = std::make_unique<Batcher>(renderer);
        // Measure the walk of the tree, not the replay of an unchanged frame.
        batcher->setFrameReuse(false);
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
        SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(tile, nullptr, 0xFF8040C0);
        auto sheet = Texture::fromSurface(*tile);
        SDL_FreeSurface(tile);
        auto cell = Texture::fromTexture(sheet, {8, 8, fontSize + 4, fontSize + 8});
        for (int i = 0; i < labels * charsPerLabel; ++i) {
            auto image = Image::create(cell);
            image->setPosition(i % 60 * 19.8, i / 60 * 14.0);
            images->addChild(image);
        }
    }
    ~Scene() {
        text.reset();
        images.reset();
        batcher.reset();
        TextureRoot::setRenderer(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    double frameMs(Sprite& root) {
        const auto start = std::chrono::steady_clock::now();
        SDL_RenderClear(renderer);
        batcher->render(root);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
};

void BM_TextSecondFrame(benchmark::State& state) {
    Scene scene;
    scene.frameMs(*scene.text); // lays out and rasterises
    scene.frameMs(*scene.images);
    const auto calls = Ttf::calls();
    double textMs = 0, imageMs = 0;
    int textCalls = 0, imageCalls = 0;
    for (auto _ : state) {
        textMs += scene.frameMs(*scene.text);
        textCalls = scene.batcher->drawCallsLastFrame();
        imageMs += scene.frameMs(*scene.images);
        imageCalls = scene.batcher->drawCallsLastFrame();
    }
    const auto extra = Ttf::calls() - calls;
    if (extra != 0) {
        failed = true;
        state.SkipWithError("SDL_ttf was called on a frame with unchanged labels");
    }
    state.counters["ratio"] = imageMs > 0 ? textMs / imageMs : 0;
    state.counters["textMs"] = textMs / static_cast<double>(state.iterations());
    state.counters["imageMs"] = imageMs / static_cast<double>(state.iterations());
    state.counters["ttfCalls"] = static_cast<double>(extra);
    state.counters["textDrawCalls"] = textCalls;
    state.counters["imageDrawCalls"] = imageCalls;
}
BENCHMARK(BM_TextSecondFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    SDL_Init(SDL_INIT_VIDEO);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return failed ? 1 : 0;
}
