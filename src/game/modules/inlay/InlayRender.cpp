/*
 * Gives the target slot one three-part empty look and sends its tap to the hero chooser, target or
 * not.
 */
#include "game/modules/inlay/InlayRender.h"

#include "game/modules/inlay/InlayUI.h"

InlayRender::InlayRender()
    : DevSlotRender(Face::card, SCALE,
                    {{"Main_37", 0, 0, 271, 448},
                     {"Main_Inlay_Word_4", 35, 10, 204, 39},
                     {"Main_38", 205, 385, 42, 42}}) {}

void InlayRender::onRenderClick() {
    InlayUI::Myself()->openChooser(true);
}
