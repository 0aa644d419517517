/*
 * Feeds hand-made SDL events and hand-counted time to a headless App and checks what reaches its
 * listeners, its stage and the rendered picture. The fixture installs a manual clock, so timeouts,
 * delayed calls and press lengths advance only when a test moves it; events go straight to the
 * app's handler and frames run only on request. Hooks and listeners last as long as the token
 * returned for them, which is why tokens are kept in variables that look unused. The frame-time
 * test is the exception on time: it sleeps and measures with the real steady clock.
 */
#include "engine/app/App.h"
#include "OwnTempDir.h"
#include "engine/core/FrameServices.h"
#include "engine/core/Juggler.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Timeouts.h"
#include "engine/display/EventType.h"
#include "engine/display/Gesture.h"
#include "engine/display/Quad.h"
#include "engine/display/TouchEvent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

class AppTest : public testing::Test {
protected:
    void SetUp() override {
        setMonotonicClock(&clock);
        ASSERT_TRUE(app.ok()) << app.error();
    }
    // TearDown runs before the fixture's members are destroyed, so no pointer to the manual clock
    // outlives it.
    void TearDown() override { setMonotonicClock(nullptr); }

    void send(const SDL_Event& event) { app.handleEvent(event); }
    void window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        send(e);
    }
    void key(SDL_Scancode scancode, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = scancode;
        e.key.keysym.sym = sym;
        send(e);
    }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: motion and button events keep their coordinates in different
        // members, so the type decides which one is filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        send(e);
    }

    // A 50 x 50 button at (100, 100) on the stage whose touch phases go to `phases`.
    Token watchButton(std::vector<TouchPhase>& phases) {
        auto button = Quad::create(50, 50);
        button->setPosition(100, 100);
        app.stage().addChild(button);
        // The listener captures a raw pointer, since a shared one would let the button's own
        // listener keep the button alive. The caller must hold the returned token for as long as
        // it wants phases.
        return button->addEventListener(eventType::touch, [&phases, b = button.get()](Event& e) {
            if (const Touch* t = static_cast<TouchEvent&>(e).getTouch(b)) phases.push_back(t->phase);
        });
    }

    // Declared before the app, so it is also destroyed after it.
    ManualClock clock{1000};
    App app{AppConfig{.width = 320, .height = 200, .headless = true}};
};

TEST_F(AppTest, StageHasTheRenderSize) {
    EXPECT_EQ(app.stage().stageWidth(), 320);
    EXPECT_EQ(app.stage().stageHeight(), 200);
}

TEST_F(AppTest, FramesAdvanceHooksTimeoutsJugglerAndEnterFrame) {
    std::vector<std::string> log;
    auto hook = app.addFrameHook([&] { log.push_back("hook"); });
    auto timeout = Timeouts::shared().set(30, [&] { log.push_back("timeout"); });
    auto call = Juggler::shared().delayCall(30, [&] { log.push_back("delayed"); });
    double elapsed = 0;
    auto frame = app.stage().addEventListener(eventType::enterFrame, [&](Event& e) {
        elapsed += std::any_cast<double>(e.data());
        log.push_back("enterFrame");
    });

    // The three frames run at 0, 20 and 40 ms. Both 30 ms waits are still open at the second and
    // due at the third, where they come after the hook and enterFrame, the timeout first.
    app.runFrames(1);
    clock.advance(20);
    app.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"hook", "enterFrame", "hook", "enterFrame"}));
    clock.advance(20);
    app.runFrames(1);
    EXPECT_EQ(elapsed, 40);
    EXPECT_EQ(log, (std::vector<std::string>{"hook", "enterFrame", "hook", "enterFrame", "hook", "enterFrame",
                                             "timeout", "delayed"}));
}

