/*
 * Sets up a fed slot with its icon face and three placed pictures, and passes a tap on to the
 * feeding screen's chooser.
 */
#include "game/modules/swallow/BeswallowedRender.h"

#include "game/modules/swallow/SwallowUI.h"

BeswallowedRender::BeswallowedRender()
    : DevSlotRender(Face::icon, SCALE,
                    {{"Main_Icon_frame", 0, 0, 188, 190},
                     {"Main_Gongyi_Word_1", 25, 10, 137, 32},
                     {"Main_Gongyi_Word_add", 140, 140, 36, 39}}) {}

void BeswallowedRender::onRenderClick() {
    SwallowUI::Myself()->openChooser(false);
}
