#pragma once

#include <string>
#include <string_view>

class BaseItem;

// Pieces of the coloured lines that chat, grave robbing and the besieged city show as rich text.
// Everything a player typed goes in escaped, so no name changes the markup around it.
namespace RichName {

// `text` (already markup) inside "<font color='COLOR'>" and "</font>".
std::string coloured(std::string_view color, std::string_view text);
// Player text made safe for markup.
std::string plain(std::string_view text);
// The chat colour of a quality 1 to 6; any other quality shows white.
const char* qualityColor(int quality);
// The quality of a record that has one, else 0.
int qualityOf(const BaseItem& item);
// The configuration record's name in its quality's colour; an unknown id gives "".
std::string itemName(int bId);

} // namespace RichName
