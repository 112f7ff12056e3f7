/*
 * Builds a clip by measuring its file, which throws on a bad one, before handing it to `Audio`.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/SoundFile.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    clip->_path = path;
    clip->_length = SoundFile::LengthOf(path);
    World::Get<Audio>().Prepare(clip);
    return clip;
}

}
