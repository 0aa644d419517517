/*
 * Shows chat records as a scrolling list of single-line rows, reusing a small set of text fields.
 * A record is wrapped into lines the first time one of its rows is drawn, which can change the
 * total line count and so the scroll range. Offsets run from 0 at the first line down to maxV_,
 * which is 0 or below, at the last. measure() must come first, as it sets the row height and
 * creates the fields.
 */
#include "game/modules/chat/ChatArea.h"

#include "engine/display/TextField.h"
#include "engine/text/TextLayout.h"
#include "game/common/components/MyTextArea.h"
#include "game/common/events/MyUIEvent.h"
#include "game/manager/ChatMng.h"
#include "game/modules/chat/ChatInfo.h"

#include <algorithm>

namespace {

// Tall enough for any record: the layout never cuts it.
constexpr float LAYOUT_HEIGHT = 1.0e7f;

} // namespace

std::shared_ptr<ChatArea> ChatArea::getChatArea(engine::Sprite* parent, int x, int y) {
    auto area = create<ChatArea>(*parent);
    area->rect = {static_cast<double>(x), static_cast<double>(y), WIDTH, HEIGHT};
    area->setPosition(x, y);
    parent->addChild(area);
    return area;
}

ChatArea::ChatArea(engine::DisplayObject& hitArea) : BaseVerticalScrollSprite(hitArea) {
    format_.font = "STHeitiSC-Medium";
    format_.size = 40;
    format_.color = 0xFFFFFF;
    format_.hAlign = engine::HAlign::Left;
    format_.vAlign = engine::VAlign::Top;
    format_.autoScale = false;
    setClipRect(engine::Rect{0, 0, WIDTH, HEIGHT});
    measure();
}

void ChatArea::measure() {
    engine::TextFormat layoutFormat = format_;
    layoutFormat.html = true;
    layoutFormat.wordWrap = true;
    measuring_.setFormat(layoutFormat);
    measuring_.setBox(WIDTH, LAYOUT_HEIGHT);
    measuring_.setText("聊天");
    const auto& laid = measuring_.layout();
    lineHeight_ = static_cast<int>(laid.bounds.height) + MyTextArea::FORMAT_LEADING;
    // A row is never empty, so the line under an offset is always defined.
    rowHeight_ = std::max(1, lineHeight_ + ROW_GAP);
    // Two spare rows cover those cut at the top and bottom. With a height of 500 and rows of 48
    // that makes 12 fields, as many as can show at once.
    const std::size_t count = static_cast<std::size_t>(HEIGHT / rowHeight_ + 2);
    engine::TextFormat lineFormat = format_;
    lineFormat.html = true;
    lineFormat.wordWrap = false;
    lineFormat.glow = true;
    lineFormat.glowColor = 0x0B1222;
    lineFormat.glowBlur = 3;
    while (fields_.size() < count) {
        auto field =
            engine::TextField::create(WIDTH, lineHeight_ + 2 * engine::TextLayout::gutter, "", lineFormat);
        field->setVisible(false);
        addChild(field);
        fields_.push_back(field);
    }
}

void ChatArea::layOut(ChatInfo& record) {
    measuring_.setText(record.msg());
    const auto& laid = measuring_.layout();
    record.txts.clear();
    for (const engine::LaidLine& line : laid.lines)
        record.txts.push_back(MyTextArea::markupOf(laid, static_cast<int>(line.firstGlyph),
                                                   static_cast<int>(line.glyphCount), format_.color));
    // An empty message still takes one line, so record->lines - 1 in draw() stays a valid index.
    if (record.txts.empty()) record.txts.emplace_back();
    record.lines = static_cast<int>(record.txts.size());
}

void ChatArea::recount() {
    lines_ = ChatMng::totalLines();
    textHeight_ = rowHeight_ * lines_;
    // With a height of 500, 960 of text gives -460; 240 of text fits and gives 0.
    maxV_ = std::min(0, HEIGHT - textHeight_);
}

void ChatArea::reset() {
    recount();
    scrollPosition = maxV_;
    draw();
}

engine::TextField& ChatArea::fieldFor(int line) {
    return *fields_[static_cast<std::size_t>(line) % fields_.size()];
}

void ChatArea::draw() {
    BaseVerticalScrollSprite::draw();
    const int lowestBefore = maxV_;
    curV_ = std::clamp(scrollPosition, maxV_, 0);
    std::vector<bool> shown(fields_.size(), false);
    shownRows_.clear();
    int line = -curV_ / rowHeight_;
    for (int top = curV_ % rowHeight_; top < HEIGHT && line < lines_; ++line, top += rowHeight_) {
        auto record = ChatMng::getChatInfoByLine(line);
        if (!record) break;
        if (record->txts.empty()) {
            const int index = record->index;
            layOut(*record);
            record->index = std::min(index, record->lines - 1);
            // The loop tests lines_ afresh, so added lines can appear in this same pass.
            if (record->lines > 1) recount();
        }
        engine::TextField& field = fieldFor(line);
        field.setText(record->txts[static_cast<std::size_t>(record->index)]);
        field.setY(top);
        field.setVisible(true);
        shown[static_cast<std::size_t>(line) % fields_.size()] = true;
        shownRows_.push_back(&field);
    }
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (!shown[i]) fields_[i]->setVisible(false);
    // A listener may drop the last owner, and members are still read after the events.
    auto keep = shared_from_this();
    if (textHeight_ != reportedHeight_) {
        // Stored before the event, so a listener that draws again does not set it off twice.
        reportedHeight_ = textHeight_;
        dispatchEventWith(MyUIEvent::TEXT_CHANGED);
    }
    if (curV_ != reportedV_) {
        reportedV_ = curV_;
        dispatchEventWith(MyUIEvent::SCROLLED);
    }
    // The view stays on the newest line while the player is not holding it elsewhere.
    if (maxV_ != lowestBefore && curV_ == lowestBefore && !isOn && !gliding()) reset();
}

void ChatArea::onStop() {
    BaseVerticalScrollSprite::onStop();
    // Drops any overshoot past the limits, so the next move starts from what is on screen.
    scrollPosition = curV_;
}

std::vector<std::string> ChatArea::visibleRows() const {
    std::vector<std::string> rows;
    for (auto* field : shownRows_)
        rows.push_back(std::string(field->text()));
    return rows;
}
