/*
 * Builds a page with a scrolling text, its bar and a wheel chooser, drags both by touch, then
 * saves the stage as a picture and reads it back. Events from the text area drive the bar, so the
 * listeners have to be in place before the text is set. The final check counts coloured pixels
 * inside the text area.
 */
#include "ScrollFixture.h"

#include "engine/display/Image.h"
#include "game/ShotStage.h"
#include "game/common/components/MyScrollChooseList.h"
#include "game/common/components/MyTextArea.h"
#include "game/common/components/MyVerticalScrollBar.h"
#include "game/common/events/MyUIEvent.h"

#include <SDL_image.h>

namespace {

// A rules panel with a scrolled rich text and its bar, and a wheel chooser, saved for a person to
// look at.
using ScrollShot = ScrollTest;

TEST_F(ScrollShot, RichTextAndWheel) {
    {
        ShotStage stage(1190, 700, ShotStage::Root::Unscaled);
        ASSERT_TRUE(stage.ok()) << stage.error();
        auto page = engine::Sprite::create();
        stage.root()->addChild(page);
        page->addChild(engine::Quad::create(1190, 700, 0x1D2B4A));

        auto panel = engine::Image::create(AssetMng::getTexture("panel_big"));
        ASSERT_TRUE(panel->texture());
        panel->setPosition(24, 70);
        // Dividing by the texture's size makes the panel cover 760 by 560 whatever the picture
        // measures.
        panel->setScale(760.0 / panel->texture()->width(), 560.0 / panel->texture()->height());
        page->addChild(panel);
        auto area = MyTextArea::getMyTextArea(page.get(), 64, 112, 656, 480, 26, 0xFFFFFF, false, 8);
        auto track = engine::Quad::create(8, 480, 0x141A28);
        track->setPosition(736, 112);
        page->addChild(track);
        auto thumb = engine::Quad::create(8, 100, 0xF2C14E);
        thumb->setX(736);
        page->addChild(thumb);
        MyVerticalScrollBar bar(thumb, 480, 112);
        // The thumb starts hidden and gets its height from this event, sent when the text is set
        // below.
        auto t = area->addEventListener(MyUIEvent::TEXT_CHANGED,
                                        [&](engine::Event&) { bar.setTotalHeight(area->textHeight()); });
        auto s = area->addEventListener(MyUIEvent::SCROLLED,
                                        [&](engine::Event&) { bar.setPosition(area->scrollV()); });
        std::string rules;
        // Thirty rules overflow the 480-pixel area; a text that fits could not be dragged.
        for (int i = 1; i <= 30; ++i)
            rules += std::to_string(i) +
                     ". 每日挑战<font color='#F2C14E'>竞技场</font>可获得<font color='#00CC00'>" +
                     std::to_string(i * 10) +
                     "荣誉</font>，连胜奖励<font color='#FF9900'>橙色卡牌</font>。<br>";
        area->setHtmlText(rules);

        auto chooser = engine::Image::create(AssetMng::getTexture("panel_small"));
        chooser->setPosition(816, 70);
        chooser->setScale(350.0 / chooser->texture()->width(), 560.0 / chooser->texture()->height());
        page->addChild(chooser);
        auto band = engine::Quad::create(300, 64, 0x3C7DD9);
        band->setAlpha(0.35);
        // Top of the middle of the wheel's five rows: 192 + 2 * 64 = 320.
        band->setPosition(841, 112 + 2 * 64 + 80);
        page->addChild(band);
        auto wheel = MyScrollChooseList::getMyScrollChooseList(841, 192, 300, 64, 214, 40, 5, page.get());
        std::vector<ListVO> data;
        for (const char* pic : {"Tips_9", "Tips_10", "Tips_11", "Tips_12", "Tips_13", "Tips_14", "Tips_15"})
            data.push_back({pic, 0});
        wheel->setDataProvider(std::move(data));

        // A text scrolled by a row and a half; the wheel at rest one row on.
        engine::TouchProcessor appTouches{stage.app().stage()};
        appTouches.pointerDown(300, 300);
        appTouches.pointerMove(300, 300 - area->rowHeight() * 3 / 2);
        EXPECT_GT(area->scrollV(), 0) << area->rowHeight();
        // No frame runs between press and release, so the release has no speed and the text rests
        // where it was dragged instead of gliding.
        appTouches.pointerUp(300, 300 - area->rowHeight() * 3 / 2);
        appTouches.pointerDown(990, 400);
        // 40 pixels up is more than half of a 64-pixel row, so the release snaps to the next item;
        // 32 or less would fall back to item 0.
        appTouches.pointerMove(990, 360);
        appTouches.pointerUp(990, 360);
        EXPECT_EQ(wheel->selectedIndex(), 1);
        EXPECT_GT(area->scrollV(), 0);
        EXPECT_TRUE(thumb->visible());

        stage.shoot("scroll", frames_.clock(), 0);
        SDL_Surface* loaded = IMG_Load(stage.path("scroll").c_str());
        ASSERT_NE(loaded, nullptr);
        // RGBA32 fixes the byte order, so p[0], p[1] and p[2] below are red, green and blue on any
        // platform.
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        // Gold and green text inked inside the area, nothing drawn outside its clip.
        int gold = 0, green = 0;
        // The bounds are the text area's own, which leaves out the thumb at x 736, drawn in the
        // same gold.
        for (int py = 112; py < 592; ++py)
            for (int px = 64; px < 720; ++px) {
                const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + py * shot->pitch + px * 4;
                // Gold F2C14E is 242, 193, 78 and passes; the orange FF9900 has green 153 and does
                // not count.
                gold += p[0] > 200 && p[1] > 160 && p[2] < 120;
                green += p[0] < 60 && p[1] > 170 && p[2] < 60;
            }
        SDL_FreeSurface(shot);
        EXPECT_GT(gold, 200);
        EXPECT_GT(green, 200);
    }
}

} // namespace
