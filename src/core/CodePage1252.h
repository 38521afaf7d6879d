#pragma once
// The data files store one byte per character in Windows-1252; the program
// works in UTF-8. These two functions are the only crossing point.
#include <string>
#include <string_view>

namespace core {

// Each byte becomes its Unicode character, encoded as UTF-8. The five bytes
// that Windows-1252 leaves undefined map to the C1 control of the same value.
std::string fromCodePage1252(std::string_view bytes);

// Characters outside Windows-1252 (and malformed UTF-8) become '?'.
std::string toCodePage1252(std::string_view utf8);

}  // namespace core
