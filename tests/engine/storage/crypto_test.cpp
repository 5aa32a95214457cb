/*
 * Checks AES encryption in its two forms. The text forms take and give Base64 and return an empty
 * optional on failure, while the byte forms throw std::invalid_argument with a message. Both need
 * a key of 32 bytes, and the output starts with the IV, which decryption reads back from there.
 */
#include "engine/storage/crypto.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/storage/encoding.h"

namespace tarnwick {
namespace {

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

TEST(CryptoEngine, ReadsTheStandardCipherAndNeverRepeatsItsOwn) {
    // Made by a standard tool with this key and the IV 00 01 ... 0f.
    EXPECT_EQ(CryptoEngine::AesDecrypt("AAECAwQFBgcICQoLDA0OD5+Fzhl+Ywy01Rx1x9hkLVcDlWEU9aNEJMPLdLl19aEi", kKey),
              R"({"ID":"AddPlayerToMPSD"})");

    const std::string text = "a token: ünïcode";
    const std::optional<std::string> first = CryptoEngine::AesEncrypt(text, kKey);
    const std::optional<std::string> second = CryptoEngine::AesEncrypt(text, kKey);
    ASSERT_TRUE(first && second);
    // Equal text and key must still give different output, since each call uses a fresh IV; both
    // results decrypt to the same text.
    EXPECT_NE(*first, *second);
    EXPECT_EQ(CryptoEngine::AesDecrypt(*first, kKey), text);
    EXPECT_EQ(CryptoEngine::AesDecrypt(*second, kKey), text);
    // IV, then the text padded to whole blocks: 20 bytes of text take two.
    EXPECT_EQ(FromBase64(*first)->size(), 16u + 32u);
}

TEST(CryptoEngine, TextFormsGiveNothingOnAnyFailure) {
    const std::string good = *CryptoEngine::AesEncrypt("hello", kKey);
    const std::string shortKey(kKey.substr(1));
    std::string otherKey(kKey);
    otherKey[0] = 'X';
    // Sixteen bytes hold an IV with no cipher block after it, and fifteen not even a whole IV.
    const std::string ivOnly = ToBase64(Bytes(16, 7));
    const std::string tooShort = ToBase64(Bytes(15, 7));
    struct Case {
        std::string input, key;
    };
    for (const Case& bad :
         {Case{good, shortKey}, Case{"not base64!", std::string(kKey)}, Case{ivOnly, std::string(kKey)},
          Case{tooShort, std::string(kKey)}, Case{good, otherKey}, Case{"", std::string(kKey)}}) {
        SCOPED_TRACE(bad.input + " / " + bad.key);
        // A wrong key can unpad by chance (about one in 256); then the text is not ours.
        const std::optional<std::string> clear = CryptoEngine::AesDecrypt(bad.input, bad.key);
        EXPECT_NE(clear, std::optional<std::string>("hello"));
        // In the other five cases failure is certain, from the key length, the Base64 or the
        // missing cipher blocks, so nothing at all may come back.
        if (bad.key != otherKey) EXPECT_FALSE(clear);
    }
    EXPECT_FALSE(CryptoEngine::AesEncrypt("hello", shortKey));
    EXPECT_FALSE(CryptoEngine::AesEncrypt("", kKey));
}

TEST(CryptoEngine, ByteFormsNameWhatIsWrong) {
    const Bytes key = ToBytes(kKey);
    const Bytes shortKey(31, 1);
    // Turns the outcome into text that can be compared. Only std::invalid_argument is caught;
    // another exception type would escape and fail the test.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { (void)CryptoEngine::AesEncrypt(ToBytes("x"), shortKey); }), "key must be length of 32");
    EXPECT_EQ(message([&] { (void)CryptoEngine::AesDecrypt(ToBytes("x"), shortKey); }), "key must be length of 32");
    EXPECT_EQ(message([&] { (void)CryptoEngine::AesEncrypt(Bytes{}, key); }), "data cannot be empty");
    EXPECT_EQ(CryptoEngine::AesDecrypt(CryptoEngine::AesEncrypt(ToBytes("x"), key), key), ToBytes("x"));
}

}  // namespace
}  // namespace tarnwick
