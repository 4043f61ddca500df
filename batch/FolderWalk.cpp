#include "batch/FolderWalk.h"

#include "base/Paths.h"
#include "platform/Folders.h"

#include <QFile>
#include <QMimeType>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <map>
#include <sys/stat.h>

namespace kestrine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

unsigned char Folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// -1, 0 or 1 as a comes before, with or after b by the natural rules, ties left to the caller.
int NaturalCompare(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            // Two numbers: the leading zeros aside, the longer is the larger, else the first
            // digit that differs decides.
            std::size_t endA = i;
            while (endA < a.size() && IsDigit(a[endA]))
                ++endA;
            std::size_t endB = j;
            while (endB < b.size() && IsDigit(b[endB]))
                ++endB;
            std::size_t startA = i;
            while (startA + 1 < endA && a[startA] == '0')
                ++startA;
            std::size_t startB = j;
            while (startB + 1 < endB && b[startB] == '0')
                ++startB;
            const std::string_view numberA = a.substr(startA, endA - startA);
            const std::string_view numberB = b.substr(startB, endB - startB);
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size() ? -1 : 1;
            if (const int order = numberA.compare(numberB); order != 0)
                return order < 0 ? -1 : 1;
            i = endA;
            j = endB;
            continue;
        }
        const unsigned char ca = Folded(a[i]);
        const unsigned char cb = Folded(b[j]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return 0;
}

// The name without the slashes at its end ("/" stays).
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The folder's own name, as the output tree takes it: the name it was given by, or for ".", ".."
// and "/" the name of the folder they stand for ("" for the root of the file system).
std::string FolderName(const std::string& path) {
    std::string name = ExtractFileName(path);
    if (!name.empty() && name != "." && name != "..")
        return name;
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return {};
    std::string resolved = ExtractFileName(real);
    std::free(real);
    return resolved;
}

std::pair<std::uint64_t, std::uint64_t> IdOf(std::uint64_t device, std::uint64_t inode) {
    return {device, inode};
}

} // namespace

bool NaturalLess(std::string_view a, std::string_view b) {
    const int order = NaturalCompare(a, b);
    return order != 0 ? order < 0 : a < b;
}

bool TMediaNames::IsMedia(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size())
        return false;
    std::string suffix(name.substr(dot + 1));
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](char c) { return static_cast<char>(Folded(c)); });
    if (const auto known = bySuffix_.find(suffix); known != bySuffix_.end())
        return known->second;
    // The types the desktop gives the extension: video and audio, and the few containers it
    // files under "application" that FFmpeg reads; playlists are lists of names, not sound.
    static constexpr std::array<const char*, 3> kOtherMedia = {
        "application/ogg", "application/vnd.rn-realmedia", "application/mxf"};
    static constexpr std::array<const char*, 4> kPlaylists = {"mpegurl", "scpls", "x-ms-asx",
                                                              "x-ms-wpl"};
    bool media = false;
    for (const QMimeType& type :
         mimes_.mimeTypesForFileName(QStringLiteral("x.") + QFile::decodeName(suffix.c_str()))) {
        const QString typeName = type.name();
        const bool playlist = std::any_of(kPlaylists.begin(), kPlaylists.end(), [&](const char* p) {
            return typeName.contains(QLatin1String(p));
        });
        if (playlist)
            continue;
        if (typeName.startsWith(QLatin1String("video/")) ||
            typeName.startsWith(QLatin1String("audio/")) ||
            std::any_of(kOtherMedia.begin(), kOtherMedia.end(),
                        [&](const char* other) { return typeName == QLatin1String(other); })) {
            media = true;
            break;
        }
    }
    bySuffix_.emplace(std::move(suffix), media);
    return media;
}

