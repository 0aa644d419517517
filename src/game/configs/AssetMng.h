#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Token.h"
#include "game/common/vo/Picture.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

namespace engine {
class Image;
class Sprite;
class Texture;
class TextureAtlas;
class TextField;
class TextInput;
struct TextFormat;
} // namespace engine

// Texture atlases from packaged files (the base UI set behind the loading screen, temporary ones
// with an optional byte cache), the picture table of the layouts, and the factories of images,
// text fields and native text inputs placed on the design canvas.
class AssetMng {
public:
    static constexpr const char* ATLAS_PATH = "assets/atf/pc/";
    static constexpr const char* SPEC_PATH = "assets/atf/spec/";
    static constexpr std::array<const char*, 6> BASEUI_RES = {"renderRes", "cards", "beff1",
                                                              "beff2",     "base",  "effect"};
    static constexpr const char* DEFAULT_FONT = "STHeitiSC-Medium";

    static bool& isBaseUIResLoaded();
    static bool& isEffectResLoaded();

    // What the loader tells the loading screen, for the run; it must have a listener.
    struct Signals {
        // The loading progress: 0 opens the screen, 1 takes it away, values between move the bar.
        engine::Signal<double> progress;
        // A screen waits for its atlases (true) under the busy indicator, or no longer (false).
        engine::Signal<bool> busy;
    };
    static Signals& signals();

    // Empties the atlas store, the picture table and the byte cache, and takes the picture records
    // of the client configuration when it is read.
    static void init();
    // The `p` children of `pic`, in document order.
    static void initPictureConfig(const pugi::xml_node& pic);
    static void loadUIRes(std::function<void()> onComplete);
    static void loadTmpTextureAtlas(const std::string& src, bool cached = false,
                                    std::function<void()> recall = {});
    static void disposeTmpTextureAtlas(const std::string& src);
    static void dispose();

    // A screen's own atlases: the temporary atlases its build asks for are noted between these two
    // calls (nested builds note theirs apart), the names come back from the end.
    static void beginScreenBuild();
    static std::vector<std::string> endScreenBuild();
    // A screen came on show: its atlases are made ready for its first frame (rebuilt from their
    // bytes in memory where they were let go). When the last screen on show holding a cached atlas
    // goes, its pixels are let go after the first drawn frame that no longer shows any of them; the
    // atlas stays registered and its compressed bytes stay in the cache. The base atlases and
    // "loading" keep their fixed lives.
    // With `decode` false the atlases are held but those let go are decoded only by prepareAtlases.
    static void holdAtlases(const std::vector<std::string>& names, bool decode = true);
    static void prepareAtlases(const std::vector<std::string>& names);
    // The decoded bytes of those of `names` that were let go and must be decoded before they show.
    static std::size_t bytesToDecode(const std::vector<std::string>& names);
    // A decode at least this large takes longer than a frame may: the screen waits under the busy
    // indicator.
    static constexpr std::size_t LONG_DECODE_BYTES = std::size_t{8} << 20;
    static void releaseAtlases(const std::vector<std::string>& names);
    // How many screens on show hold the atlas.
    static int holders(const std::string& name);

    // The stored record or texture (an empty pointer when there is none), valid until the table
    // changes: copy it to keep it.
    static const std::shared_ptr<Picture>& getPicture(std::string_view fileName);
    // Changes whenever the picture table is read or cleared: a record looked up earlier may be stale.
    static std::uint64_t pictureGeneration();
    static const std::shared_ptr<engine::Texture>& getTexture(std::string_view name);
    // The texture `picture` names, looked up once for each state of the atlas store.
    static const std::shared_ptr<engine::Texture>& textureOf(const Picture& picture);
    static std::vector<std::shared_ptr<engine::Texture>> getTextures(const std::string& name);

