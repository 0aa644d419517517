/*
 * Checks the asset packer from two sides: what lies in the build's assets directory, and what the
 * tool does when run on source trees in a temporary directory. The first group inflates the client
 * configuration once per suite, keeps the parsed document and a name-to-node map in static
 * storage, and follows names from layout to picture record to atlas region to sheet. ContactSheets
 * adds decoded sheets to that data and writes PNG files while it checks. Packer starts the tool as
 * a child process and judges return code, error text and output. The first group needs the assets
 * packed beforehand.
 */
#include "ChildProcess.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const fs::path SOURCE = fs::path(ELM_SOURCE_DIR) / "assets-src";
const fs::path ASSETS = fs::path(ELM_BINARY_DIR) / "assets";
const std::string ASSETPACK = std::string(ELM_BINARY_DIR) + "/tools/assetpack/assetpack";

// Binary mode asks for untranslated bytes, which compressed data and the CR LF comparison need. A
// file that cannot be opened reads as an empty string, so callers must notice that themselves.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Unpacks a whole zlib stream into memory. The result is checked with EXPECT because ASSERT needs
// a function returning void; on damaged input the test is marked failed and the bytes unpacked so
// far are returned.
std::string inflate(const std::string& packed) {
    z_stream z{};
    inflateInit(&z);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    char buf[65536];
    int rc = Z_OK;
    // Complete data ends the loop with Z_STREAM_END. Input that stops too early gives Z_BUF_ERROR
    // once no progress is possible, so the loop cannot spin on a truncated file.
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        // The leading :: selects zlib's function; the plain name would find the helper being
        // defined here.
        rc = ::inflate(&z, Z_NO_FLUSH);
        // Appends just the filled part of the buffer: 100000 unpacked bytes arrive as 65536 and
        // then 34464.
        out.append(buf, sizeof buf - z.avail_out);
    }
    inflateEnd(&z);
    EXPECT_EQ(rc, Z_STREAM_END);
    return out;
}

struct Region {
    int x, y, width, height;
};

// The packaged client configuration, read back once for all tests.
class PackedAssets : public ::testing::Test {
protected:
    // Runs once before the first test of a suite, and again when ContactSheets calls it, which
    // reloads the shared document and points the entries at the new nodes. load_buffer copies the
    // text, so xml may go out of scope afterwards.
    static void SetUpTestSuite() {
        const std::string xml = inflate(readAll(ASSETS / "configs/clientconfig"));
        ASSERT_TRUE(doc().load_buffer(xml.data(), xml.size()));
        for (pugi::xml_node e : doc().document_element().children("config"))
            entries()[e.attribute("name").value()] = e;
    }
    // Owns the nodes that entries() refers to; loading it again makes older handles invalid.
    static pugi::xml_document& doc() {
        static pugi::xml_document d;
        return d;
    }
    // Config name to its node. Indexing an absent name adds an empty node under it, and pugixml
    // answers child() and attribute() on such a node with empty ones, so chained lookups yield
    // empty text or 0.
    static std::map<std::string, pugi::xml_node>& entries() {
        static std::map<std::string, pugi::xml_node> e;
        return e;
    }
    // Picks the configs that hold a TextureAtlas and drops their four-character extension,
    // "cards.xml" becoming "cards". The bare name then serves for both the entry and the sheet
    // file.
    static std::vector<std::string> atlases() {
        std::vector<std::string> out;
        for (const auto& [name, node] : entries())
            if (node.child("TextureAtlas")) out.push_back(name.substr(0, name.size() - 4));
        return out;
    }
    // Region name to atlas name. If two atlases hold the same region name, the later atlas in name
    // order wins; the callers just ask whether a name exists.
    static std::map<std::string, std::string> regionAtlas() {
        std::map<std::string, std::string> out;
        for (const auto& atlas : atlases())
            for (pugi::xml_node s : entries()[atlas + ".xml"].child("TextureAtlas").children("SubTexture"))
                out[s.attribute("name").value()] = atlas;
        return out;
    }
};

TEST_F(PackedAssets, EverySourceFileIsAnEntry) {
    for (const auto& file : fs::directory_iterator(SOURCE / "clientconfig"))
        EXPECT_TRUE(entries().contains(file.path().filename().string())) << file.path();
    // The loop above cannot notice a file that has vanished from the source directory, so these
    // names are spelled out.
    for (const char* name :
         {"pictures.config", "forbidden.txt", "Alert.ui", "NetBusy.ui", "Loading.ui", "Login.ui"})
        EXPECT_TRUE(entries().contains(name)) << name;
    EXPECT_TRUE(entries()["pictures.config"].child("pic").child("p"));
}

TEST_F(PackedAssets, TextEntriesKeepTheirLineEnds) {
    const std::string source = readAll(SOURCE / "clientconfig/forbidden.txt");
    // Without a CR LF in the source, the comparison below would prove nothing about line ends.
    ASSERT_NE(source.find("\r\n"), std::string::npos);
    // An XML parser turns a literal CR LF into a single LF, so equality requires the packed text
    // to carry the CR in a form that outlives parsing, such as a character reference.
    EXPECT_EQ(std::string(entries()["forbidden.txt"].text().get()), source)
        << "read with an ordinary XML reader, CR LF survives";
}

