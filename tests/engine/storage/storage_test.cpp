/*
 * Checks the storage layer against real files in the fixture's data folder: atomic writes,
 * listing, LZMA streams, saved settings, Base64 and digests. Much of it feeds in damaged or
 * oversized input and expects an error or a default value, not a crash or a huge allocation.
 */
#include <signal.h>
#include <sys/resource.h>

#include <random>

#include "engine/storage/crypto.h"
#include "engine/storage/encoding.h"
#include "engine/storage/file.h"
#include "engine/storage/lzma.h"
#include "engine/storage/stored_settings.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Storage = EngineTest;

std::string LongText() {
    std::string text;
    // The ids run 0, 919, 838 and so on through all 1000 values before repeating. The text comes
    // to 357800 bytes, which compresses well and is far above the small limits used below.
    for (int i = 0; i < 20000; ++i) text += "<block id=\"" + std::to_string(i * 7919 % 1000) + "\" />";
    return text;
}

TEST_F(Storage, AWriteThatFailsHalfwayLeavesTheOldContentAndNoOtherFile) {
    const fs::path path = dataFolder / "new" / "folder" / "file.txt";
    File::Write(path, "old");

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, to 1000 bytes. The hard limit keeps its value, because an
    // ordinary process could not raise it again afterwards.
    const rlimit fullDisk{1000, limit.rlim_max};
    // Without this the signal would end the process; ignored, it lets the write fail with an error
    // that File::Write can report.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(File::Write(path, LongText()), FileError);
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(File::ReadText(path), "old");
    // A single entry in the folder means that no partly written file stays beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), {}), 1);
}

