/*
 * Packs bytes into a frame and unpacks them with liblzma: 5 bytes of coder properties, 8 bytes of
 * big-endian uncompressed length, then a raw LZMA1 stream. Both directions run through the same
 * coding loop and differ in the set-up function they hand it. Compression throws on failure, while
 * decompression treats a bad frame as an ordinary empty result and grows its dictionary step by
 * step.
 */
#include "engine/formats/Lzma.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace engine::Lzma
{
namespace
{
constexpr std::size_t kPropertiesSize = 5;
constexpr std::size_t kLengthSize = 8;
constexpr std::uint32_t kDictionarySize = 1 << 22;
constexpr std::uint32_t kFastBytes = 32;
constexpr std::size_t kChunkSize = 1 << 14;

using CoderSetup = lzma_ret (*)(lzma_stream*, const lzma_filter*);

// Passes the input through a raw coder; true when the stream came to its proper end.
bool Code(CoderSetup setUp, lzma_options_lzma options, std::string_view input, std::string& output)
{
    // The unknown id ends the filter list. The options are this function's own copy, so the
    // pointer to them holds for the whole run.
    const std::array<lzma_filter, 2> filters = {{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
    lzma_stream stream = LZMA_STREAM_INIT;
    lzma_ret status = setUp(&stream, filters.data());
    stream.next_in = reinterpret_cast<const std::uint8_t*>(input.data());
    stream.avail_in = input.size();

    std::array<char, kChunkSize> chunk;
    // A failed set-up skips the loop, yet lzma_end below still runs. Cut-off input cannot loop
    // forever, as liblzma reports a buffer error once it makes no more progress.
    while (status == LZMA_OK)
    {
        stream.next_out = reinterpret_cast<std::uint8_t*>(chunk.data());
        stream.avail_out = chunk.size();
        status = lzma_code(&stream, LZMA_FINISH);
        // Output of a failing call is kept too; DecompressFrame judges by its size whether to try
        // again.
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    lzma_end(&stream);
    return status == LZMA_STREAM_END;
}

// No match reaches further back than the data is long, so short data needs only a small dictionary.
std::uint32_t DictionaryFor(std::size_t length)
{
    // 1000 bytes get the minimum of 4096, and 10 MiB get the usual 4 MiB.
    return static_cast<std::uint32_t>(std::clamp<std::size_t>(length, LZMA_DICT_SIZE_MIN, kDictionarySize));
}

std::optional<lzma_options_lzma> ReadProperties(std::string_view frame)
{
    lzma_filter filter = {LZMA_FILTER_LZMA1, nullptr};
    const auto* properties = reinterpret_cast<const std::uint8_t*>(frame.data());
    if (lzma_properties_decode(&filter, nullptr, properties, kPropertiesSize) != LZMA_OK)
        return std::nullopt;
    // The decoder allocated these options with malloc, so they are copied out before being freed.
    const lzma_options_lzma options = *static_cast<lzma_options_lzma*>(filter.options);
    std::free(filter.options);
    return options;
}
} // namespace

std::string CompressFrame(std::string_view bytes)
{
    lzma_options_lzma options = {.dict_size = kDictionarySize,
                                 .lc = LZMA_LC_DEFAULT,
                                 .lp = LZMA_LP_DEFAULT,
                                 .pb = LZMA_PB_DEFAULT,
                                 .mode = LZMA_MODE_NORMAL,
                                 .nice_len = kFastBytes,
                                 .mf = LZMA_MF_BT4};
    std::string frame(kPropertiesSize, '\0');
    const lzma_filter filter = {LZMA_FILTER_LZMA1, &options};
    const lzma_ret status = lzma_properties_encode(&filter, reinterpret_cast<std::uint8_t*>(frame.data()));
    frame += ToBigEndian(static_cast<std::int64_t>(bytes.size()));

    // Reduced only after the properties were encoded: the frame of a 1000-byte input still states
    // 4 MiB, though 4096 bytes are used. A decoder may use a larger dictionary than the encoder
    // did.
    options.dict_size = DictionaryFor(bytes.size());
    if (status != LZMA_OK || !Code(lzma_raw_encoder, options, bytes, frame))
        throw std::runtime_error("the LZMA encoder failed");
    return frame;
}

std::optional<std::string> DecompressFrame(std::string_view frame, std::size_t maxSize)
{
    if (frame.size() < kPropertiesSize + kLengthSize)
        return std::nullopt;
    std::optional<lzma_options_lzma> options = ReadProperties(frame);
    // Taken as unsigned, a negative length counts as huge against the limit instead of slipping
    // under it.
    const auto length = static_cast<std::uint64_t>(FromBigEndian(frame.substr(kPropertiesSize)));
    if (!options || length > std::min(maxSize, kLargestOutput))
        return std::nullopt;
    // An end marker is accepted but not required, since the length set next tells the decoder
    // where to stop.
    options->ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    lzma_set_ext_size(*options, length);

    // A dictionary larger than the usual one is granted only once the data has outgrown the one before.
    const std::uint32_t claimedDictionary = options->dict_size;
    options->dict_size = DictionaryFor(length);
    // Each round decodes again from the start into a new string. With 10 MiB of data and a claim
    // of 8 MiB, the first try has 4 MiB.
    for (;; options->dict_size *= 2)
    {
        std::string bytes;
        if (Code(lzma_raw_decoder, *options, frame.substr(kPropertiesSize + kLengthSize), bytes))
            return bytes;
        // Output shorter than the dictionary means its size was not the cause, so a larger one
        // would not help. A break at 3 MiB gives up; one at 5 MiB earns a second try with 8 MiB,
        // which is the last.
        if (bytes.size() < options->dict_size || options->dict_size >= claimedDictionary)
            return std::nullopt;
    }
}

std::string ToBigEndian(std::int64_t value)
{
    std::string bytes(kLengthSize, '\0');
    // Fills from the back, lowest byte first: 258 ends in the bytes 1 and 2 after six zeros.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= 8)
        *byte = static_cast<char>(value);
    return bytes;
}

std::int64_t FromBigEndian(std::string_view bytes)
{
    std::uint64_t value = 0;
    // Reads at most eight bytes and ignores the rest, so a caller may pass the remainder of a
    // frame. Shorter input gives a smaller number, and empty input gives 0.
    for (const unsigned char byte : bytes.substr(0, kLengthSize))
        value = value << 8 | byte;
    return static_cast<std::int64_t>(value);
}

} // namespace engine::Lzma
