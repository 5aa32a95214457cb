#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The network protocol's version is made from the source itself as the program is built, so that no change of the
/// wire can forget it. It depends only on the standard library: the build's own tool compiles it before the engine.
namespace tarnwick::wire_digest {

struct SourceFile {
    std::string path;
    std::string text;
    /// The whole file counts, such as the encoder's own, rather than the declarations that it holds.
    bool whole = false;
};

/// What shapes the wire, in the files' order and each file's declaration order, one declaration a line: every record
/// with a `Fields` list (its name and members), every `Synced`, `SyncedList`, `Command` and `ClientCall` member with
/// its class, the signature of each call's target, the enumerations that these name, and what declares a `MessageId`.
/// Comments, blank space and the rest of the code count for nothing.
std::string WireDeclarations(const std::vector<SourceFile>& files);

/// A digest of the declarations: two builds speak the same wire when their versions are equal.
std::uint32_t WireVersion(const std::vector<SourceFile>& files);

}  // namespace tarnwick::wire_digest
