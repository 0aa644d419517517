/*
 * Builds solid rectangles, either as a bare quad or inside a flattened sprite, and attaches them
 * to a parent.
 */
#include "game/common/components/MyQuad.h"

#include "engine/core/Verify.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "game/manager/SceneMng.h"

std::shared_ptr<engine::Sprite> MyQuad::getMyQuadSprte(double w, double h, engine::Sprite* parent, double x,
                                                       double y, std::uint32_t color, double alpha) {
    auto box = engine::Sprite::create();
    box->addChild(engine::Quad::create(w, h, color));
    box->setPosition(x, y);
    box->setAlpha(alpha);
    // Flattened once the quad is inside, so the content is complete by then.
    box->flatten();
    // A null parent is reported, yet the caller still gets the detached box.
    if (ELM_VERIFY(parent, "MyQuad: a quad sprite needs a parent")) parent->addChild(box);
    return box;
}

std::shared_ptr<engine::Sprite> MyQuad::backdrop(engine::Sprite* parent, double alpha, std::uint32_t color) {
    // Takes the stage size at the time of the call. It is appended like any child, so create it
    // before the content it should lie behind.
    return getMyQuadSprte(SceneMng::stageWidth, SceneMng::stageHeight, parent, 0, 0, color, alpha);
}

std::shared_ptr<engine::Quad> MyQuad::getMyQuad(double w, double h, engine::Sprite* parent, double x,
                                                double y, std::uint32_t color, double alpha) {
    auto quad = engine::Quad::create(w, h, color);
    quad->setPosition(x, y);
    quad->setAlpha(alpha);
    if (parent) parent->addChild(quad);
    return quad;
}