TFolderWalk::TFolderWalk(std::string ext, bool sameAsInput, const std::string& outputFolder)
    : ext_(std::move(ext)), sameAsInput_(sameAsInput) {
    struct stat info {};
    if (!sameAsInput && !outputFolder.empty() && stat(outputFolder.c_str(), &info) == 0)
        excluded_.insert(IdOf(info.st_dev, info.st_ino));
}

void TFolderWalk::Add(const std::vector<std::string>& paths) {
    given_.insert(given_.end(), paths.begin(), paths.end());
}

std::vector<TFoundFile> TFolderWalk::Step(std::chrono::microseconds budget) {
    std::vector<TFoundFile> found;
    const auto until = std::chrono::steady_clock::now() + budget;
    bool readOne = false;
    while (!Done() && (!readOne || std::chrono::steady_clock::now() < until)) {
        if (work_.empty()) {
            std::string path = std::move(given_.front());
            given_.pop_front();
            struct stat info {};
            if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
                path = WithoutTrailingSlashes(std::move(path));
                std::string place = FolderName(path);
                work_.push_back({std::move(path), std::move(place), {}});
            } else {
                // A file given by itself keeps the flat rule; one that is not there fails in the
                // batch with its reason.
                found.push_back({std::move(path), {}});
                ++found_;
            }
            continue;
        }
        Work next = std::move(work_.back());
        work_.pop_back();
        if (next.path.empty()) {
            found_ += static_cast<std::int64_t>(next.files.size());
            std::move(next.files.begin(), next.files.end(), std::back_inserter(found));
            continue;
        }
        Read(std::move(next));
        readOne = true;
    }
    return found;
}

void TFolderWalk::Read(Work folder) {
    const platform::FolderListing listing = platform::ReadFolder(folder.path);
    if (listing.error != 0) {
        unreadable_.push_back({folder.path, listing.error});
        return;
    }
    const auto id = IdOf(listing.device, listing.inode);
    // Met before through a link, or the outputs of this batch.
    if (excluded_.count(id) != 0 || !seen_.insert(id).second)
        return;

    std::vector<std::string> folders;
    std::vector<std::string> files;
    std::set<std::string_view> names; // every file of the folder, beside which outputs may go
    for (const platform::FolderEntry& entry : listing.entries) {
        if (entry.name.front() == '.')
            continue;
        switch (entry.kind) {
        case platform::EntryKind::Folder:
            folders.push_back(entry.name);
            break;
        case platform::EntryKind::File:
            if (sameAsInput_)
                names.insert(entry.name);
            if (media_.IsMedia(entry.name))
                files.push_back(entry.name);
            else
                ++leftOut_;
            break;
        case platform::EntryKind::Other:
        case platform::EntryKind::Broken:
            ++leftOut_;
            break;
        }
    }
    std::sort(folders.begin(), folders.end(), NaturalLess);
    std::sort(files.begin(), files.end(), NaturalLess);

    // The output name of each file, and how many of the folder's files would give it.
    std::vector<std::string> outputs;
    outputs.reserve(files.size());
    std::map<std::string_view, int> users;
    for (const std::string& name : files)
        outputs.push_back(ChangeFileExt(name, ext_));
    // Beside its input, an output that is the input itself is left to the batch, which refuses
    // it; it takes no name from another.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!sameAsInput_ || outputs[i] != files[i])
            ++users[outputs[i]];

    const std::string prefix = folder.path == "/" ? "/" : folder.path + "/";
    const std::string placePrefix = folder.place.empty() ? "" : folder.place + "/";
    Work ready{{}, {}, {}};
    ready.files.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& name = files[i];
        std::string& output = outputs[i];
        const bool itself = sameAsInput_ && output == name;
        const bool taken = !itself && (users[output] > 1 || names.count(output) != 0);
        std::string place = placePrefix + (taken ? name + ext_ : output);
        ready.files.push_back({prefix + name, std::move(place)});
    }
    work_.push_back(std::move(ready));
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        work_.push_back({prefix + *it, placePrefix + *it, {}});
}

} // namespace kestrine
