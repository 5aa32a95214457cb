#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/storage/bytes.h"

namespace tarnwick {

/// Its message names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole-file operations, safe on any thread. Failures throw FileError.
namespace File {

enum class Access { Usual, OwnerOnly };

inline constexpr std::size_t kDefaultReadLimit = std::size_t{256} << 20;

/// True for a regular file. Never throws.
bool Exists(const std::filesystem::path& path);

std::string ReadText(const std::filesystem::path& path, std::size_t maxBytes = kDefaultReadLimit);
Bytes ReadBytes(const std::filesystem::path& path, std::size_t maxBytes = kDefaultReadLimit);

/// Creates missing folders. Whenever it fails or the process dies, `path` holds all of its old content or all of the
/// new.
void Write(const std::filesystem::path& path, ByteView content, Access access = Access::Usual);
void Write(const std::filesystem::path& path, std::string_view content, Access access = Access::Usual);

/// Replaces `to` as safely as Write does.
void Copy(const std::filesystem::path& from, const std::filesystem::path& to);

/// Refuses to replace an existing file.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);

/// A file that is not there is no failure.
void Delete(const std::filesystem::path& path);

void CreateFolder(const std::filesystem::path& folder);

/// The files directly in `folder` whose names end in `suffix`, sorted. A missing folder has none.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view suffix = {});

}  // namespace File
}  // namespace tarnwick
