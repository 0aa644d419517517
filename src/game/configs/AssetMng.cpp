/*
 * Loads texture atlases, indexes their regions by name and makes images and text fields for the
 * screens. addTextureAtlas gets the bytes and the description from memory or from the files,
 * buildAtlas decodes them, and setAtlas enters the regions that getTexture and textureOf look up.
 * A screen's atlases are noted between beginScreenBuild and endScreenBuild, then counted by
 * holdAtlases and releaseAtlases; once no hold is left, a releasable atlas may drop its pixels
 * while its entry stays. Atlases, picture records, compressed bytes and holds are all kept in the
 * one State that state() answers.
 */
#include "game/configs/AssetMng.h"

#include "engine/core/Clock.h"
#include "engine/core/Timeouts.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TextureRoot.h"
#include "engine/io/PackagedFiles.h"
#include "engine/text/TextInput.h"
#include "game/GameContext.h"
#include "game/configs/FileMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/SceneMng.h"
#include "game/net/DebugMng.h"
#include "game/utils/NumUtil.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <utility>

namespace {
constexpr const char* SOURCE = "AssetMng";

std::string elapsed(double startMs) {
    return std::to_string(NumUtil::toInt32(engine::monotonicClock().nowMs() - startMs));
}

// A reader set through readFile() replaces the FileMng lookup for first loads, restores and single
// pictures alike.
std::optional<std::vector<std::uint8_t>> readTexture(const std::string& path) {
    auto& reader = AssetMng::readFile();
    return reader ? reader(path) : FileMng::getATFBytes(path);
}

} // namespace

// A button may name itself: its links are cut so the record can go.
void AssetMng::State::clearPictures() {
    // Goes through records, not picDic: a later record of the same name replaces the earlier one
    // in picDic, and the replaced one may still link to itself.
    for (auto& picture : records)
        picture->lab = picture->up = picture->over = picture->down = nullptr;
    records.clear();
    picDic.clear();
    ++generation;
}

// The counter is shared by all State objects, so a version noted in a Picture under one State
// cannot match the table of another.
std::uint64_t AssetMng::State::nextTexturesVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

void AssetMng::State::setAtlas(const std::string& name, std::shared_ptr<engine::TextureAtlas> atlas) {
    // Loading a name again first drops the regions of its old atlas, including those the new one
    // no longer has.
    releaseAtlas(name);
    texturesVersion = nextTexturesVersion();
    for (const auto& region : atlas->getNames()) {
        // When two atlases have the same region, the atlas whose name sorts first supplies it,
        // whatever the loading order: with the region held by "a", loading "b" changes nothing,
        // while loading "a" after "b" takes the entry over.
        auto [it, added] = textures.try_emplace(region);
        if (added || name < it->second.atlas) it->second = {name, atlas->getTexture(region)};
    }
    atlases[name] = std::move(atlas);
}

// The regions it gave go to the next atlas by name that has them, if any.
void AssetMng::State::releaseAtlas(const std::string& name) {
    auto released = atlases.find(name);
    if (released == atlases.end()) return;
    // Taken out before the loop: its region names are still needed there, and the search for a
    // substitute must not find this atlas again.
    const auto atlas = std::move(released->second);
    atlases.erase(released);
    texturesVersion = nextTexturesVersion();
    for (const auto& region : atlas->getNames()) {
        auto it = textures.find(region);
        // The entry may belong to another atlas with the same region; then it stays.
        if (it == textures.end() || it->second.atlas != name) continue;
        textures.erase(it);
        for (const auto& [otherName, other] : atlases)
            if (auto texture = other->getTexture(region)) {
                textures.emplace(region, Indexed{otherName, std::move(texture)});
                break;
            }
    }
}

void AssetMng::State::clearAtlases() {
    atlases.clear();
    textures.clear();
    // Pictures keep pointers into the table just cleared. The new version makes textureOf look
    // them up again instead of following them.
    texturesVersion = nextTexturesVersion();
}

// Records that link to themselves keep themselves alive, so destroying the containers alone would
// not free them.
AssetMng::State::~State() {
    clearPictures();
}

AssetMng::State& AssetMng::state() {
    return GameContext::state<State>();
}

bool& AssetMng::isBaseUIResLoaded() {
    return state().isBaseUIResLoaded;
}

bool& AssetMng::isEffectResLoaded() {
    return state().isEffectResLoaded;
}

