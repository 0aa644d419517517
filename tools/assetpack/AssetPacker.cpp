/*
 * Builds the whole output tree in one pass and stops at the first failure. Config entries, picture
 * records and atlas descriptions gather in one XML document, which is compressed into a single
 * file, while sheets, stand-alone pictures, items and sounds become files of their own. Along the
 * way pictures_, layouts_ and regionAtlas_ remember what was defined, and checkReferences compares
 * them once all of them are full. These members are never cleared, so an AssetPacker is good for
 * one run.
 */
#include "AssetPacker.h"

#include "ShelfPacker.h"
#include "SoundMaker.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace assetpack {
namespace fs = std::filesystem;
namespace {

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    // An empty file sets the fail bit of `s` here, not of `in`; the result is still true with
    // empty text.
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Files of `dir` with the extension (all files when empty), sorted by name so output never depends on
// the order the file system lists them in.
std::vector<fs::path> listFiles(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> out;
    std::error_code ec;
    // With the error_code form a missing folder gives an empty list instead of an exception.
    // Subfolders are not entered, and the extension must match exactly, point included.
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

bool deflate(std::string_view in, std::string& out) {
    // compressBound gives the worst-case size, so the buffer cannot be too small. compress2 then
    // sets `size` to the bytes it really wrote, and the second resize cuts the rest off. The
    // result is a zlib stream and does not carry the unpacked length.
    uLongf size = compressBound(static_cast<uLong>(in.size()));
    out.resize(size);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(in.data()),
                  static_cast<uLong>(in.size()), 9) != Z_OK)
        return false;
    out.resize(size);
    return true;
}

bool savePng(const Canvas& canvas, const fs::path& path) {
    auto* pixels = const_cast<uint8_t*>(canvas.pixels().data());
    // The surface only borrows the canvas pixels, so freeing it leaves them alone, and the canvas
    // must outlive it. RGBA32 means the byte order R, G, B, A on any processor, which is how
    // Canvas stores a pixel. The data is PNG whatever extension the path has.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, canvas.width(), canvas.height(), 32,
                                                        canvas.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Entries whose source is an XML element rather than text.
bool isXmlEntry(const std::string& name) {
    // The extension may stand anywhere in the name, not just at its end.
    for (const char* ext : {".ui", ".map", ".xml"})
        if (name.find(ext) != std::string::npos) return true;
    return false;
}

// A picture name with a point loses its last four characters, as the client looks them up.
std::string pictureKey(std::string name) {
    // "button.png" becomes "button"; a name with a point but fewer than four characters becomes
    // empty.
    if (name.find('.') != std::string::npos) name.resize(name.size() >= 4 ? name.size() - 4 : 0);
    return name;
}

} // namespace

bool AssetPacker::fail(const std::string& why) {
    // Keeps the first message, as the one nearest the cause, and returns false so that callers can
    // write `return fail(...)`.
    if (error_.empty()) error_ = why;
    return false;
}

