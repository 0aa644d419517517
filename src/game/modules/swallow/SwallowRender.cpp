/*
 * Builds the main slot's placeholder from three pictures, opens the main-card chooser on a tap,
 * and touches the colour filter only when the lit state changes.
 */
#include "game/modules/swallow/SwallowRender.h"

#include "game/modules/swallow/SwallowUI.h"

SwallowRender::SwallowRender()
    : DevSlotRender(Face::card, SCALE,
                    {{"Main_37", 0, 0, 271, 448},
                     {"Main_Gongyi_Word_2", 35, 10, 204, 39},
                     {"Main_38", 205, 385, 42, 42}}) {}

void SwallowRender::bright(bool on) {
    if (bright_ == on) return;
    bright_ = on;
    setFilter(on ? engine::ColorFilter::brightness : engine::ColorFilter::none);
}

void SwallowRender::onRenderClick() {
    SwallowUI::Myself()->openChooser(true);
}
