/*
 * Builds screens from short XML strings and checks the display tree, the errors and the rectangles
 * drawn. A test loads a picture table and a layout with useConfig, then pointAtTexture writes the
 * texture name into the records just loaded, so it has to come after that call and before the
 * build or the drawing. Errors from a build collect in errors, and QuadLog lists the quads of an
 * object in drawing order, which lets the frame tests compare piece by piece.
 */
#include "LayoutFixture.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyImage.h"
#include "game/common/display/AreaBatch.h"
#include "game/common/display/MyImgBtnList.h"
#include "game/common/events/MyUIEvent.h"
#include "game/common/vo/Picture.h"

namespace {

// An image, a button, and generated areas over the loading background's texture.
const std::string PICTURES = R"(
  <p f="loading_bg" w="1190" h="700" t="0"/>
  <p f="img1" w="100" h="40" t="1"/>
  <p f="btn" w="200" h="80" t="5"/>
  <p f="fill" w="0" h="0" t="6" c="2164195328"/>
  <p f="clear" w="0" h="0" t="6" c="16711680"/>
  <p f="tile" w="100" h="40" t="7"/>
  <p f="empty" w="10" h="10" t="8"/>
  <p f="frame9" w="40" h="40" t="9" lx="10" ly="10" ry="30"/>
  <p f="frame10" w="40" h="40" t="10" lx="10" ly="10"/>
  <p f="flat9" w="40" h="40" t="9" lx="40" ly="10" ry="30"/>
  <p f="odd" w="10" h="10" t="11"/>
)";

// Wraps the elements in a configuration with one named layout. Both strings go in unescaped, so
// callers pass finished XML.
std::string layout(const std::string& name, const std::string& elements) {
    return "<config name=\"" + name + "\"><u>" + elements + "</u></config>";
}

// The tiled and frame pictures are regions of "loading_bg"; the records name their texture.
void pointAtTexture() {
    // The result of getPicture is used unchecked, so all five names must be in the loaded table.
    for (const char* name : {"img1", "tile", "frame9", "frame10", "flat9"})
        AssetMng::getPicture(name)->txtName = "loading_bg";
}

TEST_F(LayoutTest, LayerCodesDecideStaticOrNamedAndTheContainer) {
    // The container depends on the layer and the kind of picture together: on layer 4 an image
    // goes straight onto the screen while a button goes to btns0. On layer 13 both go to top.
    struct Case {
        int layer;
        const char* picture;
        const char* where; // bg, top, btns0, btns1, screen
    };
    const std::vector<Case> cases{
        {0, "img1", "bg"},     {3, "img1", "bg"},      {7, "img1", "bg"},      {8, "img1", "bg"},
        {9, "img1", "bg"},     {13, "img1", "top"},    {2, "btn", "bg"},       {4, "img1", "screen"},
        {6, "img1", "screen"}, {10, "img1", "screen"}, {14, "img1", "screen"}, {20, "img1", "screen"},
        {4, "btn", "btns0"},   {5, "btn", "btns0"},    {6, "btn", "btns0"},    {10, "btn", "btns1"},
        {11, "btn", "btns1"},  {12, "btn", "btns1"},   {14, "btn", "btns1"},   {13, "btn", "top"},
    };
    std::string elements;
    // The index serves as both the x position and the name. Case 6, a button on layer 2, becomes
    // l="2" x="6" n="e6".
    for (std::size_t i = 0; i < cases.size(); ++i)
        elements += "<e f=\"" + std::string(cases[i].picture) + "\" l=\"" + std::to_string(cases[i].layer) +
                    "\" x=\"" + std::to_string(i) + "\" y=\"7\" w=\"50\" h=\"20\" n=\"e" + std::to_string(i) +
                    "\"/>";
    useConfig(PICTURES, layout("Layers.ui", elements));
    pointAtTexture();
    auto ui = LayoutUI::build("Layers.ui");
    EXPECT_TRUE(errors.empty());
    ASSERT_TRUE(ui->bg && ui->top && ui->btns0 && ui->btns1);
    EXPECT_FALSE(ui->top->touchable());
    // A build that reaches its end flattens all four containers.
    for (engine::Sprite* part : {ui->bg.get(), ui->top.get(), static_cast<engine::Sprite*>(ui->btns0.get()),
                                 static_cast<engine::Sprite*>(ui->btns1.get())})
        EXPECT_TRUE(part->isFlattened());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string where = c.where;
        engine::Sprite* expected = where == "bg"      ? ui->bg.get()
                                   : where == "top"   ? ui->top.get()
                                   : where == "btns0" ? ui->btns0.get()
                                   : where == "btns1" ? ui->btns1.get()
                                                      : static_cast<engine::Sprite*>(ui.get());
        // Elements keep layout order, so the i-th element of each container is found by its x.
        engine::DisplayObjectPtr found;
        // Elements in bg and top carry no name, so the search goes by x. Small whole numbers are
        // exact in a double, which makes the equality test reliable.
        for (int k = 0; k < expected->numChildren(); ++k)
            if (expected->childAt(k)->x() == double(i)) found = expected->childAt(k);
        ASSERT_TRUE(found) << "layer " << c.layer << " " << c.picture;
        // Elements in bg and top lose the name given in the layout and cannot be found by it;
        // those in the button groups or on the screen keep theirs.
        bool named = where != "bg" && where != "top";
        EXPECT_EQ(found->name(), named ? "e" + std::to_string(i) : "") << "layer " << c.layer;
        EXPECT_EQ(ui->find("e" + std::to_string(i)) != nullptr, named) << "layer " << c.layer;
        EXPECT_DOUBLE_EQ(found->y(), 7);
    }
}

