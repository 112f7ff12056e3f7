#include "Engine/Audio/SoundFile.h"

#include <fmt/format.h>

#include "Engine/Data/Assets.h"

namespace Engine {

SoundFile::SoundFile(const std::string& path) : _file(sf_open(Assets::FullPath(path).c_str(), SFM_READ, &_info)) {
    if (!_file) throw DataError(fmt::format("{}: {}", path, sf_strerror(nullptr)));
    // The length of a file that was cut short reads as the largest count.
    if (_info.channels > 2 || _info.frames <= 0 || _info.frames == SF_COUNT_MAX) {
        sf_close(_file);
        throw DataError(fmt::format("{}: not a complete mono or stereo sound", path));
    }
}

void SoundFile::Seek(float seconds) {
    sf_seek(_file, FloorToInt(static_cast<double>(seconds) * _info.samplerate), SEEK_SET);
}

std::span<float> SoundFile::Read(std::span<float> samples) {
    const sf_count_t count = sf_read_float(_file, samples.data(), static_cast<sf_count_t>(samples.size()));
    return samples.first(static_cast<std::size_t>(std::max<sf_count_t>(count, 0)));
}

}
