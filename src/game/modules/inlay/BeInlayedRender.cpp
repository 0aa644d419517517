/*
 * Builds a hole slot from an open and a locked look that share frame and caption, and lets a tap
 * reach the soul chooser only while the slot is not locked.
 */
#include "game/modules/inlay/BeInlayedRender.h"

#include "game/modules/inlay/InlayUI.h"

namespace {

const DevSlotRender::Look FRAME{"Main_Icon_frame", 0, 0, 188, 190};
const DevSlotRender::Look WORD{"Main_Inlay_Word_3", 25, 10, 137, 32};

} // namespace

BeInlayedRender::BeInlayedRender()
    : DevSlotRender(Face::icon, SCALE, {FRAME, WORD, {"Main_Gongyi_Word_add", 140, 140, 36, 39}},
                    {FRAME, WORD, {"Main_Fuben_Suo", 45, 50, 98, 106}}) {}

void BeInlayedRender::onRenderClick() {
    if (!locked()) InlayUI::Myself()->openChooser(false);
}