TEST_F(PackedAssets, LayoutsNameTheElementsTheScreensLookFor) {
    const std::map<std::string, std::vector<std::string>> wanted = {
        {"Alert.ui", {"okBtn", "yesBtn", "retryBtn", "cancleBtn", "returnBtn"}},
        {"NetBusy.ui", {"circle"}},
        {"Loading.ui", {"bar", "cusor"}},
        {"Login.ui", {"loginBtn", "enterBtn", "serBtn", "startBtn", "devBtn"}},
        {"help.ui", {"barSp", "backBtn"}},
        {"tips1.ui",
         {"strAdd", "intAdd", "nimAdd", "agiAdd", "HPAdd", "hole0", "hole1", "hole2", "hole3", "hole4"}},
        {"tips2.ui", {}},
        {"tips3.ui", {"add1", "add2", "add3", "add4", "add5"}},
        {"tips4.ui", {}},
        {"InputAlert.ui", {"yesBtn", "returnBtn"}},
        {"Sys.ui", {"closeBtn"}},
        {"Setting.ui", {"bgBtn", "effectBtn", "okBtn", "quitBtn"}},
        {"Bag_full.ui", {"closeBtn", "addBtn", "sellBtn", "swallowBtn"}},
    };
    for (const auto& [layout, names] : wanted) {
        std::map<std::string, pugi::xml_node> named;
        for (pugi::xml_node e : entries()[layout].child("u").children("e")) {
            // An element's n counts as a name for l of 4 to 6, 10 to 12, or 14 and up. A button
            // with l=7 or l=13, or with no l (read as 0), stays out of the map and is reported as
            // missing below.
            const int l = e.attribute("l").as_int();
            if ((l >= 4 && l <= 6) || l == 10 || l == 11 || l == 12 || l >= 14)
                named[e.attribute("n").value()] = e;
        }
        EXPECT_TRUE(entries().contains(layout)) << layout;
        for (const auto& n : names)
            EXPECT_TRUE(named.contains(n)) << layout << " " << n;
    }
    // If the circle is not found, the empty node gives 0 for both sizes and the checks fail.
    pugi::xml_node circle = entries()["NetBusy.ui"].child("u").find_child_by_attribute("e", "n", "circle");
    EXPECT_EQ(circle.attribute("w").as_int(), 136);
    EXPECT_EQ(circle.attribute("h").as_int(), 136);
}

TEST_F(PackedAssets, StartUpAtlasesExistWithTheirRegionsInsideTheirTextures) {
    const auto names = atlases();
    for (const char* atlas : {"loading", "renderRes", "cards", "beff1", "beff2", "base", "effect"})
        EXPECT_NE(std::find(names.begin(), names.end(), atlas), names.end()) << atlas;
    for (const auto& atlas : names) {
        SDL_Surface* png = IMG_Load((ASSETS / "atf/pc" / (atlas + ".atf")).c_str());
        ASSERT_NE(png, nullptr) << atlas << ": " << IMG_GetError();
        int count = 0;
        for (pugi::xml_node s : entries()[atlas + ".xml"].child("TextureAtlas").children("SubTexture")) {
            ++count;
            const Region r{s.attribute("x").as_int(), s.attribute("y").as_int(),
                           s.attribute("width").as_int(), s.attribute("height").as_int()};
            // The right and bottom edges are exclusive: x=100 with width=28 just fits a sheet 128
            // wide.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= png->w &&
                        r.y + r.height <= png->h)
                << atlas << " " << s.attribute("name").value();
            // Trimmed regions carry a frame, with frameX and frameY as the negated offset of the
            // kept part. With frameX=-5, width=20 and frameWidth=30 the part spans 5 to 25 and
            // lies inside.
            if (s.attribute("frameWidth")) {
                const int fx = -s.attribute("frameX").as_int(), fy = -s.attribute("frameY").as_int();
                EXPECT_TRUE(fx >= 0 && fy >= 0 && fx + r.width <= s.attribute("frameWidth").as_int() &&
                            fy + r.height <= s.attribute("frameHeight").as_int())
                    << "trimmed region lies inside its frame: " << s.attribute("name").value();
            }
        }
        // An atlas without regions would pass the loop above unchecked.
        EXPECT_GT(count, 0) << atlas;
        SDL_FreeSurface(png);
    }
}

