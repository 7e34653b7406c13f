/*
 * Chooses one font for a whole text: FontForText decodes the UTF-8 with Next, sorts each code
 * point by range with ScriptOf, and returns at the first one that is not Other.
 */
#include "platform/sdl/ScriptFonts.h"

#include <cstdint>

namespace platform::sdl {

namespace {
constexpr const char* kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kThaiFont = "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf";
constexpr const char* kArabicFont = "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf";

enum class Script { Other, Cjk, Thai, Arabic };

Script ScriptOf(std::uint32_t c) {
    // The range from 0x2E80 is one wide span that holds kana and CJK punctuation as well as
    // ideographs, so a lone U+3002 already picks the CJK font.
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF))
        return Script::Cjk;
    if (c >= 0x0E00 && c <= 0x0E7F) return Script::Thai;
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF))
        return Script::Arabic;
    return Script::Other;
}

// The next code point of UTF-8 text; a broken sequence reads as 0, which is no script's.
std::uint32_t Next(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    // The lead byte tells how many continuation bytes follow: E0 B8 81 has two, and c grows from 0
    // to 0x38 to 0xE01, which is Thai.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    std::uint32_t c = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : extra == 1 ? b & 0x1Fu : b;
    for (; extra > 0; --extra) {
        if (i >= s.size()) return 0;
        const auto cont = static_cast<unsigned char>(s[i]);
        // The offending byte is not consumed, so the next call starts on it; the lead byte was, so
        // the caller's loop still advances.
        if ((cont & 0xC0) != 0x80) return 0;
        c = (c << 6) | (cont & 0x3Fu);
        ++i;
    }
    return c;
}
}  // namespace

ScriptFont FontForText(const std::string& utf8, const std::string& defaultFont) {
    for (std::size_t i = 0; i < utf8.size();) {
        switch (ScriptOf(Next(utf8, i))) {
            case Script::Cjk:
                return {kCjkFont, 0, nullptr, false};
            case Script::Thai:
                return {kThaiFont, 0, "Thai", false};
            case Script::Arabic:
                return {kArabicFont, 0, "Arab", true};
            case Script::Other:
                break;
        }
    }
    return {defaultFont, 0, nullptr, false};
}

}  // namespace platform::sdl
