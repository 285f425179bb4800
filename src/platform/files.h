#pragma once
// File operations of the program: reading a file whole, atomic writes, copies,
// folders, and what kind of thing a path names. Paths are UTF-8 bytes.
//
// Every operation that can fail returns a FileResult: whether it was done and,
// when not, the reason. No operation throws.

#include <QString>

#include <cstddef>
#include <limits>
#include <string>

#include <sys/stat.h>

namespace platform {

struct InPlaceClaim;

// What a file operation came to. When it failed, `error` holds the reason in
// the system's words and `code` the system's error number (errno).
struct FileResult {
    bool ok = false;
    std::string error;
    int code = 0;

    explicit operator bool() const { return ok; }
};

// A file's bytes, read whole, or the reason they could not be read.
struct FileRead : FileResult {
    std::string bytes;
};

// The result of creating a folder, with the failures that count as the path or
// file access error: the name exists already, a folder on the way is missing or
// is no folder, the place cannot be reached, or permission is denied.
struct MakeDirectoryResult : FileResult {
    bool error75 = false;
};

// A path as Qt takes it, and back: the bytes decoded as file names are.
QString toQt(const std::string& path);
std::string fromQt(const QString& path);

enum class FileKind { Missing, RegularFile, Directory, Other };

// What `path` names, symbolic links followed: nothing (or something that cannot
// be looked at), a regular file, a folder, or anything else (a device, a pipe).
FileKind fileKind(const std::string& path);

// True when the user may create entries in the folder `path`.
bool isWritableDirectory(const std::string& path);

// The user's home folder: $HOME, else the one the user database names; "" when
// neither says.
std::string homeDirectory();

// No bound on what readFile reads beyond the memory there is.
inline constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

// Reads the regular file at `path` whole. Only a regular file is read (a folder
// fails with EISDIR, a device or a pipe with EINVAL, and neither blocks). A
// file of more than `maxSize` bytes fails with EFBIG; one that cannot be held
// in memory fails with ENOMEM. Large files land in huge pages (largememory.h).
//
// `room`, when given, is a string whose memory the bytes may take over (its
// text is dropped): a caller that keeps a large room for its own use lends it
// here, so that a large file lands in memory that is already backed instead of
// in fresh memory, which costs far more to touch for the first time.
FileRead readFile(const std::string& path, std::size_t maxSize = kAnySize, std::string room = {});

// The first `count` bytes of the regular file at `path`, or all of it when it
// is shorter; the same failures as readFile.
FileRead readFileStart(const std::string& path, std::size_t count);

// Writes `bytes` exactly to `path`: into a temporary file in the same folder
// that then replaces the file (PendingFile). On failure nothing is left behind
// and a file already at `path` is untouched. A file already there keeps its
// permissions, and its owner and group where the user may give them (the
// superuser); one that may not be written stays as it is and the write fails.
// A symbolic link stays one: the file it names is replaced. A file with
// other hard links becomes a file of its own; the other names keep the old
// bytes.
FileResult writeFileAtomically(const std::string& path, const std::string& bytes);

// A file written in two steps, so that files that belong together replace the
// ones before them one right after the other: prepare() does all the work that
// can fail, and commit() then puts the file in place of its target, which takes
// a rename and nothing else.
//
// prepare() looks first for everything that would keep the file from taking
// its target's place (a name too long for the folder, a folder in the way, a
// target that may not be written or replaced), then writes the bytes into a
// temporary file in the target's folder and puts them on the disk. Where the
// file system can make a file without a name, it has none until
// linkBesideTarget() gives it one just before the commit; elsewhere (FAT, some
// FUSE file systems) it is named at once. Either way its name is a hidden
// ".korvu-" and six letters, short whatever the target's name is. Until the
// commit the target is untouched; a file prepared and not committed is removed
// by cancel(), or when the object goes or is prepared again, leaving nothing
// behind, named or not. A step that fails leaves nothing behind either.
// Owners, permissions and links as with writeFileAtomically, which is the two
// steps at once.
//
// With ClosedFolder::WriteInPlace, a target in a folder that takes no new file
// (the user may not create one there) but that may itself be written is
// written where it stands instead, by the commit: the bytes are kept until
// then, and the file is not touched before. prepare() makes sure that the disk
// has the room they take beyond the blocks the file holds (all of them where
// the file system writes changed blocks anew, as btrfs does, or where the
// file shares its blocks with a copy), beside the room of the writes in place
// made ready on the same disk and not yet committed or cancelled, and fails
// with ENOSPC when it has not. So a pair that does not fit is refused before
// either file is touched. Such a write cannot be undone half-way as a rename
// can: a program ended during it leaves the file half-written.
class PendingFile {
public:
    enum class ClosedFolder { Refuse, WriteInPlace };

    PendingFile();
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    FileResult prepare(const std::string& path, const std::string& bytes,
                       ClosedFolder closed = ClosedFolder::Refuse);
    // Links the file prepared into its target's folder under a short name of
    // its own (none is needed where it was named at once): the
    // last step that can fail before the commit. The commit does it when it
    // has not been done; files committed one right after the other are named
    // first, so that nothing but their renames stands between them.
    FileResult linkBesideTarget();
    // Fails, changing nothing, when no file is prepared. The file replaced is
    // let go of only when the object goes: the system frees a large file's
    // room at once when its last link goes, and that must not stand between
    // files committed one right after the other.
    FileResult commit();
    // Removes the file prepared, if any; the target stays as it is.
    void cancel();

private:
    // What the prepared file holds: the bytes, or what is left to read of
    // the file open as `source` (a copy).
    struct Content {
        const std::string* bytes;
        int source;
    };
    friend FileResult copyFile(const std::string& from, const std::string& to);

    FileResult prepareFile(const std::string& path, Content content, ClosedFolder closed);
    FileResult prepareInPlace(const std::string& bytes);
    void dropClaim() noexcept;

    std::string target_;    // the file to replace, links followed
    int unnamed_ = -1;      // the prepared file while it has no name
    int named_ = -1;        // while it is written, where it was named at once
    std::string temporary_; // the prepared file's name; empty when none
    int replaced_ = -1;     // the file the commit replaces, held open
    // Writing in place: the target opened for writing, the bytes, and the
    // room they take on the disk, claimed until the write is done or not.
    int inPlace_ = -1;
    std::string bytes_;
    InPlaceClaim* claim_ = nullptr;
};

// Copies the regular file `from` to `to`, replacing `to` atomically as above,
// through a PendingFile, so that a long name is replaced as any other.
// Copying a file onto itself (under any name) leaves it unchanged and succeeds.
// A source that cannot be opened fails with the system's reason; a folder with
// EISDIR, anything else that is no regular file with EINVAL.
FileResult copyFile(const std::string& from, const std::string& to);

// Creates one folder level (the parent must exist).
MakeDirectoryResult makeDirectory(const std::string& path);

// Removes the folder `path`, which must be empty.
FileResult removeEmptyDirectory(const std::string& path);

// Deletes every regular file directly inside `folder`; the folder, its
// sub-folders and links stay. Fails when the folder cannot be read or a file
// could not be deleted (the others are deleted all the same).
FileResult deleteFilesIn(const std::string& folder);

// Makes sure `path` is a folder, creating it and any missing parents.
FileResult ensureDirectory(const std::string& path);

} // namespace platform
