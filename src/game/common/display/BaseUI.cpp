/*
 * Runs the life of a screen: building it from a cached layout, holding its atlases while it is on
 * the stage, zooming it in and out, and removing it. `constructScreen` notes the atlases that the
 * build asks for and ties holding them to the stage events. Being added to the display tree starts
 * the zoom-in; a close runs the zoom-out, then removes the screen and calls its recall. Layouts
 * pass through `readLayout` and `buildRead` to a placing callback, which `generateUI` uses to sort
 * elements into containers.
 */
#include "game/common/display/BaseUI.h"

#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/display/TextureRoot.h"
#include "game/GameContext.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyImage.h"
#include "game/common/display/AreaBatch.h"
#include "game/common/display/MyImgBtnList.h"
#include "game/common/vo/Picture.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/SceneMng.h"
#include "game/net/DebugMng.h"
#include "game/utils/NumUtil.h"

#include <cxxabi.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr const char* ADD_STEP = "addStep";
constexpr const char* REMOVE_STEP = "removeStep";
constexpr double START_SCALE = 0.05;
constexpr int BUTTON_KIND = 5;

} // namespace

// A node with the right name but the wrong type does not end the search: its own descendants are
// tried next, then its later siblings. The parent itself is not tested.
engine::DisplayObjectPtr BaseUI::findIn(const engine::Sprite& parent, const std::string& name, Match match) {
    for (int i = 0; i < parent.numChildren(); ++i) {
        engine::DisplayObjectPtr child = parent.childAt(i);
        if (child->name() == name && match(child)) return child;
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
            if (auto found = findIn(*sprite, name, match)) return found;
    }
    return nullptr;
}

std::string BaseUI::typeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // The demangler allocates its result with malloc, so it is freed here, after the copy; freeing
    // null does nothing.
    std::free(readable);
    return name;
}

void BaseUI::initialized() {
    TouchedBaseSprite::initialized();
    // The pivot waits until here because `initialize` decides `preventDefaultEffect`. As `onShow`
    // puts the pivot at the stage centre, the screen scales about its middle: on a stage 1000
    // wide, scale 0.05 puts the left edge at 500 - 500 * 0.05 = 475.
    if (!preventDefaultEffect) setPivot(SceneMng::stageWidth / 2, SceneMng::stageHeight / 2);
    built_ = true;
}

void BaseUI::constructScreen(BaseUI& ui) {
    AssetMng::beginScreenBuild();
    // The atlas recording has to bracket this call, since the layout and widgets are made inside
    // it.
    construct(ui);
    ui.atlases_ = AssetMng::endScreenBuild();
    if (ui.atlases_.empty()) return;
    // On show is on the stage, through any owner: a panel inside a closed screen holds nothing.
    ui.stageTokens_[0] = ui.addEventListener(engine::eventType::addedToStage, [&ui](engine::Event&) {
        // The flag pairs each hold with one release, so a repeated event does not hold twice.
        if (std::exchange(ui.holdsAtlases_, true)) return;
        if (AssetMng::bytesToDecode(ui.atlases_) < AssetMng::LONG_DECODE_BYTES)
            AssetMng::holdAtlases(ui.atlases_);
        else
            ui.waitForAtlases();
    });
    ui.stageTokens_[1] = ui.addEventListener(engine::eventType::removedFromStage, [&ui](engine::Event&) {
        // Leaving the stage during a wait ends it without decoding, before the hold is given up.
        ui.endWait(false);
        if (std::exchange(ui.holdsAtlases_, false)) AssetMng::releaseAtlases(ui.atlases_);
    });
}

// A long decode: the busy indicator comes up and the screen is held back until a frame has drawn
// the indicator (or, with no frames drawn, a whole frame step has passed), then the atlases are
// decoded and the screen shows.
void BaseUI::waitForAtlases() {
    AssetMng::holdAtlases(atlases_, false);
    auto* onStage = stage();
    if (!onStage) return AssetMng::prepareAtlases(atlases_);
    // Remembered so that a screen which was already hidden stays hidden when the wait ends.
    heldBack_ = visible();
    setVisible(false);
    AssetMng::signals().busy.emitHeard("AssetMng::busy", true);
    const std::uint64_t drawn = engine::TextureRoot::framesDrawn();
    waitSteps_ = 0;
    waitToken_ = onStage->addEventListener(engine::eventType::enterFrame, [this, drawn](engine::Event&) {
        // With no new frame drawn, the first step counts 1 and returns, and the second counts 2
        // and ends the wait. A newly drawn frame ends it at the first step that sees it.
        if (engine::TextureRoot::framesDrawn() == drawn && ++waitSteps_ < 2) return;
        endWait(true);
    });
}

