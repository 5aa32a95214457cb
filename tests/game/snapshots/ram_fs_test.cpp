/*
 * Drives a file system held in memory through its queue of operations, its packed image and its
 * saving to disk. Operations are only queued by the Add functions; a worker tick carries them out
 * and main thread frames deliver the answers, so the tests run both by hand through Settle. The
 * file system's state is static, which is why the fixture resets it before and after each test.
 * The image tests call ImageOf and ReadFSFile directly, and the last test follows a change from
 * memory to disk and back.
 */
#include "game/snapshots/ram_fs.h"
#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "game/core/game_xml.h"

#include <pugixml.hpp>
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using Code = RamFS::FSOperationReturnCode;

class RamFSTest : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        BootToEmptyScene();  // for the file jobs' thread
        RamFS::Reset();
        RamFS::SetPlatformUsesRamFS(true);
    }
    // The file system is emptied while the platform flag is still on and the base fixture still
    // stands.
    void TearDown() override {
        RamFS::Reset();
        RamFS::SetPlatformUsesRamFS(false);
        GameTest::TearDown();
    }

    /// Ticks of the file system's thread and frames of the main thread, until both have done all they had.
    static void Settle(int ticks = 12) {
        // The worker goes first, since its tick produces the answers that the main thread's frames
        // hand out. One tick is enough for queued operations; the default of twelve also lets the
        // file system idle long enough to write its image.
        for (int i = 0; i < ticks; ++i) {
            RamFS::WorkerThreadUpdate();
            for (int frame = 0; frame < 20; ++frame) RamFS::MainThreadUpdate();
        }
    }
    // Queues one operation and returns its code. The result is shared with the callback, so an
    // answer that comes after this function has returned still has a place to go. If none came,
    // NoFSMounted is returned, which fails a check for OK.
    static Code Answered(const std::function<void(RamFS::OnFinish)>& queue) {
        auto code = std::make_shared<std::optional<Code>>();
        queue([code](Code answer) { *code = answer; });
        Settle(1);
        return code->value_or(Code::NoFSMounted);
    }
    // No bytes means a new, empty volume. The ASSERT leaves just this helper, not the calling
    // test.
    static void MountBlank() {
        ASSERT_EQ(Answered([](auto done) { RamFS::AddMountOperation(std::nullopt, "", done); }), Code::OK);
    }
    static Code Add(const std::string& path, Bytes blob = {1, 2, 3}) {
        return Answered([&](auto done) { RamFS::AddAddFileOperation(path, blob, done); });
    }
    // A failed listing is turned into an empty one, so an empty result alone does not prove that
    // the folder was read.
    static std::vector<std::string> Names(const std::string& path, const std::string& extension = "") {
        std::vector<std::string> names;
        RamFS::AddGetExistingFilenamesOperation(
            path, extension, true, [&names](auto found) { names = found.value_or(std::vector<std::string>{}); });
        Settle(1);
        return names;
    }
};

