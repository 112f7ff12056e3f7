#include "Engine/Audio/SoundFile.h"

#include <fmt/format.h>
#include <fstream>

#include "Engine/Data/Assets.h"

namespace Engine {
namespace {

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << 8 | static_cast<std::uint8_t>(*byte);
    return number;
}

/// The count of frames in the header of an Ogg page, if the page is whole and ends its stream; else 0.
std::uint64_t FramesAtEnd(std::string_view page) {
    constexpr std::size_t FLAGS = 5, FRAMES = 6, SEGMENT_COUNT = 26, SEGMENT_SIZES = 27;
    constexpr char ENDS_STREAM = 4;
    if (page.size() < SEGMENT_SIZES || (page[FLAGS] & ENDS_STREAM) == 0) return 0;
    std::size_t size = SEGMENT_SIZES;
    for (const std::uint8_t segment : page.substr(SEGMENT_SIZES, LittleEndian(page.substr(SEGMENT_COUNT, 1))))
        size += 1 + segment;
    return size == page.size() ? LittleEndian(page.substr(FRAMES, 8)) : 0;
}

/// From the first and the last page of a complete mono or stereo Ogg Vorbis file. Empty for anything else.
std::optional<float> VorbisLength(const std::filesystem::path& path) {
    constexpr std::size_t SIGNATURE = 29, CHANNELS = 39, RATE = 40, HEAD_SIZE = 44;
    constexpr std::streamoff TAIL_SIZE = 16 * 1024;
    std::ifstream file(path, std::ios::binary);
    std::string head(HEAD_SIZE, '\0');
    if (!file.read(head.data(), HEAD_SIZE) || head.substr(SIGNATURE, 6) != "vorbis") return std::nullopt;

    std::string tail(std::clamp<std::streamoff>(file.seekg(0, std::ios::end).tellg(), 0, TAIL_SIZE), '\0');
    file.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
    const std::uint64_t frames = FramesAtEnd(tail.substr(std::min(tail.rfind("OggS"), tail.size())));
    const std::uint64_t rate = LittleEndian(head.substr(RATE, 4));
    if (frames == 0 || rate == 0 || (head[CHANNELS] != 1 && head[CHANNELS] != 2)) return std::nullopt;
    return static_cast<float>(frames) / static_cast<float>(rate);
}

}

float SoundFile::LengthOf(const std::string& path) {
    const std::optional<float> length = VorbisLength(Assets::FullPath(path));
    return length ? *length : SoundFile(path).Length();
}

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

std::span<std::int16_t> SoundFile::Read(std::span<std::int16_t> samples) {
    // By way of floats, since the library's own conversion wraps around on loud files.
    std::array<float, 2048> chunk;
    std::size_t filled = 0;
    while (filled < samples.size()) {
        const auto wanted = static_cast<sf_count_t>(std::min(chunk.size(), samples.size() - filled));
        const sf_count_t count = sf_read_float(_file, chunk.data(), wanted);
        if (count <= 0) break;
        for (const float sample : std::span(chunk).first(static_cast<std::size_t>(count)))
            samples[filled++] = static_cast<std::int16_t>(RoundToInt(Clamp(sample, -1.0f, 1.0f) * INT16_MAX));
    }
    return samples.first(filled);
}

}