TEST_F(AppTest, DeactivatedAppRunsNoFramesAndTimeStandsStill) {
    std::vector<std::string> log;
    auto activated = app.addEventListener(App::activate, [&](Event&) { log.push_back("activate"); });
    auto deactivated = app.addEventListener(App::deactivate, [&](Event&) { log.push_back("deactivate"); });
    int frames = 0;
    auto hook = app.addFrameHook([&] { ++frames; });
    bool fired = false;
    auto timeout = Timeouts::shared().set(100, [&] { fired = true; });
    app.runFrames(1);

    window(SDL_WINDOWEVENT_FOCUS_LOST); // a window behind another still runs
    EXPECT_TRUE(app.isActive());
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_HIDDEN); // already inactive: no second event
    // A minute passes against a timeout of 100 ms, so counting any background time would fire it
    // on the first frame after the restore.
    clock.advance(60000);
    app.runFrames(5);
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(app.isActive());

    window(SDL_WINDOWEVENT_RESTORED);
    app.runFrames(1);
    EXPECT_FALSE(fired); // the minute in the background did not count
    // The timeout was set and the last active frame run at the same clock time, so its full 100 ms
    // are still left.
    clock.advance(100);
    app.runFrames(1);
    EXPECT_TRUE(fired);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(AppTest, AStillScreenDrawsNothingUntilSomethingChanges) {
    auto quad = Quad::create(10, 10);
    app.stage().addChild(quad);
    app.runFrames(1);
    // Later counts are compared with this one, so the test does not depend on how many presents
    // the first frame took.
    const auto drawn = app.presentedFrames();
    EXPECT_GE(drawn, 1u);
    // Time passing is no reason to draw: ten frames leave the count as it was.
    clock.advance(17);
    app.runFrames(10);
    EXPECT_EQ(app.presentedFrames(), drawn);

    quad->setX(5);
    // Two frames but one draw: the first shows the move, the second finds nothing new.
    app.runFrames(2);
    EXPECT_EQ(app.presentedFrames(), drawn + 1);
    // An exposed window needs its picture again although nothing on the stage changed.
    window(SDL_WINDOWEVENT_EXPOSED);
    app.runFrames(2);
    EXPECT_EQ(app.presentedFrames(), drawn + 2);
    bool changed = false;
    // The second function is asked whether the overlay has changed. While it returns true each
    // frame draws, so the last two frames raise the count from 3 to 5.
    auto overlay = app.addOverlayHook([](SDL_Renderer*) {}, [&] { return changed; });
    app.runFrames(2);
    EXPECT_EQ(app.presentedFrames(), drawn + 3); // a new overlay draws once
    changed = true;
    app.runFrames(2);
    EXPECT_EQ(app.presentedFrames(), drawn + 5);
}

TEST_F(AppTest, ResizeIsToldOnTheNextFrameBeforeItsStep) {
    std::vector<std::string> log;
    auto resized = app.addEventListener(
        App::resize, [&](Event&) { log.push_back("resize " + std::to_string(app.stage().stageWidth())); });
    auto hook = app.addFrameHook([&] { log.push_back("hook"); });
    app.runFrames(1);
    SDL_SetWindowSize(app.window(), 400, 250);
    window(SDL_WINDOWEVENT_SIZE_CHANGED);
    // The event alone tells the listeners nothing; the resize waits for the next frame.
    EXPECT_EQ(log, std::vector<std::string>{"hook"});
    // Of these two frames only the first reports the resize, and the stage already has its new
    // width by then.
    app.runFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"hook", "resize 400", "hook", "hook"}));
    EXPECT_EQ(app.stage().stageHeight(), 250);
}

TEST(FrameStepTest, ARunWithoutAWindowKeepsTheAppsOrder) {
    FrameServices::Scope services(100);
    auto stage = Stage::create(10, 10);
    FrameStep step(*stage);
    std::vector<std::string> log;
    auto hook = step.addFrameHook([&] { log.push_back("hook"); });
    auto frame = stage->addEventListener(eventType::enterFrame, [&](Event& e) {
        log.push_back("enterFrame " + std::to_string(std::any_cast<double>(e.data())));
    });
    auto timeout = Timeouts::shared().set(20, [&] { log.push_back("timeout"); });
    auto call = Juggler::shared().delayCall(20, [&] { log.push_back("delayed"); });
    // Two frames of 10 ms reach exactly 20, so a wait is due at its very moment and not only after
    // it.
    step.runFrames(services.clock(), 2, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"hook", "enterFrame 10.000000", "hook", "enterFrame 10.000000",
                                             "timeout", "delayed"}));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    auto consume = step.addEventHook([](const SDL_Event& e) { return e.type == SDL_KEYDOWN; });
    // The result tells whether a hook consumed the event; the hook takes key presses and lets
    // releases through.
    EXPECT_TRUE(step.offerEvent(key));
    key.type = SDL_KEYUP;
    EXPECT_FALSE(step.offerEvent(key));
}

// A quad whose drawing takes a while, as a large tree's walk would.
class SlowQuad : public Quad {
public:
    SlowQuad() : Quad(10, 10, 0xFFFFFF) {}
    // Real time spent in each draw. The manual clock could not show it, because the test compares
    // frame times with real sleeps.
    std::chrono::milliseconds cost{0};

protected:
    void draw(RenderSupport& support, const RenderState& state) override {
        std::this_thread::sleep_for(cost);
        Quad::draw(support, state);
    }
};

