// Text conversions of the Hall of Fame over iconv.
#include "hall_of_fame/hof_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace kolpin {

namespace {

constexpr wchar_t replacement = L'\uFFFD';

class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) {
            ::iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != iconv_t(-1); }

    // Converts in[0..in_size) into out: 0, or iconv's errno (EILSEQ for input it cannot
    // convert, EINVAL for a sequence cut short, E2BIG for a full out). The conversion
    // state is reset either way.
    int convert(const char* in, std::size_t in_size, char* out, std::size_t out_capacity,
                std::size_t& out_size, std::size_t& in_used) {
        char* in_ptr = const_cast<char*>(in);  // iconv's signature; it does not write the input
        char* out_ptr = out;
        std::size_t in_left = in_size;
        std::size_t out_left = out_capacity;
        const std::size_t result = ::iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left);
        out_size = out_capacity - out_left;
        in_used = in_size - in_left;
        const int error = result == std::size_t(-1) ? errno : 0;
        ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return error;
    }

  private:
    iconv_t cd_;
};

bool undefined_in_cp1252(unsigned code) {
    return code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
}

}  // namespace

std::wstring wide_from_cp1252(const char* bytes, std::size_t count) {
    std::wstring text;
    text.reserve(count);
    Converter cp1252("WCHAR_T", "CP1252");
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        wchar_t wide = 0;
        std::size_t out_size = 0;
        std::size_t in_used = 0;
        // Where iconv cannot help (an undefined byte, or no converter at all) the byte
        // keeps its own number as its code point; that also keeps the write-back exact.
        if (cp1252.ok() &&
            cp1252.convert(&bytes[i], 1, reinterpret_cast<char*>(&wide), sizeof wide, out_size,
                           in_used) == 0 &&
            out_size == sizeof wide) {
            text.push_back(wide);
        } else {
            text.push_back(wchar_t(byte));
        }
    }
    return text;
}

std::string cp1252_from_wide(const std::wstring& text) {
    std::string bytes;
    bytes.reserve(text.size());
    Converter cp1252("CP1252", "WCHAR_T");
    for (const wchar_t wide : text) {
        const auto code = static_cast<unsigned>(wide);
        char out[8];
        std::size_t out_size = 0;
        std::size_t in_used = 0;
        if (undefined_in_cp1252(code)) {
            bytes.push_back(char(code));
        } else if (cp1252.ok()) {
            const bool converted = cp1252.convert(reinterpret_cast<const char*>(&wide), sizeof wide,
                                                  out, sizeof out, out_size, in_used) == 0;
            bytes.push_back(converted && out_size == 1 ? out[0] : '?');
        } else {
            // Without a converter: Latin-1 in, Latin-1 out, so nothing read is lost.
            bytes.push_back(code <= 0xFF ? char(code) : '?');
        }
    }
    return bytes;
}

std::wstring wide_from_utf8(const std::string& text) {
    std::wstring wide;
    Converter utf8("WCHAR_T", "UTF-8");
    if (!utf8.ok()) {
        for (const char c : text) {
            wide.push_back(static_cast<unsigned char>(c) < 0x80 ? wchar_t(c) : replacement);
        }
        return wide;
    }
    std::size_t pos = 0;
    wchar_t out[64];
    while (pos < text.size()) {
        std::size_t out_size = 0;
        std::size_t in_used = 0;
        const int error = utf8.convert(text.data() + pos, text.size() - pos,
                                       reinterpret_cast<char*>(out), sizeof out, out_size, in_used);
        wide.append(out, out_size / sizeof(wchar_t));
        pos += in_used;
        if (error != 0 && error != E2BIG) {
            // A byte that starts no valid sequence, or a sequence cut short at the end.
            wide.push_back(replacement);
            ++pos;
        }
    }
    return wide;
}

std::string utf8_from_wide(const std::wstring& text) {
    std::string out;
    for (const wchar_t c : text) {
        auto code = static_cast<uint32_t>(c);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            out.push_back(char(code));
        } else if (code < 0x800) {
            out.push_back(char(0xC0 | (code >> 6)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(char(0xE0 | (code >> 12)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (code >> 18)));
            out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

}  // namespace kolpin
