/*
 * Converts between packed RGB bytes and PNG data through libpng's simplified API, whose png_image
 * struct carries size, format and error text from call to call. Both functions build their result
 * in a local vector and move it out last, so on failure only error changes and the caller's other
 * outputs keep their values.
 */
#include "platform/render/PngCodec.h"

#include <png.h>

#include <utility>

namespace platform {

namespace {

// Frees libpng's state however the call ends.
struct ImageGuard {
    png_image image{};
    // libpng refuses a struct without its version; the zeroed rest tells it there is no state to
    // free yet.
    ImageGuard() { image.version = PNG_IMAGE_VERSION; }
    ~ImageGuard() { png_image_free(&image); }
};

std::string Reason(const png_image& image) { return image.message[0] != '\0' ? image.message : "unknown libpng error"; }

}  // namespace

bool EncodePng(glm::ivec2 size, const std::vector<uint8_t>& rgb, std::vector<uint8_t>& png, std::string& error) {
    // Signs are tested first because a negative side would turn huge as size_t. A 2x2 picture
    // needs exactly 12 bytes, as the row stride of 0 passed below means rows without gaps.
    if (size.x <= 0 || size.y <= 0 ||
        rgb.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 3) {
        error = "the picture's pixels do not match its size " + std::to_string(size.x) + "x" + std::to_string(size.y);
        return false;
    }
    ImageGuard guard;
    guard.image.width = static_cast<png_uint_32>(size.x);
    guard.image.height = static_cast<png_uint_32>(size.y);
    guard.image.format = PNG_FORMAT_RGB;
    // First ask for the size, then write into a buffer of that size.
    png_alloc_size_t bytes = 0;
    if (!png_image_write_to_memory(&guard.image, nullptr, &bytes, 0, rgb.data(), 0, nullptr)) {
        error = Reason(guard.image);
        return false;
    }
    std::vector<uint8_t> out(bytes);
    if (!png_image_write_to_memory(&guard.image, out.data(), &bytes, 0, rgb.data(), 0, nullptr)) {
        error = Reason(guard.image);
        return false;
    }
    out.resize(bytes);
    png = std::move(out);
    return true;
}

bool DecodePng(const std::vector<uint8_t>& png, glm::ivec2& size, std::vector<uint8_t>& rgb, std::string& error) {
    ImageGuard guard;
    if (png.empty() || !png_image_begin_read_from_memory(&guard.image, png.data(), png.size())) {
        error = png.empty() ? "no PNG data" : Reason(guard.image);
        return false;
    }
    // Set after the header is read, since that call fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it: 4x3 pixels in RGB take 36 bytes.
    guard.image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(guard.image));
    if (!png_image_finish_read(&guard.image, nullptr, pixels.data(), 0, nullptr)) {
        error = Reason(guard.image);
        return false;
    }
    size = {static_cast<int>(guard.image.width), static_cast<int>(guard.image.height)};
    rgb = std::move(pixels);
    return true;
}

}  // namespace platform
