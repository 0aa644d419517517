// Reading the item configuration against the bare inflate of the same file, and loading the client
// configuration against pugixml's bare parse of the same XML. Each reports its ratio.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <zlib.h>

#include "game/GameContext.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/net/DebugMng.h"

namespace {
using Clock = std::chrono::steady_clock;

// Pass the earlier point first, or the result is negative. The duration is counted in double, so
// fractions of a second survive.
double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Builds 5000 records with keys that do not overlap: 1001 to 1040, 10001 to 14837, 110001 to
// 110010, 210001 to 210099 and 230001 to 230014. The text is the same on every call, so runs can
// be compared.
std::string itemConfigText() {
    std::string text;
    // Appends one record as key, underscore, type, colon, description and a blank line. The first
    // one comes out as "1001_0:#等级:1##升级所需求经验:97#". Each field sits between its own pair of #
    // signs, so neighbouring fields meet in "##", also where a literal is split over two source
    // lines.
    auto add = [&](int bid, int type, const std::string& desc) {
        text += std::to_string(bid) + "_" + std::to_string(type) + ":" + desc + "\n\n";
    };
    for (int i = 1; i <= 40; ++i)
        add(1000 + i, 0, "#等级:" + std::to_string(i) + "##升级所需求经验:" + std::to_string(i * 97) + "#");
    for (int i = 1; i <= 99; ++i)
        add(210000 + i, 21, "#经验基数:" + std::to_string(i * 53) + "#");
    for (int i = 1; i <= 14; ++i)
        add(230000 + i, 23, "#经验:" + std::to_string(i * 31) + "#");
    for (int i = 1; i <= 10; ++i)
        add(110000 + i, 11,
            "#名称:VIP" + std::to_string(i) + "##经验:" + std::to_string(i * 500) + "##背包容量:4#");
    // The loops above wrote 40 + 99 + 14 + 10 = 163 records, so this one adds 4837 to reach 5000.
    // Changing a count above means changing 163 here and in the lookup of the last record in the
    // benchmark below.
    for (int bid = 1; bid <= 5000 - 163; ++bid) {
        // Cycling through five kinds mixes short and long descriptions along the whole text
        // instead of grouping them. The last bid, 4837, leaves remainder 2, so the final record,
        // 14837, has type 3.
        int kind = bid % 5;
        std::string n = std::to_string(bid);
        if (kind == 0)
            add(10000 + bid, 1,
                "#名称:英雄" + n +
                    "##卡片品质:2##英雄类型:3##英雄成长:1.2##星级成长:2##HP星级成长:15#"
                    "#初始力量:30##初始智慧:25##初始敏捷:20##初始灵巧:18##初始HP:400##力量成长:2.5##智慧成长:"
                    "2.2#"
                    "#敏捷成长:2##灵巧成长:1.8##HP成长:35##初始星级:1##插槽数:3##技能ID:70001##形象:hero" +
                    n + "#");
        else if (kind == 1)
            add(10000 + bid, 6,
                "#名称:怪物" + n +
                    "##等级:12##是否BOSS:1##怪物品质:2##怪物类型:1##力量:90##智慧:70#"
                    "#敏捷:66##灵巧:50##HP:900##技能ID:70002##形象:monster1##掉落装备ID，几率:30101,10#");
        else if (kind == 2)
            add(10000 + bid, 3,
                "#名称:魂" + n +
                    "##道具类型:1##道具品质:2##道具成长:1.08##初始力量:16#"
                    "#特殊效果:0##特殊效果概率:0##说明:镶嵌后提升力量#");
        else if (kind == 3)
            add(10000 + bid, 5,
                "#名称:场景" + n + "##排序:1##活力:6##波数:3##怪物:60001,60002,60101##地图:map1#");
        else
            add(10000 + bid, 7,
                "#名称:技能" + n +
                    "##名字:n##始发动画:b##飞行动画:f##弹道音效:21##受击动画:h#"
                    "#命中音效:31##特效类型:2##坐标:0|595,330##技能说明:造成伤害#");
    }
    return text;
}

std::string compress(const std::string& text) {
    // compressBound gives the largest size the packed data can take. compress2 reads it as the
    // room available and overwrites it with the bytes written, which is why the string is cut
    // afterwards.
    uLongf size = compressBound(text.size());
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
              text.size(), Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

// The caller has to know the unpacked size, as uncompress needs room for the whole text. The
// returned string is always exactly that long.
std::string inflateAll(const std::string& packed, std::size_t size) {
    std::string out(size, '\0');
    uLongf len = size;
    uncompress(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(packed.data()),
               packed.size());
    return out;
}

// The context is declared outside the loop, so the one filled by the last iteration is still alive
// when the final record is looked up after it.
void BM_ItemConfigReadVsInflate(benchmark::State& state) {
    const std::string text = itemConfigText();
    const std::string packed = compress(text);
    double inflateTime = 0, readTime = 0;
    // Each load starts from an empty context, set up outside the timing.
    std::optional<GameContext::Scope> scope;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // The inflated string is made anew in each iteration, because the load below is handed it
        // by move. Its allocation counts towards the inflate time.
        std::string unpacked = inflateAll(packed, text.size());
        auto t1 = Clock::now();
        scope.reset();
        scope.emplace();
        auto t2 = Clock::now();
        ItemMng::loadItemConfig(std::move(unpacked), {});
        auto t3 = Clock::now();
        inflateTime += seconds(t0, t1);
        readTime += seconds(t2, t3);
        state.SetIterationTime(seconds(t2, t3));
    }
    // The last record is indexed and reads on request.
    state.counters["last_record_read"] = ItemMng::getItemByBId<BaseItem>(10000 + 5000 - 163, false) ? 1 : 0;
    // Both sums cover the same iterations, so their quotient needs no averaging: 30 ms of reading
    // over 10 ms of inflating gives 3.
    state.counters["vs_inflate"] = readTime / inflateTime;
}
BENCHMARK(BM_ItemConfigReadVsInflate)->UseManualTime()->Unit(benchmark::kMillisecond);

std::string clientConfigXml() {
    std::string xml = "<clientconfig>\n<config name=\"forbidden.txt\">";
    for (int i = 0; i < 300; ++i)
        xml += "词" + std::to_string(i) + "\r\n";
    xml += "</config>\n<config name=\"pictures.config\"><pic>";
    // As the packaged tables are: runs of four plain pictures and the button made of them, and a
    // frame and a colour area now and then.
    for (int i = 0; i < 1500; ++i) {
        // The number in the name is the loop index, which lets buttons and screen elements refer
        // to pictures by arithmetic.
        const std::string n = "pic_" + std::to_string(i);
        // The two tests on 50 must come before the one on 5: 49 also leaves 4 when divided by 5
        // and would become a button. Each 50 entries hold 39 plain pictures, 9 buttons, one frame
        // and one colour area.
        if (i % 50 == 48) {
            xml += "<p f=\"" + n + "\" w=\"400\" h=\"300\" t=\"9\" lx=\"24\" ly=\"24\" ry=\"276\"/>";
        } else if (i % 50 == 49) {
            // The value is 2 to the power 31, one more than a signed 32-bit integer can hold.
            xml += "<p f=\"" + n + "\" t=\"6\" c=\"2147483648\"/>";
        } else if (i % 5 == 4) {
            // Names the four entries just before the button: pic_9 takes pic_5 to pic_8. They are
            // always plain pictures, since the only run containing a frame ends in a colour area.
            auto part = [&](int k) { return "pic_" + std::to_string(i - 4 + k); };
            xml += "<p f=\"" + n + "\" w=\"220\" h=\"80\" t=\"5\" l=\"" + part(0) + "\" u=\"" + part(1) +
                   "\" o=\"" + part(2) + "\" d=\"" + part(3) + "\"/>";
        } else {
            xml += "<p f=\"" + n + "\" w=\"220\" h=\"80\" t=\"4\"/>";
        }
    }
    xml += "</pic></config>\n";
    for (int i = 0; i < 60; ++i) {
        xml += "<config name=\"Screen" + std::to_string(i) + ".ui\"><u w=\"1190\" h=\"700\">";
        // Elements use pic_0 to pic_59, so every screen refers to all four sorts of picture, among
        // them the frame pic_48 and the colour area pic_49.
        for (int j = 0; j < 60; ++j)
            xml += "<i n=\"el" + std::to_string(j) + "\" p=\"pic_" + std::to_string(j) + "\" x=\"" +
                   std::to_string(j * 7) + "\" y=\"" + std::to_string(j * 5) + "\" w=\"100\" h=\"40\"/>";
        xml += "</u></config>\n";
    }
    for (int i = 0; i < 10; ++i) {
        xml += "<config name=\"atlas" + std::to_string(i) + ".xml\"><TextureAtlas imagePath=\"a.png\">";
        // Region names restart at r0 in each atlas, so the same 150 names occur ten times.
        for (int j = 0; j < 150; ++j)
            xml += "<SubTexture name=\"r" + std::to_string(j) + "\" x=\"" + std::to_string(j) +
                   "\" y=\"0\" width=\"32\" height=\"32\"/>";
        xml += "</TextureAtlas></config>\n";
    }
    // CDATA keeps the font tag as plain text; without it the parser would make it a child element.
    for (int i = 0; i < 10; ++i)
        xml += "<config name=\"rule" + std::to_string(i) +
               ".rule\"><![CDATA[<font color='#ffcc00'>规则</font>\r\n1. 说明\r\n2. 说明]]></config>\n";
    return xml + "</clientconfig>";
}

void BM_ClientConfigLoadVsParse(benchmark::State& state) {
    const std::string xml = clientConfigXml();
    std::optional<GameContext::Scope> fresh;
    double parseTime = 0, loadTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        pugi::xml_document doc;
        // The buffer is parsed from a copy pugixml makes, so the source text stays whole for the
        // next iteration.
        doc.load_buffer(xml.data(), xml.size());
        benchmark::DoNotOptimize(doc.first_child());
        auto t1 = Clock::now();
        // As at start-up: the load starts from empty tables, as the parse from an empty document.
        fresh.reset();
        fresh.emplace();
        AssetMng::init();
        // The load is given its own copy to consume, made before the clock starts so that copying
        // is not charged to it.
        std::string copy = xml;
        auto t2 = Clock::now();
        ItemMng::loadClientConfig(std::move(copy));
        auto t3 = Clock::now();
        parseTime += seconds(t0, t1);
        loadTime += seconds(t2, t3);
        state.SetIterationTime(seconds(t2, t3));
    }
    state.counters["bytes"] = static_cast<double>(xml.size());
    // Index 1499 is the last picture written and leaves 49 when divided by 50, so this looks up a
    // colour area at the very end of the table.
    state.counters["picture_kept"] = AssetMng::getPicture("pic_1499") ? 1 : 0;
    state.counters["vs_parse"] = loadTime / parseTime;
}
// With manual time, the reported figure is what SetIterationTime was given, so the parse and the
// set-up stay out of it.
BENCHMARK(BM_ClientConfigLoadVsParse)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
