/*
 * Feeds hand-built SDL events to a NativeOverlay and watches the TextInput attached to it. The
 * result of handleEvent tells whether the overlay consumed the event or left it for the rest of
 * the app. Typed text reaches an input only while it has the focus, gained by a click inside it or
 * by assignFocus. The last test draws a text block and an input into a surface in memory, saves
 * the picture and counts its pixels.
 */
#include "PngFile.h"

#include "engine/text/GlyphPage.h"
#include "engine/text/GlyphTextures.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextInput.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

SDL_Event click(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and the copy stops one byte short, so the text stays terminated even
    // when it is cut.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

SDL_Event composing(const char* text, int cursor) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::strncpy(e.edit.text, text, sizeof e.edit.text - 1);
    e.edit.start = cursor;
    return e;
}

SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

// One input, limited to 14 characters and attached to an overlay, with counters for its change and
// enter events.
class NativeInput : public testing::Test {
protected:
    void SetUp() override {
        // The click at 150, 120 falls inside this box; those at 50, 50 and 10, 10 fall outside.
        input->setViewPort({100, 100, 300, 60});
        input->setMaxChars(14);
        overlay.attach(input);
        changeToken = input->addEventListener(TextInput::change, [this](Event&) { ++changes; });
        enterToken = input->addEventListener(TextInput::enter, [this](Event&) { ++enters; });
    }

    NativeOverlay overlay;
    std::shared_ptr<TextInput> input = std::make_shared<TextInput>();
    int changes = 0;
    int enters = 0;
    // Declared last, so the tokens are destroyed before the counters that their listeners write
    // to.
    Token changeToken, enterToken;
};

TEST_F(NativeInput, TakesKeysOnlyAfterAClickInsideIt) {
    // Without focus the text is not consumed.
    EXPECT_FALSE(overlay.handleEvent(typed("a")));
    EXPECT_FALSE(overlay.handleEvent(click(50, 50)));
    EXPECT_FALSE(input->focused());
    EXPECT_TRUE(overlay.handleEvent(click(150, 120)));
    EXPECT_TRUE(input->focused());
    EXPECT_TRUE(overlay.handleEvent(typed("a")));
    EXPECT_EQ(input->text(), "a");
    EXPECT_EQ(changes, 1);
    // A click elsewhere gives the keyboard back and reaches the stage.
    EXPECT_FALSE(overlay.handleEvent(click(10, 10)));
    EXPECT_FALSE(input->focused());
}

// Composing text shows in the editor's display text only. The input's own text and the change
// count stay as they were until the IME commits with a text event.
TEST_F(NativeInput, ImeCompositionThenCommit) {
    input->assignFocus();
    overlay.handleEvent(composing("zhong", 5));
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(input->editing().displayText(), "zhong");
    // Keys belong to the IME while it composes.
    overlay.handleEvent(key(SDLK_BACKSPACE));
    EXPECT_EQ(changes, 0);
    overlay.handleEvent(typed("中"));
    EXPECT_EQ(input->text(), "中");
    EXPECT_EQ(changes, 1);
    overlay.handleEvent(key(SDLK_BACKSPACE));
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(changes, 2);
}

// Return is consumed and fires enter without a change. The back and escape keys are left
// unconsumed even while the input has the focus.
TEST_F(NativeInput, EnterEndsASingleLineAndBackKeyStaysTheApps) {
    input->assignFocus();
    EXPECT_TRUE(overlay.handleEvent(key(SDLK_RETURN)));
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(overlay.handleEvent(key(SDLK_AC_BACK)));
    EXPECT_FALSE(overlay.handleEvent(key(SDLK_ESCAPE)));
}

TEST_F(NativeInput, MultilineEnterAddsANewline) {
    input->setMultiline(true);
    input->assignFocus();
    overlay.handleEvent(typed("a"));
    overlay.handleEvent(key(SDLK_RETURN));
    EXPECT_EQ(input->text(), "a\n");
    // In a multiline input the key edits the text instead of firing enter.
    EXPECT_EQ(enters, 0);
}

TEST_F(NativeInput, HiddenOrDetachedInputsLoseTheKeyboard) {
    input->assignFocus();
    input->setVisible(false);
    EXPECT_FALSE(input->focused());
    EXPECT_FALSE(overlay.handleEvent(click(150, 120)));
    // Shown and focused again, so that detach is tested on an input that holds the keyboard.
    input->setVisible(true);
    input->assignFocus();
    overlay.detach(*input);
    EXPECT_EQ(overlay.focused(), nullptr);
    EXPECT_FALSE(overlay.handleEvent(typed("a")));
}

