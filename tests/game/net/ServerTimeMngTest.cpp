#include "NetFixture.h"

#include "game/net/ServerTimeMng.h"

namespace {

TEST_F(NetTest, ServerClockRunsByTheReplysOffset) {
    std::int64_t local = 999000;
    engine::setWallClock([&] { return local; });
    ServerTimeMng::init();
    NetMng::sendServerMsg(1);
    transport.answer(0, "[[23,1000000]]");
    EXPECT_EQ(ServerTimeMng::getTime(), local + 1080);
    local += 5000;
    EXPECT_EQ(ServerTimeMng::getDate().time_since_epoch().count(), local + 1080);
    // A time that is no number leaves the clock as it was.
    NetMng::sendServerMsg(1);
    transport.answer(1, R"([[23,"soon"],[23,1e300]])");
    EXPECT_EQ(ServerTimeMng::getTime(), local + 1080);
    engine::setWallClock({});
}

} // namespace
