#include "LayoutFixture.h"

#include "engine/core/Verify.h"
#include "engine/display/Stage.h"
#include "game/Index.h"
#include "game/com/harlo/HarloStandIn.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ShareMng.h"
#include "game/utils/NumUtil.h"

#include <algorithm>
#include <set>

namespace {

// Each registered screen, built at three screen sizes in a context of its own size: every element
// of the layouts it registers was made, named ones can be found on it, and what it draws lies on
// the canvas. Every packaged layout belongs to a registered screen.
TEST_F(LayoutTest, EveryRegisteredScreenBuildsItsLayoutsAtEachScreenSize) {
    const auto layouts = ItemMng::xmlConfigNames(".ui");
    ASSERT_FALSE(layouts.empty());
    std::set<std::string> registered;
    for (const auto& [key, entry] : SceneMng::registrations())
        for (const std::string& layout : entry.layouts) {
            registered.insert(layout);
            EXPECT_TRUE(std::count(layouts.begin(), layouts.end(), layout))
                << entry.name << " registers " << layout << ", which is not packaged";
        }
    for (const std::string& name : layouts)
        EXPECT_TRUE(registered.count(name)) << name << " belongs to no registered screen";

    for (auto [width, height] : {std::pair{1190, 700}, std::pair{2160, 1080}, std::pair{1024, 768}}) {
        GameTestContext sized;
        loadPackaged();
        // What the login screen and the managers' hooks meet at start-up.
        auto publisher = HarloStandIn::install({"", nullptr, 0});
        ShareMng::curServerIndex().install([]() -> std::optional<int> { return std::nullopt; });
        auto caught = engine::catchVerifyFailures([this](const std::string& m) { errors.push_back(m); });
        auto stage = engine::Stage::create(width, height);
        auto root = engine::Sprite::create();
        const Index::Fit fit = Index::fitCanvas(width, height);
        root->setScale(fit.scaleX, fit.scaleY);
        root->setPosition(fit.x, fit.y);
        stage->addChild(root);
        SceneMng::init(root);
        for (const auto& [key, entry] : SceneMng::registrations()) {
            if (entry.layouts.empty()) continue;
            const std::string where =
                entry.name + " at " + std::to_string(width) + "x" + std::to_string(height);
            errors.clear();
            auto ui = entry.single();
            ASSERT_TRUE(ui) << where;
            // A part of a screen (the battle's top bar) is shown by its owner.
            if (ui->uiType < BaseUI::BASE_LAYER) {
                root->addChild(ui);
                ui->setVisible(true);
            } else
                ui->onShow();
            EXPECT_TRUE(errors.empty()) << where << ": " << errors.front();
            for (const std::string& layout : entry.layouts) {
                int elements = 0;
                for (pugi::xml_node e : ItemMng::getXMLConfig(layout).children("e")) {
                    ++elements;
                    const int layer = NumUtil::parseInt32(e.attribute("l").value());
                    const bool named = !(layer < 4 || (layer >= 7 && layer <= 9) || layer == 13);
                    if (named) {
                        EXPECT_TRUE(ui->find(e.attribute("n").value()))
                            << where << " " << layout << " " << e.attribute("n").value();
                    }
                }
                EXPECT_GT(elements, 0) << where << " " << layout;
            }
            // At its full size (a zoom-in may still run).
            ui->setScale(1);
            const auto quads = QuadLog::of(*stage);
            EXPECT_FALSE(quads.empty()) << where;
            for (const auto& q : quads) {
                ASSERT_TRUE(std::isfinite(q.x0) && std::isfinite(q.y0) && std::isfinite(q.x1) &&
                            std::isfinite(q.y1))
                    << where;
                EXPECT_TRUE(q.x0 >= fit.x - 1 && q.y0 >= fit.y - 1 && q.x1 <= fit.x + 1190 * fit.scaleX + 1 &&
                            q.y1 <= fit.y + 700 * fit.scaleY + 1)
                    << where << ": a quad off the canvas at (" << q.x0 << "," << q.y0 << ")-(" << q.x1 << ","
                    << q.y1 << ")";
            }
            ui->cancelEffects();
            ui->removeFromParent();
        }
    }
}

} // namespace
