#pragma once

#include "engine/display/Sprite.h"
#include "game/configs/AssetMng.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class TextField;
}

// A GPU text label kept as one flattened drawing, redrawn at each text change.
class MyLabel : public engine::Sprite {
public:
    static std::shared_ptr<MyLabel> create(double width, double height, const std::string& text = "",
                                           int fontSize = 40, std::uint32_t color = 0, bool bold = false,
                                           const std::string& hAlign = "center",
                                           const std::string& vAlign = "center",
                                           const std::string& font = AssetMng::DEFAULT_FONT);
    // The field sits at (x, y) inside the label, shrinks its text to fit and wears a black glow.
    static std::shared_ptr<MyLabel> getMyLabel(double x, double y, double w, double h,
                                               engine::Sprite* parent = nullptr, const std::string& text = "",
                                               std::uint32_t color = 0xFF00FF, int size = 40,
                                               bool bold = false, const std::string& hAlign = "center",
                                               const std::string& vAlign = "center",
                                               const std::string& font = AssetMng::DEFAULT_FONT);

    const std::shared_ptr<engine::TextField>& tf() const { return tf_; }
    const std::string& text() const;
    void setText(const std::string& text);
    std::uint32_t color() const;
    void setColor(std::uint32_t rgb);
    bool autoScale() const;
    void setAutoScale(bool on);

protected:
    MyLabel() = default;

private:
    std::shared_ptr<engine::TextField> tf_;
};
