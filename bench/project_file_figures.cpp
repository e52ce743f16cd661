// Opening and saving 100,000 rows against bare libzip and pugixml over the same content as XML, and a row's memory.
// Both sides are timed by the processor time that they take, over all their threads, for ours reads and writes the
// entries on several threads and the reference on one.
#include "figure.h"
#include "platform/foundation/files.h"
#include "platform/foundation/pooled_memory.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/model/project_builder.h"
#include "support/temporary_folder.h"

#include <malloc.h>
#include <pugixml.hpp>
#include <zip.h>

#include <deque>
#include <sstream>

using namespace VrQdProjectLib;

namespace {

constexpr int kRows = 100'000;
constexpr int kRounds = 3;

// The project's entries as pugixml documents, and a zip file of them.
class BarePackage {
public:
    BarePackage(const IBillProject& project, const CString& path)
        : path_(trelvo::commkit::CFileToolkit::NativePath(path))
    {
        for (const ProjectEntry& entry : project.BuildEntries()) {
            trelvo::access::CXmlDocument document;
            document.LoadBytes(entry.bytes, trelvo::access::DocumentFormat::Xmdx);
            names_.push_back(entry.name.ToUtf8());
            const std::string text = document.GetElementRoot()->GetXmlString().ToUtf8();
            documents_.emplace_back().load_string(text.c_str());
            ourBytes_ += entry.bytes.size();
            textBytes_ += text.size();
        }
    }

    void Save() const
    {
        zip_t* archive = zip_open(path_.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        std::deque<std::string> texts;
        for (std::size_t index = 0; index < names_.size(); ++index) {
            std::ostringstream stream;
            documents_[index].save(stream, "", pugi::format_raw);
            const std::string& text = texts.emplace_back(std::move(stream).str());
            const zip_int64_t added =
                zip_file_add(archive, names_[index].c_str(), zip_source_buffer(archive, text.data(), text.size(), 0),
                             ZIP_FL_ENC_UTF_8);
            // libzip's own default is the slowest level, which would flatter us.
            zip_set_file_compression(archive, added, ZIP_CM_DEFLATE, 1);
        }
        zip_close(archive);
    }

    std::deque<pugi::xml_document> Open() const
    {
        zip_t* archive = zip_open(path_.c_str(), ZIP_RDONLY, nullptr);
        std::deque<pugi::xml_document> documents;
        for (std::size_t index = 0; index < names_.size(); ++index) {
            zip_stat_t status;
            zip_stat_index(archive, index, 0, &status);
            void* text = pugi::get_memory_allocation_function()(status.size);
            zip_file_t* file = zip_fopen_index(archive, index, 0);
            zip_fread(file, text, status.size);
            zip_fclose(file);
            documents.emplace_back().load_buffer_inplace_own(text, status.size);
        }
        zip_discard(archive);
        return documents;
    }

    // What the entries hold before they are compressed: ours as we write them, the reference's as XML text.
    std::size_t OurBytes() const { return ourBytes_; }
    std::size_t TextBytes() const { return textBytes_; }

private:
    std::size_t ourBytes_ = 0, textBytes_ = 0;
    std::string path_;
    std::vector<std::string> names_;
    std::deque<pugi::xml_document> documents_;
};

struct SavedProject {
    SavedProject()
    {
        project->Save(path);
        bare.Save();
    }

    TemporaryFolder folder;
    CString path = folder.Path("large.qdp");
    std::unique_ptr<IBillProject> project = Build::GeneratedProject(kRows);
    BarePackage bare{*project, folder.Path("bare.zip")};
};

Round OnProcessor(std::function<void()> work)
{
    return [work = std::move(work)] { return ProcessorMilliseconds(work); };
}

std::string Megabytes(std::size_t bytes) { return std::to_string(bytes / 1'000'000) + " MB"; }

// Our entries are smaller than the same content written as XML text; the note says how much, before compression.
const Figure kSave("project.save", 3.0, [] {
    SavedProject saved;
    Measurement measured =
        SideBySide(OnProcessor([&] { saved.project->Save(); }), OnProcessor([&] { saved.bare.Save(); }), kRounds);
    measured.note =
        "entries: ours " + Megabytes(saved.bare.OurBytes()) + ", reference " + Megabytes(saved.bare.TextBytes());
    return measured;
});

// Ours includes the full calculation.
const Figure kOpen("project.open", 3.0, [] {
    SavedProject saved;
    saved.project->Close();
    const Round ours = [&] {
        IBillProject project;
        return ProcessorMilliseconds([&] { project.Open(saved.path); });
    };
    const Round bare = [&] {
        std::deque<pugi::xml_document> documents;
        return ProcessorMilliseconds([&] { documents = saved.bare.Open(); });
    };
    return SideBySide(ours, bare, kRounds);
});

// As a person has it: opened from its file.
const Figure kMemory("project.memory_per_row", 3.0, [] {
    TemporaryFolder folder;
    const CString path = folder.Path("large.qdp");
    Build::GeneratedProject(kRows)->Save(path);
    const auto inUse = [] {
        return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd + trelvo::PooledBytesInUse());
    };
    const double before = inUse();
    IBillProject project;
    project.Open(path);
    return Measurement{(inUse() - before) / kRows / 1024, 1, "KB"};
});

} // namespace
