/*
 * Packs and unpacks LZMA with liblzma's raw coders, handling the 13-byte header itself. Compress
 * writes the properties and the size, then has a Coder append the stream. Decompress reads those
 * fields back, bounds them and runs a Coder over the rest. A Coder owns the liblzma state for one
 * run and releases it at the end.
 */
#include "engine/storage/lzma.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace tarnwick::Lzma {
namespace {

constexpr std::size_t kPropertiesSize = 5;
constexpr std::size_t kHeaderSize = 13;
// Every file we write carries these in its header (5D 00 00 80 00); readers take any dictionary size.
constexpr std::uint32_t kDictionarySize = 1 << 23;
constexpr std::uint32_t kFastBytes = 128;

class Coder {
public:
    // The raw encoder and decoder share this signature, so one class serves both. LZMA1EXT is the
    // filter variant that heeds the ext_ fields, which settle the end marker and, for decoding,
    // the expected size.
    Coder(lzma_ret (*start)(lzma_stream*, const lzma_filter*), lzma_options_lzma& options) {
        const std::array<lzma_filter, 2> filters{{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
        if (start(&stream, filters.data()) != LZMA_OK) throw LzmaError("Unsupported LZMA properties");
    }
    Coder(const Coder&) = delete;
    Coder& operator=(const Coder&) = delete;
    ~Coder() { lzma_end(&stream); }

    /// The output grows only as data really comes out.
    void Run(ByteView input, Bytes& output, std::size_t maxBytes) {
        stream.next_in = input.data();
        stream.avail_in = input.size();
        std::array<std::uint8_t, 65536> buffer;
        // All input is there from the start, so each call passes LZMA_FINISH. LZMA_OK means more
        // output may follow; input that stops early ends in an error code, not in an endless loop.
        for (lzma_ret result = LZMA_OK; result != LZMA_STREAM_END;) {
            stream.next_out = buffer.data();
            stream.avail_out = buffer.size();
            result = lzma_code(&stream, LZMA_FINISH);
            if (result != LZMA_OK && result != LZMA_STREAM_END)
                throw LzmaError("The LZMA data is damaged or cut short");
            output.insert(output.end(), buffer.data(), stream.next_out);
            // Also bounds streams whose header leaves the size unknown.
            if (output.size() > maxBytes) throw LzmaError("The LZMA data is too large");
        }
    }

private:
    lzma_stream stream = LZMA_STREAM_INIT;
};

lzma_options_lzma ReadProperties(ByteView header) {
    lzma_filter filter{LZMA_FILTER_LZMA1, nullptr};
    if (lzma_properties_decode(&filter, nullptr, header.data(), kPropertiesSize) != LZMA_OK) {
        throw LzmaError("Unsupported LZMA properties");
    }
    // liblzma allocates the decoded options with malloc, so they are freed here once the needed
    // fields are copied.
    const std::unique_ptr<void, void (*)(void*)> owner(filter.options, std::free);
    const auto& read = *static_cast<const lzma_options_lzma*>(filter.options);
    lzma_options_lzma options{};
    options.lc = read.lc;
    options.lp = read.lp;
    options.pb = read.pb;
    options.dict_size = read.dict_size;
    return options;
}

}  // namespace

Bytes Compress(ByteView plain) {
    lzma_options_lzma options{};
    // Fills every field with a usable value; the lines below then pin those that shape the header.
    // With lc 3, lp 0 and pb 2 the first byte is (2 * 5 + 0) * 9 + 3 = 93, or 0x5D.
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.dict_size = kDictionarySize;
    options.nice_len = kFastBytes;
    options.mf = LZMA_MF_BT4;
    options.lc = 3;
    options.lp = 0;
    options.pb = 2;
    // No flag means no end marker, so a reader depends on the size in the header.
    options.ext_flags = 0;

    Bytes packed(kHeaderSize);
    const lzma_filter filter{LZMA_FILTER_LZMA1, &options};
    if (lzma_properties_encode(&filter, packed.data()) != LZMA_OK) throw LzmaError("Unsupported LZMA properties");
    for (std::size_t i = 0; i < 8; ++i) {
        // Lowest byte first: a size of 300 is stored as 2C 01 and six zero bytes.
        packed[kPropertiesSize + i] = static_cast<std::uint8_t>(std::uint64_t{plain.size()} >> (8 * i));
    }
    Coder(lzma_raw_encoder, options).Run(plain, packed, SIZE_MAX);
    return packed;
}

Bytes Decompress(ByteView packed, std::size_t maxBytes) {
    if (packed.size() < kHeaderSize) throw LzmaError("The LZMA header is cut short");
    std::uint64_t size = 0;
    for (std::size_t i = 0; i < 8; ++i) size |= std::uint64_t{packed[kPropertiesSize + i]} << (8 * i);
    // A size with all bits set means unknown and passes here, leaving the limit to Run.
    if (size != LZMA_VLI_UNKNOWN && size > maxBytes) throw LzmaError("The LZMA data is too large");

    // The header may claim a dictionary of 4 GiB, but no stream reaches back further than its own output.
    lzma_options_lzma options = ReadProperties(packed);
    // A header that claims 8 MiB for 1000 bytes gets a dictionary of 1000. An unknown size is the
    // largest 64-bit number, so it never wins the minimum.
    options.dict_size = static_cast<std::uint32_t>(std::min<std::uint64_t>({options.dict_size, size, maxBytes}));
    // Accepts an end marker even when the size is known; with an unknown size, the marker is what
    // ends the stream.
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    options.ext_size_low = static_cast<std::uint32_t>(size);
    options.ext_size_high = static_cast<std::uint32_t>(size >> 32);

    Bytes plain;
    Coder(lzma_raw_decoder, options).Run(packed.subspan(kHeaderSize), plain, maxBytes);
    return plain;
}

}  // namespace tarnwick::Lzma
