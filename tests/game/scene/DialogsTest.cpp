#include "SceneFixture.h"

#include "game/modules/Alert/Alert.h"
#include "game/modules/Alert/LoadingUI.h"
#include "game/modules/Alert/NetBusyUI.h"

namespace {

using DialogTest = SceneTest;

bool shown(const std::string& button) {
    return Alert::Myself()->children.at(button)->visible();
}

TEST_F(DialogTest, AlertKindsShowTheirButtons) {
    struct Case {
        int kind;
        std::vector<std::string> visible;
    };
    const std::vector<std::string> all{"okBtn", "yesBtn", "returnBtn", "retryBtn", "cancleBtn"};
    for (const Case& c : std::vector<Case>{{1, {"okBtn"}},
                                           {2, {"yesBtn", "returnBtn"}},
                                           {3, {"retryBtn", "cancleBtn"}},
                                           {5, {"yesBtn", "returnBtn"}}}) {
        Alert::Myself()->showAlert(c.kind, "text");
        for (const auto& name : all) {
            bool expected = std::find(c.visible.begin(), c.visible.end(), name) != c.visible.end();
            EXPECT_EQ(shown(name), expected) << "kind " << c.kind << " " << name;
        }
    }
    EXPECT_EQ(Alert::Myself()->parent(), SceneMng::topLayer.get());
}

TEST_F(DialogTest, BackKeyClosesTheAlertAndAnswersNo) {
    int yes = 0, no = 0;
    Alert::Myself()->showAlert(
        Alert::YES_ALERT, "quit?", [&] { ++yes; }, [&] { ++no; });
    frames(10);
    EXPECT_EQ(SceneMng::returnUI(), 1);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    frames(4);
    EXPECT_FALSE(Alert::isPopUp());
    EXPECT_EQ(SceneMng::returnUI(), 2);
    // Without callbacks it only closes.
    Alert::Myself()->showAlert(Alert::OK_ALERT, "note");
    EXPECT_EQ(SceneMng::returnUI(), 1);
    frames(4);
    EXPECT_FALSE(Alert::isPopUp());
}

TEST_F(DialogTest, YesCallbackThatShowsAgainKeepsTheAlertUp) {
    Alert::Myself()->showAlert(Alert::YES_ALERT, "first",
                               [] { Alert::Myself()->showAlert(Alert::OK_ALERT, "second"); });
    frames(10);
    Alert::Myself()->answer("yesBtn");
    frames(10);
    EXPECT_TRUE(Alert::isPopUp());
    EXPECT_DOUBLE_EQ(Alert::Myself()->scaleX(), 1);
    EXPECT_EQ(Alert::Myself()->text(), "second");
    EXPECT_TRUE(shown("okBtn"));
    EXPECT_FALSE(shown("yesBtn"));
}

TEST_F(DialogTest, LoadingBarFollowsTheRateAndGoesAtOne) {
    auto loading = LoadingUI::Myself();
    loading->onShow();
    auto bar = loading->children.at("bar");
    auto cusor = loading->children.at("cusor");
    EXPECT_DOUBLE_EQ(bar->scaleX(), 0);
    loading->setRate(0.5);
    EXPECT_DOUBLE_EQ(bar->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(cusor->x(), bar->x() + 279);
    loading->setRate(1);
    EXPECT_FALSE(LoadingUI::isPopUp());
    loading->onShow();
    EXPECT_TRUE(LoadingUI::isPopUp());
    EXPECT_DOUBLE_EQ(bar->scaleX(), 0);
    EXPECT_FALSE(loading->touchable());
    loading->setRate(1);
}

TEST_F(DialogTest, SpinnerTurnsInPlaceAndStopsWhenClosed) {
    auto busy = NetBusyUI::Myself();
    auto circle = busy->children.at("circle");
    auto centre = circle->getBounds(busy.get());
    busy->onShow();
    frames(10, 30);
    EXPECT_NEAR(circle->rotation(), 1.5, 1e-9);
    auto turned = circle->getBounds(busy.get());
    EXPECT_NEAR(turned.x + turned.width / 2, centre.x + centre.width / 2, 1e-6);
    EXPECT_NEAR(turned.y + turned.height / 2, centre.y + centre.height / 2, 1e-6);
    busy->onDelayClose();
    frames(10, 30);
    EXPECT_FALSE(NetBusyUI::isPopUp());
    double stopped = circle->rotation();
    frames(5, 30);
    EXPECT_DOUBLE_EQ(circle->rotation(), stopped);
}

} // namespace
