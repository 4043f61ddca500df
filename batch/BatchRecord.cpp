#include "batch/BatchRecord.h"

#include "base/Paths.h"
#include "engine/PartialOutput.h"
#include "platform/AppDirs.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrine {

namespace {

// The first line: what the file is, and the version of its lines.
constexpr std::string_view kMagic = "KESTRINE-BATCH";
constexpr std::string_view kVersion = "2";
// Records of version 1 (no walks, no places) read as they are.
constexpr std::string_view kFirstVersion = "1";
constexpr std::string_view kSuffix = ".batch";
// A half-made record, before it is renamed into place.
constexpr std::string_view kTempSuffix = ".tmp";
// No record of a batch comes near this; a file beyond it is not read.
constexpr std::size_t kMaxRecordBytes = 256u << 20;

// The names the failure kinds are stored by, in the order of TFailureKind: the record outlives
// a change of that order.
constexpr std::array<std::string_view, 26> kKindNames = {"None",
                                                         "OutputIsInput",
                                                         "OverwriteDeclined",
                                                         "OutputInUse",
                                                         "InputMissing",
                                                         "InputIsFolder",
                                                         "NotStarted",
                                                         "NotMedia",
                                                         "CannotDecode",
                                                         "NoStream",
                                                         "NoSound",
                                                         "NoPicture",
                                                         "EncoderMissing",
                                                         "Refused",
                                                         "DecodingErrors",
                                                         "CutShort",
                                                         "DiskFull",
                                                         "FolderNotWritable",
                                                         "OutputFolderMissing",
                                                         "OutputNotCreated",
                                                         "OutputAppeared",
                                                         "OutputNotRenamed",
                                                         "PipeFailed",
                                                         "FFmpegKilled",
                                                         "FFmpegFailed",
                                                         ""};
static_assert(static_cast<std::size_t>(TFailureKind::FFmpegFailed) == 24);

std::string_view KindName(TFailureKind kind) {
    const auto at = static_cast<std::size_t>(kind);
    return at < kKindNames.size() ? kKindNames[at] : std::string_view("FFmpegFailed");
}

std::optional<TFailureKind> KindNamed(std::string_view name) {
    for (std::size_t i = 0; i + 1 < kKindNames.size(); ++i)
        if (kKindNames[i] == name)
            return static_cast<TFailureKind>(i);
    return std::nullopt;
}

// CRC-32 (IEEE 802.3), as zlib computes it.
std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// A field as it is stored: any byte but the separators as it is; tab, line feed, carriage
// return and the backslash escaped.
std::string Escaped(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (char c : field) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescaped(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        if (++i == field.size())
            return std::nullopt;
        switch (field[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// One line of the record: its fields, then its checksum.
std::string Line(std::initializer_list<std::string_view> fields) {
    std::string body;
    for (std::string_view field : fields) {
        if (!body.empty())
            body += '\t';
        body += Escaped(field);
    }
    char crc[16];
    std::snprintf(crc, sizeof crc, "\t%08x\n", static_cast<unsigned>(Crc32(body)));
    return body + crc;
}

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

template <class Int>
std::optional<Int> ReadNumber(std::string_view text) {
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string FailedLine(std::int32_t index, const TFailure& failure) {
    std::string body = Escaped("failed") + '\t' + Number(index) + '\t' +
                       Escaped(KindName(failure.kind)) + '\t' + Escaped(failure.subject) + '\t' +
                       Escaped(failure.format) + '\t' + Number(failure.figure) + '\t' +
                       Number(failure.error);
    for (const std::string& line : failure.ffmpegLines)
        body += '\t' + Escaped(line);
    char crc[16];
    std::snprintf(crc, sizeof crc, "\t%08x\n", static_cast<unsigned>(Crc32(body)));
    return body + crc;
}

// A path as the record keeps it: whole, so that a batch is taken up from any current folder
// (kestrine-cli takes paths relative to its own).
std::string Whole(const std::string& path) {
    if (path.empty() || path.front() == '/')
        return path;
    char here[PATH_MAX];
    if (::getcwd(here, sizeof here) == nullptr)
        return path;
    return WithSlash(here) + path;
}

std::string FileLine(const TRecordedFile& file) {
    if (file.Place.empty())
        return Line({"file", Whole(file.Input), Whole(file.Output)});
    return Line({"file", Whole(file.Input), Whole(file.Output), file.Place});
}

std::string StateLines(std::int32_t index, const TRecordedFile& file) {
    switch (file.State) {
    case TFileState::Waiting:
        return {};
    case TFileState::Converting: {
        std::string lines = Line({"converting", Number(index), Whole(file.Partial)});
        if (file.PartialInode)
            lines += Line({"created", Number(index), std::to_string(*file.PartialInode)});
        return lines;
    }
    case TFileState::Converted:
        return Line({"converted", Number(index)});
    case TFileState::Failed:
        return FailedLine(index, file.Failure);
    }
    return {};
}

// The fields of one whole line whose checksum holds; nothing for a cut or damaged line.
std::optional<std::vector<std::string>> Fields(std::string_view line) {
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos || line.size() - tab - 1 != 8)
        return std::nullopt;
    const std::string_view body = line.substr(0, tab);
    std::uint32_t crc = 0;
    const std::string_view hex = line.substr(tab + 1);
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), crc, 16);
    if (error != std::errc() || end != hex.data() + hex.size() || crc != Crc32(body))
        return std::nullopt;
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t next = body.find('\t', start);
        std::optional<std::string> field = Unescaped(body.substr(start, next - start));
        if (!field)
            return std::nullopt;
        fields.push_back(std::move(*field));
        if (next == std::string_view::npos)
            break;
        start = next + 1;
    }
    return fields;
}

// Applies one line to batch; false when it makes no sense there (the reading ends).
bool Apply(const std::vector<std::string>& f, TRecordedBatch& batch) {
    const std::string& type = f[0];
    if (type == "file" && (f.size() == 3 || f.size() == 4)) {
        batch.Files.push_back({.Input = f[1], .Output = f[2], .Place = f.size() == 4 ? f[3] : ""});
        return true;
    }
    if (type == "walk" && f.size() == 2) {
        batch.Walking.push_back(f[1]);
        return true;
    }
    if (type == "found" && f.size() == 1) {
        batch.Walking.clear();
        return true;
    }
    if (type == "taken" && f.size() == 2) {
        batch.Taken.push_back(f[1]);
        return true;
    }
    if (f.size() < 2)
        return false;
    const std::optional<std::int32_t> index = ReadNumber<std::int32_t>(f[1]);
    if (!index || *index < 0 || *index >= static_cast<std::int32_t>(batch.Files.size()))
        return false;
    TRecordedFile& file = batch.Files[static_cast<std::size_t>(*index)];
    if (type == "converting" && f.size() == 3) {
        file.State = TFileState::Converting;
        file.Partial = f[2];
        file.PartialInode.reset();
        return true;
    }
    if (type == "created" && f.size() == 3 && file.State == TFileState::Converting) {
        file.PartialInode = ReadNumber<std::uint64_t>(f[2]);
        return file.PartialInode.has_value();
    }
    if (type == "converted" && f.size() == 2) {
        file.State = TFileState::Converted;
        return true;
    }
    if (type == "failed" && f.size() >= 7) {
        const std::optional<TFailureKind> kind = KindNamed(f[2]);
        const std::optional<std::int64_t> figure = ReadNumber<std::int64_t>(f[5]);
        const std::optional<int> error = ReadNumber<int>(f[6]);
        if (!kind || !figure || !error)
            return false;
        file.State = TFileState::Failed;
        file.Failure = {.kind = *kind,
                        .subject = f[3],
                        .format = f[4],
                        .figure = *figure,
                        .error = *error,
                        .ffmpegLines = {f.begin() + 7, f.end()}};
        return true;
    }
    return false;
}

bool IsBool(const std::string& text) {
    return text == "0" || text == "1";
}

std::optional<TSettings> SettingsOf(const std::vector<std::string>& f) {
    if (f.size() != 7 || f[0] != "settings" || !IsBool(f[3]) || !IsBool(f[5]))
        return std::nullopt;
    const std::optional<int> jobs = ReadNumber<int>(f[6]);
    if (!jobs || *jobs < 0)
        return std::nullopt;
    return TSettings{.OutputDir = f[1],
                     .ProfileText = f[2],
                     .SameInput = f[3] == "1",
                     .AnotherFFmpegPath = f[4],
                     .UseDefaultFFmpeg = f[5] == "1",
                     .Jobs = *jobs};
}

int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t put = ::write(fd, data.data(), data.size());
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

// A name no other record has: when it was made, by whom, and a random part.
std::string NewRecordName() {
    unsigned char bytes[4] = {};
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes))
        std::fill(std::begin(bytes), std::end(bytes), 0);
    char name[96];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::snprintf(name, sizeof name, "%s-%ld-%02x%02x%02x%02x", stamp,
                  static_cast<long>(::getpid()), bytes[0], bytes[1], bytes[2], bytes[3]);
    return std::string(name) + std::string(kSuffix);
}