AssetMng::Signals& AssetMng::signals() {
    return GameContext::state<Signals>();
}

AssetMng::Reader& AssetMng::readFile() {
    return state().readFile;
}

void AssetMng::init() {
    State& s = state();
    s.clearAtlases();
    s.clearPictures();
    s.cach.clear();
    s.holds.clear();
    s.step.reset();
    // ItemMng is handed the reader of picture nodes here, so this has to run before the
    // configuration's pictures are read through it.
    ItemMng::pictureConfig() = [](const pugi::xml_node& pic) { initPictureConfig(pic); };
}

namespace {
// A picture record as its attributes give it; the links name other records.
struct PictureFields {
    // The text members point into the parsed document, so these fields must be used up before it
    // goes. An empty text stands for a link not given.
    const char* f = "";
    std::int32_t w = 0, h = 0, t = 0, lx = 0, rx = 0, ly = 0, ry = 0;
    std::uint32_t c = 0;
    const char* l = "";
    const char* u = "";
    const char* o = "";
    const char* d = "";
};

using FieldReader = void (*)(PictureFields&, const char* value);

// One entry an attribute; an attribute not in the table is ignored.
constexpr std::pair<std::string_view, FieldReader> PICTURE_FIELDS[] = {
    {"f", [](PictureFields& p, const char* v) { p.f = v; }},
    {"w", [](PictureFields& p, const char* v) { p.w = NumUtil::parseInt32(v); }},
    {"h", [](PictureFields& p, const char* v) { p.h = NumUtil::parseInt32(v); }},
    {"t", [](PictureFields& p, const char* v) { p.t = NumUtil::parseInt32(v); }},
    // The colour keeps all 32 bits: 0xFF000000 is opaque black, not a negative number.
    {"c",
     [](PictureFields& p, const char* v) { p.c = NumUtil::toUint32(NumUtil::parseNumber(v).value_or(0)); }},
    {"lx", [](PictureFields& p, const char* v) { p.lx = NumUtil::parseInt32(v); }},
    {"rx", [](PictureFields& p, const char* v) { p.rx = NumUtil::parseInt32(v); }},
    {"ly", [](PictureFields& p, const char* v) { p.ly = NumUtil::parseInt32(v); }},
    {"ry", [](PictureFields& p, const char* v) { p.ry = NumUtil::parseInt32(v); }},
    {"l", [](PictureFields& p, const char* v) { p.l = v; }},
    {"u", [](PictureFields& p, const char* v) { p.u = v; }},
    {"o", [](PictureFields& p, const char* v) { p.o = v; }},
    {"d", [](PictureFields& p, const char* v) { p.d = v; }},
};

// Attributes may come in any order. A missing one keeps its default, and of a repeated one the
// last value counts.
PictureFields readPictureFields(const pugi::xml_node& p) {
    PictureFields fields;
    for (pugi::xml_attribute a : p.attributes()) {
        const std::string_view name = a.name();
        for (const auto& [key, read] : PICTURE_FIELDS)
            if (key == name) {
                read(fields, a.value());
                break;
            }
    }
    return fields;
}
} // namespace

void AssetMng::initPictureConfig(const pugi::xml_node& pic) {
    // Whoever kept a picture can compare pictureGeneration() with the value noted then, and look
    // the picture up again when it differs.
    ++state().generation;
    auto& dic = state().picDic;
    // An empty name gives a null link, and so does a name not entered yet: a record further down
    // the node cannot be linked to, so parts must stand before the button that uses them.
    auto byName = [&dic](const char* name) -> std::shared_ptr<Picture> {
        if (!*name) return nullptr;
        auto it = dic.find(name);
        return it == dic.end() ? nullptr : it->second;
    };
    for (pugi::xml_node p : pic.children("p")) {
        const PictureFields f = readPictureFields(p);
        auto picture = std::make_shared<Picture>(f.f, f.w, f.h, f.t, f.c, f.lx, f.rx, f.ly, f.ry);
        // A repeated name takes over the entry; links made earlier still lead to the record it
        // replaced.
        dic.insert_or_assign(picture->txtName, picture);
        state().records.push_back(picture);
        // Entered first, so a button may name itself or any record before it.
        picture->lab = byName(f.l);
        picture->up = byName(f.u);
        picture->over = byName(f.o);
        picture->down = byName(f.d);
    }
}

