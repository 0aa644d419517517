/*
 * Turns a family name and a bold flag into a font file through fontconfig, then into an opened
 * font through SDL_ttf. A request passes two caches, one from family and weight to a face, one
 * from face, size and style to a font, so the fontconfig search runs once per family and weight.
 * Failures are stored too, as an empty file name or a null font, and are not tried again.
 */
#include "engine/text/FontLibrary.h"

#include "engine/text/Ttf.h"

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <string_view>

namespace engine {

namespace {

bool loadable(std::string_view file) {
    // Only the file's side is lowered, so an extension passed here must be lower case: FONT.TTC
    // matches .ttc.
    auto ends = [file](std::string_view ext) {
        if (file.size() < ext.size()) return false;
        auto tail = file.substr(file.size() - ext.size());
        for (std::size_t i = 0; i < ext.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(tail[i])) != ext[i]) return false;
        return true;
    };
    return ends(".ttf") || ends(".ttc") || ends(".otf") || ends(".otc");
}

} // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontFace FontLibrary::lookup(const std::string& family, bool bold) const {
    FontFace found;
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
    // Both substitutions have to run before the sort: the first applies the fontconfig
    // configuration, the second fills in properties still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    if (!set) return found;
    // The sorted list starts with the family asked for when it exists; the first face that covers
    // Chinese wins, and any loadable face is the last resort.
    bool haveCjk = false;
    for (int i = 0; i < set->nfont && !haveCjk; ++i) {
        FcPattern* p = set->fonts[i];
        FcChar8* file = nullptr;
        if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch ||
            !loadable(reinterpret_cast<char*>(file)))
            continue;
        FcCharSet* chars = nullptr;
        const bool cjk = FcPatternGetCharSet(p, FC_CHARSET, 0, &chars) == FcResultMatch &&
                         FcCharSetHasChar(chars, 0x4E2D) && FcCharSetHasChar(chars, 0x6587);
        if (!cjk && !found.file.empty()) continue;
        int index = 0, weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(p, FC_INDEX, 0, &index);
        FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
        // The strings belong to the font set, so the path is copied into a std::string before the
        // set is destroyed.
        found = FontFace{reinterpret_cast<char*>(file), index, weight >= FC_WEIGHT_BOLD};
        haveCjk = cjk;
    }
    FcFontSetDestroy(set);
    return found;
}

const FontFace& FontLibrary::resolve(const std::string& family, bool bold) {
    auto key = std::make_pair(family, bold);
    auto it = faces_.find(key);
    if (it == faces_.end()) it = faces_.emplace(key, lookup(family, bold)).first;
    return it->second;
}

Font* FontLibrary::font(const std::string& family, int size, bool bold) {
    if (size <= 0) return nullptr;
    const FontFace& face = resolve(family, bold);
    if (face.file.empty()) return nullptr;
    // Without a bold face on the machine, SDL_ttf emboldens the regular one.
    const int style = bold && !face.realBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    // Keyed by file instead of family, so two names that lead to the same face share one Font and
    // its glyphs.
    auto key = std::make_tuple(face.file, face.index, size, style);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    TTF_Font* opened = Ttf::init() ? Ttf::open(face.file, size, face.index, style) : nullptr;
    // Entries are never erased and failed ones count too, so the map's size before insertion is an
    // id no other font here has; the glyph cache keys rely on that.
    auto font = opened ? std::make_unique<Font>(static_cast<int>(fonts_.size()), opened, size) : nullptr;
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

} // namespace engine
