/*
 * Reads packaged files through one helper that logs a failed read, then treats the two kinds
 * differently. A text that cannot be read or inflated goes on to reportUnusable, which builds one
 * message and passes it to the handler kept in the GameContext state; raw texture bytes just come
 * back empty.
 */
#include "game/configs/FileMng.h"

#include "engine/io/PackagedFiles.h"
#include "engine/io/Zlib.h"
#include "game/GameContext.h"
#include "game/net/DebugMng.h"

#include <filesystem>

namespace {
constexpr const char* SOURCE = "FileMng";

struct State {
    std::function<void(const std::string&)> onUnusable;
};

std::optional<std::vector<std::uint8_t>> readPackaged(const std::string& fileName, std::string* why) {
    auto bytes = engine::PackagedFiles::read(fileName, why);
    if (!bytes) DebugMng::debug("文件：" + fileName + "没有找到", SOURCE, DebugMng::ERROR);
    return bytes;
}
} // namespace

std::optional<std::string> FileMng::getFileStr(const std::string& fileName, bool isCompressed) {
    std::string why;
    auto bytes = readPackaged(fileName, &why);
    if (!bytes) {
        reportUnusable(fileName, why);
        return std::nullopt;
    }
    // Uncompressed bytes are copied as they are, zero bytes included, with no check of the
    // content.
    if (!isCompressed) return std::string(bytes->begin(), bytes->end());
    auto text = engine::inflate(*bytes);
    if (!text) {
        DebugMng::debug("文件：" + fileName + "解压失败", SOURCE, DebugMng::ERROR);
        reportUnusable(fileName, "corrupt: it does not inflate");
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> FileMng::getATFBytes(const std::string& fileName) {
    // A null reason pointer: the caller gets no explanation, and the handler is not called.
    return readPackaged(fileName, nullptr);
}

void FileMng::reportUnusable(const std::string& fileName, const std::string& reason) {
    std::error_code error;
    auto folder = std::filesystem::absolute(engine::PackagedFiles::root(), error);
    // The error_code overload does not throw on a failed lookup; the message then names the root
    // as it was given.
    if (error) folder = engine::PackagedFiles::root();
    std::string message =
        "packaged file " + fileName + " unusable (" + reason + "), searched in " + folder.string() + "/";
    if (!engine::PackagedFiles::hasAssets())
        message += ", which holds no assets/ folder: --assets-dir takes the folder holding assets/ or "
                   "assets/ itself";
    DebugMng::debug(message, SOURCE, DebugMng::ERROR);
    // Calling an empty std::function would throw, so an unset handler is skipped after the
    // logging.
    if (auto& report = onUnusable()) report(message);
}

std::function<void(const std::string& message)>& FileMng::onUnusable() {
    return GameContext::state<State>().onUnusable;
}