// Registration comes last, after both the texture and the description have been read. A failure is
// reported and leaves whatever atlas already stood under this name in place.
bool AssetMng::buildAtlas(const std::string& name, std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                          bool cached, const std::string& xml) {
    std::string error;
    auto texture = engine::Texture::fromBytes(*bytes, &error);
    if (!texture) {
        FileMng::reportUnusable(ATLAS_PATH + name + ".atf", "texture unreadable: " + error);
        return false;
    }
    std::shared_ptr<engine::TextureAtlas> atlas = engine::TextureAtlas::fromXml(texture, xml, &error);
    if (!atlas) {
        FileMng::reportUnusable(ItemMng::CLIENT_CONFIG, name + ".xml atlas description unreadable: " + error);
        return false;
    }
    // After a lost device the pixels come from the file again, never from the byte cache.
    std::weak_ptr<engine::TextureRoot> root = texture->sharedRoot();
    // The root keeps this callback, so the callback holds the root only weakly; a shared pointer
    // would make the root keep itself alive.
    texture->root().setRestore([name, root] {
        auto alive = root.lock();
        if (!alive) return;
        auto fresh = readTexture(ATLAS_PATH + name + ".atf");
        std::string error = "file missing";
        if (!fresh || !alive->reload(*fresh, &error))
            DebugMng::debug(name + " texture restore failed" + error, SOURCE, DebugMng::ERROR);
    });
    // The renderer's copy is what draws: the decoded pixels go once uploaded. When they are needed
    // again (a colour filter's cells where the renderer cannot give them back, a new renderer, or
    // the atlas let go) they come from the bytes kept in memory, or the file for an atlas not cached.
    if (!cached) bytes.reset();
    // For an atlas loaded with cached false, the captured bytes are null and each call reads the
    // file; a file that cannot be read gives null.
    texture->root().setSource([name, bytes]() -> std::shared_ptr<const std::vector<std::uint8_t>> {
        if (bytes) return bytes;
        auto file = readTexture(ATLAS_PATH + name + ".atf");
        return file ? std::make_shared<const std::vector<std::uint8_t>>(std::move(*file)) : nullptr;
    });
    texture->root().setKeepPixels(false);
    // Uploaded with the loading, so the first frame that shows the atlas does not pay for it.
    texture->root().prepare();
    state().setAtlas(name, std::move(atlas));
    return true;
}

// Fetches the data at once, then builds either immediately or in a timer step. The answer tells
// only whether texture file and description were found, not whether they could be decoded. recall
// runs after a failed build too, so a chain of loads goes on.
bool AssetMng::addTextureAtlas(const std::string& name, double rate, std::function<void()> recall,
                               bool cached) {
    State& s = state();
    double start = engine::monotonicClock().nowMs();
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::string xml;
    bool found = false;
    // A hit needs neither the texture file nor the configuration. With cached false the kept bytes
    // are passed over and the file is read.
    if (auto hit = s.cach.find(name); cached && hit != s.cach.end()) {
        bytes = hit->second.bytes;
        xml = hit->second.xml;
        found = true;
    } else {
        auto file = readTexture(ATLAS_PATH + name + ".atf");
        pugi::xml_node description = ItemMng::getXMLConfig(name + ".xml");
        if (file && description) {
            std::ostringstream out;
            // Kept as text rather than as a node, so that building again from memory does not
            // depend on the configuration document.
            description.print(out, "", pugi::format_raw);
            bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(*file));
            xml = out.str();
            found = true;
            if (cached) s.cach[name] = Cached{bytes, xml};
        } else if (!file) {
            // Reported; unless that ends the client, the next atlas still loads and the loading screen
            // moves on.
            FileMng::reportUnusable(ATLAS_PATH + name + ".atf", "atlas texture missing");
        } else {
            FileMng::reportUnusable(ItemMng::CLIENT_CONFIG, "no atlas description " + name + ".xml in it");
        }
    }
    DebugMng::debug("get " + name + " cost: " + elapsed(start), SOURCE);

    // Owns everything it uses, since with a rate it runs after this call has returned. start goes
    // along, so the cost in the second message covers the fetch and any wait as well as the build.
    auto build = [name, found, cached, bytes = std::move(bytes), xml = std::move(xml),
                  recall = std::move(recall), start]() mutable {
        if (found && buildAtlas(name, std::move(bytes), cached, xml))
            DebugMng::debug("add" + name + " cost: " + elapsed(start), SOURCE);
        if (recall) recall();
    };
    // A rate of -1 means no progress report and no delay: when this returns, a readable atlas can
    // already be used.
    if (rate == -1) {
        build();
        return found;
    }
    // Reported before the build is scheduled, so listeners hear of the step before the decoding
    // holds up the thread.
    signals().progress.emitHeard("AssetMng::progress", rate);
    s.step = engine::Timeouts::shared().set(1, std::move(build));
    return found;
}

