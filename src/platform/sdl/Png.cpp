/*
 * Converts between Framebuffer pixels and PNG files with libpng, one row at a time. Both
 * directions report failure through Fail and a false result, and both set a landing point that
 * frees libpng's structs, because a libpng error jumps out instead of returning. Writing goes to a
 * temporary name and takes the final one by a rename; reading fills the caller's picture directly.
 */
#include "platform/sdl/Png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace platform::sdl {

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The caller may pass a null error when it does not want the message.
void Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
}
}  // namespace

bool WritePng(const std::string& path, const Framebuffer& picture, std::string* error) {
    if (picture.width <= 0 || picture.height <= 0) {
        Fail(error, "cannot write '" + path + "': the picture is empty");
        return false;
    }
    // Same folder as the target, so the rename at the end stays on one file system and swaps the
    // picture in one step.
    const std::string temp = path + ".tmp";
    File file(std::fopen(temp.c_str(), "wb"));
    if (!file) {
        Fail(error, "cannot write '" + path + "': the file cannot be created");
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        Fail(error, "cannot write '" + path + "': out of memory");
        return false;
    }
    // Made before setjmp, so its destructor still runs when the error path returns.
    std::vector<png_byte> row(static_cast<std::size_t>(picture.width) * 3u);
    // libpng reports errors by jumping back here; nothing with a destructor is made after this point.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        file.reset();
        std::remove(temp.c_str());
        Fail(error, "cannot write '" + path + "': the PNG encoder failed");
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p =
                picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                               static_cast<std::size_t>(x)];
            // The alpha byte is dropped: 0xFF204060 is stored as the bytes 0x20, 0x40, 0x60.
            row[static_cast<std::size_t>(x) * 3u] = static_cast<png_byte>(p >> 16);
            row[static_cast<std::size_t>(x) * 3u + 1u] = static_cast<png_byte>(p >> 8);
            row[static_cast<std::size_t>(x) * 3u + 2u] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // A full disk may show up no earlier than this flush, so its result decides whether an older
    // picture is replaced.
    const bool flushed = std::fflush(file.get()) == 0;
    file.reset();
    if (!flushed || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        Fail(error, "cannot write '" + path + "': the file could not be completed");
        return false;
    }
    return true;
}

// After a failure past the header, picture has already been resized and may be partly filled, so
// use it just when the result is true.
bool ReadPng(const std::string& path, Framebuffer& picture, std::string* error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        Fail(error, "cannot read '" + path + "'");
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        Fail(error, "cannot read '" + path + "': out of memory");
        return false;
    }
    std::vector<png_byte> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        Fail(error, "cannot read '" + path + "': not a PNG picture");
        return false;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    const int w = static_cast<int>(png_get_image_width(png, info)),
              h = static_cast<int>(png_get_image_height(png, info));
    const int type = png_get_color_type(png, info);
    // The row loop below reads one byte a channel and 3 or 4 channels a pixel; palette, grey and
    // 16-bit pictures do not fit that and are refused.
    if (png_get_bit_depth(png, info) != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGBA)) {
        png_destroy_read_struct(&png, &info, nullptr);
        Fail(error, "cannot read '" + path + "': only 8-bit RGB and RGBA pictures are read");
        return false;
    }
    const std::size_t channels = type == PNG_COLOR_TYPE_RGBA ? 4u : 3u;
    picture.Resize(w, h);
    row.resize(static_cast<std::size_t>(w) * channels);
    for (int y = 0; y < h; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (int x = 0; x < w; ++x) {
            const png_byte* p = &row[static_cast<std::size_t>(x) * channels];
            // RGB files carry no alpha and become opaque; RGBA values are kept as stored, without
            // premultiplying.
            const std::uint32_t a = channels == 4u ? p[3] : 255u;
            picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                a << 24 | static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace platform::sdl
