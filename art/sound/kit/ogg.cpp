/*
 * Turns stereo sound into Ogg Vorbis files and reads sound files back into the same two-channel
 * form. Writing goes through a temporary file: the encoder fills it, the handle is closed, the
 * pages are renumbered and their checksums redone, and only then does the file take its real name.
 * Reading accepts one or two channels at kRate and gives a mono sound the same samples on both
 * sides.
 */
#include "kit/ogg.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>

namespace isles::sound {
namespace {

constexpr double kQuality = 0.45;

// Lets unique_ptr close the libsndfile handle on every way out, a thrown error included.
struct Closer {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using File = std::unique_ptr<SNDFILE, Closer>;

/// The checksum of an Ogg page: CRC-32 with the polynomial 0x04c11db7, unreflected, from zero.
std::uint32_t pageChecksum(std::span<const unsigned char> page) {
    std::uint32_t crc = 0;
    for (const unsigned char byte : page) {
        // The polynomial is unreflected, so a byte enters at the top and its highest bit is worked
        // off first.
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// Lowest byte first whatever the machine's own order: 0x15135 becomes 35 51 01 00.
void putLittleEndian(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

/// The encoder numbers each stream at random; a fixed number makes the same sound the same file every time.
void fixSerialNumber(const std::filesystem::path& file) {
    constexpr std::uint32_t kSerial = 0x15135;
    constexpr std::size_t kHeader = 27;
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Pages lie end to end, so the length worked out for one page gives the start of the next.
    for (std::size_t page = 0; page + kHeader <= bytes.size();) {
        if (std::memcmp(&bytes[page], "OggS", 4) != 0)
            throw std::runtime_error(file.string() + " is not Ogg");
        const std::size_t segments = bytes[page + 26];
        if (page + kHeader + segments > bytes.size())
            break;
        // The table after the header holds one size byte a segment, and their sum is the body:
        // sizes 255, 255 and 10 make 520 bytes.
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i)
            body += bytes[page + kHeader + i];
        const auto length = kHeader + segments + body;
        if (page + length > bytes.size())
            throw std::runtime_error(file.string() + " ends inside a page");
        putLittleEndian(&bytes[page + 14], kSerial);
        // The checksum covers the whole page with its own field read as zero, so the serial number
        // goes in first, then the zeros, then the sum.
        putLittleEndian(&bytes[page + 22], 0);
        putLittleEndian(&bytes[page + 22], pageChecksum({&bytes[page], length}));
        page += length;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

void writeOgg(const std::filesystem::path& file, const Stereo& sound) {
    std::filesystem::create_directories(file.parent_path());
    // Written aside and moved into place, so that an interrupted build leaves no half a sound under the real name.
    auto part = file;
    part += ".part";
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    File out(sf_open(part.c_str(), SFM_WRITE, &info));
    if (!out)
        throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
    double quality = kQuality;
    // The quality has to be set before the first samples are written.
    sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The encoder takes modest blocks only.
    constexpr std::size_t kBlock = 4096;
    std::vector<float> interleaved(kBlock * 2);
    for (std::size_t from = 0; from < sound.frames(); from += kBlock) {
        // The last block may be short: 10000 frames go out as 4096, 4096 and 1808.
        const auto count = std::min(kBlock, sound.frames() - from);
        for (std::size_t i = 0; i < count; ++i) {
            interleaved[2 * i] = sound.left[from + i];
            interleaved[2 * i + 1] = sound.right[from + i];
        }
        const auto frames = static_cast<sf_count_t>(count);
        if (sf_writef_float(out.get(), interleaved.data(), frames) != frames)
            throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(out.get()));
    }
    // Closing makes the encoder write its last pages, so it must come before the file is read back
    // and patched.
    out.reset();
    fixSerialNumber(part);
    std::filesystem::rename(part, file);
}

Stereo readSound(const std::filesystem::path& file) {
    SF_INFO info{};
    File in(sf_open(file.c_str(), SFM_READ, &info));
    if (!in)
        throw std::runtime_error("cannot read " + file.string() + ": " + sf_strerror(nullptr));
    if (info.channels < 1 || info.channels > 2 || info.samplerate != kRate)
        throw std::runtime_error(file.string() + " is not mono or stereo at the game's rate");
    std::vector<float> interleaved(static_cast<std::size_t>(info.frames * info.channels));
    const auto read = sf_readf_float(in.get(), interleaved.data(), info.frames);
    Stereo sound;
    // Sized by the frames really read, which can be fewer than the header announced.
    sound.resize(static_cast<std::size_t>(read));
    const auto channels = static_cast<std::size_t>(info.channels);
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        sound.left[i] = interleaved[i * channels];
        // The last channel of the frame: the same sample as the left for mono, the second one for
        // stereo.
        sound.right[i] = interleaved[i * channels + channels - 1];
    }
    return sound;
}

} // namespace isles::sound