void BaseUI::endWait(bool decode) {
    // The token marks a wait in progress, so without one there is no busy signal to take back and
    // no visibility to restore.
    if (!waitToken_) return;
    waitToken_.reset();
    if (decode) AssetMng::prepareAtlases(atlases_);
    if (std::exchange(heldBack_, false)) setVisible(true);
    AssetMng::signals().busy.emitHeard("AssetMng::busy", false);
}

void BaseUI::onAdded() {
    TouchedBaseSprite::onAdded();
    // Until `initialized` has run, the pivot is not set, so being added that early starts no
    // zoom-in.
    if (built_) onStage();
}

// `destroy` calls this before it removes the screen, so a pending recall is dropped, not run. The
// scale stays where the last step left it.
void BaseUI::cancelEffects() {
    addStep_.reset();
    removeStep_.reset();
    closeRecall = nullptr;
}

engine::Token BaseUI::onTriggered(const std::shared_ptr<engine::DisplayObject>& btn,
                                  std::function<void()> action) {
    if (!btn) return {};
    return btn->addEventListener(MyUIEvent::TRIGGERED, [action = std::move(action)](engine::Event& e) {
        e.stopPropagation();
        action();
    });
}

engine::Token BaseUI::backOn(const std::shared_ptr<engine::DisplayObject>& btn) {
    return onTriggered(btn, [this] { onReturn(); });
}

engine::Token BaseUI::closeOn(const std::shared_ptr<engine::DisplayObject>& btn) {
    return onTriggered(btn, [this] { onDelayClose(); });
}

void BaseUI::onShow(double x, double y) {
    engine::Sprite* layer = SceneMng::layerOf(uiType);
    if (!layer) return;
    if (preventDefaultEffect)
        setPosition(x, y);
    else
        setPosition(SceneMng::stageWidth / 2, SceneMng::stageHeight / 2);
    if (!preventDefaultEffect) {
        removeStep_.reset();
        // Showing again during a zoom-out cancels it. The screen is still on its layer, so it is
        // not added again and no zoom-in restarts; full scale has to be set here.
        if (parent() == layer && scaleX() != 1) setScale(1);
    }
    if (parent() != layer) layer->addChild(shared_from_this());
    SceneMng::checkTFs(0);
}

void BaseUI::onStage() {
    if (preventDefaultEffect) return;
    setScale(START_SCALE);
    removeStep_.reset();
    addStep_ = IntervalTimer::Register(
        this, ADD_STEP,
        [this](TimerUnit& unit) {
            auto keep = shared_from_this();
            // Count 4 gives 4 / 8 * 0.95 + 0.05 = 0.525 and count 8 gives 1. The count after that
            // ends the zoom and reports it.
            if (unit.currentCount <= ADD_TIME) {
                setScale(unit.currentCount / static_cast<double>(ADD_TIME) * (1 - START_SCALE) + START_SCALE);
                return;
            }
            addStep_.reset();
            SceneMng::checkTFs(1);
            dispatchEventWith(UI_ADD_COMPLETE);
        },
        ANIMATION_TIME);
}

void BaseUI::onDelayClose(std::function<void()> recall) {
    // Replaces an earlier recall even when the new one is empty, so a second close without a
    // recall drops the first one's.
    closeRecall = std::move(recall);
    if (preventDefaultEffect) {
        onClose();
    } else {
        // Both zooms set the scale, so the zoom-in must stop before the zoom-out starts.
        addStep_.reset();
        // Registering again restarts the count: a second close during a close takes four steps.
        removeStep_ = IntervalTimer::Register(
            this, REMOVE_STEP,
            [this](TimerUnit& unit) {
                // onClose and its recall may destroy or reopen this screen.
                auto keep = shared_from_this();
                const int n = unit.currentCount;
                // Count 2 gives 1 - 2 / 4 * 0.95 = 0.525. Count 4 gives 0.05 and, unlike the
                // zoom-in, finishes in that same step.
                setScale(1 - n / static_cast<double>(REMOVE_TIME) * (1 - START_SCALE));
                if (n < REMOVE_TIME) return;
                // Cleared before `onClose`, so `isClosing` is already false when the recall runs.
                removeStep_.reset();
                onClose();
            },
            ANIMATION_TIME);
    }
    SceneMng::checkTFs(2);
}

