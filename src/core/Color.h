#pragma once
// Colours are 24-bit numbers laid out 0xBBGGRR (blue in the high byte), as
// the settings files store them.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

using Color = std::uint32_t;

constexpr Color rgb(int red, int green, int blue) {
  return static_cast<Color>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}
constexpr int redOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// The classic 16-colour palette, by index.
inline constexpr std::array<Color, 16> kPalette = {
    rgb(0, 0, 0),       rgb(0, 0, 128),     rgb(0, 128, 0),   rgb(0, 128, 128),
    rgb(128, 0, 0),     rgb(128, 0, 128),   rgb(128, 128, 0), rgb(192, 192, 192),
    rgb(128, 128, 128), rgb(0, 0, 255),     rgb(0, 255, 0),   rgb(0, 255, 255),
    rgb(255, 0, 0),     rgb(255, 0, 255),   rgb(255, 255, 0), rgb(255, 255, 255)};

inline constexpr Color kPureBlue = 16711680;    // rgb(0, 0, 255)
inline constexpr Color kLightGrey = 12632256;   // rgb(192, 192, 192)
inline constexpr Color kDarkCyan = 8421376;     // palette index 3
inline constexpr Color kPaleYellow = 8454143;   // rgb(255, 255, 128)
inline constexpr Color kWhite = 16777215;
inline constexpr Color kBlack = 0;

// A colour number as stored: decimal digits, optionally signed, nothing else.
// Values outside 0..0xFFFFFF are not colours and give no result.
std::optional<Color> parseColorNumber(std::string_view text);

}  // namespace core