TEST_F(Storage, FilesAreListedMovedAndKeptPrivate) {
    File::Write(dataFolder / "b.level", "b", File::Access::OwnerOnly);
    File::Write(dataFolder / "a.level", "aaaa");
    File::Write(dataFolder / "a.level.bak", "");
    File::CreateFolder(dataFolder / "folder.level");

    // The result is sorted by name, though b was written first. The folder is left out despite its
    // ending, and so is the .bak file.
    EXPECT_THAT(File::List(dataFolder, ".level"), ElementsAre(dataFolder / "a.level", dataFolder / "b.level"));
    EXPECT_TRUE(File::List(dataFolder / "missing").empty());
    EXPECT_EQ(fs::status(dataFolder / "b.level").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Moving must refuse to overwrite: the last line of the test still finds "b" in the target.
    EXPECT_THROW(File::Move(dataFolder / "a.level", dataFolder / "b.level"), FileError);
    EXPECT_THROW(File::ReadText(dataFolder / "a.level", 3), FileError);
    EXPECT_THROW(File::ReadText(dataFolder / "folder.level"), FileError);
    EXPECT_EQ(File::ReadText(dataFolder / "b.level"), "b");
}

TEST_F(Storage, LzmaCarriesItsRealSizeAndNoEndMarker) {
    for (const std::string& text : {std::string(), std::string("x"), LongText()}) {
        Bytes packed = Lzma::Compress(AsBytes(text));
        // Bytes 5 to 12 of the header hold the unpacked size, lowest byte first, and three of them
        // are enough here: 357800 is stored as A8 75 05.
        EXPECT_EQ(packed[5] | packed[6] << 8 | packed[7] << 16, static_cast<int>(text.size()));
        EXPECT_EQ(AsText(Lzma::Decompress(packed)), text);

        // With the size unknown, only an end marker could end the stream.
        std::fill_n(packed.begin() + 5, 8, 0xFF);
        EXPECT_THROW(Lzma::Decompress(packed), LzmaError);
    }
}

TEST_F(Storage, LzmaWritesAnEightMebibyteDictionaryAndReadsTheOlderTwo) {
    const Bytes packed = Lzma::Compress(AsBytes(LongText()));
    EXPECT_THAT(std::vector(packed.begin(), packed.begin() + 5), ElementsAre(0x5D, 0x00, 0x00, 0x80, 0x00));

    // A snapshot as the game wrote it before, with a 2 MiB dictionary and 64 fast bytes.
    const Bytes older{0x5D, 0x00, 0x00, 0x20, 0x00, 0x6D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1E,
                      0x14, 0xC9, 0xC6, 0x13, 0xB6, 0xE2, 0x4F, 0x94, 0xE8, 0x7E, 0xFF, 0x2A, 0x5A, 0x04, 0x97,
                      0xCD, 0x38, 0x71, 0xBD, 0xF4, 0x95, 0x47, 0xB5, 0xC1, 0x6A, 0x1D, 0xCB, 0x79, 0xA8, 0xE6,
                      0xA4, 0xBA, 0xC7, 0xC3, 0xF5, 0x27, 0x02, 0xEF, 0xA0, 0x7F, 0x0A, 0x67, 0x71, 0x7D, 0xDE,
                      0xDF, 0xB4, 0x17, 0x88, 0x97, 0x86, 0xE8, 0xCF, 0x59, 0xEC, 0xBA, 0xB8, 0xCE, 0xC4, 0x6E,
                      0xA2, 0x23, 0x0C, 0xCC, 0xB9, 0x15, 0x10, 0xB3, 0xD8, 0xE0};
    EXPECT_EQ(
        AsText(Lzma::Decompress(older)),
        R"(<Snapshot version="2"><Block id="3" x="1.5" y="-2" rot="0"/><Block id="3" x="2.5" y="-2" rot="0"/></Snapshot>)");
}

TEST_F(Storage, LzmaFilesPassToAndFromXz) {
    File::Write(dataFolder / "ours", Lzma::Compress(AsBytes(LongText())));
    const std::string command = "cd '" + dataFolder.string() +
                                "' && xz --format=lzma -dc < ours > plain && xz --format=lzma -c < plain > theirs";
    ASSERT_EQ(std::system(command.c_str()), 0);

    EXPECT_EQ(File::ReadText(dataFolder / "plain"), LongText());
    // xz writes this format with the size marked unknown and an end marker, so Decompress has to
    // read that form as well as its own.
    const Bytes sizeUnknown = File::ReadBytes(dataFolder / "theirs");
    EXPECT_EQ(AsText(Lzma::Decompress(sizeUnknown)), LongText());
    // The header gives no size to compare with the limit, so it must be enforced while unpacking.
    EXPECT_THROW(Lzma::Decompress(sizeUnknown, 1000), LzmaError);
}

TEST_F(Storage, LzmaTrustsNoHeaderAndSurvivesDamage) {
    const Bytes good = Lzma::Compress(AsBytes(LongText()));

    Bytes hugeSize = good;
    // Byte 11 is the seventh of the size field, so this claims at least 2^48 bytes. It has to end
    // in an LzmaError, not in an attempt to allocate them.
    hugeSize[11] = 1;
    EXPECT_THROW(Lzma::Decompress(hugeSize), LzmaError);
    Bytes hugeDictionary = good;
    // A dictionary claim of almost 4 GiB is no error in itself, and the text must still unpack.
    std::fill_n(hugeDictionary.begin() + 1, 4, 0xFF);
    EXPECT_EQ(AsText(Lzma::Decompress(hugeDictionary)), LongText());

    // Nothing at all, one byte short of the 13-byte header, the header alone, and a stream cut in
    // the middle.
    for (const std::size_t length : {std::size_t{0}, std::size_t{12}, std::size_t{13}, good.size() / 2}) {
        EXPECT_THROW(Lzma::Decompress({good.data(), length}), LzmaError) << length;
    }
    std::minstd_rand random;
    for (int round = 0; round < 50; ++round) {
        Bytes noise(200);
        for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
        // Odd rounds keep the valid header and the first stream byte, so that the noise reaches
        // the decoder itself and is not turned away at the header. The generator has its default
        // seed, so every run sees the same bytes.
        if (round % 2) std::copy_n(good.begin(), 14, noise.begin());
        EXPECT_THROW(Lzma::Decompress(noise), LzmaError);
    }
}

TEST_F(Storage, StoredSettingsOutliveARunOnceSaved) {
    StoredSettings::SetInt("Agreed", 1);
    StoredSettings::SetFloat("Size", 2);
    StoredSettings::SetString("Layout", "{\"名\":\n1}");
    // Not valid UTF-8. One such value must not keep the other settings from being saved.
    StoredSettings::SetString("Broken", "\xFF");
    StoredSettings::Save();
    StoredSettings::SetInt("Unsaved", 1);
    // Drops the values in memory, so the reads below come from the file, which lacks "Unsaved".
    StoredSettings::Unload();

    EXPECT_EQ(StoredSettings::GetInt("Agreed"), 1);
    EXPECT_EQ(StoredSettings::GetFloat("Size"), 2);
    EXPECT_EQ(StoredSettings::GetString("Layout"), "{\"名\":\n1}");
    // A stored value of another type counts as missing and gives the default.
    EXPECT_EQ(StoredSettings::GetInt("Layout", 7), 7);
    EXPECT_FALSE(StoredSettings::HasKey("Unsaved"));
}

TEST_F(Storage, DamagedStoredSettingsReadAsEmpty) {
    for (const char* content : {"", "{\"Agreed\": 1", "[1]"}) {
        File::Write(dataFolder / "stored-settings.json", content);
        StoredSettings::Unload();
        EXPECT_EQ(StoredSettings::GetInt("Agreed", 5), 5) << content;
    }
    EXPECT_EQ(Logged("are ignored"), 3);
}

TEST(Base64, IsPaddedAndStrict) {
    for (const auto& [plain, coded] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF\xFE~", "Zm9v//5+"}}) {
        EXPECT_EQ(ToBase64(plain), coded);
        EXPECT_EQ(FromBase64(std::string(" ") + coded + "\r\n"), ToBytes(plain));
    }
    // Covers missing or surplus padding, data after the padding, the URL-safe alphabet, and bytes
    // from 0x80 up, which are negative where char is signed.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Z=g=", "Zm9-", "Zm9v\x80\x80\x80\x80"}) {
        EXPECT_EQ(FromBase64(bad), std::nullopt) << bad;
    }
}

TEST(Crypto, GivesThePublishedDigestsAndFreshIds) {
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_TRUE(Crypto::SecretsEqual("key", "key"));
    EXPECT_FALSE(Crypto::SecretsEqual("key", "keys"));
    EXPECT_FALSE(Crypto::SecretsEqual("key", "kez"));
    EXPECT_THAT(Crypto::NewGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(Crypto::RandomToken(), Crypto::RandomToken());
}

}  // namespace
}  // namespace tarnwick
