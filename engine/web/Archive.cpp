#include "engine/web/Archive.h"

#include <zip.h>

#include <array>
#include <optional>

#include "engine/io/Files.h"
#include "engine/io/Handle.h"

namespace engine {
namespace {

constexpr zip_int64_t kMaxEntries = 10'000;

using Zip = Handle<zip_t, zip_discard>;

Zip openZip(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Zip zip(source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
    if (!zip) {
        zip_source_free(source);
    }
    return zip;
}

/// Counts what really comes out; the size that the archive states may be a lie.
std::optional<std::string> readEntry(zip_t* zip, zip_uint64_t index, std::uint64_t maxBytes) {
    const Handle<zip_file_t, zip_fclose> entry(zip_fopen_index(zip, index, 0));
    std::string contents;
    std::array<char, 16384> block{};
    while (entry && contents.size() <= maxBytes) {
        const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size());
        if (count == 0) {
            return contents;
        }
        if (count < 0) {
            break;
        }
        contents.append(block.data(), static_cast<std::size_t>(count));
    }
    return std::nullopt;
}

}  // namespace

bool unpackZip(std::string_view archive, std::uint64_t maxBytes, const ArchiveSink& sink) {
    const Zip zip = archive.empty() ? nullptr : openZip(archive);
    const zip_int64_t entries = zip ? zip_get_num_entries(zip.get(), 0) : -1;
    if (entries < 0 || entries > kMaxEntries) {
        return false;
    }
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(entries); ++index) {
        const char* name = zip_get_name(zip.get(), index, 0);
        if (name == nullptr || !files::staysInFolder(name)) {
            return false;
        }
        if (std::string_view(name).ends_with('/')) {
            continue;
        }
        const auto contents = readEntry(zip.get(), index, maxBytes);
        if (!contents || !sink(name, *contents)) {
            return false;
        }
        maxBytes -= contents->size();
    }
    return true;
}

}  // namespace engine