void AssetMng::loadUIRes(std::function<void()> onComplete) {
    DebugMng::debug("开始加载UI资源", "AssetConfig");
    signals().progress.emitHeard("AssetMng::progress", 0);
    double start = engine::monotonicClock().nowMs();
    // Even the first atlas waits for a timer, so the caller gets control back before any atlas is
    // read.
    state().step = engine::Timeouts::shared().set(1, [start, onComplete = std::move(onComplete)]() mutable {
        loadUIStep(0, start, std::move(onComplete));
    });
}

// Loads atlas i and goes on to the next through its recall; i must lie below the size of
// BASEUI_RES. Each atlas reports twice, at the middle of its share before the build and at the end
// after it: with four atlases, the first gives 1/8 and 1/4, the second 3/8 and 1/2, and the last
// ends at 1.
void AssetMng::loadUIStep(std::size_t i, double startMs, std::function<void()> onComplete) {
    const double n = static_cast<double>(BASEUI_RES.size());
    auto next = [i, n, startMs, onComplete = std::move(onComplete)]() mutable {
        signals().progress.emitHeard("AssetMng::progress", static_cast<double>(i + 1) / n);
        if (i + 1 < BASEUI_RES.size()) {
            // The next atlas starts from a timer rather than from inside this recall, so control
            // returns to the timer loop between atlases and the calls do not pile up on the stack.
            state().step = engine::Timeouts::shared().set(
                1, [i, startMs, onComplete]() mutable { loadUIStep(i + 1, startMs, std::move(onComplete)); });
            return;
        }
        // Completion takes a timer step of its own, after the final progress of 1 has been heard.
        state().step = engine::Timeouts::shared().set(1, [startMs, onComplete]() {
            DebugMng::debug("UI资源加载完毕，耗时" + elapsed(startMs), "AssetConfig");
            if (onComplete) onComplete();
        });
    };
    // Not cached, as releasable refuses these atlases anyway: keeping their compressed bytes would
    // only cost memory.
    addTextureAtlas(BASEUI_RES[i], (2.0 * static_cast<double>(i) + 1) / (2 * n), std::move(next), false);
}

void AssetMng::loadTmpTextureAtlas(const std::string& src, bool cached, std::function<void()> recall) {
    // A screen's own atlas keeps its compressed bytes, so it can be let go while the screen is away.
    if (auto& builds = state().builds; !builds.empty()) {
        cached = true;
        // Only the innermost open build notes the name, and once. It is noted even if the atlas is
        // loaded already, because this screen needs a hold on it as well.
        if (std::ranges::find(builds.back(), src) == builds.back().end()) builds.back().push_back(src);
    }
    // Nothing is read again, but recall still runs, so callers need not ask first. An atlas first
    // loaded without caching stays out of the byte cache here, and so is not releasable.
    if (state().atlases.count(src)) {
        if (recall) recall();
        return;
    }
    addTextureAtlas(src, -1, std::move(recall), cached);
}

// Holds and compressed bytes stay, so prepareAtlases can register a cached atlas again while a
// screen holds it.
void AssetMng::disposeTmpTextureAtlas(const std::string& src) {
    // Images still showing its regions keep the pixels alive; the store only lets go.
    state().releaseAtlas(src);
}

// Lets go of the atlases only: picture records, compressed bytes and holds outlast it, unlike with
// init.
void AssetMng::dispose() {
    state().clearAtlases();
}

// An atlas may drop its pixels only while its compressed bytes are in memory, so that showing it
// again needs no file. The loading and base UI atlases are refused even when cached.
bool AssetMng::releasable(const std::string& name) {
    if (name == "loading" || std::ranges::find(BASEUI_RES, name) != BASEUI_RES.end()) return false;
    return state().cach.count(name) > 0;
}