// An atlas is decoded whole: its empty space costs memory as its pictures do.
TEST_F(PackedAssets, AtlasSheetsAreMostlyPicturesAndWithinTheTextureLimit) {
    for (const auto& atlas : atlases()) {
        SDL_Surface* png = IMG_Load((ASSETS / "atf/pc" / (atlas + ".atf")).c_str());
        ASSERT_NE(png, nullptr) << atlas;
        double pictures = 0;
        // Sums the stored size of each region, not its frame, so trimmed margins do not count as
        // picture area.
        for (pugi::xml_node s : entries()[atlas + ".xml"].child("TextureAtlas").children("SubTexture"))
            pictures += s.attribute("width").as_double() * s.attribute("height").as_double();
        // A 1024 x 1024 sheet has 1048576 pixels, so its regions must add up to at least 817890 of
        // them.
        EXPECT_GE(pictures / (static_cast<double>(png->w) * png->h), 0.78)
            << atlas << " " << png->w << "x" << png->h;
        EXPECT_LE(std::max(png->w, png->h), 4096) << atlas;
        SDL_FreeSurface(png);
    }
}

TEST_F(PackedAssets, QualitySetsAndAnimationFramesAreComplete) {
    const auto regions = regionAtlas();
    for (int q = 1; q <= 6; ++q)
        for (const std::string prefix : {"CardFrame_", "Card_qual_", "Main_Icon_Frame_Lv"})
            EXPECT_TRUE(regions.contains(prefix + std::to_string(q))) << prefix << q;
    for (int f = 1; f <= 8; ++f)
        EXPECT_TRUE(regions.contains("hit_0" + std::to_string(f)));
    for (const char* glyph :
         {"digital_white_0", "digital_white_9", "digital_white_dif", "digital_white_point",
          "digital_white_percent", "digital_white_l", "digital_white_v", "digital_white_X"})
        EXPECT_TRUE(regions.contains(glyph)) << glyph;
}

TEST_F(PackedAssets, PictureRecordsNameExistingRegionsAndEarlierStates) {
    const auto regions = regionAtlas();
    std::set<std::string> seen;
    // Walks the records in document order, since a t=5 record may refer to names declared before
    // it but not after.
    for (pugi::xml_node p : entries()["pictures.config"].child("pic").children("p")) {
        const std::string f = p.attribute("f").value();
        const int t = p.attribute("t").as_int();
        seen.insert(f);
        // A record with t=5 names four states, and all of l, u, o and d must have been seen by
        // now. Records with t=6 or t=8 are not looked up; the rest need a region of their own
        // name.
        if (t == 5) {
            for (const char* state : {"l", "u", "o", "d"})
                EXPECT_TRUE(seen.contains(p.attribute(state).value())) << f << " " << state;
        } else if (t != 6 && t != 8) {
            EXPECT_TRUE(regions.contains(f)) << f;
        }
    }
    // Starts once the record loop has finished, so a layout may use any record regardless of
    // order.
    for (const auto& [name, entry] : entries()) {
        if (name.find(".ui") == std::string::npos) continue;
        for (pugi::xml_node e : entry.child("u").children("e")) {
            std::string f = e.attribute("f").value();
            // Drops the dot and a three-letter extension, "dot.png" becoming "dot", because
            // records are keyed without one.
            if (f.find('.') != std::string::npos) f.resize(f.size() - 4);
            EXPECT_TRUE(seen.contains(f)) << name << " " << f;
        }
    }
}

TEST_F(PackedAssets, SplashIsAStandAlonePictureOfTheCanvas) {
    SDL_Surface* png = IMG_Load((ASSETS / "atf/spec/splash.atf").c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1190);
    EXPECT_EQ(png->h, 700);
    SDL_FreeSurface(png);
}

TEST_F(PackedAssets, ItemConfigIsTheSourceByteForByte) {
    const fs::path source = SOURCE / "items/itemConfig.txt";
    // The packed copy is compressed, so it is inflated before comparing. If it is missing,
    // inflate() gets no input and reports the failure itself.
    EXPECT_EQ(inflate(readAll(ASSETS / "configs/itemConfig")), fs::exists(source) ? readAll(source) : "");
}

