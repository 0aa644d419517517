/*
 * Writes the visible texts of a display tree to a file, after two status lines. A depth-first walk
 * appends to one shared string, handing the nearest name down to unnamed nodes, and the native
 * inputs follow the drawn texts. The result goes to a side file that is then renamed over the
 * target.
 */
#include "game/utils/SceneDump.h"

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/TextInput.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/manager/SceneMng.h"

#include <fstream>

namespace {

void walk(const engine::DisplayObject& node, const std::string& owner, std::string& out) {
    // A hidden or fully transparent node ends the walk here, so its children are left out even
    // when they are visible themselves.
    if (!node.visible() || node.alpha() <= 0) return;
    const std::string& name = node.name().empty() ? owner : node.name();
    const std::string* text = nullptr;
    if (const auto* field = dynamic_cast<const engine::TextField*>(&node))
        text = &field->text();
    else if (const auto* digits = dynamic_cast<const MyNumTF*>(&node))
        text = &digits->text();
    // An unnamed field showing 5 inside a node named gold gives "gold: 5"; with no named node
    // above it the line starts with "-".
    if (text && !text->empty()) out += (name.empty() ? "-" : name) + ": " + *text + "\n";
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        for (int i = 0; i < sprite->numChildren(); ++i)
            walk(*sprite->childAt(i), name, out);
}

} // namespace

std::string SceneDump::visibleTexts(const engine::DisplayObject& root) {
    std::string out;
    walk(root, "", out);
    // The native fields over the drawing, typed text included.
    if (const auto* overlay = SceneMng::nativeStage())
        for (const auto& input : overlay->inputs())
            out += "input: " + input->text() + "\n";
    return out;
}

bool SceneDump::write(const engine::DisplayObject& root, const std::filesystem::path& file,
                      std::uint64_t presses) {
    const std::filesystem::path partial = file.string() + ".partial";
    {
        // The inner block closes the stream before the rename, so the buffered text is flushed to
        // the side file first.
        std::ofstream out(partial, std::ios::trunc);
        out << "settled: " << (SceneMng::settled() ? 1 : 0) << "\npresses: " << presses << "\n"
            << visibleTexts(root);
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    return !ec;
}
