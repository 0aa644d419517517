/*
 * Registers probe screens and checks that SceneMng can show, find and replace them by type.
 * Registration happens once, while the program starts; a show then passes its arguments to the
 * function registered for that screen, if their types match at run time, and that function writes
 * to a shared log. Failed checks are caught as texts in the fixture, so a test can compare both
 * the calls made and the failures raised.
 */
#include "ScreenFixture.h"

#include "engine/core/Verify.h"
#include "engine/display/Quad.h"
#include "game/common/display/ScreenEntry.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The log is shared with the registered show functions, which exist before a test does and so
// can't reach a fixture member; SetUp empties it between tests.
std::vector<std::string>& calls() {
    static std::vector<std::string> log;
    return log;
}

// A probe screen of a layer that logs its back key and ends its single instance with its destroy;
// `Tag` tells the classes of one layer apart.
template <int Layer, int Tag = 0> class ProbeUI : public BaseUI {
public:
    static const std::shared_ptr<ProbeUI>& Myself() { return single<ProbeUI>(); }
    void destroy() override {
        BaseUI::destroy();
        // The instance pointer is dropped last: it may be the final owner, and this object must
        // not be used after that.
        instance<ProbeUI>().reset();
    }
    // Returns true without closing, so a back press is logged and the screen stays shown.
    bool onReturn() override {
        calls().push_back("return " + std::to_string(Layer));
        return true;
    }
    // The buttons a layout would make.
    std::shared_ptr<engine::Sprite> back = engine::Sprite::create();
    std::shared_ptr<engine::Sprite> close = engine::Sprite::create();
    engine::Token backToken, closeToken;

protected:
    void initialize() override {
        addChild(engine::Quad::create(100, 100, 0xFFFFFF));
        addChild(back);
        addChild(close);
        backToken = backOn(back);
        closeToken = closeOn(close);
    }

private:
    friend class BaseUI;
    ProbeUI() : BaseUI(Layer) {}
};
using FeatureProbe = ProbeUI<BaseUI::MID_LAYER>;
using OtherFeatureProbe = ProbeUI<BaseUI::MID_LAYER, 1>;
using TipProbe = ProbeUI<BaseUI::TIP_LAYER>;
// Never registered.
using StrayProbe = ProbeUI<BaseUI::TOP_LAYER>;
using QuestionProbe = ProbeUI<BaseUI::TOP_LAYER, 1>;

// Built at static initialization, so the screens are known before the first test runs. The feature
// probes are shown without arguments; the tip and question probes each name the argument types
// their show takes.
const ScreenEntry::Registered registered{
    ScreenEntry::of<FeatureProbe>("feature probe"),
    ScreenEntry::of<OtherFeatureProbe>("other feature probe"),
    ScreenEntry::of<TipProbe>("tip probe").showWith<std::string, int>([](const std::string& text, int n) {
        calls().push_back(text + " " + std::to_string(n));
        TipProbe::Myself()->onShow();
    }),
    ScreenEntry::of<QuestionProbe>("question probe")
        .showWith<std::string, std::function<void()>>([](const std::string& text, std::function<void()> yes) {
            calls().push_back(text);
            yes();
        }),
};

class ScreenRegistry : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        calls().clear();
    }
    engine::Token caught =
        engine::catchVerifyFailures([this](const std::string& message) { failures.push_back(message); });
    std::vector<std::string> failures;
};