// Draws packed pictures onto contact sheets and layouts over the loading background, so the art can be
// looked at as a player sees it: build/screenshots/*_contact.png and layout_*.png.
class ContactSheets : public PackedAssets {
protected:
    // Hides the base version, and gtest calls just this one, so the base is called explicitly, and
    // first, because the code below reads entries().
    static void SetUpTestSuite() {
        PackedAssets::SetUpTestSuite();
        for (const auto& atlas : atlases()) {
            SDL_Surface* png = IMG_Load((ASSETS / "atf/pc" / (atlas + ".atf")).c_str());
            ASSERT_NE(png, nullptr) << atlas;
            sheets()[atlas] = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(png);
            // SDL takes the blend mode from the source surface; with blending on, transparent
            // parts let the background show through.
            SDL_SetSurfaceBlendMode(sheets()[atlas], SDL_BLENDMODE_BLEND);
            for (pugi::xml_node s : entries()[atlas + ".xml"].child("TextureAtlas").children("SubTexture"))
                regions()[s.attribute("name").value()] = {atlas, s};
        }
        for (pugi::xml_node p : entries()["pictures.config"].child("pic").children("p"))
            records()[p.attribute("f").value()] = p;
        fs::create_directories(fs::path(ELM_BINARY_DIR) / "screenshots");
    }
    static void TearDownTestSuite() {
        for (auto& [name, sheet] : sheets())
            SDL_FreeSurface(sheet);
        // The map is static and outlives the suite, so freed pointers must not stay in it.
        sheets().clear();
    }
    static std::map<std::string, SDL_Surface*>& sheets() {
        static std::map<std::string, SDL_Surface*> s;
        return s;
    }
    static std::map<std::string, std::pair<std::string, pugi::xml_node>>& regions() {
        static std::map<std::string, std::pair<std::string, pugi::xml_node>> r;
        return r;
    }
    static std::map<std::string, pugi::xml_node>& records() {
        static std::map<std::string, pugi::xml_node> r;
        return r;
    }
    // The caller owns the surface and hands it to save(). SDL clears new surfaces, so if
    // loading_bg has no region the canvas stays transparent and no failure is raised.
    static SDL_Surface* canvas(int w, int h) {
        SDL_Surface* c = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        blit(c, "loading_bg", 0, 0, w, h);
        return c;
    }
    // Draws a region stretched to w x h (its full frame when it is trimmed); false when there is none.
    static bool blit(SDL_Surface* to, const std::string& name, int x, int y, int w, int h) {
        const auto found = regions().find(name);
        if (found == regions().end()) return false;
        pugi::xml_node s = found->second.second;
        SDL_Rect src{s.attribute("x").as_int(), s.attribute("y").as_int(), s.attribute("width").as_int(),
                     s.attribute("height").as_int()};
        // An untrimmed region has no frame attributes, and the defaults make its own size the
        // frame, leaving no offset.
        const double fw = s.attribute("frameWidth").as_int(src.w),
                     fh = s.attribute("frameHeight").as_int(src.h);
        // Scales the offset in the frame and the kept part by the same factor. A part 20 wide with
        // frameX=-5 and frameWidth=40, drawn at x=100 with w=80, lands at 110 and is 40 wide.
        SDL_Rect dst{x + static_cast<int>(-s.attribute("frameX").as_int() * w / fw),
                     y + static_cast<int>(-s.attribute("frameY").as_int() * h / fh),
                     static_cast<int>(src.w * w / fw), static_cast<int>(src.h * h / fh)};
        return SDL_BlitScaled(sheets()[found->second.first], &src, to, &dst) == 0;
    }
    // Takes over the canvas and frees it even when writing fails, as EXPECT lets the function go
    // on; callers must not touch it afterwards.
    static void save(SDL_Surface* c, const std::string& name) {
        EXPECT_EQ(IMG_SavePNG(c, (fs::path(ELM_BINARY_DIR) / "screenshots" / name).c_str()), 0);
        SDL_FreeSurface(c);
    }
    // Every region whose name starts with one of the prefixes, in cells of w x h, `columns` a row.
    static int contact(const std::string& file, const std::vector<std::string>& prefixes, int w, int h,
                       int columns) {
        std::vector<std::string> names;
        // The map is sorted, so cells come out in name order. A name matching two prefixes is
        // drawn and counted twice, so the prefixes of one call should not overlap.
        for (const auto& [name, where] : regions())
            for (const auto& prefix : prefixes)
                if (name.starts_with(prefix)) names.push_back(name);
        // Rounds up: 61 names in 12 columns give (61 + 11) / 12 = 6 rows.
        const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
        // Gaps of 16 px lie between and around the cells: 12 columns of 136 make 12 * 152 + 16 =
        // 1840 px. With no names, one row is still allotted.
        SDL_Surface* c = canvas(columns * (w + 16) + 16, std::max(rows, 1) * (h + 16) + 16);
        for (size_t i = 0; i < names.size(); ++i)
            blit(c, names[i], 16 + static_cast<int>(i % columns) * (w + 16),
                 16 + static_cast<int>(i / columns) * (h + 16), w, h);
        save(c, file);
        return static_cast<int>(names.size());
    }
};

