#include "game/common/components/AttributeRows.h"

#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Prop.h"
#include "game/utils/NumUtil.h"

namespace {

void show(const std::shared_ptr<MyNumTF>& label, bool shown, const std::string& text = {}) {
    if (!label) return;
    label->setVisible(shown);
    if (shown) label->setText(text);
}

void showPlus(const std::shared_ptr<engine::DisplayObject>& plus, bool shown) {
    if (plus) plus->setVisible(shown);
}

} // namespace

AttributeRows AttributeRows::build(engine::Sprite* parent, std::size_t count, double x, double y, double dy,
                                   double gainDx, bool named, double nameDx) {
    AttributeRows panel;
    for (std::size_t i = 0; i < count; ++i) {
        const double rowY = y + static_cast<double>(i) * dy;
        Row row;
        if (named) row.name = MyNumTF::getMyNumTF(x + nameDx, rowY, parent, MyNumTF::YELLOW, false);
        row.value = MyNumTF::getMyNumTF(x, rowY, parent, MyNumTF::WHITE, false);
        row.gain = MyNumTF::getMyNumTF(x + gainDx, rowY, parent, MyNumTF::GREEN, false);
        panel.rows.push_back(std::move(row));
    }
    return panel;
}

void AttributeRows::setPluses(const std::vector<std::shared_ptr<engine::DisplayObject>>& pluses) {
    for (std::size_t i = 0; i < rows.size() && i < pluses.size(); ++i)
        rows[i].plus = pluses[i];
}

void AttributeRows::setBase(std::size_t row, double value, double gain, bool gainShown) {
    if (row >= rows.size()) return;
    Row& r = rows[row];
    show(r.name, false);
    show(r.value, true, NumUtil::wholeText(value));
    const bool up = gainShown && NumUtil::toInt32(gain) > 0;
    show(r.gain, up, NumUtil::wholeText(gain));
    showPlus(r.plus, up);
}

void AttributeRows::setSpecial(std::size_t row, int type, std::optional<double> value,
                               std::optional<double> gain) {
    if (row >= rows.size()) return;
    Row& r = rows[row];
    show(r.name, true, Prop::getSpecialAttriNameByType(type));
    show(r.value, value.has_value(), value ? specialText(type, *value) : std::string());
    show(r.gain, gain.has_value(), gain ? specialText(type, *gain) : std::string());
    showPlus(r.plus, gain.has_value());
}

std::size_t AttributeRows::fillSpecialGains(std::size_t first, const std::array<double, 12>& sums) {
    std::size_t row = first;
    for (int type = FIRST_SPECIAL; type <= LAST_SPECIAL && row < rows.size(); ++type) {
        const double sum = sums[static_cast<std::size_t>(type)];
        if (!(sum > 0)) continue;
        setSpecial(row++, type, std::nullopt, sum);
    }
    hideFrom(row);
    return row - first;
}

void AttributeRows::hideRow(std::size_t row) {
    if (row >= rows.size()) return;
    Row& r = rows[row];
    show(r.name, false);
    show(r.value, false);
    show(r.gain, false);
    showPlus(r.plus, false);
}

void AttributeRows::hideAll() {
    hideFrom(0);
}

void AttributeRows::hideFrom(std::size_t row) {
    for (std::size_t i = row; i < rows.size(); ++i)
        hideRow(i);
}

bool AttributeRows::rowShown(std::size_t row) const {
    return row < rows.size() && rows[row].value &&
           (rows[row].value->visible() || (rows[row].gain && rows[row].gain->visible()));
}

std::string AttributeRows::specialText(int type, double value) {
    return Prop::getSpecialAttriByType(type, value);
}
