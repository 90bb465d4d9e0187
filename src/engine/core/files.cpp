#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Tavo::Files {
namespace {

std::function<void(Step, const Path&)>& StepHook() {
    static std::function<void(Step, const Path&)> hook;
    return hook;
}

void Before(Step step, const Path& path) {
    if (StepHook()) StepHook()(step, path);
}

/// The folder that holds the file or folder; "." for a bare name.
Path FolderOf(const Path& path) { return path.has_parent_path() ? path.parent_path() : Path("."); }

[[noreturn]] void Fail(std::string_view verb, const Path& path,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw FileError("Cannot " + std::string(verb) + " " + path.string() + ": " + reason.message());
}

/// An open file descriptor.
class OpenFile {
public:
    OpenFile(const Path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    const int descriptor;
};

void WriteAndSync(const Path& path, ByteSpan bytes) {
    Before(Step::Create, path);
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.descriptor < 0) Fail("create", path);
    while (!bytes.empty()) {
        Before(Step::Write, path);
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) bytes = bytes.subspan(static_cast<size_t>(written));
    }
    Before(Step::Sync, path);
    if (fsync(file.descriptor) != 0) Fail("write", path);
}

/// Makes a change of the folder's entries durable. Some file systems cannot sync a folder; a rename is atomic all the
/// same.
void SyncFolder(const Path& folder) {
    Before(Step::SyncFolder, folder);
    const OpenFile file(folder, O_RDONLY | O_DIRECTORY);
    if (file.descriptor >= 0) fsync(file.descriptor);
}

}  // namespace

bool Exists(const Path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

bool FolderExists(const Path& folder) {
    std::error_code ignored;
    return std::filesystem::is_directory(folder, ignored);
}

Bytes ReadBytes(const Path& path) {
    const OpenFile file(path, O_RDONLY);
    struct stat status{};
    if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) Fail("read", path, std::make_error_code(std::errc::invalid_argument));

    Bytes bytes(static_cast<size_t>(status.st_size));
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(file.descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) filled += static_cast<size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

std::string ReadText(const Path& file) { return std::string(AsText(ReadBytes(file))); }

void Write(const Path& file, ByteSpan bytes) {
    const Path temporary = Path(file) += ".part";
    CreateFolder(file.parent_path());
    try {
        WriteAndSync(temporary, bytes);
        Move(temporary, file);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
}

void Move(const Path& from, const Path& to) {
    CreateFolder(to.parent_path());
    Before(Step::Rename, to);
    if (rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
    SyncFolder(FolderOf(to));
    // The file must not come back where it was either, next to its newer self.
    if (FolderOf(from) != FolderOf(to)) SyncFolder(FolderOf(from));
}

void CreateFolder(const Path& folder) {
    if (folder.empty() || FolderExists(folder)) return;
    // One level at a time, each synced into its parent, so that what is later renamed into it survives a power cut.
    CreateFolder(folder.parent_path());
    Before(Step::CreateFolder, folder);
    if (mkdir(folder.c_str(), 0755) != 0) {
        const std::error_code reason(errno, std::generic_category());
        // Another thread may have made it meanwhile.
        if (reason != std::errc::file_exists || !FolderExists(folder)) Fail("create", folder, reason);
    }
    SyncFolder(FolderOf(folder));
}

void Remove(const Path& path) {
    Before(Step::Remove, path);
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) Fail("remove", path, error);
}

void SetStepHook(std::function<void(Step, const Path&)> hook) { StepHook() = std::move(hook); }

}  // namespace Tavo::Files
