#include "platform/backend/sdl/MixerClip.h"

#include <SDL_mixer.h>

#include <utility>

namespace platform {

void MixerClip::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

MixerClip::MixerClip(std::string path, double length, Mix_Chunk* chunk) : AudioClip(std::move(path), length), chunk_(chunk) {}

MixerClip::~MixerClip() = default;

}  // namespace platform