TEST_F(ContactSheets, CardsIconsAndTipArt) {
    EXPECT_GT(contact("cards_contact.png", {"3_", "CardFrame_", "HunPo_frame"}, 136, 224, 12), 60);
    EXPECT_GT(contact("icons_contact.png", {"6_"}, 94, 95, 16), 70);
    EXPECT_GT(contact("names_contact.png", {"hn_", "mn_", "pn_", "sys_", "bn_"}, 202, 43, 6), 40);
    EXPECT_GT(contact("marks_contact.png",
                      {"HunPo_", "Main_Card", "Main_Icon", "ZhiYe_", "Card_qual_", "Tips_", "specialFlag",
                       "Main_123", "switch_", "tip_slot"},
                      96, 96, 16),
              40);
    // A hero card as the card face puts it together: frame, art, flag, name, level bar, profession, holes.
    SDL_Surface* c = canvas(3 * 300 + 16, 480);
    // Cards start at x = 16, 316 and 616. Later blits cover earlier ones, so the frame has to go
    // down before the art and the art before the bar.
    for (int i = 0; i < 3; ++i) {
        const int x = 16 + i * 300, y = 16;
        const std::string art[] = {"3_hero7_3", "3_equip5", "3_gold"};
        const std::string name[] = {"hn_hero7", "pn_equip5", "sys_gold"};
        const int quality[] = {4, 4, 5};
        blit(c, "CardFrame_" + std::to_string(quality[i]), x, y, 272, 449);
        EXPECT_TRUE(blit(c, art[i], x + 6, y + 33, 257, 407)) << art[i];
        blit(c, "CardLevel_Frame", x + 13, y + 394, 246, 47);
        const int nameX = i == 0 ? 59 : 22;
        EXPECT_TRUE(blit(c, name[i], x + nameX, y + 4, 202, 43)) << name[i];
        if (i == 0) {
            blit(c, "Card_qual_4", x - 4, y - 6, 82, 84);
            blit(c, "ZhiYe_2", x + 176, y + 350, 90, 90);
            for (int s = 0; s < 5; ++s)
                blit(c, s < 3 ? "Main_Card_Star" : "Main_123", x + 70 + s * 34, y + 50, 36, 36);
            // Stacks upwards from y + 350, with tops at y + 306, y + 262 and y + 218; the topmost
            // also gets a second picture, set in by 3 px.
            for (int h = 0; h < 3; ++h) {
                blit(c, "Main_Card_Frame_XiangQ", x + 215, y + 350 - 44 * (h + 1), 51, 44);
                if (h == 2) blit(c, "Main_Card_Frame_XiangQ_3", x + 218, y + 350 - 44 * 3 + 3, 36, 36);
            }
        }
    }
    save(c, "card_faces.png");
}

TEST_F(ContactSheets, LayoutsOverTheHubBackground) {
    for (const auto& [entry, node] : entries()) {
        if (!entry.ends_with(".ui")) continue;
        SDL_Surface* c = canvas(1190, 700);
        for (pugi::xml_node e : node.child("u").children("e")) {
            std::string f = e.attribute("f").value();
            if (f.find('.') != std::string::npos) f.resize(f.size() - 4);
            // An unknown name gives an empty record whose t reads as 0, so it takes the plain
            // branch and fails there unless a region has that name.
            pugi::xml_node p = records()[f];
            const int x = e.attribute("x").as_int(), y = e.attribute("y").as_int();
            const int w = e.attribute("w").as_int(), h = e.attribute("h").as_int();
            // The older layouts predate the grid; the hero tip's soul slots follow its list's 110 px step.
            const bool gridded =
                !std::set<std::string>{"Alert.ui", "Loading.ui", "Login.ui", "NetBusy.ui"}.contains(entry) &&
                !f.starts_with("tip_slot");
            if (gridded) {
                // Both remainders are 0 for a position on the grid; x=120, y=36 gives 0 + 4 and
                // fails.
                EXPECT_EQ(x % 8 + y % 8, 0) << entry << " " << f << " lies off the 8 px grid";
            }
            if (p.attribute("t").as_int() == 5) {
                // A t=5 record is drawn through its states: the u picture goes down first and must
                // exist, then l on top of it.
                EXPECT_TRUE(blit(c, p.attribute("u").value(), x, y, w, h)) << entry << " " << f;
                blit(c, p.attribute("l").value(), x, y, w, h);
            } else {
                EXPECT_TRUE(blit(c, f, x, y, w, h)) << entry << " " << f;
            }
        }
        save(c, "layout_" + entry.substr(0, entry.size() - 3) + ".png");
    }
}

TEST(PackedSounds, EverySoundDecodes) {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    // Has to come before Mix_LoadWAV, which converts each sound to the format of the opened
    // device.
    ASSERT_EQ(Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 1024), 0) << Mix_GetError();
    int count = 0;
    for (const auto& file : fs::directory_iterator(ASSETS / "mp3")) {
        ++count;
        Mix_Chunk* chunk = Mix_LoadWAV(file.path().c_str());
        ASSERT_NE(chunk, nullptr) << file.path() << ": " << Mix_GetError();
        EXPECT_GT(chunk->alen, 0u);
        Mix_FreeChunk(chunk);
    }
    for (const char* id : {"2", "32", "44", "49"})
        EXPECT_TRUE(fs::exists(ASSETS / "mp3" / (std::string(id) + ".mp3"))) << id;
    // An empty directory would pass the loop without a single sound being decoded.
    EXPECT_GT(count, 0);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