bool AssetPacker::run(std::string* error) {
    // The lambda lets every early return pass through the one place that hands error_ to the
    // caller.
    const bool ok = [&] {
        std::error_code ec;
        // Old results go first, so a picture or sound dropped from the sources does not linger in
        // the output. Other content of the output folder stays.
        for (const char* sub : {"configs", "atf", "mp3"})
            fs::remove_all(out_ / sub, ec);
        for (const char* sub : {"configs", "atf/pc", "atf/spec", "mp3"})
            fs::create_directories(out_ / sub, ec);
        if (ec) return fail("cannot create " + out_.string() + ": " + ec.message());

        Palette palette;
        std::string text, why;
        if (!readFile(src_ / "art" / "palette.txt", text)) return fail("missing art/palette.txt");
        if (!palette.parse(text, &why)) return fail("art/palette.txt " + why);
        TextPainter fonts;
        if (!fonts.ready(&why)) return fail(why);
        ArtPainter painter(palette, fonts);

        pugi::xml_document doc;
        pugi::xml_node configs = doc.append_child("configs");
        // The order counts: these two calls fill layouts_ and pictures_, the atlas loop fills
        // regionAtlas_, and checkReferences needs all three.
        if (!addEntries(configs) || !addPictures(configs)) return false;
        for (const auto& script : listFiles(src_ / "art", ".atlas"))
            if (!packAtlas(script, painter, configs)) return false;
        for (const auto& script : listFiles(src_ / "spec", ".art"))
            if (!packStandAlone(script, painter)) return false;
        if (!checkReferences()) return false;

        std::ostringstream xml;
        xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        // The declaration is already written by hand above, so pugixml must not add a second one.
        // Raw format adds no indentation or line breaks.
        doc.save(xml, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        // Written as a reference, a CR survives any XML reader's line-end folding (forbidden words split at
        // CR LF).
        std::string xmlText, packed;
        // Going byte by byte is sound for UTF-8, where no byte of a multi-byte character equals
        // CR.
        for (char ch : xml.str())
            xmlText += ch == '\r' ? std::string("&#13;") : std::string(1, ch);
        if (!deflate(xmlText, packed) || !writeFile(out_ / "configs" / "clientconfig", packed))
            return fail("cannot write configs/clientconfig");
        return packItems() && packSounds();
    }();
    if (!ok && error) *error = error_;
    return ok;
}

bool AssetPacker::addEntries(pugi::xml_node configs) {
    for (const auto& file : listFiles(src_ / "clientconfig", "")) {
        const std::string name = file.filename().string();
        if (name == "pictures.config") return fail("pictures come from pictures/*.xml, not clientconfig/");
        std::string text;
        if (!readFile(file, text)) return fail("cannot read " + file.string());
        pugi::xml_node entry = configs.append_child("config");
        entry.append_attribute("name") = name.c_str();
        if (!isXmlEntry(name)) {
            entry.append_child(pugi::node_pcdata).set_value(text.c_str());
            continue;
        }
        pugi::xml_document part;
        // load_buffer parses its own copy of the text. By default pugixml drops comments and the
        // declaration, so neither reaches the packed entry.
        const auto parsed = part.load_buffer(text.data(), text.size());
        if (!parsed) return fail("clientconfig/" + name + ": " + parsed.description());
        if (name.find(".ui") != std::string::npos) {
            if (!part.child("u")) return fail("clientconfig/" + name + ": a layout is one <u> element");
            // Both `reset` and `append_copy` make deep copies, which is needed because `part` ends
            // with this loop step. The copy in layouts_ is what checkReferences walks later.
            layouts_[name].reset(part);
        }
        entry.append_copy(part.document_element());
    }
    return true;
}

// Every pictures/*.xml holds one <pic> of <p> records; they are joined in file-name order, so a button
// may name the records of any earlier file.
bool AssetPacker::addPictures(pugi::xml_node configs) {
    pugi::xml_node all = pictures_.append_child("pic");
    for (const auto& file : listFiles(src_ / "pictures", ".xml")) {
        pugi::xml_document part;
        const auto parsed = part.load_file(file.c_str());
        if (!parsed) return fail(file.filename().string() + ": " + parsed.description());
        if (!part.child("pic")) return fail(file.filename().string() + ": expected one <pic> element");
        for (pugi::xml_node p : part.child("pic").children("p"))
            all.append_copy(p);
    }
    pugi::xml_node entry = configs.append_child("config");
    entry.append_attribute("name") = "pictures.config";
    // The entry gets a copy; pictures_ keeps the original for checkReferences.
    entry.append_copy(all);
    return true;
}

bool AssetPacker::packAtlas(const fs::path& script, ArtPainter& painter, pugi::xml_node configs) {
    const std::string atlas = script.stem().string();
    std::string text, why;
    std::vector<ArtCommand> commands;
    if (!readFile(script, text) || !ArtScript::parse(text, commands, &why))
        return fail(script.filename().string() + ": " + why);
    std::vector<Region> regions;
    for (const auto& cmd : commands)
        if (!painter.paint(cmd, regions, &why)) return fail(script.filename().string() + ": " + why);

    std::vector<Trim> frames(regions.size());
    std::vector<std::pair<int, int>> sizes;
    std::vector<Canvas> pieces;
    for (size_t i = 0; i < regions.size(); ++i) {
        Region& r = regions[i];
        // emplace leaves an existing entry alone, so the message can still name the atlas that
        // came first. A name used twice within one atlas fails as well.
        if (!regionAtlas_.emplace(r.name, atlas).second)
            return fail("picture " + r.name + " is in both " + regionAtlas_[r.name] + " and " + atlas);
        Trim box{0, 0, r.canvas.width(), r.canvas.height()};
        if (r.trim) {
            box = r.canvas.opaqueBounds();
            if (box.width == 0) box = {0, 0, 1, 1}; // an empty frame keeps one clear pixel
        }
        frames[i] = box;
        pieces.push_back(r.canvas.crop(box));
        sizes.emplace_back(box.width, box.height);
    }
    int width = 0, height = 0;
    // frames, pieces, sizes and places all share the index of regions; the loop below relies on
    // this to pair a piece with its place and name.
    const auto places = ShelfPacker::packTight(sizes, width, height);
    Canvas sheet(width, height);
    pugi::xml_node entry = configs.append_child("config");
    entry.append_attribute("name") = (atlas + ".xml").c_str();
    pugi::xml_node desc = entry.append_child("TextureAtlas");
    for (size_t i = 0; i < regions.size(); ++i) {
        sheet.copy(pieces[i], places[i].x, places[i].y);
        pugi::xml_node sub = desc.append_child("SubTexture");
        sub.append_attribute("name") = regions[i].name.c_str();
        sub.append_attribute("x") = places[i].x;
        sub.append_attribute("y") = places[i].y;
        sub.append_attribute("width") = frames[i].width;
        sub.append_attribute("height") = frames[i].height;
        if (regions[i].trim) {
            // The frame tells a reader how to put the cut-off border back. If a 64x64 picture has
            // paint only in columns 10 to 29 and rows 20 to 49, the sheet holds 20x30 pixels, with
            // frameX -10, frameY -20 and a frame of 64x64.
            sub.append_attribute("frameX") = -frames[i].x;
            sub.append_attribute("frameY") = -frames[i].y;
            sub.append_attribute("frameWidth") = regions[i].canvas.width();
            sub.append_attribute("frameHeight") = regions[i].canvas.height();
        }
    }
    if (!savePng(sheet, out_ / "atf" / "pc" / (atlas + ".atf")))
        return fail("cannot write " + atlas + ".atf");
    return true;
}

bool AssetPacker::packStandAlone(const fs::path& script, ArtPainter& painter) {
    std::string text, why;
    std::vector<ArtCommand> commands;
    if (!readFile(script, text) || !ArtScript::parse(text, commands, &why))
        return fail(script.filename().string() + ": " + why);
    for (const auto& cmd : commands) {
        std::vector<Region> regions;
        if (!painter.paint(cmd, regions, &why)) return fail(script.filename().string() + ": " + why);
        // The trim flag plays no part here: the full canvas is saved. These names do not enter
        // regionAtlas_, so they cannot satisfy a drawn picture record.
        for (const auto& r : regions)
            if (!savePng(r.canvas, out_ / "atf" / "spec" / (r.name + ".atf")))
                return fail("cannot write stand-alone picture " + r.name);
    }
    return true;
}

// Catches a picture or layout that names something missing while the build can still say which file.
bool AssetPacker::checkReferences() {
    std::set<std::string> records;
    for (pugi::xml_node p : pictures_.child("pic").children("p")) {
        const std::string f = p.attribute("f").as_string();
        const int kind = p.attribute("t").as_int();
        if (f.empty()) return fail("pictures: a record without f");
        // The set grows in record order, which is what makes the button test below refuse a name
        // that is only defined further on.
        records.insert(f);
        // Only these kinds need a region in an atlas. A record without t reads as 0 and so counts
        // as drawn.
        const bool drawn = kind <= 4 || kind == 7 || kind == 9 || kind == 10;
        if (drawn && !regionAtlas_.contains(f)) return fail("pictures: " + f + " is in no atlas");
        if (kind != 5) continue;
        for (const char* state : {"l", "u", "o", "d"}) {
            const std::string ref = p.attribute(state).as_string();
            if (!ref.empty() && !records.contains(ref))
                return fail("pictures: button " + f + " names " + ref + " before it is defined");
        }
    }
    for (const auto& [name, layout] : layouts_)
        for (pugi::xml_node e : layout.child("u").children("e")) {
            // Only direct children of <u> are looked at. Each needs an f: a missing one reads as
            // an empty name, which is never in records because empty names were refused above.
            const std::string f = pictureKey(e.attribute("f").as_string());
            if (!records.contains(f)) return fail(name + ": no picture record " + f);
        }
    return true;
}

bool AssetPacker::packItems() {
    std::string text, packed;
    const fs::path source = src_ / "items" / "itemConfig.txt";
    // Tested apart from reading, so that a missing file and an unreadable one give different
    // messages.
    if (!fs::exists(source)) return fail("missing " + source.string());
    if (!readFile(source, text)) return fail("cannot read " + source.string());
    if (!deflate(text, packed) || !writeFile(out_ / "configs" / "itemConfig", packed))
        return fail("cannot write configs/itemConfig");
    return true;
}

bool AssetPacker::packSounds() {
    std::string text, why;
    std::vector<SoundLine> sounds;
    if (!readFile(src_ / "sounds.txt", text)) return fail("missing sounds.txt");
    if (!SoundMaker::parse(text, sounds, &why)) return fail("sounds.txt " + why);
    for (const auto& sound : sounds) {
        const fs::path wav = out_ / "mp3" / (sound.id + ".wav");
        // writeFile closes its stream on return, so the WAV is complete on disk before encode
        // opens it.
        if (!writeFile(wav, SoundMaker::wav(SoundMaker::synthesize(sound))))
            return fail("cannot write " + wav.string());
        const bool ok = SoundMaker::encode(wav, out_ / "mp3" / (sound.id + ".mp3"), &why);
        std::error_code ec;
        // The WAV is only a step on the way and goes before `ok` is tested, so a failed encoding
        // does not leave it among the results. A failed removal is ignored.
        fs::remove(wav, ec);
        if (!ok) return fail(why);
    }
    return true;
}

} // namespace assetpack
