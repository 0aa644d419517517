#pragma once

#include "ArtPainter.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace assetpack {

// Builds the packaged files from the readable sources:
//   SRC/art/palette.txt, SRC/art/NAME.atlas  -> OUT/atf/pc/NAME.atf and the entry NAME.xml
//   SRC/spec/*.art                           -> OUT/atf/spec/NAME.atf, one per command
//   SRC/clientconfig/*, SRC/pictures/*.xml   -> OUT/configs/clientconfig
//   SRC/items/itemConfig.txt                 -> OUT/configs/itemConfig
//   SRC/sounds.txt                           -> OUT/mp3/ID.mp3
class AssetPacker {
public:
    AssetPacker(std::filesystem::path source, std::filesystem::path output)
        : src_(std::move(source)), out_(std::move(output)) {}

    bool run(std::string* error);

private:
    bool packAtlas(const std::filesystem::path& script, ArtPainter& painter, pugi::xml_node configs);
    bool packStandAlone(const std::filesystem::path& script, ArtPainter& painter);
    bool addEntries(pugi::xml_node configs);
    bool addPictures(pugi::xml_node configs);
    bool checkReferences();
    bool packItems();
    bool packSounds();
    bool fail(const std::string& why);

    std::filesystem::path src_, out_;
    std::string error_;
    std::map<std::string, std::string> regionAtlas_; // region name -> atlas holding it
    pugi::xml_document pictures_;
    std::map<std::string, pugi::xml_document> layouts_;
};

} // namespace assetpack