void BaseUI::onClose() {
    // The parent may hold the last reference, so the screen keeps itself alive until the recall
    // has returned.
    auto keep = shared_from_this();
    removeFromParent();
    // Taken before the call, so a recall that closes again with a new recall keeps it.
    if (auto recall = std::exchange(closeRecall, nullptr)) recall();
    if (uiType > MID_LAYER) SceneMng::checkTFs(3);
}

void BaseUI::destroy() {
    auto keep = shared_from_this();
    cancelEffects();
    removeChildren();
    removeFromParent();
    // Comes last because it drops the reference held as the single instance. It is null for a
    // screen not built through `single`.
    if (endSingle_) endSingle_(*this);
}

namespace {

// Where a layer code puts an element.
enum class Slot { background, overlay, group0, group1 };

// Codes 4 to 6 give the first group; 10 to 12 and 14 upwards give the second. The codes for
// background and overlay must match `isStaticLayer`, which decides whether the same element gets a
// name.
Slot slotOf(int layer) {
    if (layer < 4 || (layer >= 7 && layer <= 9)) return Slot::background;
    if (layer == 13) return Slot::overlay;
    return layer < 7 ? Slot::group0 : Slot::group1;
}

// The element a picture kind makes, at w x h.
engine::DisplayObjectPtr makeElement(const std::shared_ptr<Picture>& record, bool named, int w, int h) {
    const int kind = record->type;
    if (kind == AreaBatch::COLOR || kind == AreaBatch::TILED || kind == AreaBatch::MIRROR_X ||
        kind == AreaBatch::MIRROR_XY)
        return AreaBatch::getQreaBatch(*record, w, h);
    if (kind >= 0 && kind <= 4) {
        // A named picture becomes a MyImage carrying its record. For a static one `getImg` may
        // give null, which falls through to the empty area.
        if (named) {
            auto image = MyImage::getMyImage(0, 0, nullptr, "", w, h);
            image->setData(*record);
            return image;
        }
        if (auto image = AssetMng::getImg(*record, 0, 0, nullptr, w, h)) return image;
    }
    // Kind 8, kinds above 10 and a picture without texture: an empty area that keeps its place.
    return engine::Sprite::create();
}

} // namespace

BaseUI::LayoutElement::LayoutElement(const pugi::xml_node& e) {
    for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute()) {
        const char* key = a.name();
        // Only one-letter attribute names are read. Testing the first character first keeps
        // `key[1]` inside an empty string.
        if (key[0] == 0 || key[1] != 0) continue;
        switch (key[0]) {
        case 'f':
            // Points into the parsed document without copying, as `n` does, so the element is
            // usable only while that document is loaded.
            f = a.value();
            break;
        case 'n':
            n = a.value();
            break;
        case 'l':
            l = NumUtil::parseInt32(a.value());
            break;
        case 'x':
            x = NumUtil::parseInt32(a.value());
            break;
        case 'y':
            y = NumUtil::parseInt32(a.value());
            break;
        case 'w':
            w = NumUtil::parseInt32(a.value());
            break;
        case 'h':
            h = NumUtil::parseInt32(a.value());
            break;
        default:
            break;
        }
    }
}

bool BaseUI::isStaticLayer(int layer) {
    return layer < 4 || (layer >= 7 && layer <= 9) || layer == 13;
}

std::shared_ptr<BaseUI::ReadLayout> BaseUI::readLayout(const std::string& name) {
    // Each layout's elements as read from the client configuration, read once per reading of it: screens
    // and list cells build the same layouts again and again.
    struct LayoutCache {
        std::uint64_t generation = 0;
        std::unordered_map<std::string, std::shared_ptr<ReadLayout>> layouts;
    };
    auto& cache = GameContext::state<LayoutCache>();
    if (cache.generation != ItemMng::clientConfigGeneration()) {
        cache.layouts.clear();
        cache.generation = ItemMng::clientConfigGeneration();
    }
    auto it = cache.layouts.find(name);
    if (it == cache.layouts.end()) {
        pugi::xml_node layout = ItemMng::getXMLConfig(name);
        // A missing layout is not cached, so the next call looks it up again.
        if (!layout) return nullptr;
        auto read = std::make_shared<ReadLayout>();
        for (pugi::xml_node node : layout.children("e")) {
            const LayoutElement& e = read->elements.emplace_back(node);
            read->names.push_back(isStaticLayer(e.l) || !*e.n ? nullptr
                                                              : std::make_shared<const std::string>(e.n));
        }
        it = cache.layouts.emplace(name, std::move(read)).first;
    }
    ReadLayout& read = *it->second;
    // The size test catches a layout just read, whose picture list is still empty. When only the
    // picture table has changed, the records are fetched again and the elements stay.
    if (read.pictures.size() != read.elements.size() ||
        read.pictureGeneration != AssetMng::pictureGeneration()) {
        read.pictures.clear();
        for (const LayoutElement& e : read.elements)
            read.pictures.push_back(AssetMng::getPicture(e.f));
        read.pictureGeneration = AssetMng::pictureGeneration();
    }
    return it->second;
}