// Runs the packer on a source tree of the test's own.
class Packer : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        // The process id keeps test processes running side by side apart, the serial the tests
        // within one process: the second test of process 4711 gets elm-assetpack-4711-2.
        dir_ = fs::temp_directory_path() /
               ("elm-assetpack-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Returns what ChildProcess::run reports; the tests expect 0 for a finished pack and 1 for
    // refused sources. Runs within a test are given the same capture files, so errors() belongs
    // right after the run it is about.
    int pack(const fs::path& source, const fs::path& out, const std::vector<std::string>* env = nullptr) {
        return ChildProcess::run({ASSETPACK, source.string(), out.string()}, dir_ / "out.txt",
                                 dir_ / "err.txt", 120s, env);
    }
    // The least source tree the packer takes: one atlas of one dot.
    fs::path smallSource() {
        const fs::path src = dir_ / "src";
        // Starts from nothing, so changes made to an earlier tree do not leak in. The path is the
        // same each time, so a second call wipes the first tree.
        fs::remove_all(src);
        for (const char* sub : {"art", "pictures", "clientconfig", "spec", "items"})
            fs::create_directories(src / sub);
        // These temporary streams are destroyed at the end of their statement, which flushes the
        // files before the packer reads them.
        std::ofstream(src / "art/palette.txt") << "ink #000000\n";
        std::ofstream(src / "art/one.atlas") << "icon dot 9 9 fill=ink\n";
        // Refers to the region dot of one.atlas, so a test that replaces the atlas must keep a dot
        // or replace this file too.
        std::ofstream(src / "pictures/a.xml") << R"(<pic><p f="dot" w="9" h="9" t="0"/></pic>)";
        std::ofstream(src / "sounds.txt") << "";
        std::ofstream(src / "items/itemConfig.txt") << "1001_0:#升级所需求经验:100#";
        return src;
    }
    std::string errors() const { return readAll(dir_ / "err.txt"); }

    fs::path dir_;
};

// The build packed the same sources into the assets beside the client; a fresh run must match it.
TEST_F(Packer, SameSourcesGiveTheSameBytes) {
    ASSERT_EQ(pack(SOURCE, dir_ / "a"), 0) << errors();
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir_ / "a")) {
        if (!entry.is_regular_file()) continue;
        ++files;
        // Maps a fresh file to its counterpart: dir_/a/configs/clientconfig to
        // configs/clientconfig under ASSETS.
        const fs::path built = ASSETS / fs::relative(entry.path(), dir_ / "a");
        EXPECT_EQ(readAll(entry.path()), readAll(built)) << built;
    }
    // Guards against a run that reports success but writes next to nothing.
    EXPECT_GT(files, 10);
}

TEST_F(Packer, FailsOnBrokenReferences) {
    struct Case {
        const char* what;
        const char* pictures;
        const char* layout;
        const char* message;
    };
    // Each case breaks one link of the chain from layout to record to region. The first two use an
    // empty layout, so the failure comes from the record; the third also holds a valid dot.png
    // beside the broken reference.
    const Case cases[] = {
        {"a record names no region", R"(<pic><p f="nowhere" w="1" h="1" t="0"/></pic>)", "<u/>", "nowhere"},
        {"a button names a later record",
         R"(<pic><p f="b" w="9" h="9" t="5" u="b_up"/><p f="b_up" w="9" h="9" t="4"/></pic>)", "<u/>",
         "b_up"},
        {"a layout names no record", R"(<pic><p f="dot" w="9" h="9" t="0"/></pic>)",
         R"(<u><e f="dot.png" l="0"/><e f="gone.png" l="0"/></u>)", "gone"},
    };
    for (const Case& c : cases) {
        const fs::path src = smallSource();
        std::ofstream(src / "pictures/a.xml") << c.pictures;
        std::ofstream(src / "clientconfig/Test.ui") << c.layout;
        EXPECT_EQ(pack(src, dir_ / "out"), 1) << c.what;
        // The text must contain the offending name, so a refusal for some unrelated reason does
        // not pass as the expected one.
        EXPECT_NE(errors().find(c.message), std::string::npos) << c.what << ": " << errors();
    }
}

TEST_F(Packer, SaysSoWhenLameIsMissing) {
    const fs::path src = smallSource();
    // The small tree has an empty sound list; one line is enough to make the packer look for lame.
    std::ofstream(src / "sounds.txt") << "44 sine 60 A6\n";
    // Nothing creates dir_/empty, so a search along this PATH finds no program.
    const std::vector<std::string> env = {"PATH=" + (dir_ / "empty").string()};
    EXPECT_EQ(pack(src, dir_ / "out", &env), 1);
    EXPECT_NE(errors().find("lame not found"), std::string::npos) << errors();
}

TEST_F(Packer, FailsWithoutTheItemConfiguration) {
    const fs::path src = smallSource();
    fs::remove(src / "items/itemConfig.txt");
    EXPECT_EQ(pack(src, dir_ / "out"), 1);
    EXPECT_NE(errors().find("itemConfig.txt"), std::string::npos) << errors();
}

