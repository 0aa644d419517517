// Building the largest layout of the client configuration into a screen, against pugixml's parse of
// the same entry plus creating as many bare images as it has elements. Reports the ratio.
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "engine/core/FrameServices.h"
#include "engine/display/Image.h"
#include "engine/io/PackagedFiles.h"
#include "game/GameContext.h"
#include "game/common/display/BaseUI.h"
#include "game/common/vo/Picture.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/PoolMng.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int BUILDS = 50;

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// A screen that builds its layout in its initialize, as screens do.
class LayoutUI : public BaseUI {
public:
    static std::string& layout() {
        static std::string name;
        return name;
    }

protected:
    void initialize() override { generateUI(layout()); }

private:
    friend class BaseUI;
    LayoutUI() : BaseUI(MID_LAYER) {}
};

// Loads the atlases that hold the textures of layout `name`, as its screen does before building it:
// the build then makes the layout's own pictures, not stand-ins for missing ones.
void loadArtOf(const std::string& name) {
    std::set<std::string> textures;
    for (auto e : ItemMng::getXMLConfig(name).children("e"))
        if (const auto& record = AssetMng::getPicture(e.attribute("f").as_string()))
            for (const auto& picture : {record, record->up, record->over, record->down, record->lab})
                if (picture) textures.insert(picture->txtName);
    for (const auto& description : ItemMng::xmlConfigNames(".xml")) {
        const auto regions = ItemMng::getXMLConfig(description).children("SubTexture");
        if (std::ranges::any_of(regions,
                                [&](auto r) { return textures.count(r.attribute("name").as_string()); }))
            AssetMng::loadTmpTextureAtlas(description.substr(0, description.size() - 4));
    }
}

void BM_LayoutBuildVsParseAndImages(benchmark::State& state) {
    engine::FrameServices::Scope services(0);
    GameContext::Scope context;
    engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
    AssetMng::init();
    ItemMng::initClientConfig();
    PoolMng::init();
    for (const char* atlas : AssetMng::BASEUI_RES)
        AssetMng::loadTmpTextureAtlas(atlas);
    AssetMng::loadTmpTextureAtlas("loading");

    std::string largest;
    int elements = 0;
    for (const auto& name : ItemMng::xmlConfigNames(".ui")) {
        int count = 0;
        for (auto e : ItemMng::getXMLConfig(name).children("e")) {
            (void)e;
            ++count;
        }
        if (count > elements) {
            elements = count;
            largest = name;
        }
    }
    loadArtOf(largest);
    std::ostringstream text;
    ItemMng::getXMLConfig(largest).print(text);
    const std::string xml = text.str();
    auto texture = AssetMng::getTexture("loading_bg");
    LayoutUI::layout() = largest;

    double buildTime = 0, baseTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < BUILDS; ++i) {
            pugi::xml_document doc;
            doc.load_buffer(xml.data(), xml.size());
            benchmark::DoNotOptimize(doc.first_child());
            for (int k = 0; k < elements; ++k)
                benchmark::DoNotOptimize(engine::Image::create(texture));
        }
        auto t1 = Clock::now();
        for (int i = 0; i < BUILDS; ++i)
            benchmark::DoNotOptimize(BaseUI::create<LayoutUI>());
        auto t2 = Clock::now();
        baseTime += seconds(t0, t1);
        buildTime += seconds(t1, t2);
        state.SetIterationTime(seconds(t1, t2) / BUILDS);
    }
    state.counters["elements"] = elements;
    state.counters["vs_parse_and_images"] = buildTime / baseTime;
}
BENCHMARK(BM_LayoutBuildVsParseAndImages)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
