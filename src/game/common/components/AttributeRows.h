#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
class Sprite;
} // namespace engine
class MyNumTF;

// The attribute panel of the card-development screens: rows of a value label, a gain label and the
// layout's "+" picture. Base attributes are whole numbers whose gain and "+" show only above 0;
// special attributes (indexes 5 to 11 of a soul's attributes) show their letter and are written as
// the soul writes them (two decimals; the double-attack chance times 100 with "%").
class AttributeRows {
public:
    static constexpr int FIRST_SPECIAL = 5;
    static constexpr int LAST_SPECIAL = 11;

    struct Row {
        // Special rows: the attribute's letter; null for base rows.
        std::shared_ptr<MyNumTF> name;
        std::shared_ptr<MyNumTF> value;
        std::shared_ptr<MyNumTF> gain;
        // The layout's "+" picture of the row; may be null.
        std::shared_ptr<engine::DisplayObject> plus;
    };

    // Makes `count` rows of labels on `parent`, the first at (x, y), `dy` apart; the gain labels
    // `gainDx` to the right, the letter (when `named`) `nameDx` to the left.
    static AttributeRows build(engine::Sprite* parent, std::size_t count, double x, double y, double dy,
                               double gainDx, bool named = false, double nameDx = 0);

    std::vector<Row> rows;

    // Hands each row its "+" picture, in row order.
    void setPluses(const std::vector<std::shared_ptr<engine::DisplayObject>>& pluses);

    // A whole-number row: the value, and the gain with its "+" only when `gainShown` and above 0.
    void setBase(std::size_t row, double value, double gain = 0, bool gainShown = true);
    // A special row of `type` (5 to 11): its letter, the value when given, and the gain when given
    // (written in the same format, with its "+", whatever its sign).
    void setSpecial(std::size_t row, int type, std::optional<double> value, std::optional<double> gain);
    // Special rows from `first` on, filled from the top with each special attribute whose gain in
    // `sums` (twelve attributes) is above 0, as letter and gain; the rest hidden. Answers the rows used.
    std::size_t fillSpecialGains(std::size_t first, const std::array<double, 12>& sums);
    void hideRow(std::size_t row);
    void hideAll();
    void hideFrom(std::size_t row);
    bool rowShown(std::size_t row) const;

    // The text a special attribute's value is written in.
    static std::string specialText(int type, double value);
};