TEST_F(NativeInput, AListenerMayDetachTheInput) {
    // A shared pointer in the listener would keep the input alive and defeat the test. The change
    // event makes the listener detach the input in the middle of handling, and the event must
    // still be reported as consumed.
    TextInput* raw = input.get();
    Token t = input->addEventListener(TextInput::change, [this, raw](Event&) { overlay.detach(*raw); });
    input->assignFocus();
    // The overlay holds the only reference while the listener runs.
    changeToken.reset();
    enterToken.reset();
    input.reset();
    EXPECT_TRUE(overlay.handleEvent(typed("x")));
    EXPECT_EQ(overlay.size(), 0u);
    EXPECT_EQ(overlay.focused(), nullptr);
}

// Draws Chinese text with a glow and an input with a composition, for a person to look at.
TEST(TextScreenshot, ChineseWithGlow) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 240, 32, SDL_PIXELFORMAT_RGBA32);
    // The software renderer draws straight into the surface, so no window is needed.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_SetRenderDrawColor(renderer, 60, 90, 140, 255);
    SDL_RenderClear(renderer);
    {
        // The inner scope destroys the glyph textures and the overlay before the renderer they
        // were used with goes away.
        GlyphTextures textures(renderer);
        TextFormat f;
        f.font = "STHeitiSC-Medium";
        f.size = 40;
        f.color = 0xFFCC00;
        f.glow = true;
        f.autoScale = true;
        TextBlock block;
        block.setBox(600, 120);
        block.setFormat(f);
        block.setText("欢迎来到艾姆斯特莱德！英雄卡牌对战 Elmstride");
        std::vector<SDL_Vertex> v;
        for (const GlyphQuad& q : block.quads()) {
            // Scales page pixels to texture coordinates from 0 to 1: a glyph halfway across the
            // page starts at 0.5.
            const float s = 1.0f / GlyphPage::size;
            // Unpacks 0xRRGGBB: 0xFFCC00 gives 255, 204, 0. Alpha is always opaque here.
            const SDL_Color c{static_cast<Uint8>(q.color >> 16), static_cast<Uint8>(q.color >> 8),
                              static_cast<Uint8>(q.color), 255};
            const float x0 = q.dst.x + 20, y0 = q.dst.y + 10, x1 = x0 + q.dst.w, y1 = y0 + q.dst.h;
            const float u0 = q.src.x * s, v0 = q.src.y * s, u1 = (q.src.x + q.src.w) * s,
                        v1 = (q.src.y + q.src.h) * s;
            v.clear();
            // Two triangles that share the diagonal from top left to bottom right; without an
            // index list the two shared corners are repeated.
            v.push_back({{x0, y0}, c, {u0, v0}});
            v.push_back({{x1, y0}, c, {u1, v0}});
            v.push_back({{x1, y1}, c, {u1, v1}});
            v.push_back({{x0, y0}, c, {u0, v0}});
            v.push_back({{x1, y1}, c, {u1, v1}});
            v.push_back({{x0, y1}, c, {u0, v1}});
            SDL_RenderGeometry(renderer, textures.page(q.page), v.data(), 6, nullptr, 0);
        }
        NativeOverlay overlay;
        auto input = std::make_shared<TextInput>();
        input->setViewPort({20, 150, 600, 60});
        input->setFontSize(36);
        input->setText("昵称");
        overlay.attach(input);
        input->assignFocus();
        overlay.handleEvent(composing("nicheng", 7));
        overlay.draw(renderer);
        // SDL may queue draw calls; presenting flushes them, so the surface is complete before it
        // is read.
        SDL_RenderPresent(renderer);
    }
    const std::string path = std::string(ELM_BINARY_DIR) + "/screenshots/text.png";
    // Saved before the pixel counts, so the picture is there to look at when they fail.
    EXPECT_TRUE(writePng(target, path));
    // Something yellow (the text) and something dark (its glow) were drawn.
    SDL_LockSurface(target);
    int yellow = 0, dark = 0;
    for (int y = 0; y < target->h; ++y)
        for (int x = 0; x < target->w; ++x) {
            const auto* p = static_cast<const Uint8*>(target->pixels) + y * target->pitch + x * 4;
            // The text colour 255, 204, 0 passes the first test. The background 60, 90, 140 passes
            // neither, so a blank picture counts zero for both.
            if (p[0] > 230 && p[1] > 180 && p[2] < 60) ++yellow;
            if (p[0] < 20 && p[1] < 20 && p[2] < 30) ++dark;
        }
    SDL_UnlockSurface(target);
    EXPECT_GT(yellow, 500);
    EXPECT_GT(dark, 500);
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
