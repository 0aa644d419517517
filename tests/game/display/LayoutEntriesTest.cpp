#include "LayoutFixture.h"

#include "engine/display/Stage.h"
#include "game/Index.h"
#include "game/manager/SceneMng.h"
#include "game/utils/NumUtil.h"

#include <fstream>
#include <map>
#include <sstream>

namespace {

// Layout name to the test file that covers its screen.
std::map<std::string, std::string> coveredLayouts() {
    std::map<std::string, std::string> covered;
    std::ifstream in(std::string(ELM_SOURCE_DIR) + "/tests/game/covered-layouts.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string layout, test;
        fields >> layout >> test;
        covered[layout] = test;
    }
    return covered;
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(LayoutTest, EveryLayoutBuildsAtEachScreenSizeAndHasAScreenTest) {
    const auto layouts = ItemMng::xmlConfigNames(".ui");
    ASSERT_FALSE(layouts.empty());
    const auto covered = coveredLayouts();
    for (const std::string& name : layouts) {
        auto it = covered.find(name);
        if (it == covered.end()) {
            ADD_FAILURE() << name
                          << " has no screen test: add one and list it in tests/game/covered-layouts.txt";
        } else {
            // The test names the screen ("Alert" for "Alert.ui").
            const std::string stem = name.substr(0, name.size() - 3);
            EXPECT_NE(readText(std::string(ELM_SOURCE_DIR) + "/" + it->second).find(stem), std::string::npos)
                << it->second << " does not name " << stem;
        }
        for (auto [width, height] : {std::pair{1190, 700}, std::pair{2160, 1080}, std::pair{1024, 768}}) {
            const std::string where = name + " at " + std::to_string(width) + "x" + std::to_string(height);
            auto stage = engine::Stage::create(width, height);
            auto root = engine::Sprite::create();
            const Index::Fit fit = Index::fitCanvas(width, height);
            root->setScale(fit.scaleX, fit.scaleY);
            root->setPosition(fit.x, fit.y);
            stage->addChild(root);
            SceneMng::init(root);
            errors.clear();
            auto ui = LayoutUI::build(name);
            ui->onShow();
            EXPECT_TRUE(errors.empty()) << where << ": " << errors.front();
            // Every element was made, named ones can be found, and the drawing lies on the canvas.
            int elements = 0;
            for (pugi::xml_node e : ItemMng::getXMLConfig(name).children("e")) {
                ++elements;
                const int layer = NumUtil::parseInt32(e.attribute("l").value());
                const bool named = !(layer < 4 || (layer >= 7 && layer <= 9) || layer == 13);
                if (named) {
                    EXPECT_TRUE(ui->find(e.attribute("n").value()))
                        << where << " " << e.attribute("n").value();
                }
            }
            EXPECT_GT(elements, 0) << where;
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
            ui->destroy();
        }
    }
}

} // namespace
