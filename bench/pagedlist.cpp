// A paged grid of 200 card cells (a framed card image each) followed by the finger on every frame
// and turned to a new page every 30 frames, against 200 static images of the same picture at the
// same places, both drawn in full each frame: frame_ratio. A still list must then be resubmitted
// through the unchanged-frame path without walking the tree (still_reused).
#include "engine/app/App.h"
#include "engine/display/Image.h"
#include "engine/display/Redraw.h"
#include "engine/display/Texture.h"
#include "engine/display/TouchProcessor.h"
#include "engine/io/PackagedFiles.h"
#include "game/GameContext.h"
#include "game/common/components/MyList.h"
#include "game/configs/AssetMng.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int rows = 10, columns = 20, cellW = 44, cellH = 66, gap = 6;
bool failed = false;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::shared_ptr<Texture> frameOf(int quality) {
    return AssetMng::getTexture("CardFrame_" + std::to_string(quality));
}

// A card frame of the quality its item names.
class CardCell : public MyBaseListRender {
public:
    CardCell() {
        image_ = Image::create(frameOf(1));
        image_->setScale(cellW / image_->width(), cellH / image_->height());
        addChild(image_);
    }
    void draw() override {
        MyBaseListRender::draw();
        const int* quality = std::any_cast<int>(&data());
        image_->setTexture(frameOf(quality ? *quality : 1));
    }

private:
    std::shared_ptr<Image> image_;
};

struct Scene {
    GameContext::Scope context;
    App app{AppConfig{.width = 1190, .height = 700, .headless = true}};
    SpritePtr screen = Sprite::create();
    SpritePtr images = Sprite::create();
    std::shared_ptr<MyList> list;
    TouchProcessor touches{app.stage()};
    int page = 0;

    Scene() {
        PackagedFiles::setRoot(ELM_BINARY_DIR);
        AssetMng::init();
        AssetMng::loadTmpTextureAtlas("cards");
        app.stage().addChild(screen);
        list = MyList::getMyList(595, 2, rows, columns, cellW, cellH, gap, gap, MyList::renderOf<CardCell>(),
                                 screen.get());
        turn();
        for (const auto& cell : list->listRenders()) {
            auto image = Image::create(frameOf(1));
            image->setScale(cellW / image->width(), cellH / image->height());
            const Point at = cell->localToGlobal({0, 0});
            image->setPosition(at.x, at.y);
            images->addChild(image);
        }
    }
    void turn() {
        std::vector<std::any> items;
        for (int i = 0; i < rows * columns; ++i)
            items.emplace_back(1 + (i + page) % 6);
        ++page;
        list->setDataProvider(std::move(items));
    }
    void frame(DisplayObject& root) {
        SDL_SetRenderDrawColor(app.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(app.renderer());
        app.batcher().render(root);
        SDL_RenderFlush(app.renderer());
    }
};

Scene& scene() {
    static Scene instance;
    return instance;
}

void BM_PagedListSwipe(benchmark::State& state) {
    Scene& s = scene();
    double listMs = 0, imageMs = 0;
    int n = 0;
    s.touches.pointerDown(300, 350);
    for (auto _ : state) {
        // The finger sweeps 40..240 px right of where it went down, a new page every 30 frames.
        if (++n % 30 == 0) {
            s.touches.pointerUp(300, 350);
            s.turn();
            s.touches.pointerDown(300, 350);
        }
        s.touches.pointerMove(300 + 40 + (n * 7) % 200, 350);
        s.app.batcher().setFrameReuse(true);
        auto t0 = Clock::now();
        s.frame(s.app.stage());
        listMs += msSince(t0);
        s.app.batcher().setFrameReuse(false);
        t0 = Clock::now();
        s.frame(*s.images);
        imageMs += msSince(t0);
    }
    s.touches.pointerUp(300, 350);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["frame_ratio"] = imageMs > 0 ? listMs / imageMs : 0;
    state.counters["list_ms"] = listMs / iterations;
    state.counters["image_ms"] = imageMs / iterations;
}

// Still: the second frame after the last change is submitted again from the kept calls.
void BM_PagedListStill(benchmark::State& state) {
    Scene& s = scene();
    s.app.batcher().setFrameReuse(true);
    s.frame(s.app.stage());
    const auto revision = redrawRevision();
    double stillMs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        s.frame(s.app.stage());
        stillMs += msSince(t0);
    }
    const bool reused = redrawRevision() == revision;
    if (!reused) {
        failed = true;
        state.SkipWithError("a still list asked for a redraw");
    }
    state.counters["still_reused"] = reused ? 1 : 0;
    state.counters["still_ms"] = stillMs / static_cast<double>(state.iterations());
}

BENCHMARK(BM_PagedListSwipe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagedListStill)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
