/*
 * Builds small screens, each with one known fault or none, and checks that shotcheck::inspect
 * reports just the checks expected. The helpers make the texts, plates and trimmed pictures, a
 * table pairs each screen with its expected checks, and the loop builds each one on a new stage
 * and inspects it.
 */
#include "ComponentsFixture.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "game/PackagedArt.h"
#include "game/ShotStage.h"

#include <functional>
#include <vector>

namespace {

using shotcheck::Check;

std::shared_ptr<engine::TextField> text(double x, double y, double w, double h, const std::string& s,
                                        bool wrap = true, int size = 24) {
    engine::TextFormat format =
        AssetMng::textFormat(AssetMng::DEFAULT_FONT, size, 0xFFFFFF, false, "center", "center");
    // Decides how a long text fails: without wrapping it grows too wide, with wrapping too tall.
    format.wordWrap = wrap;
    auto tf = engine::TextField::create(w, h, s, format);
    tf->setPosition(x, y);
    return tf;
}

// A text, a plate `width` wide over it from the left, and a second text on the plate.
std::function<void(engine::Sprite&)> textUnderAPlate(double width) {
    // The width is captured by value because the function runs later, when the table's case is
    // built. The plate starts at 80, so 300 covers the first text's box from 100 to 300 and 100
    // ends at 180, part way through it.
    return [width](engine::Sprite& s) {
        s.addChild(text(100, 100, 200, 50, "银子"));
        auto plate = engine::Quad::create(width, 100, 0x223344);
        plate->setPosition(80, 80);
        s.addChild(plate);
        s.addChild(text(110, 105, 200, 50, "金子"));
    };
}

// A picture trimmed as the packer trims one: 20 by 20 painted at (40, 10) of a 100 by 40 frame,
// whose corner stands at `x`.
std::function<void(engine::Sprite&)> trimmedPicture(double x) {
    return [x](engine::Sprite& s) {
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(pixels, nullptr, 0xFFFFFFFF);
        const auto sheet = engine::Texture::fromSurface(*pixels);
        SDL_FreeSurface(pixels);
        // The negative offsets of the frame put the painted part at 40, 10. With the corner at -30
        // it begins at 10, on the canvas. At -50 it begins at -10 and crosses the edge.
        auto image =
            engine::Image::create(engine::Texture::fromTexture(sheet, {0, 0, 20, 20}, {{-40, -10, 100, 40}}));
        image->setPosition(x, 100);
        s.addChild(image);
    };
}

// A screen to build and the checks that must fail on it, in the order they are first reported.
struct Case {
    const char* name;
    std::function<void(engine::Sprite&)> build;
    std::vector<Check> expected;
};

// Each check fails on the fault it stands for, and a sound screen passes all of them.
TEST(ShotCheck, EachFaultIsFoundAndNothingElse) {
    const Case cases[] = {
        {"sound",
         [](engine::Sprite& s) {
             s.addChild(text(100, 100, 200, 50, "确定"));
             s.addChild(text(100, 160, 200, 50, "取消"));
         },
         {}},
        {"too wide",
         [](engine::Sprite& s) { s.addChild(text(100, 100, 60, 40, "一段不能换行的长文字", false)); },
         {Check::TextFits}},
        {"too tall",
         [](engine::Sprite& s) { s.addChild(text(100, 100, 60, 30, "一段会换成好几行的长文字")); },
         {Check::TextFits}},
        // A word as wide as the line keeps the last one alone.
        {"lonely word",
         [](engine::Sprite& s) {
             // Measures the word without wrapping, so that the box below fits it with 2 to spare
             // and pushes "ok" onto a line of its own.
             const double word = text(0, 0, 400, 60, "Wonderful", false)->textBounds().width;
             s.addChild(text(100, 100, word + 2 * engine::TextLayout::gutter + 2, 120, "Wonderful ok"));
         },
         {Check::TextFits}},
        {"off the canvas",
         [](engine::Sprite& s) { s.addChild(engine::Quad::create(100, 40, 0x336699)); },
         {Check::OnCanvas}},
        {"clear margin off the canvas", trimmedPicture(-30), {}},
        {"painted part off the canvas", trimmedPicture(-50), {Check::OnCanvas}},
        {"hidden off the canvas",
         [](engine::Sprite& s) {
             // Lies half off the canvas like a real fault, but is invisible and so must not be
             // reported.
             auto q = engine::Quad::create(100, 40, 0x336699);
             q->setPosition(-50, 10);
             q->setVisible(false);
             s.addChild(q);
         },
         {}},
        {"missing picture",
         [](engine::Sprite& s) { AssetMng::getImg("noSuchPicture", 10, 10, &s, 0, 0); },
         {Check::PictureFound}},
        {"text over text",
         [](engine::Sprite& s) {
             s.addChild(text(100, 100, 200, 50, "银子"));
             s.addChild(text(110, 105, 200, 50, "金子"));
         },
         {Check::TextApart}},
        {"text under a plate", textUnderAPlate(300), {}},
        {"text partly under a plate", textUnderAPlate(100), {Check::TextApart}},
    };
    GameTestContext context;
    // The art serves all the cases, while the stage is new for each one, so no screen is left over
    // in the next.
    PackagedArt art;
    for (const Case& c : cases) {
        // Fitted as the client fits it: the canvas's own clip must not hide what crosses its edge.
        ShotStage stage(1190, 700);
        ASSERT_TRUE(stage.ok()) << stage.error();
        auto screen = engine::Sprite::create();
        // Only this case moves the whole screen, which puts 30 of the quad's 100 pixels past the
        // left edge.
        screen->setPosition(c.name == std::string("off the canvas") ? -30 : 0, 0);
        stage.root()->addChild(screen);
        c.build(*screen);
        const auto faults =
            shotcheck::inspect(*stage.root(), {{0, 0, 1190, 700}}, stage.takeMissingPictures());
        // Several faults of one check count once, since the table names checks and not the number
        // of faults.
        std::vector<Check> found;
        for (const auto& f : faults)
            if (std::find(found.begin(), found.end(), f.check) == found.end()) found.push_back(f.check);
        EXPECT_EQ(found, c.expected) << c.name << (faults.empty() ? "" : ": " + faults[0].what);
    }
}

} // namespace
