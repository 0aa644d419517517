#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class TextInput;
}

// A native text input (as AssetMng::getOriTF makes it) that remembers the colour last written.
class MyOriTF {
public:
    // Null when `input` is null.
    static std::shared_ptr<MyOriTF> create(std::shared_ptr<engine::TextInput> input);

    const std::shared_ptr<engine::TextInput>& input() const { return input_; }
    // The colour last written, or the field's default colour while none (or 0) was written.
    std::uint32_t color() const;
    // Recolours the field's text; the default colour stays as it was made.
    void setColor(std::uint32_t rgb);

private:
    explicit MyOriTF(std::shared_ptr<engine::TextInput> input);

    std::shared_ptr<engine::TextInput> input_;
    std::uint32_t defaultColor_ = 0;
    std::uint32_t color_ = 0;
};