// Makes folder and its missing parents, the ones made private to the user.
bool MakeFolder(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Opens and locks the record at path without waiting: -1 when it cannot be opened, or a running
// batch holds it, or the name no longer leads to the file locked (it was replaced or removed
// meanwhile by the one who held it).
int TakeLock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat held {};
    struct stat named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &held) != 0 ||
        ::lstat(path.c_str(), &named) != 0 || held.st_ino != named.st_ino ||
        held.st_dev != named.st_dev || !S_ISREG(held.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> ReadAll(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || static_cast<std::uint64_t>(info.st_size) > kMaxRecordBytes)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n =
            ::pread(fd, text.data() + got, text.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return text;
}

// A partial output named by a record, as it is on disk: one of ours (a regular file, the one
// recorded when its identity is known).
bool IsOurPartial(const TRecordedFile& file, struct stat& info) {
    if (file.Partial.empty() || ::lstat(file.Partial.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (file.PartialInode)
        return info.st_ino == *file.PartialInode;
    // Named but not known to be made yet: only a file of ours of that very name, whose
    // unpredictable part nobody but this program knew, beside the output it was made for.
    const std::string name = ExtractFileName(file.Partial);
    return info.st_uid == ::geteuid() &&
           ExtractFilePath(file.Partial) == ExtractFilePath(file.Output) &&
           !FinalNameOfPartial(name).empty();
}

} // namespace

std::string RecordFolder(TRecordOwner owner) {
    const std::string home = platform::StateHomeDir();
    if (home.empty())
        return {};
    return home + "Tallowmere/Kestrine/batches/" +
           (owner == TRecordOwner::Desktop ? "kestrine/" : "kestrine-cli/");
}

std::string RecordText(const TRecordedBatch& batch) {
    const TSettings& s = batch.Settings;
    std::string text = Line({kMagic, kVersion});
    // A program named without a folder is looked for on PATH, as it was.
    const std::string ffmpeg = s.AnotherFFmpegPath.find('/') == std::string::npos
                                   ? s.AnotherFFmpegPath
                                   : Whole(s.AnotherFFmpegPath);
    text += Line({"settings", Whole(s.OutputDir), s.ProfileText, s.SameInput ? "1" : "0", ffmpeg,
                  s.UseDefaultFFmpeg ? "1" : "0", Number(s.Jobs)});
    for (const std::string& path : batch.Taken)
        text += Line({"taken", Whole(path)});
    for (const TRecordedFile& file : batch.Files)
        text += FileLine(file);
    for (const std::string& path : batch.Walking)
        text += Line({"walk", Whole(path)});
    for (std::size_t i = 0; i < batch.Files.size(); ++i)
        text += StateLines(static_cast<std::int32_t>(i), batch.Files[i]);
    return text;
}

std::optional<TRecordedBatch> ReadRecordText(std::string_view text) {
    TRecordedBatch batch;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            break; // cut short: it was being written
        const std::optional<std::vector<std::string>> fields = Fields(text.substr(0, end));
        text.remove_prefix(end + 1);
        if (!fields)
            break;
        ++lineNumber;
        if (lineNumber == 1) {
            if (fields->size() != 2 || (*fields)[0] != kMagic ||
                ((*fields)[1] != kVersion && (*fields)[1] != kFirstVersion))
                return std::nullopt;
            continue;
        }
        if (lineNumber == 2) {
            std::optional<TSettings> settings = SettingsOf(*fields);
            if (!settings)
                return std::nullopt;
            batch.Settings = std::move(*settings);
            continue;
        }
        if (!Apply(*fields, batch))
            break;
    }
    if (lineNumber < 2)
        return std::nullopt;
    return batch;
}

TBatchRecord::~TBatchRecord() {
    if (fd_ >= 0)
        ::close(fd_);
}

int TBatchRecord::Open(const std::string& folderPath, const TRecordedBatch& batch,
                       const std::string& replacing) {
    if (fd_ >= 0)
        return EBUSY;
    const std::string folder = WithSlash(folderPath);
    if (folder.empty() || !MakeFolder(folder))
        return folder.empty() ? ENOENT : errno != 0 ? errno : ENOTDIR;
    const std::string target = replacing.empty() ? folder + NewRecordName() : replacing;
    // Made whole under a hidden name, locked, and only then given its name: nobody ever reads a
    // part of it, or finds it unlocked.
    const std::string temp = folder + "." + ExtractFileName(target) + std::string(kTempSuffix);
    const int fd =
        ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const std::string text = RecordText(batch);
    int error = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    if (error == 0)
        error = WriteAll(fd, text);
    if (error == 0 && ::fdatasync(fd) != 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        ::close(fd);
        return error;
    }
    (void)platform::SyncFolderOf(target);
    fd_ = fd;
    path_ = target;
    length_ = text.size();
    return 0;
}

void TBatchRecord::Append(const std::string& line, bool sync) {
    if (fd_ < 0)
        return;
    int error = WriteAll(fd_, line);
    if (error == 0 && sync && ::fdatasync(fd_) != 0)
        error = errno;
    if (error == 0) {
        length_ += line.size();
        return;
    }
    // What was written of it goes again, so that the lines after it are read (a full disk that
    // frees up); the line itself is lost, as after a crash at that moment.
    if (::ftruncate(fd_, static_cast<off_t>(length_)) != 0) {
        // The end of the record is unknown now: no later line would be read. It stays as the
        // record of an interrupted batch only as far as it was read.
        ::close(fd_);
        fd_ = -1;
    }
}

void TBatchRecord::Added(const std::vector<TRecordedFile>& files, bool found) {
    std::string lines;
    for (const TRecordedFile& file : files)
        lines += FileLine(file);
    if (!lines.empty())
        Append(lines, !found);
}

void TBatchRecord::Walking(const std::vector<std::string>& paths) {
    std::string lines;
    for (const std::string& path : paths)
        lines += Line({"walk", Whole(path)});
    if (!lines.empty())
        Append(lines, true);
}

void TBatchRecord::WalkEnded() {
    // Not flushed: lost, the walk is made again and finds nothing new.
    Append(Line({"found"}), false);
}

void TBatchRecord::Naming(std::int32_t index, const std::string& partial) {
    Append(Line({"converting", Number(index), Whole(partial)}), true);
}

void TBatchRecord::Created(std::int32_t index, std::uint64_t inode) {
    // Not flushed: lost, the partial output is still known by its name (IsOurPartial).
    Append(Line({"created", Number(index), std::to_string(inode)}), false);
}

void TBatchRecord::Converted(std::int32_t index) {
    // Not flushed: when a power cut loses it, the output that took its name tells the same.
    Append(Line({"converted", Number(index)}), false);
}

void TBatchRecord::Failed(std::int32_t index, const TFailure& failure) {
    // Not flushed: lost, the file is converted again.
    Append(FailedLine(index, failure), false);
}

void TBatchRecord::Remove() {
    if (fd_ < 0)
        return;
    // Removed while still locked: whoever opened it meanwhile finds its name gone.
    ::unlink(path_.c_str());
    (void)platform::SyncFolderOf(path_);
    ::close(fd_);
    fd_ = -1;
}

TOrphanedBatch::TOrphanedBatch(TOrphanedBatch&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)),
      batch_(std::move(other.batch_)), interruptedAt_(other.interruptedAt_) {}

