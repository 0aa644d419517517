#pragma once

#include "engine/text/TextBlock.h"
#include "game/common/components/BaseVerticalScrollSprite.h"

#include <climits>
#include <memory>
#include <vector>

namespace engine {
class TextField;
}
class ChatInfo;

// The chat history: the records' lines, newest at the bottom, dragged vertically. A record is
// laid out when one of its lines first comes into view and keeps its lines; a small fixed ring
// of text fields shows the rows in view. Tells TEXT_CHANGED when the content height changes and
// SCROLLED when the offset changes.
class ChatArea : public BaseVerticalScrollSprite {
public:
    static constexpr int WIDTH = 880;
    static constexpr int HEIGHT = 440;
    static constexpr int ROW_GAP = 3;

    // At (x, y) of `parent`, which is also where drags are followed.
    static std::shared_ptr<ChatArea> getChatArea(engine::Sprite* parent, int x, int y);

    // Counts the lines again, jumps to the newest and draws.
    void reset();
    int textHeight() const { return textHeight_; }
    int scrollV() const { return -curV_; }
    int rowHeight() const { return rowHeight_; }
    int lowestOffset() const { return maxV_; }
    // The text each visible row shows, top to bottom.
    std::vector<std::string> visibleRows() const;

    void draw() override;
    void onStop() override;

protected:
    friend class BaseSprite;
    explicit ChatArea(engine::DisplayObject& hitArea);

private:
    void measure();
    // Lays the record out: its lines and their markup.
    void layOut(ChatInfo& record);
    void recount();
    engine::TextField& fieldFor(int line);

    engine::TextBlock measuring_;
    engine::TextFormat format_;
    std::vector<std::shared_ptr<engine::TextField>> fields_;
    std::vector<engine::TextField*> shownRows_;
    int lineHeight_ = 0;
    int rowHeight_ = 1;
    int lines_ = 0;
    int textHeight_ = 0;
    int maxV_ = 0;
    int curV_ = 0;
    int reportedHeight_ = -1;
    int reportedV_ = INT_MAX;
};