TEST_F(AppTest, FrameTimesTellTheStepAndTheDrawCallsApartFromThePresent) {
    using namespace std::chrono_literals;
    auto quad = std::make_shared<SlowQuad>();
    app.stage().addChild(quad);
    std::chrono::milliseconds stepCost{0};
    auto hook = app.addFrameHook([&] { std::this_thread::sleep_for(stepCost); });
    // The first frame draws the new quad at no cost, so the cases start from a settled screen.
    app.runFrames(1);

    struct Case {
        std::chrono::milliseconds step, draw;
        bool moved;
    };
    // The cases load the step alone, the draw alone, and then both with the quad left in place. In
    // the last one the 8 ms draw cost must not appear, because the quad is never drawn.
    for (const Case& c : {Case{8ms, 0ms, true}, Case{0ms, 8ms, true}, Case{8ms, 8ms, false}}) {
        SCOPED_TRACE(testing::Message() << c.step.count() << " ms step, " << c.draw.count() << " ms draw");
        stepCost = c.step;
        quad->cost = c.draw;
        // The move is what calls for a draw; changing the cost does not.
        if (c.moved) quad->setX(quad->x() + 1);
        // This span starts before the frame and ends after it, so the three parts together cannot
        // exceed it. Sleeps last at least as long as asked, which makes the lower bounds hold on a
        // slow machine too.
        const auto start = std::chrono::steady_clock::now();
        app.runFrames(1);
        const double whole =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const App::FrameTimes& t = app.lastFrameTimes();
        EXPECT_GE(t.stepMs, static_cast<double>(c.step.count()));
        EXPECT_EQ(t.drawn, c.moved);
        if (c.moved) {
            EXPECT_GE(t.drawMs, static_cast<double>(c.draw.count()));
        } else {
            // A still screen neither walks the tree nor presents.
            EXPECT_EQ(t.drawMs, 0);
            EXPECT_EQ(t.presentMs, 0);
        }
        EXPECT_LE(t.stepMs + t.drawMs + t.presentMs, whole);
    }
    // A frame the deactivated app skips tells nothing.
    app.setActive(false);
    app.runFrames(1);
    EXPECT_EQ(app.lastFrameTimes().stepMs, 0);
    EXPECT_FALSE(app.lastFrameTimes().drawn);
}

TEST_F(AppTest, EscapeAndAndroidBackAreTheBackKey) {
    std::vector<int> codes;
    int exits = 0;
    bool prevent = true;
    // While `prevent` is set the listener stops the default action, which for the back key is to
    // exit.
    auto keys = app.addEventListener(KeyboardEvent::keyDown, [&](Event& e) {
        auto& k = static_cast<KeyboardEvent&>(e);
        codes.push_back(k.keyCode());
        if (prevent) k.preventDefault();
    });
    auto exiting = app.addEventListener(App::exiting, [&](Event&) { ++exits; });
    key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    key(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK);
    key(SDL_SCANCODE_A, SDLK_a);
    // Escape and Android's back arrive under one code, while another key keeps its SDL key code.
    EXPECT_EQ(codes, (std::vector<int>{16777238, 16777238, SDLK_a}));
    EXPECT_EQ(exits, 0);

    // Without the prevention an ordinary key still does not exit, but the back key does.
    prevent = false;
    key(SDL_SCANCODE_A, SDLK_a);
    EXPECT_EQ(exits, 0);
    key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    EXPECT_EQ(exits, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    EXPECT_EQ(exits, 1); // exiting is told once
}

TEST_F(AppTest, EventHooksSeeEventsFirstAndMayConsumeThem) {
    int keys = 0;
    auto listener = app.addEventListener(KeyboardEvent::keyDown, [&](Event&) { ++keys; });
    std::vector<Uint32> seen;
    auto hook = app.addEventHook([&](const SDL_Event& e) {
        seen.push_back(e.type);
        // Returning true consumes the event, so the app's own keyDown listener does not hear it.
        return e.type == SDL_KEYDOWN;
    });
    key(SDL_SCANCODE_A, SDLK_a);
    EXPECT_EQ(keys, 0);
    // With its token gone the hook neither sees nor blocks the second press: `seen` stays at one
    // entry and the listener gets its first.
    hook.reset();
    key(SDL_SCANCODE_A, SDLK_a);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN}));
}