    static std::shared_ptr<engine::Image> getImg(const std::string& src, int x, int y, engine::Sprite* p,
                                                 int w, int h, std::shared_ptr<engine::Image> img = nullptr);
    // The texture a picture record names (its lookup kept in the record).
    static std::shared_ptr<engine::Image> getImg(const Picture& picture, int x, int y, engine::Sprite* p,
                                                 int w, int h, std::shared_ptr<engine::Image> img = nullptr);
    // The stand-alone picture "assets/atf/spec/" + src + ".atf", read on every call.
    static std::shared_ptr<engine::Image> getSpecifiedImg(const std::string& src, int x, int y,
                                                          engine::Sprite* p, int w, int h,
                                                          std::shared_ptr<engine::Image> img = nullptr);
    // The format of the game's GPU text fields; alignments by name ("left", "center", "top", ...).
    static engine::TextFormat textFormat(const std::string& fontName, int size, std::uint32_t color,
                                         bool bold, const std::string& hAlign, const std::string& vAlign);
    static std::shared_ptr<engine::TextField> getTF(int x, int y, int w, int h, engine::Sprite* p,
                                                    const std::string& text = "",
                                                    std::uint32_t color = 0xFF00FF, int size = 50,
                                                    bool bold = false, const std::string& hAlign = "center",
                                                    const std::string& vAlign = "center",
                                                    const std::string& fontName = DEFAULT_FONT);
    // Native inputs lie over the display in screen pixels; they are not attached.
    static std::shared_ptr<engine::TextInput>
    getOriTF(int x, int y, int w, int h, int maxChars, const std::string& restrict = "",
             std::uint32_t color = 0xFFFFFF, int size = 45, const std::string& text = "",
             bool needSoftKeyBoard = true, const std::string& type = "input",
             const std::string& fontName = DEFAULT_FONT);
    static std::shared_ptr<engine::TextInput>
    getNativeTF(int x, int y, int w, int h, int maxChars, const std::string& restrict = "",
                std::uint32_t color = 0xFFFFFF, int size = 45, const std::string& boardType = "contact",
                const std::string& returnKeyLabel = "done", const std::string& fontName = DEFAULT_FONT);

    // Reads a packaged texture file (FileMng's when unset; tests count the reads).
    using Reader = std::function<std::optional<std::vector<std::uint8_t>>(const std::string&)>;
    static Reader& readFile();

private:
    struct Cached {
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
        std::string xml;
    };
    struct State {
        ~State();
        bool isBaseUIResLoaded = false;
        bool isEffectResLoaded = false;
        Reader readFile;
        std::map<std::string, std::shared_ptr<engine::TextureAtlas>> atlases;
        // Every region name of the atlases, each from the first atlas by name that has it: kept up
        // as atlases come and go, so a lookup is one search, not one per atlas.
        struct Indexed {
            std::string atlas;
            std::shared_ptr<engine::Texture> texture;
        };
        // Looked up by any string or view without making a string (layouts name pictures by C text).
        struct NameHash {
            using is_transparent = void;
            std::size_t operator()(std::string_view name) const {
                return std::hash<std::string_view>{}(name);
            }
        };
        template <class V> using ByName = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;
        ByName<Indexed> textures;
        // Changes whenever `textures` does; no two states of any store share a value, so a
        // picture's kept lookup is never taken for another store's.
        std::uint64_t texturesVersion = nextTexturesVersion();
        static std::uint64_t nextTexturesVersion();
        ByName<std::shared_ptr<Picture>> picDic;
        // Every record read, the replaced ones too: their links are cut when the table goes.
        std::vector<std::shared_ptr<Picture>> records;
        // Changes whenever the picture table does.
        std::uint64_t generation = 0;
        // By atlas name; holds the texture file's bytes and the atlas description.
        std::unordered_map<std::string, Cached> cach;
        // The atlases each screen being built asks for, the innermost build last.
        std::vector<std::vector<std::string>> builds;
        // By atlas name: the screens on show that hold it.
        std::unordered_map<std::string, int> holds;
        engine::Token step;
        void clearPictures();
        void setAtlas(const std::string& name, std::shared_ptr<engine::TextureAtlas> atlas);
        void releaseAtlas(const std::string& name);
        void clearAtlases();
    };
    static State& state();
    static bool addTextureAtlas(const std::string& name, double rate, std::function<void()> recall,
                                bool cached);
    static bool buildAtlas(const std::string& name, std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                           bool cached, const std::string& xml);
    // A cached atlas outside the fixed lives: its pixels may go while no screen on show holds it.
    static bool releasable(const std::string& name);
    static void loadUIStep(std::size_t i, double startMs, std::function<void()> onComplete);
    // `texture` is read before the image is added (whose listeners may change the tables).
    static std::shared_ptr<engine::Image> placeImg(const std::shared_ptr<engine::Texture>& texture, int x,
                                                   int y, engine::Sprite* p, int w, int h,
                                                   std::shared_ptr<engine::Image> img);
};
