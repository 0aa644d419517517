// The client configuration reader on arbitrary XML: entries, the picture table and layouts as data.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        AssetMng::init();
        return true;
    }();
    (void)ready;
    std::string xml(reinterpret_cast<const char*>(data), size);
    ItemMng::loadClientConfig(xml);
    pugi::xml_document doc;
    if (doc.load_buffer(xml.data(), xml.size())) {
        for (auto entry : doc.document_element().children("config")) {
            std::string name = entry.attribute("name").value();
            ItemMng::getXMLConfig(name);
            ItemMng::getRuleConfig(name);
        }
    }
    for (const auto& word : ItemMng::forbiddens()) {
        ItemMng::replaceForbiddenStr(word + word);
        ItemMng::hasForbiddenStr(word);
    }
    ItemMng::replaceForbiddenStr(xml.substr(0, 64));
    return 0;
}