TOrphanedBatch& TOrphanedBatch::operator=(TOrphanedBatch&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        batch_ = std::move(other.batch_);
        interruptedAt_ = other.interruptedAt_;
    }
    return *this;
}

TOrphanedBatch::~TOrphanedBatch() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::vector<TRecordedFile> TOrphanedBatch::ToConvert() const {
    std::vector<TRecordedFile> files;
    for (const TRecordedFile& file : batch_.Files) {
        bool convert = false;
        switch (file.State) {
        case TFileState::Waiting:
            convert = true;
            break;
        case TFileState::Converting: {
            // Its partial output had taken the output's name when the batch ended: converted.
            struct stat info {};
            convert = !(file.PartialInode && ::lstat(file.Output.c_str(), &info) == 0 &&
                        info.st_ino == *file.PartialInode);
            break;
        }
        case TFileState::Converted:
            break;
        case TFileState::Failed:
            convert = file.Failure.kind != TFailureKind::None && MayPass(file.Failure.kind);
            break;
        }
        if (convert)
            files.push_back({.Input = file.Input, .Output = file.Output, .Place = file.Place});
    }
    return files;
}

std::vector<std::string> TOrphanedBatch::NotToTake() const {
    std::vector<std::string> paths = batch_.Taken;
    for (const TRecordedFile& file : batch_.Files) {
        paths.push_back(file.Input);
        paths.push_back(file.Output);
    }
    return paths;
}

