// The client configuration reader on arbitrary XML: entries, the picture table and layouts as data.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/utils/NumUtil.h"

namespace {
// Reads every attribute of a layout the way a builder would: names and numbers.
std::size_t walk(const pugi::xml_node& node, int depth = 0) {
    if (depth > 64) return 0;
    std::size_t n = 0;
    for (auto attr : node.attributes())
        n += NumUtil::parseInt32(attr.value()) != 0;
    for (auto child : node.children())
        n += walk(child, depth + 1);
    return n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string xml(reinterpret_cast<const char*>(data), size);
    AssetMng::init();
    ItemMng::loadClientConfig(xml);
    pugi::xml_document doc;
    if (doc.load_buffer(xml.data(), xml.size())) {
        for (auto entry : doc.document_element().children("config")) {
            std::string name = entry.attribute("name").value();
            walk(ItemMng::getXMLConfig(name));
            ItemMng::getRuleConfig(name);
        }
        for (auto p : doc.select_nodes("//p"))
            AssetMng::getPicture(p.node().attribute("f").value());
    }
    for (const auto& word : ItemMng::forbiddens()) {
        ItemMng::replaceForbiddenStr(word + word);
        ItemMng::hasForbiddenStr(word);
    }
    ItemMng::replaceForbiddenStr(xml.substr(0, 64));
    return 0;
}
