#include "game/configs/FileMng.h"

#include "engine/io/PackagedFiles.h"
#include "engine/io/Zlib.h"
#include "game/net/DebugMng.h"

namespace {
constexpr const char* SOURCE = "FileMng";

std::optional<std::vector<std::uint8_t>> readPackaged(const std::string& fileName) {
    auto bytes = engine::PackagedFiles::read(fileName);
    if (!bytes) DebugMng::debug("文件：" + fileName + "没有找到", SOURCE, DebugMng::ERROR);
    return bytes;
}
} // namespace

std::optional<std::string> FileMng::getFileStr(const std::string& fileName, bool isCompressed) {
    auto bytes = readPackaged(fileName);
    if (!bytes) return std::nullopt;
    if (!isCompressed) return std::string(bytes->begin(), bytes->end());
    auto text = engine::inflate(*bytes);
    if (!text) DebugMng::debug("文件：" + fileName + "解压失败", SOURCE, DebugMng::ERROR);
    return text;
}

std::optional<std::vector<std::uint8_t>> FileMng::getATFBytes(const std::string& fileName) {
    return readPackaged(fileName);
}