// Builds nest: a screen built while another is being built gets a list of its own. Each call needs
// its endScreenBuild, or later loads would be noted for the wrong screen.
void AssetMng::beginScreenBuild() {
    state().builds.emplace_back();
}

// Closes the innermost build and answers the atlases it asked for, the list to pass to holdAtlases
// and later to releaseAtlases. With no build open the list is empty.
std::vector<std::string> AssetMng::endScreenBuild() {
    State& s = state();
    if (s.builds.empty()) return {};
    std::vector<std::string> names = std::move(s.builds.back());
    s.builds.pop_back();
    // A screen built and not shown yet holds nothing: what it loaded goes unless it comes on show.
    for (const auto& name : names)
        if (auto atlas = s.atlases.find(name);
            atlas != s.atlases.end() && !s.holds.count(name) && releasable(name))
            atlas->second->texture()->root().unloadWhenIdle();
    return names;
}

// Adds one hold for each time a name is listed, so the same list must be released later. Names
// with no registered atlas are counted as well, which lets prepareAtlases register them again from
// memory.
void AssetMng::holdAtlases(const std::vector<std::string>& names, bool decode) {
    State& s = state();
    for (const auto& name : names) {
        ++s.holds[name];
        if (auto atlas = s.atlases.find(name); atlas != s.atlases.end()) {
            engine::TextureRoot& root = atlas->second->texture()->root();
            if (root.loaded()) root.keep();
        }
    }
    // Must follow the counting, since prepareAtlases skips names nobody holds. Without decode, the
    // caller can prepare the atlases later.
    if (decode) prepareAtlases(names);
}

void AssetMng::prepareAtlases(const std::vector<std::string>& names) {
    State& s = state();
    for (const auto& name : names) {
        // When preparation was put off, the screen may have released the atlas meanwhile; decoding
        // it then would be wasted.
        if (!s.holds.count(name)) continue;
        if (auto atlas = s.atlases.find(name); atlas != s.atlases.end()) {
            engine::TextureRoot& root = atlas->second->texture()->root();
            if (root.loaded()) continue;
            const double start = engine::monotonicClock().nowMs();
            root.prepare();
            DebugMng::debug("rebuilt " + name + " cost: " + elapsed(start), SOURCE);
        } else if (s.cach.count(name))
            // Let go of the store meanwhile (a disposal): registered again from memory.
            addTextureAtlas(name, -1, {}, true);
    }
}

// Tells how much work prepareAtlases would have with these names. Atlases already decoded or not
// registered add nothing.
std::size_t AssetMng::bytesToDecode(const std::vector<std::string>& names) {
    const State& s = state();
    std::size_t bytes = 0;
    for (const auto& name : names)
        if (auto atlas = s.atlases.find(name); atlas != s.atlases.end()) {
            const engine::TextureRoot& root = atlas->second->texture()->root();
            // Four bytes a pixel: an atlas of 1024 by 512 adds 2097152. The sides are widened
            // before they are multiplied, so a large atlas does not overflow an int.
            if (!root.loaded())
                bytes += static_cast<std::size_t>(root.width()) * static_cast<std::size_t>(root.height()) * 4;
        }
    return bytes;
}

void AssetMng::releaseAtlases(const std::vector<std::string>& names) {
    State& s = state();
    for (const auto& name : names) {
        auto held = s.holds.find(name);
        // With two holders, the first release takes the count from 2 to 1 and stops here; the
        // second reaches 0 and goes on. A name without a hold is passed over.
        if (held == s.holds.end() || --held->second > 0) continue;
        // The entry has to go at 0, because endScreenBuild and prepareAtlases take its mere
        // presence for a hold.
        s.holds.erase(held);
        if (auto atlas = s.atlases.find(name); atlas != s.atlases.end() && releasable(name))
            atlas->second->texture()->root().unloadWhenIdle();
    }
}

int AssetMng::holders(const std::string& name) {
    auto held = state().holds.find(name);
    return held == state().holds.end() ? 0 : held->second;
}

// Answers a reference to the stored entry, or to a lasting null for an unknown name. Copy the
// pointer to keep the record: the reference is good only until the records are cleared.
const std::shared_ptr<Picture>& AssetMng::getPicture(std::string_view fileName) {
    static const std::shared_ptr<Picture> none;
    std::string_view name = fileName;
    // "name.png" names the record "name".
    if (name.find('.') != std::string_view::npos)
        name = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
    auto& dic = state().picDic;
    auto it = dic.find(name);
    return it == dic.end() ? none : it->second;
}

