#include "platform/backend/sdl/MixerClip.h"

#include <malloc.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <system_error>
#include <utility>

#include "platform/log/Log.h"

namespace platform {

void MixerClip::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

MixerClip::MixerClip(std::string path, double length, std::vector<uint8_t> bytes) : AudioClip(std::move(path), length) {
    // Shared, so that the copy a thread takes costs nothing, and let go once decoded: the file's
    // bytes are not kept beside its samples.
    auto file = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    auto decode = [file](bool ownThread) mutable {
        Result result;
        SDL_RWops* rw = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
        result.chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        // The mixer converts into a buffer sized for the worst case of the conversion (several times
        // the samples) and keeps all of it; only the samples are needed.
        if (result.chunk != nullptr && result.chunk->allocated != 0 && result.chunk->alen > 0)
            if (void* exact = SDL_realloc(result.chunk->abuf, result.chunk->alen))
                result.chunk->abuf = static_cast<Uint8*>(exact);
        if (result.chunk == nullptr) result.error = Mix_GetError();  // SDL keeps errors per thread
        file.reset();
        // SDL frees what it keeps for a thread (that error) only when told, on threads it did not make.
        if (ownThread) SDL_TLSCleanup();
        return result;
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page without threads decodes a sound when it is first played.
    decoding_ = std::async(std::launch::deferred, std::move(decode), false);
#else
    try {
        decoding_ = std::async(std::launch::async, decode, true);
    } catch (const std::system_error&) {
        decoding_ = std::async(std::launch::deferred, std::move(decode), false);  // no thread to be had: on first use
    }
#endif
}

MixerClip::~MixerClip() { Settle(true); }

void MixerClip::Settle(bool wait) const {
    if (!decoding_.valid()) return;
    // A deferred decoding (no thread) runs here, when the samples are first wanted.
    if (!wait && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
    Result result = decoding_.get();
    chunk_.reset(result.chunk);
    if (result.chunk == nullptr) Log::Line("Sound " + Path() + " could not be decoded (" + result.error + "); it will not play");
}

bool MixerClip::Decoded() const {
    std::lock_guard lock(mutex_);
    Settle(true);
    return chunk_ != nullptr;
}

bool MixerClip::Decoding() const {
    std::lock_guard lock(mutex_);
    Settle(false);
    return decoding_.valid();
}

Mix_Chunk* MixerClip::Chunk() const {
    std::lock_guard lock(mutex_);
    Settle(false);
    return chunk_.get();
}

MixerClip::Footprint MixerClip::Memory() const {
    const Mix_Chunk* chunk = Chunk();
    if (chunk == nullptr) return {};
    return {chunk->alen, chunk->allocated != 0 ? malloc_usable_size(chunk->abuf) : 0};
}

void MixerClip::ReleaseChunk() {
    std::lock_guard lock(mutex_);
    Settle(true);
    chunk_.reset();
}

}  // namespace platform
