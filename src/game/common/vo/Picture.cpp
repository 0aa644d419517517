/*
 * Stores a layout record's values as given; the four links start null and are set after
 * construction.
 */
#include "game/common/vo/Picture.h"

#include <utility>

Picture::Picture(std::string txtName, std::int32_t width, std::int32_t height, std::int32_t type,
                 std::uint32_t color, std::int32_t lx, std::int32_t rx, std::int32_t ly, std::int32_t ry)
    : txtName(std::move(txtName)), width(width), height(height), type(type), color(color), lx(lx), rx(rx),
      ly(ly), ry(ry) {}