std::uint64_t AssetMng::pictureGeneration() {
    return state().generation;
}

// The reference leads into the region table and may dangle once an atlas is added or released;
// copy the pointer to keep the texture.
const std::shared_ptr<engine::Texture>& AssetMng::getTexture(std::string_view name) {
    static const std::shared_ptr<engine::Texture> none;
    const auto& textures = state().textures;
    auto it = textures.find(name);
    return it == textures.end() ? none : it->second.texture;
}

const std::shared_ptr<engine::Texture>& AssetMng::textureOf(const Picture& picture) {
    // The entry found stays where it is until the table changes (its nodes do not move).
    const State& s = state();
    // A miss is remembered too, as a pointer to getTexture's lasting null. Adding an atlas changes
    // the version, so a region that arrives later is still found.
    if (!picture.texture_ || picture.textureTable_ != s.texturesVersion) {
        picture.texture_ = &getTexture(picture.txtName);
        picture.textureTable_ = s.texturesVersion;
    }
    return *picture.texture_;
}

std::vector<std::shared_ptr<engine::Texture>> AssetMng::getTextures(const std::string& name) {
    std::vector<std::pair<std::string, std::shared_ptr<engine::Texture>>> found;
    for (const auto& [atlasName, atlas] : state().atlases)
        for (const auto& region : atlas->getNames(name))
            found.emplace_back(region, atlas->getTexture(region));
    // Plain text order puts "f10" before "f2", so numbered regions need leading zeros to come out
    // in sequence. A region found in two atlases appears twice, where getTexture knows only one.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<engine::Texture>> textures;
    textures.reserve(found.size());
    for (auto& entry : found)
        textures.push_back(std::move(entry.second));
    return textures;
}

// Makes a new image or reuses the one given, which callers pass back in to change its picture
// without adding another child.
std::shared_ptr<engine::Image> AssetMng::placeImg(const std::shared_ptr<engine::Texture>& texture, int x,
                                                  int y, engine::Sprite* p, int w, int h,
                                                  std::shared_ptr<engine::Image> img) {
    if (!img) {
        img = engine::Image::create(texture);
    } else if (img->texture() == texture) {
        // The image already shows this texture and is returned untouched: position, size and
        // parent in this call are not applied.
        return img;
    } else {
        img->setTexture(texture);
    }
    img->setPosition(x, y);
    // Scaled so that the texture's width becomes w. A w or h of 0 or less leaves that scale alone,
    // so a reused image keeps an earlier one.
    if (w > 0) img->setScaleX(w / texture->width());
    if (h > 0) img->setScaleY(h / texture->height());
    // An image that already has a parent stays there, even if p is another sprite.
    if (p && !img->parent()) p->addChild(img);
    return img;
}

std::shared_ptr<engine::Image> AssetMng::getImg(const std::string& src, int x, int y, engine::Sprite* p,
                                                int w, int h, std::shared_ptr<engine::Image> img) {
    const auto& texture = getTexture(src);
    if (!texture) {
        DebugMng::debug(src + " texture 缺失！", SOURCE);
        // The image comes back as it was passed in: a reused one keeps its old picture, and a call
        // without one answers null, which the caller has to expect.
        return img;
    }
    return placeImg(texture, x, y, p, w, h, std::move(img));
}

// Goes through the lookup remembered in the record, which spares repeated calls the search by
// name.
std::shared_ptr<engine::Image> AssetMng::getImg(const Picture& picture, int x, int y, engine::Sprite* p,
                                                int w, int h, std::shared_ptr<engine::Image> img) {
    const auto& texture = textureOf(picture);
    if (!texture) return getImg(picture.txtName, x, y, p, w, h, std::move(img)); // reports it
    return placeImg(texture, x, y, p, w, h, std::move(img));
}

// Goes past the atlases to a picture with a file of its own. Each call reads and decodes that
// file, and the texture is kept by the image alone, not by any table here.
std::shared_ptr<engine::Image> AssetMng::getSpecifiedImg(const std::string& src, int x, int y,
                                                         engine::Sprite* p, int w, int h,
                                                         std::shared_ptr<engine::Image> img) {
    std::string path = SPEC_PATH + src + ".atf";
    // Picture names come from the configuration: none may lead out of the packaged files.
    auto bytes = engine::PackagedFiles::isSafeName(path) ? readTexture(path) : std::nullopt;
    std::string error;
    auto texture = bytes ? engine::Texture::fromBytes(*bytes, &error) : nullptr;
    if (!texture) {
        DebugMng::debug(src + " texture 缺失！" + error, SOURCE);
        return img;
    }
    // The image lets go of the picture it showed; an atlas region it showed stays with its atlas.
    return placeImg(texture, x, y, p, w, h, std::move(img));
}

