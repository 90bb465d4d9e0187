/*
 * Checks path arithmetic on plain strings, then creating, copying and clearing folders on the real
 * file system. Each folder test works in a temporary folder of its own. Copying refuses to
 * overwrite, handles subfolders before files and reads the source tree before it writes, and
 * several tests rely on the traces this leaves after a failure.
 */
#include <gtest/gtest.h>

#include "foundation/files/directory_utilities.h"
#include "foundation/files/file_utils.h"
#include "support/temporary_folder.h"

namespace Tavo::ToolKit {
namespace {

TEST(FileUtils, FindsTheWayBetweenPaths) {
    const struct {
        const char *from, *to, *way;
    } cases[] = {{"/a/b/c", "/a/d/e.txt", "../../d/e.txt"},
                 {"/a/b/", "/a/c", "../c"},
                 {"/a/b", "/a/b", ""},
                 {"a/b", "c/d", "c/d"}};
    for (const auto& [from, to, way] : cases) EXPECT_EQ(FileUtils::GetRelativePath(from, to), way);
}

TEST(FileUtils, SplitsPaths) {
    const struct {
        const char *path, *parts;
    } cases[] = {
        {"a\\b\\c.txt", "a/b/|c|.txt"}, {"a.d/c", "a.d/|c|"}, {"/c.tar.gz", "/|c.tar|.gz"}, {"/", "||"}, {"", "||"}};
    for (const auto& [path, parts] : cases) {
        std::string directory, file, extension;
        FileUtils::SplitPath(path, directory, file, extension);
        EXPECT_EQ(directory + '|' + file + '|' + extension, parts);
    }
}

TEST(DirectoryUtilities, EnsuresCopiesAndClears) {
    using namespace DirectoryUtilities;
    const Testing::TemporaryFolder folder;
    const Path source = folder.Path() / "source";
    const Path target = folder.Path() / "new/target";
    EnsureDirectory((source / "empty/").string(), true);
    // Without a closing slash the last part is taken as a file name, so only "inner" is created
    // and "file" stays free for the write below.
    EnsureDirectory((source / "inner/file").string(), true);
    Files::Write(source / "inner/file", "text");

    CopyDirectory(source, target);
    EXPECT_EQ(Files::ReadText(target / "inner/file"), "text");
    EXPECT_TRUE(Files::FolderExists(target / "empty"));
    // The second copy meets inner/file in the target and throws rather than replace it.
    EXPECT_THROW(CopyDirectory(source, target), std::filesystem::filesystem_error);

    // Clearing must remove the link itself; following it would delete the source's files, which
    // the last check would reveal.
    std::filesystem::create_directory_symlink(source, target / "link");
    ClearDirectory(target);
    ClearDirectory(target / "missing");
    EXPECT_TRUE(std::filesystem::is_empty(target));
    EXPECT_TRUE(Files::Exists(source / "inner/file"));
}

/// A source tree to copy and the place to copy it to, in a folder of their own.
class CopyingATree : public testing::Test {
protected:
    // Members are initialised in the order declared, so the folder has to come before the two
    // paths built from it.
    const Testing::TemporaryFolder folder;
    const Path source = folder.Path() / "source";
    const Path target = folder.Path() / "target";
};

TEST_F(CopyingATree, CopiesSubdirectoriesBeforeFilesAndStopsAtTheFirstFailure) {
    using namespace DirectoryUtilities;
    EnsureDirectory((source / "sub/inner/").string());
    Files::Write(source / "sub/inner/deep", "deep");
    for (const char* name : {"a", "b", "c", "d", "e"}) Files::Write(source / name, name);
    EnsureDirectory((target / "sub/inner/").string());
    Files::Write(target / "sub/inner/deep", "kept");

    EXPECT_THROW(CopyDirectory(source, target), std::filesystem::filesystem_error);
    EXPECT_EQ(Files::ReadText(target / "sub/inner/deep"), "kept");
    // The clash deep inside sub ends the copy before any file at the top level is reached.
    for (const char* name : {"a", "b", "c", "d", "e"}) EXPECT_FALSE(Files::Exists(target / name)) << name;

    // With sub gone the only clash is the file c, so the subfolder now gets through. Whether a or
    // b arrives is not checked, as directory iteration has no fixed order.
    std::filesystem::remove_all(target / "sub");
    Files::Write(target / "c", "kept");
    EXPECT_THROW(CopyDirectory(source, target), std::filesystem::filesystem_error);
    EXPECT_EQ(Files::ReadText(target / "sub/inner/deep"), "deep");
    EXPECT_EQ(Files::ReadText(target / "c"), "kept");
}

TEST_F(CopyingATree, CopiesIntoAFolderInsideTheSourceWhatWasThereBefore) {
    using namespace DirectoryUtilities;
    EnsureDirectory((source / "inner/").string());
    Files::Write(source / "inner/file", "inner");

    CopyDirectory(source, source / "copy");
    EXPECT_EQ(Files::ReadText(source / "copy/inner/file"), "inner");
    // Had the source been listed after the target was created, the copy would have contained
    // itself.
    EXPECT_FALSE(Files::FolderExists(source / "copy/copy"));
}

TEST_F(CopyingATree, FollowsLinksToFoldersAndFailsOnOneThatLeadsBackUp) {
    using namespace DirectoryUtilities;
    EnsureDirectory((folder.Path() / "outside/").string());
    Files::Write(folder.Path() / "outside/file", "outside");
    EnsureDirectory((source / "inner/").string());
    Files::Write(source / "inner/file", "inner");
    std::filesystem::create_directory_symlink(folder.Path() / "outside", source / "outside");

    CopyDirectory(source, target);
    EXPECT_EQ(Files::ReadText(target / "inner/file"), "inner");
    EXPECT_FALSE(std::filesystem::is_symlink(target / "outside"));
    EXPECT_EQ(Files::ReadText(target / "outside/file"), "outside");

    // The earlier copy has to go: its files would cause a different error, and the final check
    // needs a target that does not exist.
    std::filesystem::remove_all(target);
    // inner/up leads back to source, so following it gives inner/up/inner/up and so on, until the
    // system refuses to resolve that many links.
    std::filesystem::create_directory_symlink(source, source / "inner/up");
    try {
        CopyDirectory(source, target);
        ADD_FAILURE() << "a loop was copied";
    } catch (const std::filesystem::filesystem_error& error) {
        EXPECT_EQ(error.code(), std::errc::too_many_symbolic_link_levels);
    }
    // The loop is met while the source is still being read, so not even the target folder has been
    // made.
    EXPECT_FALSE(Files::FolderExists(target));
}

}  // namespace
}  // namespace Tavo::ToolKit