TEST_F(LayoutTest, PictureKindsMakeTheirElements) {
    useConfig(PICTURES, layout("Kinds.ui", R"(
        <e f="img1.png" l="0" x="1" y="2" w="50" h="20"/>
        <e f="img1.png" l="10" x="1" y="2" w="50" h="20" n="named"/>
        <e f="btn" l="10" x="30" y="40" w="220" h="90" n="button"/>
        <e f="fill" l="10" x="5" y="6" w="300" h="100" n="fill"/>
        <e f="clear" l="10" w="300" h="100" n="clear"/>
        <e f="tile" l="10" w="250" h="100" n="tile"/>
        <e f="empty" l="10" x="11" y="12" w="30" h="30" n="empty"/>
        <e f="frame9" l="10" w="100" h="80" n="frame9"/>
        <e f="frame10" l="10" w="100" h="80" n="frame10"/>
        <e f="odd" l="10" x="3" y="4" w="30" h="30" n="odd"/>
        <e f="img1" l="10" n="nosize"/>
        <e f="btn" l="10" n="nosizeBtn"/>
    )"));
    pointAtTexture();
    auto ui = LayoutUI::build("Kinds.ui");
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(ui->bg->numChildren(), 1);
    auto plain = std::dynamic_pointer_cast<engine::Image>(ui->bg->childAt(0));
    ASSERT_TRUE(plain);
    // The size comes from the layout, 50 x 20, not from the 100 x 40 of the picture record. The
    // element asks for "img1.png" and still finds the record "img1".
    EXPECT_DOUBLE_EQ(plain->width(), 50);
    EXPECT_DOUBLE_EQ(plain->height(), 20);
    EXPECT_TRUE(ui->get<MyImage>("named"));
    auto button = ui->get<MyBtn>("button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->btnWidth(), 220);
    EXPECT_EQ(button->btnHeight(), 90);
    EXPECT_DOUBLE_EQ(button->cornerX(), 30);
    EXPECT_EQ(button->parent(), ui->btns1.get());

    // Colour: the low 24 bits, opacity from the top byte (0x80 = 128 / 255; 0 invisible).
    auto fill = ui->get<engine::Quad>("fill");
    ASSERT_TRUE(fill);
    // The record holds 2164195328, which is 0x80FF0000: the low 24 bits are the red FF0000 and the
    // top byte 0x80 gives the opacity 128 / 255.
    EXPECT_EQ(fill->color(), 0xFF0000u);
    EXPECT_DOUBLE_EQ(fill->alpha(), 128 / 255.0);
    EXPECT_DOUBLE_EQ(fill->width(), 300);
    EXPECT_DOUBLE_EQ(fill->x(), 5);
    // 16711680 is 0x00FF0000, the same red with a top byte of zero, so the quad exists but is
    // invisible.
    EXPECT_DOUBLE_EQ(ui->get<engine::Quad>("clear")->alpha(), 0);

    // Kinds 7, 9 and 10, the tile and the two frames, all come out as the same class and differ
    // only in the quads they hold.
    EXPECT_TRUE(ui->get<AreaBatch>("tile"));
    EXPECT_TRUE(ui->get<AreaBatch>("frame9"));
    EXPECT_TRUE(ui->get<AreaBatch>("frame10"));
    // Kind 8 and kinds above 10: empty areas with their names and places, drawing nothing.
    for (const char* name : {"empty", "odd"}) {
        auto area = ui->get(name);
        ASSERT_TRUE(area) << name;
        EXPECT_TRUE(QuadLog::of(*area).empty()) << name;
    }
    EXPECT_DOUBLE_EQ(ui->get("empty")->x(), 11);
    EXPECT_DOUBLE_EQ(ui->get("empty")->y(), 12);
    // Without w and h an image keeps its texture's size and a button is of zero size.
    auto nosize = ui->get<MyImage>("nosize");
    auto texture = AssetMng::getTexture("loading_bg");
    EXPECT_DOUBLE_EQ(nosize->width(), texture->width());
    EXPECT_EQ(ui->get<MyBtn>("nosizeBtn")->btnWidth(), 0);
    EXPECT_EQ(ui->get<MyBtn>("nosizeBtn")->btnHeight(), 0);
}

TEST_F(LayoutTest, MissingPictureStopsTheLayoutUnflattened) {
    useConfig(PICTURES, layout("Broken.ui", R"(
        <e f="img1" l="0" w="50" h="20"/>
        <e f="btn" l="10" w="50" h="20" n="first"/>
        <e f="nope.png" l="10" w="50" h="20" n="missing"/>
        <e f="img1" l="10" w="50" h="20" n="after"/>
    )"));
    pointAtTexture();
    auto ui = LayoutUI::build("Broken.ui");
    // The message names the layout and gives the picture as the layout wrote it, suffix included.
    EXPECT_EQ(errors, std::vector<std::string>{"Broken.ui: Picture:nope.png未找到"});
    ASSERT_TRUE(ui->bg && ui->btns1);
    // Flattening comes after the last element, so a build that stops early leaves its containers
    // unflattened.
    EXPECT_FALSE(ui->bg->isFlattened());
    EXPECT_FALSE(ui->btns1->isFlattened());
    EXPECT_TRUE(ui->find<MyBtn>("first"));
    EXPECT_FALSE(ui->find("missing"));
    // This element has a valid picture but follows the missing one, so it is not reached.
    EXPECT_FALSE(ui->find("after"));
    // The two children are bg and btns1, the containers that received the first two elements;
    // unused ones are not on the screen.
    EXPECT_EQ(ui->numChildren(), 2);
}

TEST_F(LayoutTest, TiledFillLeavesTheUncoveredStripEmpty) {
    useConfig(PICTURES, "");
    pointAtTexture();
    auto tile = AreaBatch::getQreaBatch(*AssetMng::getPicture("tile"), 250, 100);
    auto quads = QuadLog::of(*tile);
    // Only whole tiles are laid: 250 / 100 gives two columns and 100 / 40 gives two rows, four
    // quads in all. A strip 50 wide at the right and one 20 high at the bottom stay empty.
    ASSERT_EQ(quads.size(), 4u);
    // Tiles run down the first column before the second begins.
    const double expected[4][2] = {{0, 0}, {0, 40}, {100, 0}, {100, 40}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quads[i].x0, expected[i][0], 1e-3);
        EXPECT_NEAR(quads[i].y0, expected[i][1], 1e-3);
        EXPECT_NEAR(quads[i].x1 - quads[i].x0, 100, 1e-3);
        EXPECT_NEAR(quads[i].y1 - quads[i].y0, 40, 1e-3);
    }
}

// The corners of one expected piece, and whether its picture is mirrored across or up and down.
struct Box {
    double x0, y0, x1, y1;
    bool flipX, flipY;
};

// Compares in drawing order, so the same pieces in another order fail. The size check returns
// before the loop, which keeps the index inside both lists; positions may differ by less than
// 0.001.
void expectBoxes(const std::vector<QuadLog::Quad>& quads, const std::vector<Box>& expected) {
    ASSERT_EQ(quads.size(), expected.size());
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const auto& q = quads[i];
        const auto& e = expected[i];
        EXPECT_TRUE(std::abs(q.x0 - e.x0) < 1e-3 && std::abs(q.y0 - e.y0) < 1e-3 &&
                    std::abs(q.x1 - e.x1) < 1e-3 && std::abs(q.y1 - e.y1) < 1e-3 && q.flipX == e.flipX &&
                    q.flipY == e.flipY)
            << "piece " << i << ": got (" << q.x0 << "," << q.y0 << ")-(" << q.x1 << "," << q.y1 << ") flips "
            << q.flipX << q.flipY;
    }
}

// Piece sizes follow from the 40 x 40 records. With lx 10, ly 10 and ry 30 the top edge is 40 - 10
// = 30 wide, the side 30 - 10 = 20 high and the bottom 40 - 30 = 10 high. The frame without ry has
// sides of 40 - 10 = 30 and makes its bottom from the top pieces flipped. Pieces are drawn whole,
// so in an area 80 high the last side piece of the first frame runs from 70 to 90, and corners
// drawn later lie over the ends of the edges.
TEST_F(LayoutTest, MirroredFramesPlaceTheirPiecesFromTheDrawList) {
    useConfig(PICTURES, "");
    pointAtTexture();
    // Left half: corner 10 x 10, top edge 30 x 10, side 10 x 20, bottom corner and edge 10 high.
    expectBoxes(QuadLog::of(*AreaBatch::getQreaBatch(*AssetMng::getPicture("frame9"), 100, 80)),
                {{0, 0, 10, 10, false, false},
                 {10, 0, 40, 10, false, false},
                 {40, 0, 70, 10, false, false},
                 {70, 0, 100, 10, false, false},
                 {90, 0, 100, 10, true, false},
                 {0, 10, 10, 30, false, false},
                 {0, 30, 10, 50, false, false},
                 {0, 50, 10, 70, false, false},
                 {0, 70, 10, 90, false, false},
                 {90, 10, 100, 30, true, false},
                 {90, 30, 100, 50, true, false},
                 {90, 50, 100, 70, true, false},
                 {90, 70, 100, 90, true, false},
                 {0, 70, 10, 80, false, false},
                 {10, 70, 40, 80, false, false},
                 {40, 70, 70, 80, false, false},
                 {70, 70, 100, 80, false, false},
                 {90, 70, 100, 80, true, false}});
    // Top-left quarter: corner 10 x 10, top edge 30 x 10, side 10 x 30.
    expectBoxes(QuadLog::of(*AreaBatch::getQreaBatch(*AssetMng::getPicture("frame10"), 100, 80)),
                {{0, 0, 10, 10, false, false},
                 {10, 0, 40, 10, false, false},
                 {40, 0, 70, 10, false, false},
                 {70, 0, 100, 10, false, false},
                 {10, 70, 40, 80, false, true},
                 {40, 70, 70, 80, false, true},
                 {70, 70, 100, 80, false, true},
                 {90, 0, 100, 10, true, false},
                 {0, 10, 10, 40, false, false},
                 {0, 40, 10, 70, false, false},
                 {0, 70, 10, 100, false, false},
                 {90, 10, 100, 40, true, false},
                 {90, 40, 100, 70, true, false},
                 {90, 70, 100, 100, true, false},
                 {0, 70, 10, 80, false, true},
                 {90, 70, 100, 80, true, true}});
}

// An edge as wide as the whole picture has no length: nothing is drawn there, nothing divides by it.
TEST_F(LayoutTest, FramePieceOfZeroLengthDrawsNothing) {
    useConfig(PICTURES, "");
    pointAtTexture();
    auto quads = QuadLog::of(*AreaBatch::getQreaBatch(*AssetMng::getPicture("flat9"), 100, 80));
    // The same area takes 18 pieces with the ordinary frame. Here lx equals the width of 40, so
    // the edge is 40 - 40 = 0 wide, and the three top and three bottom edge pieces drop out: 18 -
    // 6 = 12.
    EXPECT_EQ(quads.size(), 12u);
    // A division by the zero length would show up as an infinite or undefined coordinate.
    for (const auto& q : quads)
        EXPECT_TRUE(std::isfinite(q.x0) && std::isfinite(q.x1) && std::isfinite(q.y1));
}

TEST_F(LayoutTest, ButtonGroupDrawsAgainWhenAButtonChangesAndStopsTheNotice) {
    useConfig(PICTURES, layout("Group.ui", R"(
        <e f="btn" l="2" w="50" h="20"/>
        <e f="btn" l="10" w="50" h="20" n="a"/>
        <e f="btn" l="10" x="60" w="50" h="20" n="b"/>
    )"));
    auto ui = LayoutUI::build("Group.ui");
    int reached = 0;
    // Counts the button notices that travel up as far as the screen.
    auto token = ui->addEventListener(MyUIEvent::IMG_BTN_CHANGED, [&](engine::Event&) { ++reached; });
    // Quads added behind the caches show only once a group draws again.
    auto marker = [](engine::Sprite& part) {
        part.addChild(engine::Quad::create(5, 5, 0x00FF00));
        return QuadLog::of(part).size();
    };
    // Zero although a quad was just added: the flattened group still draws from its cache, and its
    // buttons add no quads to the log.
    ASSERT_EQ(marker(*ui->btns1), 0u);
    ASSERT_EQ(marker(*ui->bg), 0u);
    ui->get<MyBtn>("a")->setVisible(false);
    // Hiding the button makes the group draw again, and the one quad now seen is the marker. The
    // group is flattened again afterwards and keeps the notice to itself, so the screen has
    // counted none.
    EXPECT_EQ(QuadLog::of(*ui->btns1).size(), 1u);
    EXPECT_TRUE(ui->btns1->isFlattened());
    EXPECT_EQ(reached, 0);
    // A static button is part of the background: its change goes on and the background stays as it was.
    std::dynamic_pointer_cast<MyBtn>(ui->bg->childAt(0))->setX(3);
    // Still zero, so the background did not draw again, while its button's notice did reach the
    // screen.
    EXPECT_EQ(QuadLog::of(*ui->bg).size(), 0u);
    EXPECT_EQ(reached, 1);
}

} // namespace

namespace {

// Layouts are read once; a build after the configuration or the picture table was read again sees
// the new elements and records.
TEST_F(LayoutTest, ABuildSeesWhatWasReadSinceTheLastOne) {
    // The two layouts differ only in the element's name, so a build from stale data would show
    // itself by finding "first".
    const auto element = [](const char* name) {
        return layout("Again.ui",
                      std::string("<e f=\"img1\" l=\"4\" x=\"1\" y=\"2\" w=\"50\" h=\"20\" n=\"") + name +
                          "\"/>");
    };
    useConfig(PICTURES, element("first"));
    pointAtTexture();
    EXPECT_TRUE(LayoutUI::build("Again.ui")->find<MyImage>("first"));

    useConfig(PICTURES, element("second"));
    pointAtTexture();
    auto again = LayoutUI::build("Again.ui");
    EXPECT_FALSE(again->find<engine::DisplayObject>("first"));
    EXPECT_TRUE(again->find<MyImage>("second"));

    // The same layout, its picture now a button.
    pugi::xml_document pictures;
    // Only the picture table is read again. The layout still asks for "img1" by name, and with its
    // kind changed from 1 to 5 the same element becomes a button.
    ASSERT_TRUE(pictures.load_string(R"(<pic><p f="img1" w="100" h="40" t="5"/></pic>)"));
    AssetMng::initPictureConfig(pictures.child("pic"));
    auto button = LayoutUI::build("Again.ui");
    EXPECT_TRUE(button->find<MyBtn>("second"));
    EXPECT_FALSE(button->find<MyImage>("second"));

    // The assets started again, no picture left: the build stops at the missing one and says so.
    AssetMng::init();
    // Emptied so that the single error counted below belongs to this build.
    errors.clear();
    auto missing = LayoutUI::build("Again.ui");
    EXPECT_FALSE(missing->find<engine::DisplayObject>("second"));
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