engine::TextFormat AssetMng::textFormat(const std::string& fontName, int size, std::uint32_t color, bool bold,
                                        const std::string& hAlign, const std::string& vAlign) {
    engine::TextFormat format;
    format.font = fontName;
    format.size = size;
    format.color = color;
    format.bold = bold;
    format.hAlign = engine::parseHAlign(hAlign);
    format.vAlign = engine::parseVAlign(vAlign);
    return format;
}

std::shared_ptr<engine::TextField> AssetMng::getTF(int x, int y, int w, int h, engine::Sprite* p,
                                                   const std::string& text, std::uint32_t color, int size,
                                                   bool bold, const std::string& hAlign,
                                                   const std::string& vAlign, const std::string& fontName) {
    engine::TextFormat format = textFormat(fontName, size, color, bold, hAlign, vAlign);
    format.autoScale = true;
    auto tf = engine::TextField::create(w, h, text, format);
    tf->setGlow(true, 0, 1, 5);
    tf->setPosition(x, y);
    // The label takes no touches itself.
    tf->setTouchable(false);
    if (p) p->addChild(tf);
    return tf;
}

namespace {
// A design-canvas rectangle in screen pixels, through the root's scale and offset.
SDL_Rect toScreen(int x, int y, int w, int h) {
    // Before there is a root the offset counts as 0. The offset moves the position but not the
    // size: at scale 2 and offset 10, an x of 30 becomes 70 while a width of 30 becomes 60.
    double ox = SceneMng::index() ? SceneMng::index()->x() : 0;
    double oy = SceneMng::index() ? SceneMng::index()->y() : 0;
    return {NumUtil::toInt32(x * SceneMng::SCALEX() + ox), NumUtil::toInt32(y * SceneMng::SCALEY() + oy),
            NumUtil::toInt32(w * SceneMng::SCALEX()), NumUtil::toInt32(h * SceneMng::SCALEY())};
}
} // namespace

// The field has no parent sprite; its rectangle is worked out once, in screen pixels, so it does
// not follow the root if that is moved or scaled later.
std::shared_ptr<engine::TextInput> AssetMng::getOriTF(int x, int y, int w, int h, int maxChars,
                                                      const std::string& restrict, std::uint32_t color,
                                                      int size, const std::string& text,
                                                      bool /*needSoftKeyBoard*/, const std::string& type,
                                                      const std::string& fontName) {
    auto tf = std::make_shared<engine::TextInput>();
    tf->setViewPort(toScreen(x, y, w, h));
    tf->setFontName(fontName);
    tf->setFontSize(NumUtil::toInt32(size * SceneMng::SCALEY()));
    tf->setColor(color);
    tf->setMaxChars(maxChars);
    // Any type other than "input" gives a field that can only be read.
    tf->setEditable(type == "input");
    if (!restrict.empty()) tf->setRestrict(restrict);
    if (!text.empty()) tf->setText(text);
    return tf;
}

// Placed like getOriTF's field, but this one also chooses the soft keyboard and the label of its
// return key, and starts without text.
std::shared_ptr<engine::TextInput> AssetMng::getNativeTF(int x, int y, int w, int h, int maxChars,
                                                         const std::string& restrict, std::uint32_t color,
                                                         int size, const std::string& boardType,
                                                         const std::string& returnKeyLabel,
                                                         const std::string& fontName) {
    auto tf = std::make_shared<engine::TextInput>();
    tf->setViewPort(toScreen(x, y, w, h));
    tf->setMaxChars(maxChars);
    tf->setColor(color);
    tf->setFontSize(NumUtil::toInt32(size * SceneMng::SCALEX()));
    tf->setSoftKeyboardType(boardType);
    tf->setReturnKeyLabel(returnKeyLabel);
    tf->setFontName(fontName);
    // An empty restrict sets no limit, leaving the field as it was created.
    if (!restrict.empty()) tf->setRestrict(restrict);
    return tf;
}
