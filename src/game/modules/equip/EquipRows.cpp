/*
 * Builds five value and gain labels and pairs them with the "+" pictures found in the screen's
 * layout. Names count from 1 and rows from 0, so rows[0] gets "value1", "gain1" and the picture
 * "add1".
 */
#include "game/modules/equip/EquipRows.h"

#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/BaseUI.h"

AttributeRows buildEquipRows(BaseUI& screen, double x, double y, double dy, double gainDx) {
    constexpr std::size_t ROWS = 5;
    AttributeRows rows = AttributeRows::build(&screen, ROWS, x, y, dy, gainDx);
    std::vector<std::shared_ptr<engine::DisplayObject>> pluses;
    for (std::size_t i = 0; i < ROWS; ++i) {
        const std::string n = std::to_string(i + 1);
        pluses.push_back(screen.get<engine::DisplayObject>("add" + n));
        rows.rows[i].value->setName("value" + n);
        rows.rows[i].gain->setName("gain" + n);
    }
    rows.setPluses(pluses);
    return rows;
}
