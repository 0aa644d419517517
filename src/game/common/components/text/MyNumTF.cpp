/*
 * Turns a string into a row of pictures, one for each UTF-8 character. setType() only records a
 * style, and setText() decides whether a redraw is due. redraw() then walks the text, asks
 * glyphOf() for each character's texture and cell, and stamps them side by side with one pooled
 * image. The pivot is set last, since it depends on the finished width.
 */
#include "game/common/components/text/MyNumTF.h"

#include "engine/core/Verify.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/text/Utf8.h"
#include "game/configs/AssetMng.h"
#include "game/manager/PoolMng.h"
#include "game/net/DebugMng.h"

#include <unordered_map>

namespace {

// The width and height are the cell the word takes in the row, not the size of its texture.
struct Word {
    const char* texture;
    int width;
    int height;
};

// Letters that stand for whole word pictures, the same in every style.
const std::unordered_map<char, Word>& words() {
    static const std::unordered_map<char, Word> table = {
        {'A', {"Main_Icon_Buy", 100, 42}}, {'B', {"Main_Icon_Exp", 100, 42}}, {'C', {"Main_21", 110, 58}},
        {'D', {"FB_22", 144, 42}},         {'E', {"Main_46", 170, 42}},       {'F', {"Main_82", 74, 42}},
        {'G', {"Main_47", 86, 42}},        {'I', {"FB_17", 92, 42}},          {'J', {"FB_23", 120, 42}},
        {'K', {"FB_21", 102, 42}},         {'L', {"FB_20", 120, 42}},         {'M', {"FB_19", 34, 42}},
        {'N', {"FB_18", 34, 42}},          {'O', {"FB_24", 144, 42}},         {'P', {"Main_99", 38, 42}},
        {'Q', {"FB_27", 120, 42}},         {'R', {"Tips_10", 214, 40}},       {'S', {"Tips_12", 136, 40}},
        {'T', {"Tips_11", 214, 40}},       {'U', {"Tips_14", 146, 40}},       {'V', {"Tips_13", 146, 40}},
        {'W', {"Tips_9", 214, 40}},        {'X', {"Tips_15", 180, 40}},       {'Y', {"jjc_18", 177, 42}},
        {'Z', {"PMH_92", 136, 42}},        {'a', {"dmcsh_et", 163, 42}},      {'b', {"dmch_mh", 23, 42}},
    };
    return table;
}

} // namespace

// Indexes STYLES without a check, so the type must already be in range; setType() keeps type_ so.
// A digit joins the style's prefix: "5" in WHITE gives "digital_white_5" in a 24 x 42 cell.
MyNumTF::Glyph MyNumTF::glyphOf(std::string_view character, int type) {
    const Style& style = STYLES[static_cast<std::size_t>(type)];
    const std::string prefix = style.prefix;
    if (character.size() == 1) {
        const char c = character[0];
        // The word table comes first, so its letters never reach the style's own pictures. A
        // letter it lacks, such as 'H', falls through to the prefix form.
        if (auto it = words().find(c); it != words().end())
            return {it->second.texture, it->second.width, it->second.height};
        switch (c) {
        case '/':
            return {prefix + "dif", style.width, style.height};
        case '.':
            return {prefix + "point", style.width, style.height};
        case '%':
            return {prefix + "percent", style.width, style.height};
        case 'l':
            // The cells of 'l', 'v' and 'c' have a fixed size in every style, while the signs
            // above take the style's cell.
            return {prefix + "l", 18, 42};
        case 'v':
            return {prefix + "v", 28, 42};
        case 'c':
            return {prefix + "X", 20, 42};
        default:
            break;
        }
    }
    return {prefix + std::string(character), style.width, style.height};
}

std::shared_ptr<MyNumTF> MyNumTF::getMyNumTF(double x, double y, engine::Sprite* parent, int type,
                                             bool hCenter, bool vCenter) {
    std::shared_ptr<MyNumTF> tf(new MyNumTF());
    tf->setType(type);
    tf->hCenter = hCenter;
    tf->vCenter = vCenter;
    tf->setTouchable(false);
    tf->setPosition(x, y);
    if (parent) parent->addChild(tf);
    return tf;
}

void MyNumTF::setType(int type) {
    if (!ELM_VERIFY(type >= 0 && type < static_cast<int>(STYLES.size()),
                    "MyNumTF: no style " + std::to_string(type)))
        return;
    if (type == type_) return;
    type_ = type;
    // Stays set until the next setText(), so that writing the same text again still redraws in the
    // new style.
    typeChanged_ = true;
}

void MyNumTF::setText(const std::string& text) {
    if (text == text_ && !typeChanged_) return;
    text_ = text;
    typeChanged_ = false;
    redraw();
}

void MyNumTF::redraw() {
    clear();
    // Clears the pivot of the previous text, since the lines at the end set one only for the axes
    // that are centred.
    setPivot(0, 0);
    int pen = 0;
    // One scratch image stamps every character.
    auto image = std::get<std::shared_ptr<engine::Image>>(PoolMng::getObject(PoolMng::IMG));
    for (std::size_t pos = 0; pos < text_.size();) {
        const std::size_t start = pos;
        // Moves pos past one whole character, so a multi-byte character is looked up as one glyph
        // and not byte by byte.
        engine::utf8::next(text_, pos);
        const std::string_view character = std::string_view(text_).substr(start, pos - start);
        const Glyph glyph = glyphOf(character, type_);
        if (auto texture = AssetMng::getTexture(glyph.texture); texture && texture->height() > 0) {
            image->setTexture(texture);
            // One factor for both axes keeps the picture's proportions: a 42 high cell over a 21
            // high texture scales by 2. The cell width plays no part here and only moves the pen.
            image->setScale(glyph.height / texture->height());
            image->setPosition(pen, 0);
            addImage(*image);
        } else {
            DebugMng::debug("没有找到对应的数字Texture str:" + std::string(character) +
                                " type:" + STYLES[static_cast<std::size_t>(type_)].prefix,
                            "MyNumTF", DebugMng::ERROR);
        }
        // A character without a texture still takes its cell, which leaves a gap and keeps the
        // later ones in place.
        pen += glyph.width;
        lastHeight_ = glyph.height;
    }
    PoolMng::recycle(PoolMng::IMG, image);
    // The pen now holds the sum of the cell widths: "12/30" in WHITE is 5 * 24 = 120, so the pivot
    // is 60.
    if (hCenter) setPivotX(pen >> 1);
    if (vCenter) setPivotY(lastHeight_ >> 1);
}
