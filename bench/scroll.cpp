// A 500-line rich text scrolling 3 px a frame in a text area, against as many static text fields as
// the area shows, holding the same lines, drawn at rest. Both walk the tree every frame (no reuse of
// an unchanged frame); the figure is the ratio of whole frames, drawing included.
#include "engine/app/App.h"
#include "engine/display/TextField.h"
#include "game/GameContext.h"
#include "game/common/components/MyTextArea.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int lines = 500;

class ScrollingText : public MyTextArea {
public:
    void scrollTo(int position) {
        scrollPosition = position;
        draw();
    }

protected:
    friend class BaseSprite;
    using MyTextArea::MyTextArea;
};

struct Scene {
    GameContext::Scope context;
    App app{AppConfig{.width = 1190, .height = 700, .headless = true}};
    SpritePtr scrolling = Sprite::create();
    SpritePtr still = Sprite::create();
    std::shared_ptr<ScrollingText> area;
    int shown = 0;
    int position = 0;

    Scene() {
        app.batcher().setFrameReuse(false);
        area = BaseSprite::create<ScrollingText>(*scrolling, 1100, 660, 24, 0xFFFFFF, false, 4);
        area->setPosition(40, 20);
        scrolling->addChild(area);
        std::string text;
        for (int i = 0; i < lines; ++i)
            text += "第" + std::to_string(i) +
                    "行 <font color='#F2C14E'>金币</font> 与 <font color='#00CC00'>绿色品质</font> "
                    "的卡牌在此处获得奖励 reward line text<br>";
        area->setHtmlText(text);
        area->scrollTo(0);
        // The same lines as static fields, one a row, as the area lays them out.
        for (int i = 0; i < area->numChildren(); ++i) {
            auto line = std::dynamic_pointer_cast<TextField>(area->childAt(i));
            if (!line || !line->visible()) continue;
            auto copy =
                TextField::create(line->fieldWidth(), line->fieldHeight(), line->text(), line->format());
            copy->setPosition(40, 20 + line->y());
            still->addChild(copy);
            ++shown;
        }
        frame(*scrolling);
        frame(*still);
    }
    void frame(Sprite& root) {
        SDL_SetRenderDrawColor(app.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(app.renderer());
        app.batcher().render(root);
        SDL_RenderFlush(app.renderer());
    }
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_ScrollFrame(benchmark::State& state) {
    static Scene s;
    double textMs = 0, stillMs = 0;
    for (auto _ : state) {
        s.position = s.position <= s.area->maxV() ? 0 : s.position - 3;
        auto t0 = Clock::now();
        s.area->scrollTo(s.position);
        s.frame(*s.scrolling);
        textMs += msSince(t0);
        t0 = Clock::now();
        s.frame(*s.still);
        stillMs += msSince(t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_ratio"] = stillMs > 0 ? textMs / stillMs : 0;
    state.counters["scroll_ms"] = textMs / n;
    state.counters["still_ms"] = stillMs / n;
    state.counters["fields"] = s.shown;
}

BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