TEST_F(Packer, DrawsFiguresRibbonsAndSwitches) {
    const fs::path src = smallSource();
    std::ofstream(src / "art/palette.txt") << "ink #000000\ntext #FFFFFF\nbutton #3C7DD9\ngold #F2C14E\n"
                                              "confirm #3FA34D\nneutral #6B7487\n";
    // The dot line stays in because the picture record from smallSource() refers to it.
    std::ofstream(src / "art/one.atlas") << "icon dot 9 9 fill=ink\n"
                                            "figure hero 64 96 shape=mage back=#3060C0 aura=2\n"
                                            "figure orb 40 40 shape=orb cloth=#9900FF letter=\"A\"\n"
                                            "ribbon band 80 20 fill=#101828D8 border=#F2C14E\n"
                                            "toggle sw 60 24\n";
    ASSERT_EQ(pack(src, dir_ / "out"), 0) << errors();
    const std::string xml = inflate(readAll(dir_ / "out/configs/clientconfig"));
    // The closing quote makes the name match whole. The single toggle line has to yield three
    // regions: sw_on, sw_off and sw_press.
    for (const char* region : {"hero", "orb", "band", "sw_on", "sw_off", "sw_press"})
        EXPECT_NE(xml.find("name=\"" + std::string(region) + "\""), std::string::npos) << region;
    SDL_Surface* png = IMG_Load((dir_ / "out/atf/pc/one.atf").c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    // RGBA32 keeps alpha in the fourth byte of a pixel on either byte order. The loop counts fully
    // opaque pixels across the sheet, and the limit is 64 * 96 / 2 = 3072.
    int opaque = 0;
    for (int i = 0; i < rgba->w * rgba->h; ++i)
        opaque += static_cast<const uint8_t*>(rgba->pixels)[i * 4 + 3] == 255;
    EXPECT_GT(opaque, 64 * 96 / 2) << "the hero's backdrop and figure cover most of its picture";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);

    std::ofstream(src / "art/one.atlas") << "icon dot 9 9 fill=ink\nfigure odd 9 9 shape=teapot\n";
    EXPECT_EQ(pack(src, dir_ / "out"), 1);
    EXPECT_NE(errors().find("unknown figure shape \"teapot\""), std::string::npos) << errors();
}

// A picture with `crop=1` and a tutorial pointer draw only what they paint: their regions are their
// painted part inside their full frame; a placed picture without it keeps its whole box.
TEST_F(Packer, CropsWhereAskedAndPointersAlways) {
    const fs::path src = smallSource();
    std::ofstream(src / "art/palette.txt") << "ink #000000\ngold #F2C14E\n";
    std::ofstream(src / "art/one.atlas") << "icon dot 9 9 fill=ink\n"
                                            "ribbon band 80 40 fill=#101828 place=\"0 10 80 20\" crop=1\n"
                                            "ribbon plain 80 40 fill=#101828 place=\"0 10 80 20\"\n"
                                            "pointer arrow 120 100 shape=arrow fill=gold\n";
    ASSERT_EQ(pack(src, dir_ / "out"), 0) << errors();
    // Has to outlive the map below, whose nodes point into this document.
    pugi::xml_document doc;
    const std::string xml = inflate(readAll(dir_ / "out/configs/clientconfig"));
    ASSERT_TRUE(doc.load_buffer(xml.data(), xml.size()));
    std::map<std::string, pugi::xml_node> regions;
    for (pugi::xml_node e : doc.document_element().children("config"))
        for (pugi::xml_node s : e.child("TextureAtlas").children("SubTexture"))
            regions[s.attribute("name").value()] = s;
    const pugi::xml_node band = regions["band"], plain = regions["plain"], arrow = regions["arrow"];
    // Inside the placed part, y 10 to 30 of the 40.
    EXPECT_GE(-band.attribute("frameY").as_int(), 10);
    // A band filling its place exactly would have frameY=-10 and height=20, meeting both limits
    // with equality at 10 and 30.
    EXPECT_LE(-band.attribute("frameY").as_int() + band.attribute("height").as_int(), 30);
    EXPECT_EQ(band.attribute("frameHeight").as_int(), 40);
    EXPECT_FALSE(plain.attribute("frameHeight"));
    EXPECT_EQ(plain.attribute("height").as_int(), 40);
    EXPECT_EQ(arrow.attribute("frameWidth").as_int(), 120);
    EXPECT_LT(arrow.attribute("height").as_int(), 100);
}