TEST_F(AppTest, FrameHookMayRemoveItself) {
    int calls = 0;
    // Declared on its own so that the lambda can refer to the token it is about to be stored in.
    Token hook;
    hook = app.addFrameHook([&] {
        ++calls;
        // The hook is removed in the middle of its own call, so the loop that runs the hooks must
        // bear a change to them on the way.
        hook.reset();
    });
    app.runFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(AppTest, MouseBecomesTouchesOnTheStage) {
    std::vector<TouchPhase> phases;
    const Token token = watchButton(phases);
    mouse(SDL_MOUSEMOTION, 110, 110);
    mouse(SDL_MOUSEBUTTONDOWN, 110, 110);
    // (300, 10) lies outside the button, which covers 100 to 150 both ways. The touch began on the
    // button, so the move and the release still go there.
    mouse(SDL_MOUSEMOTION, 300, 10);
    mouse(SDL_MOUSEBUTTONUP, 300, 10);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::hover, TouchPhase::began, TouchPhase::moved,
                                               TouchPhase::ended}));
}

// A slow frame before a quick tap (press and release with a step between them) is no time the
// press was held: the tap stays a tap.
TEST_F(AppTest, TimeBeforeAPressIsNotTimeItWasHeld) {
    auto cell = Quad::create(50, 50);
    cell->setPosition(100, 100);
    app.stage().addChild(cell);
    Gesture press(*cell, GestureOptions{.longPressMs = 250});
    std::vector<GestureEnd> ends;
    press.onEnd = [&](GestureEnd end, const Touch&) { ends.push_back(end); };
    app.runFrames(1);
    // With 0 ms held, the 400 ms before the press exceed the 250 ms limit but must not count, so
    // the result is a tap. With 300 ms held the press itself passes the limit and ends as a long
    // press.
    for (double held : {0.0, 300.0}) {
        clock.advance(400); // the frame's draw was slow
        mouse(SDL_MOUSEBUTTONDOWN, 110, 110);
        clock.advance(held);
        app.runFrames(1);
        mouse(SDL_MOUSEBUTTONUP, 110, 110);
    }
    EXPECT_EQ(ends, (std::vector<GestureEnd>{GestureEnd::tap, GestureEnd::longPress}));
}

TEST_F(AppTest, DeactivationCancelsTheHeldTouch) {
    std::vector<TouchPhase> phases;
    const Token token = watchButton(phases);
    mouse(SDL_MOUSEBUTTONDOWN, 110, 110);
    app.setActive(false);
    app.setActive(true);
    mouse(SDL_MOUSEBUTTONUP, 110, 110); // the release of a touch already over
    // The cancellation comes with the deactivation and closes the touch, so the later release adds
    // no ended phase.
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::began, TouchPhase::cancelled}));
}

TEST_F(AppTest, LostDeviceRunsTheRestoreHooks) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    auto root = TextureRoot::fromSurface(*s);
    SDL_FreeSurface(s);
    int restores = 0;
    root->setRestore([&] { ++restores; });
    // Either of the two SDL reset events runs the restore hook once, hence two restores.
    SDL_Event e{};
    e.type = SDL_RENDER_DEVICE_RESET;
    send(e);
    e.type = SDL_RENDER_TARGETS_RESET;
    send(e);
    EXPECT_EQ(restores, 2);
}

TEST_F(AppTest, OverlayDrawsOverTheStageUntilItsTokenGoes) {
    app.stage().addChild(Quad::create(320, 200, 0x0000FF));
    // Reads one pixel back from the renderer. The 4 is the length in bytes of a row of one ARGB
    // pixel, and the mask drops the alpha.
    auto pixel = [&] {
        Uint32 argb = 0;
        SDL_Rect one{10, 10, 1, 1};
        SDL_RenderReadPixels(app.renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        return argb & 0xFFFFFF;
    };
    int calls = 0;
    auto overlay = app.addOverlayHook([&](SDL_Renderer* renderer) {
        ++calls;
        SDL_SetRenderDrawColor(renderer, 0xFF, 0, 0, 0xFF);
        SDL_RenderFillRect(renderer, nullptr);
    });
    app.runFrames(1);
    EXPECT_EQ(calls, 1);
    std::string error;
    const OwnTempDir dir("elm-overlay");
    const std::string shot = (dir.path() / "overlay.png").string();
    // Saving a screenshot draws the stage and its overlays again. That is the overlay's second
    // call after the one from runFrames, and the pixel read next comes from this drawing.
    ASSERT_TRUE(app.saveScreenshot(shot, &error)) << error;
    EXPECT_EQ(pixel(), 0xFF0000u);

    // Without its token the overlay is left out of the next screenshot: the count stays at 2 and
    // the blue quad shows again.
    overlay.reset();
    ASSERT_TRUE(app.saveScreenshot(shot, &error)) << error;
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(pixel(), 0x0000FFu);
}

} // namespace
} // namespace engine
