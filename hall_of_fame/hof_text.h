// Text conversions of the Hall of Fame: Windows-1252 names in HoF.dat, UTF-8 at the dialogs.
#pragma once

#include <cstddef>
#include <string>

namespace kolpin {

// One byte, one character. The five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become U+0081 and so on, as the Windows converter does, so every
// byte reads and writes back unchanged.
std::wstring wide_from_cp1252(const char* bytes, std::size_t count);
// One byte per character; a character Windows-1252 cannot hold becomes '?'.
std::string cp1252_from_wide(const std::wstring& text);

// Invalid UTF-8 input and characters UTF-8 cannot hold become U+FFFD.
std::wstring wide_from_utf8(const std::string& text);
// Characters UTF-8 cannot hold become U+FFFD.
std::string utf8_from_wide(const std::wstring& text);

}  // namespace kolpin
