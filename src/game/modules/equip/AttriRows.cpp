/*
 * Creates and fills the five attribute rows of a screen. build must run before show, because show
 * writes through the digit fields without testing them; hide tests each one and can also run
 * earlier.
 */
#include "game/modules/equip/AttriRows.h"

#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/BaseUI.h"

void AttriRows::build(BaseUI& screen, double valueX, double gainX, double firstY, double stepY) {
    for (std::size_t i = 0; i < ROWS; ++i) {
        const double y = firstY + static_cast<double>(i) * stepY;
        values_[i] = MyNumTF::getMyNumTF(valueX, y, &screen, MyNumTF::WHITE, false);
        gains_[i] = MyNumTF::getMyNumTF(gainX, y, &screen, MyNumTF::GREEN, false);
        // Named, so the texts on screen tell which row they belong to.
        values_[i]->setName("value" + std::to_string(i + 1));
        gains_[i]->setName("gain" + std::to_string(i + 1));
        adds_[i] = screen.get<engine::DisplayObject>("add" + std::to_string(i + 1));
    }
    hide();
}

void AttriRows::show(std::size_t row, const std::string& value, int gain) {
    // Rows count from 0 here while the layout names count from 1, so row 0 uses add1. A row of 5
    // or more is ignored.
    if (row >= ROWS) return;
    values_[row]->setText(value);
    values_[row]->setVisible(true);
    gains_[row]->setText(std::to_string(gain));
    gains_[row]->setVisible(gain > 0);
    if (adds_[row]) adds_[row]->setVisible(gain > 0);
}

void AttriRows::hide() {
    for (std::size_t i = 0; i < ROWS; ++i) {
        if (values_[i]) values_[i]->setVisible(false);
        if (gains_[i]) gains_[i]->setVisible(false);
        if (adds_[i]) adds_[i]->setVisible(false);
    }
}