TEST_F(RamFSTest, PathsAreCheckedAndEachOperationAnswersByTheRulesOfAFileSystem) {
    // Unmounted, everything but a mount answers that there is no volume.
    std::optional<Code> read;
    RamFS::AddReadFileOperation("/a", [&read](Code code, auto bytes) {
        read = code;
        EXPECT_FALSE(bytes);
    });
    Settle(1);
    EXPECT_EQ(read, Code::NoFSMounted);
    EXPECT_EQ(Logged("RamFS.ReadFile: Error while attempting to read file -- no filesystem is currently mounted"), 1);

    MountBlank();
    // The first ends in a slash and so names no file, the second lacks the leading slash, and the
    // third is nothing but the root.
    for (const char* invalid : {"/snapshots/", "snapshots/a", "/"})
        EXPECT_EQ(Add(invalid), Code::InvalidPath) << invalid;
    EXPECT_EQ(Add("/snapshots/a.snapshot"), Code::OK);
    // Adding never overwrites: the second attempt is refused although path and bytes are the same.
    EXPECT_EQ(Add("/snapshots/a.snapshot"), Code::FileAlreadyExists);
    EXPECT_EQ(Add("/snapshots/x.c.snapshot"), Code::OK);
    EXPECT_EQ(Add("/snapshots/thumbnails/l_x.jpg"), Code::OK);
    // A listing holds the folder's direct files. The picture in thumbnails is left out, even when
    // .jpg is asked for.
    EXPECT_EQ(Names("/snapshots/"), (std::vector<std::string>{"/snapshots/a.snapshot", "/snapshots/x.c.snapshot"}));
    EXPECT_EQ(Names("/snapshots/", ".jpg"), std::vector<std::string>{});

    std::pair<Code, std::string> kind;
    // The path is given without its ending, and the answer is what stands between it and
    // .snapshot: x.c.snapshot gives ".c".
    RamFS::AddClassifySnapshotOperation("/snapshots/x", [&kind](Code code, std::string suffix) {
        kind = {code, suffix};
    });
    Settle(1);
    EXPECT_EQ(kind, std::make_pair(Code::OK, std::string(".c")));

    const auto rename = [](std::string from, std::string to) {
        return Answered([&](auto done) { RamFS::AddRenameFileOperation(from, to, done); });
    };
    // A taken target is refused even when it is the source itself. A rename may also move a file
    // to another folder, as the step to /presets/ shows.
    EXPECT_EQ(rename("/snapshots/a.snapshot", "/snapshots/a.snapshot"), Code::FileAlreadyExists);
    EXPECT_EQ(rename("/snapshots/none.snapshot", "/snapshots/b.snapshot"), Code::FileNotFound);
    EXPECT_EQ(rename("/snapshots/a.snapshot", "/presets/b.ruleset"), Code::OK);
    EXPECT_EQ(Answered([](auto done) { RamFS::AddFileExistsOperation("/presets/b.ruleset", done); }), Code::OK);
    EXPECT_EQ(Answered([](auto done) { RamFS::AddDeleteFileOperation("/presets/b.ruleset", done); }), Code::OK);
    EXPECT_EQ(Answered([](auto done) { RamFS::AddDeleteFileOperation("/presets/b.ruleset", done); }),
              Code::FileNotFound);
    int count = -1;
    RamFS::AddCountFilesOperation("/snapshots/", [&count](Code, int n) { count = n; });
    Settle(1);
    // Only x.c.snapshot is left: a.snapshot was moved away, and the thumbnail lies in a folder
    // below.
    EXPECT_EQ(count, 1);

    // An action queued after a file goes in runs after that file's answer.
    std::vector<std::string> order;
    // Both are queued before any tick, so the order comes from the queue and not from the waiting
    // in between.
    RamFS::AddAddFileOperation("/presets/c.ruleset", {}, [&order](Code) { order.push_back("added"); });
    RamFS::AddRunFuncOperation([&order] { order.push_back("ran"); });
    Settle(1);
    EXPECT_EQ(order, (std::vector<std::string>{"added", "ran"}));
}

TEST_F(RamFSTest, AnImageHoldsItsFilesBackToBackAndADamagedOneMountsNothing) {
    // The empty file in the middle checks that an entry of size 0 does not shift the bytes of the
    // one after it.
    const std::vector<RamFS::FSFileEntry> files{
        {"/a/", "ten", 5, Bytes(10, 7)}, {"/a/", "none", 6, {}}, {"/b/", "five", 7, Bytes(5, 9)}};
    const Bytes image = RamFS::ImageOf(files);
    std::optional<std::vector<RamFS::FSFileEntry>> read;
    ASSERT_EQ(RamFS::ReadFSFile(image, read), Code::OK);
    ASSERT_EQ(read->size(), 3u);
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ((*read)[i].parentPath + (*read)[i].filename, files[i].parentPath + files[i].filename);
        EXPECT_EQ((*read)[i].timestamp, files[i].timestamp);
        EXPECT_EQ((*read)[i].blob, files[i].blob);
    }
    // The blob area is the last 15 bytes: 10, none and 5.
    EXPECT_EQ(Bytes(image.end() - 15, image.end() - 5), Bytes(10, 7));

    Bytes badMagic = image;
    badMagic[0] = 'X';
    Bytes badLength = image;
    // Bytes 4 to 7 hold the directory's length, lowest byte first, so byte 7 is the highest. 0x80
    // there makes the length negative as a signed 32-bit number and at least 2147483648 as an
    // unsigned one, far more than the image holds.
    badLength[7] = 0x80;
    // Seven bytes are one short of the header, which is four marker bytes and a four-byte length.
    const std::vector<std::pair<Bytes, Code>> damaged{{Bytes(image.begin(), image.begin() + 7), Code::BlobTooSmall},
                                                      {badMagic, Code::IncorrectHeader},
                                                      {badLength, Code::UnreadableIndexFileSize}};
    for (const auto& [bytes, code] : damaged) {
        EXPECT_EQ(RamFS::ReadFSFile(bytes, read), code);
        // read still held a result from the good image at first, so this shows that a failure
        // empties it.
        EXPECT_FALSE(read);
        const Bytes copy = bytes;
        EXPECT_EQ(Answered([&copy](auto done) { RamFS::AddMountOperation(copy, "", done); }), code);
        EXPECT_FALSE(RamFS::IsMounted());
    }
}