bool BaseUI::buildLayout(const std::string& name, const Place& place) {
    // Held by the build, so a reading of the configuration or the pictures while it places its
    // elements frees nothing under it.
    const auto read = readLayout(name);
    // A layout that does not exist counts as success with nothing placed; false means that a
    // picture had no record.
    return !read || buildRead(name, *read, place);
}

bool BaseUI::buildRead(const std::string& name, const ReadLayout& read, const Place& place) {
    for (std::size_t i = 0; i < read.elements.size(); ++i) {
        const LayoutElement& e = read.elements[i];
        const std::shared_ptr<Picture>& record = read.pictures[i];
        if (!record) {
            DebugMng::debug(std::string("Picture:") + e.f + "未找到", name, DebugMng::ERROR);
            return false;
        }
        const bool button = record->type == BUTTON_KIND;
        const bool named = !isStaticLayer(e.l);
        engine::DisplayObjectPtr element;
        if (button) {
            // A button's own position is its centre.
            auto btn = MyBtn::create(record, e.w, e.h);
            btn->setCorner(e.x, e.y);
            element = std::move(btn);
        } else {
            element = makeElement(record, named, e.w, e.h);
            element->setPosition(e.x, e.y);
        }
        if (named) element->setName(read.names[i]);
        place(e, std::move(element), button);
    }
    return true;
}

void BaseUI::generateUI(const std::string& name) {
    const auto read = readLayout(name);
    if (!read) return;
    // How many elements each part gets (the screen itself last), so each part makes room once.
    std::array<int, 5> room{};
    constexpr std::size_t SCREEN = 4;
    for (std::size_t i = 0; i < read->elements.size(); ++i) {
        const Slot slot = slotOf(read->elements[i].l);
        const bool button = read->pictures[i] && read->pictures[i]->type == BUTTON_KIND;
        // Must count the way the placing below sorts: on layer 5 a button counts for the first
        // group, a plain picture for the screen itself.
        ++room[slot == Slot::background || slot == Slot::overlay || button ? static_cast<std::size_t>(slot)
                                                                           : SCREEN];
    }
    // The extra 4 makes room for the containers: `bg`, `top` and the two button groups.
    reserveChildren(numChildren() + room[SCREEN] + 4);
    // A container joins the screen's children when its first element arrives. Later elements of
    // its slot go into it there, whatever was added to the screen in between.
    auto container = [&](std::shared_ptr<engine::Sprite>& held, Slot slot) -> engine::Sprite& {
        if (!held) {
            held = engine::Sprite::create();
            held->reserveChildren(room[static_cast<std::size_t>(slot)]);
            if (slot == Slot::overlay) held->setTouchable(false);
            addChild(held);
        }
        return *held;
    };
    auto group = [&](std::shared_ptr<MyImgBtnList>& held, Slot slot) -> engine::Sprite& {
        if (!held) {
            held = BaseSprite::create<MyImgBtnList>();
            held->reserveChildren(room[static_cast<std::size_t>(slot)]);
            addChild(held);
        }
        return *held;
    };
    const bool complete =
        buildRead(name, *read, [&](const LayoutElement& e, engine::DisplayObjectPtr element, bool button) {
            const Slot slot = slotOf(e.l);
            if (slot == Slot::background || slot == Slot::overlay)
                container(slot == Slot::overlay ? top : bg, slot).addChild(element);
            else if (button)
                group(slot == Slot::group0 ? btns0 : btns1, slot).addChild(element);
            else
                addChild(element);
        });
    if (!complete) return;
    // Flattening waits until this build has placed its last element. A container that got no
    // element was not made, hence the null test.
    for (engine::Sprite* part : {bg.get(), static_cast<engine::Sprite*>(btns0.get()),
                                 static_cast<engine::Sprite*>(btns1.get()), top.get()})
        if (part) part->flatten();
}
