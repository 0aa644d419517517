/*
 * Checks how labels and native text fields take colour, size and alignment, from the arguments
 * they are made with and from later setters. Most tests read the values back from the component
 * and its inner field. The redraw test instead records the label's vertices and compares them with
 * those of a label freshly made with the same settings. Labels are made in two ways whose defaults
 * differ: the factory gives magenta and automatic scaling, plain construction black and no
 * scaling.
 */
#include "ComponentsFixture.h"

#include "engine/display/TextField.h"
#include "engine/text/TextInput.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyOriTF.h"

namespace {

using Text = Components;

TEST_F(Text, ALabelWithoutAColourIsMagenta) {
    auto label = MyLabel::getMyLabel(12, 16, 200, 48, root.get(), "金币");
    EXPECT_EQ(label->color(), 0xFF00FFu);
    EXPECT_EQ(label->parent(), root.get());
    EXPECT_EQ(label->x(), 0);
    EXPECT_EQ(label->tf()->x(), 12);
    EXPECT_EQ(label->tf()->y(), 16);
    EXPECT_EQ(label->tf()->fieldWidth(), 200);
    EXPECT_EQ(label->tf()->fontSize(), 40);
    EXPECT_TRUE(label->autoScale());
    EXPECT_TRUE(label->tf()->glow());
    EXPECT_EQ(label->tf()->glowColor(), 0u);
    EXPECT_EQ(label->tf()->format().glowBlur, 3);
    EXPECT_FALSE(label->touchable());
    EXPECT_TRUE(label->isFlattened());
    EXPECT_EQ(label->text(), "金币");
}

TEST_F(Text, ConstructionTakesItsOwnDefaults) {
    auto label = MyLabel::create(100, 40);
    EXPECT_EQ(label->color(), 0u);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->tf()->fontName(), AssetMng::DEFAULT_FONT);
    EXPECT_FALSE(label->autoScale());
    EXPECT_EQ(label->tf()->hAlign(), engine::HAlign::Center);
    auto left = MyLabel::create(100, 40, "x", 20, 0xFFFFFF, true, "left", "top");
    EXPECT_EQ(left->tf()->hAlign(), engine::HAlign::Left);
    EXPECT_EQ(left->tf()->vAlign(), engine::VAlign::Top);
    EXPECT_TRUE(left->tf()->bold());
}

// Each change is drawn at once, as a label made with it draws: the cached drawing is made again.
TEST_F(Text, ATextChangeShowsInTheFlattenedDrawing) {
    auto label = MyLabel::getMyLabel(0, 0, 300, 60, root.get(), "1");
    const auto narrow = label->getBounds(label.get());
    EXPECT_EQ(narrow.width, 300); // the box, not the ink
    // The check for an empty expected list keeps two blank drawings from passing as equal.
    const auto drawsLike = [&](const std::shared_ptr<MyLabel>& made) {
        Recorded drawn, expected;
        label->render(drawn, {});
        made->render(expected, {});
        return !expected.vertices.empty() && sameVertices(drawn, expected);
    };
    label->setText("一二三四五");
    EXPECT_EQ(label->text(), "一二三四五");
    // Still flattened after the change, so the comparison below reads the cached drawing and would
    // catch a stale one.
    EXPECT_TRUE(label->isFlattened());
    EXPECT_TRUE(drawsLike(MyLabel::getMyLabel(0, 0, 300, 60, nullptr, "一二三四五")));
    label->setColor(0x00FF00);
    EXPECT_EQ(label->tf()->color(), 0x00FF00u);
    EXPECT_TRUE(drawsLike(MyLabel::getMyLabel(0, 0, 300, 60, nullptr, "一二三四五", 0x00FF00)));
    label->setText("一二三四五六七八九十一二三四五六七八九十");
    label->setAutoScale(false);
    EXPECT_FALSE(label->tf()->autoScale());
    auto unshrunk =
        MyLabel::getMyLabel(0, 0, 300, 60, nullptr, "一二三四五六七八九十一二三四五六七八九十", 0x00FF00);
    // The factory turns scaling on, so the reference label needs the same switch before the two
    // can match.
    unshrunk->setAutoScale(false);
    EXPECT_TRUE(drawsLike(unshrunk));
}

TEST_F(Text, ANativeFieldReadsItsDefaultColourUntilOneIsWritten) {
    auto field = MyOriTF::create(AssetMng::getOriTF(10, 10, 300, 50, 12, "", 0x336699));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->color(), 0x336699u);
    field->setColor(0x00FF00);
    EXPECT_EQ(field->color(), 0x00FF00u);
    EXPECT_EQ(field->input()->color(), 0x00FF00u);
    // Zero counts as no colour written: the field falls back to 0x336699 and does not turn black.
    field->setColor(0);
    EXPECT_EQ(field->color(), 0x336699u);
    EXPECT_FALSE(MyOriTF::create(nullptr));
}

} // namespace
