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
    EnsureDirectory((source / "inner/file").string(), true);
    Files::Write(source / "inner/file", "text");

    CopyDirectory(source, target);
    EXPECT_EQ(Files::ReadText(target / "inner/file"), "text");
    EXPECT_TRUE(Files::FolderExists(target / "empty"));
    EXPECT_THROW(CopyDirectory(source, target), std::filesystem::filesystem_error);

    std::filesystem::create_directory_symlink(source, target / "link");
    ClearDirectory(target);
    ClearDirectory(target / "missing");
    EXPECT_TRUE(std::filesystem::is_empty(target));
    EXPECT_TRUE(Files::Exists(source / "inner/file"));
}

}  // namespace
}  // namespace Tavo::ToolKit