std::vector<TRecordedFile> TOrphanedBatch::FailedForGood() const {
    std::vector<TRecordedFile> files;
    for (const TRecordedFile& file : batch_.Files)
        if (file.State == TFileState::Failed && !MayPass(file.Failure.kind))
            files.push_back(file);
    return files;
}

void TOrphanedBatch::RemovePartials() {
    for (const TRecordedFile& file : batch_.Files) {
        struct stat info {};
        if (file.State == TFileState::Converting && IsOurPartial(file, info))
            ::unlink(file.Partial.c_str());
    }
}

void TOrphanedBatch::Forget() {
    if (fd_ < 0)
        return;
    RemovePartials();
    ::unlink(path_.c_str());
    (void)platform::SyncFolderOf(path_);
    ::close(fd_);
    fd_ = -1;
}

std::vector<TOrphanedBatch> FindOrphanedBatches(const std::string& folderPath) {
    std::vector<TOrphanedBatch> found;
    const std::string folder = WithSlash(folderPath);
    if (folder.empty())
        return found;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return found;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    // The names begin with when the batch started.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = folder + name;
        if (name.front() == '.') {
            // A record left half-made by a crash while it was being made.
            if (EndsWith(name, std::string(kSuffix) + std::string(kTempSuffix))) {
                if (const int fd = TakeLock(path); fd >= 0) {
                    ::unlink(path.c_str());
                    ::close(fd);
                }
            }
            continue;
        }
        if (!EndsWith(name, kSuffix))
            continue;
        const int fd = TakeLock(path);
        if (fd < 0)
            continue;
        const std::optional<std::string> text = ReadAll(fd);
        std::optional<TRecordedBatch> batch;
        if (text)
            batch = ReadRecordText(*text);
        if (!batch) {
            // A record of another version is left to that version; a damaged one goes.
            const std::string magic = std::string(kMagic) + "\t";
            const bool otherVersion =
                text && text->rfind(magic, 0) == 0 &&
                text->rfind(magic + std::string(kVersion) + "\t", 0) != 0 &&
                text->rfind(magic + std::string(kFirstVersion) + "\t", 0) != 0;
            if (text && !otherVersion)
                ::unlink(path.c_str());
            ::close(fd);
            continue;
        }
        TOrphanedBatch orphan;
        orphan.fd_ = fd;
        orphan.path_ = path;
        orphan.batch_ = std::move(*batch);
        struct stat info {};
        if (::fstat(fd, &info) == 0)
            orphan.interruptedAt_ = info.st_mtim.tv_sec;
        for (const TRecordedFile& file : orphan.batch_.Files) {
            struct stat partial {};
            if (file.State == TFileState::Converting && IsOurPartial(file, partial))
                orphan.interruptedAt_ =
                    std::max<std::int64_t>(orphan.interruptedAt_, partial.st_mtim.tv_sec);
        }
        found.push_back(std::move(orphan));
    }
    return found;
}

std::optional<TOrphanedBatch> TakeOrphanedBatch(const std::string& folder) {
    for (TOrphanedBatch& orphan : FindOrphanedBatches(folder)) {
        // A walk not ended has files still to find.
        if (!orphan.ToConvert().empty() || !orphan.Batch().Walking.empty())
            return std::move(orphan);
        orphan.Forget();
    }
    return std::nullopt;
}

} // namespace kestrine
