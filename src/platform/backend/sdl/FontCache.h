#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/FontFaces.h"
#include "platform/system/FontSource.h"

namespace platform {

// Fonts through SDL_ttf, opened once per (face, pixel size) and kept until the cache goes; each
// face's file is read once, and every size of it is made from those bytes. Holds
// one reference on SDL_ttf for its lifetime (from the first font asked for), so several engines
// in one process share the library safely. Needs no video device.
class FontCache final : public FontSource {
public:
    explicit FontCache(FontFaces faces);
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    const Font* Get(bool bold, int pixelSize) override;

private:
    class TtfFont;
    struct Face {
        std::string path;
        bool synthesizeBold = false;
    };
    bool Resolve();
    // The bytes of a font file, read on first use; null (after one log line) when it cannot be read.
    const std::vector<char>* FileBytes(const std::string& path);

    FontFaces faces_;
    bool resolved_ = false;
    bool usable_ = false;
    bool ttfStarted_ = false;
    Face regular_;
    Face bold_;
    std::map<std::string, std::vector<char>> files_;  // declared first: they outlive the fonts made from them
    std::map<std::pair<bool, int>, std::unique_ptr<TtfFont>> open_;
    std::vector<std::string> failedPaths_;
};

}  // namespace platform