// Packed together in one sheet, every picture keeps the pixels and frame it has packed alone.
TEST_F(Packer, EachPictureKeepsItsPixelsInASharedSheet) {
    const std::vector<std::string> lines = {
        "icon   dot     9  9 fill=ink",
        "icon   tall   30 70 shape=circle fill=ink letter=\"A\"",
        "panel  wide  200 40 fill=#3060C0 border=#F2C14E edge=3 radius=6",
        "text   word  120 30 text=\"Hi\" size=20 color=#FFFFFF",
        "anim   puff_{01..04} 90 90 shape=burst color=#FF7043",
        "icon   bar    64 12 shape=square fill=#00FF00",
        "frame  box    50 80 border=#FFFFFF edge=4 radius=6 fill=#102030",
        "button go    100 36 label=\"Go\" fill=#3C7DD9 size=20",
    };
    const char* palette = "ink #000000\ntext #FFFFFF\nbutton #3C7DD9\ngold #F2C14E\nconfirm #3FA34D\n"
                          "neutral #6B7487\nborder #8090B0\n";
    const fs::path together = smallSource();
    std::ofstream(together / "art/palette.txt") << palette;
    std::ofstream all(together / "art/one.atlas");
    for (const auto& line : lines)
        all << line << "\n";
    // A named stream may hold text in its buffer until closed, and the packer has to see the
    // complete file.
    all.close();
    ASSERT_EQ(pack(together, dir_ / "together"), 0) << errors();
    // Moves the first tree aside, because smallSource() deletes dir_/src and builds the next one
    // there.
    fs::rename(together, dir_ / "together-src");
    const fs::path apart = smallSource();
    // Otherwise dot would be defined twice, here and in p0.atlas.
    fs::remove(apart / "art/one.atlas");
    std::ofstream(apart / "art/palette.txt") << palette;
    for (std::size_t i = 0; i < lines.size(); ++i)
        std::ofstream(apart / "art" / ("p" + std::to_string(i) + ".atlas")) << lines[i] << "\n";
    ASSERT_EQ(pack(apart, dir_ / "apart"), 0) << errors();

    // Region name -> its atlas description and the atlas's decoded sheet.
    struct Packed {
        // The nodes in regions point into doc, so it has to live as long as they do. A document
        // cannot be copied, which also keeps Packed from being copied and its sheets from being
        // freed twice.
        pugi::xml_document doc;
        std::map<std::string, std::pair<pugi::xml_node, SDL_Surface*>> regions;
        std::vector<SDL_Surface*> sheets;
        explicit Packed(const fs::path& out) {
            const std::string xml = inflate(readAll(out / "configs/clientconfig"));
            EXPECT_TRUE(doc.load_buffer(xml.data(), xml.size()));
            for (pugi::xml_node e : doc.document_element().children("config")) {
                if (!e.child("TextureAtlas")) continue;
                std::string name = e.attribute("name").value();
                SDL_Surface* png =
                    IMG_Load((out / "atf/pc" / (name.substr(0, name.size() - 4) + ".atf")).c_str());
                // A failed load leaves rgba null; SDL_FreeSurface accepts null, the failure is
                // recorded, and the atlas is skipped.
                SDL_Surface* rgba = png ? SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
                SDL_FreeSurface(png);
                EXPECT_NE(rgba, nullptr) << name;
                if (!rgba) continue;
                sheets.push_back(rgba);
                for (pugi::xml_node s : e.child("TextureAtlas").children("SubTexture"))
                    regions[s.attribute("name").value()] = {s, rgba};
            }
        }
        ~Packed() {
            for (SDL_Surface* sheet : sheets)
                SDL_FreeSurface(sheet);
        }
    };
    const Packed shared(dir_ / "together"), alone(dir_ / "apart");
    ASSERT_EQ(shared.sheets.size(), 1u);
    // Equal counts, together with the lookup of each name below, show that both runs hold the same
    // regions.
    ASSERT_EQ(shared.regions.size(), alone.regions.size());
    for (const auto& [name, packed] : shared.regions) {
        ASSERT_TRUE(alone.regions.count(name)) << name;
        const auto& [a, sheetA] = packed;
        const auto& [b, sheetB] = alone.regions.at(name);
        // x and y are left out, as the position in the sheet may differ. An absent attribute reads
        // as 0, so a frame present on one side alone shows up through its size.
        for (const char* key : {"width", "height", "frameX", "frameY", "frameWidth", "frameHeight"})
            EXPECT_EQ(a.attribute(key).as_int(), b.attribute(key).as_int()) << name << " " << key;
        const int w = a.attribute("width").as_int(), h = a.attribute("height").as_int();
        int differ = 0;
        // Compares row by row, because the two sheets may differ in pitch. Row 2 of a region at
        // x=10, y=5 starts 7 * pitch + 40 bytes into the pixels.
        for (int y = 0; y < h; ++y)
            differ += std::memcmp(
                          static_cast<const uint8_t*>(sheetA->pixels) +
                              (a.attribute("y").as_int() + y) * sheetA->pitch + a.attribute("x").as_int() * 4,
                          static_cast<const uint8_t*>(sheetB->pixels) +
                              (b.attribute("y").as_int() + y) * sheetB->pitch + b.attribute("x").as_int() * 4,
                          static_cast<std::size_t>(w) * 4) != 0;
        EXPECT_EQ(differ, 0) << name << ": rows whose pixels changed";
    }
}

TEST_F(Packer, RefusesANameThatIsNoPlainWord) {
    const fs::path src = smallSource();

    std::ofstream(src / "spec/x.art") << "icon ../escape 9 9\n";
    EXPECT_EQ(pack(src, dir_ / "out"), 1);
    // The build's splash sits in atf/spec, and from there "../escape" would resolve to
    // atf/escape.atf, so this is the place to look for a stray file.
    EXPECT_FALSE(fs::exists(dir_ / "out/atf/escape.atf"));
    EXPECT_NE(errors().find("a name holds only"), std::string::npos) << errors();
}

} // namespace