TEST_F(RamFSTest, AnEntryWithoutFolderOrTimeIsReadAsEmptyAndMinusOne) {
    // Written by hand, as an older writer left them: one entry names only its file and bytes.
    pugi::xml_document directory;
    pugi::xml_node files = directory.append_child("files");
    pugi::xml_node bare = files.append_child("file");
    // This entry leaves out parentPath and timestamp, which have to come back as "" and -1 instead
    // of making the image unreadable.
    bare.append_attribute("filename") = "bare";
    bare.append_attribute("blobIndex") = "0";
    bare.append_attribute("blobSize") = "2";
    pugi::xml_node full = files.append_child("file");
    full.append_attribute("parentPath") = "/a/";
    full.append_attribute("filename") = "full";
    full.append_attribute("timestamp") = "9";
    full.append_attribute("blobIndex") = "2";
    full.append_attribute("blobSize") = "1";
    const Bytes packed = GameXml::GetCompressedBytesFromXmlDoc(directory);
    Bytes image{'T', 'W', 'K', '0'};
    // Writes the length lowest byte first: a length of 300 would become 44, 1, 0, 0.
    for (int i = 0; i < 4; ++i) image.push_back(static_cast<std::uint8_t>(packed.size() >> (8 * i)));
    image.insert(image.end(), packed.begin(), packed.end());
    // blobIndex counts from the start of this area, not of the image: index 0 with size 2 is {4,
    // 5}, and index 2 with size 1 is {6}.
    image.insert(image.end(), {4, 5, 6});

    std::optional<std::vector<RamFS::FSFileEntry>> read;
    ASSERT_EQ(RamFS::ReadFSFile(image, read), Code::OK);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].parentPath, "");
    EXPECT_EQ((*read)[0].timestamp, -1);
    EXPECT_EQ((*read)[0].blob, (Bytes{4, 5}));
    EXPECT_EQ((*read)[1].parentPath + (*read)[1].filename, "/a/full");
    EXPECT_EQ((*read)[1].timestamp, 9);
}

TEST_F(RamFSTest, ChangesReachTheDiskOnceItIdlesAndAreKeptWhenTheyCannotBeWritten) {
    MountBlank();
    ASSERT_EQ(Add("/snapshots/a.snapshot", Bytes(40, 1)), Code::OK);
    // A file where the image's folder should be: nothing can be written.
    File::Write(Paths::Data() / "ramfs", std::string_view("in the way"));
    Settle();
    EXPECT_TRUE(RamFS::IsDirty()) << "a failed write is tried again";
    // Unmounting tries to write the changes first. When that fails it reports so and keeps the
    // volume mounted, because memory holds the only copy.
    EXPECT_EQ(Answered([](auto done) { RamFS::AddUnmountOperation(done); }), Code::WriteFailed);
    EXPECT_TRUE(RamFS::IsMounted()) << "the unwritten changes are not dropped";

    // With the obstacle gone, no new change is needed: the volume is still dirty, so idle ticks
    // write it.
    File::Delete(Paths::Data() / "ramfs");
    Settle();
    EXPECT_FALSE(RamFS::IsDirty());
    EXPECT_TRUE(File::Exists(RamFS::ImagePath()));
    EXPECT_EQ(Answered([](auto done) { RamFS::AddUnmountOperation(done); }), Code::OK);
    EXPECT_FALSE(RamFS::IsMounted());

    // The next start finds the image and mounts what it holds.
    std::optional<Code> loaded;
    RamFS::LoadFromDisk([&loaded](Code code) { loaded = code; });
    // The image is read by a file job, which has to finish before the tick that mounts it and the
    // frames that deliver the answer.
    FinishFileJobs();
    Settle(1);
    EXPECT_EQ(loaded, Code::OK);
    EXPECT_EQ(Names("/snapshots/"), std::vector<std::string>{"/snapshots/a.snapshot"});
}

}  // namespace
}  // namespace tarnwick