TEST_F(ScreenRegistry, ShowsAScreenOnItsLayerByTypeAndBuildsItOnce) {
    // Asking whether a screen exists doesn't build it, so this comes before the Myself calls
    // below, which would.
    EXPECT_FALSE(SceneMng::exists<FeatureProbe>());
    EXPECT_FALSE(SceneMng::shown<FeatureProbe>());
    SceneMng::show<FeatureProbe>();
    ASSERT_TRUE(SceneMng::exists<FeatureProbe>());
    EXPECT_TRUE(SceneMng::shown<FeatureProbe>());
    EXPECT_EQ(FeatureProbe::Myself()->parent(), SceneMng::midLayer().get());
    EXPECT_EQ(SceneMng::screen<FeatureProbe>(), FeatureProbe::Myself());

    // A tip-layer screen comes over the feature screen; a feature screen takes the mid layer over
    // through the switch (the shown one zooms out first).
    SceneMng::show<TipProbe>(std::string("gain"), 3);
    EXPECT_EQ(TipProbe::Myself()->parent(), SceneMng::tipLayer().get());
    EXPECT_EQ(calls(), std::vector<std::string>{"gain 3"});
    frames(10);
    // The mid layer is taken, so this starts the zoom-out of the shown screen; the ten frames
    // outlast its four steps.
    SceneMng::show<OtherFeatureProbe>();
    EXPECT_TRUE(SceneMng::shown<FeatureProbe>());
    frames(10);
    EXPECT_FALSE(SceneMng::shown<FeatureProbe>());
    EXPECT_TRUE(SceneMng::shown<OtherFeatureProbe>());
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(ScreenRegistry, AShowWithOtherArgumentsOrOfAScreenNoModuleRegisteredIsAFailedCheck) {
    // The arguments are right in number but swapped in order (int, text instead of text, int), so
    // the show function isn't run.
    SceneMng::show<TipProbe>(3, std::string("gain"));
    EXPECT_FALSE(SceneMng::shown<TipProbe>());
    EXPECT_EQ(calls(), std::vector<std::string>{});
    EXPECT_EQ(failures, std::vector<std::string>{"SCREEN: tip probe has no show for these arguments"});
    // A text in any form travels as a text.
    SceneMng::show<TipProbe>("gain", 1);
    EXPECT_EQ(calls(), std::vector<std::string>{"gain 1"});

    failures.clear();
    EXPECT_EQ(SceneMng::screen<StrayProbe>(), nullptr);
    SceneMng::show<StrayProbe>();
    EXPECT_FALSE(SceneMng::exists<StrayProbe>());
    // One message comes from screen() and one from show(); exists() answers false without a failed
    // check.
    EXPECT_EQ(failures, (std::vector<std::string>{"SCREEN: not registered", "SCREEN: not registered"}));
}

TEST_F(ScreenRegistry, ACallbackReachesTheShowInAnyFormItIsHeldIn) {
    int runs = 0;
    const std::function<void()> held = [&] { ++runs; };
    auto counted = [&runs] { ++runs; };
    SceneMng::show<QuestionProbe>("a lambda", [&] { ++runs; });
    SceneMng::show<QuestionProbe>("a named lambda", counted);
    SceneMng::show<QuestionProbe>("a function", held);
    SceneMng::show<QuestionProbe>("a moved function", std::function<void()>(held));
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"a lambda", "a named lambda", "a function", "a moved function"}));
    EXPECT_EQ(runs, 4);
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(ScreenRegistry, ShowAnewReplacesABuiltScreen) {
    SceneMng::show<TipProbe>("first", 1);
    // The copy keeps the old screen alive, so its state can still be read and the new screen can't
    // reuse its address.
    const std::shared_ptr<BaseUI> first = TipProbe::Myself();
    SceneMng::showAnew<TipProbe>();
    EXPECT_TRUE(SceneMng::shown<TipProbe>());
    EXPECT_FALSE(first->isPopUp());
    EXPECT_NE(SceneMng::screen<TipProbe>(), first);
}

TEST_F(ScreenRegistry, BackAndCloseButtonsActAsTheBackKeyAndTheZoomOut) {
    SceneMng::show<FeatureProbe>();
    frames(10);
    auto& ui = *FeatureProbe::Myself();
    ui.back->dispatchEventWith(MyUIEvent::TRIGGERED, true);
    EXPECT_EQ(calls(), std::vector<std::string>{"return 2"});
    EXPECT_TRUE(ui.isPopUp());
    ui.close->dispatchEventWith(MyUIEvent::TRIGGERED, true);
    EXPECT_TRUE(ui.isClosing());
    frames(10);
    EXPECT_FALSE(ui.isPopUp());
    // Still one entry: the close button starts the zoom-out directly and doesn't pass through
    // onReturn.
    EXPECT_EQ(calls(), std::vector<std::string>{"return 2"});
}

} // namespace
