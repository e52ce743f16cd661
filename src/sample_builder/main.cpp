// sample_builder <folder of sources> <folder for the projects>: builds one project file from each source.
// sample_builder --xmdx <file.xml> <file.xmd>: writes a readable rule library in the compact form.
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/model/project.h"
#include "sample_builder/sample_source.h"

#include <iostream>

using namespace trelvo::commkit::CFileToolkit;

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--xmdx") {
        trelvo::access::CXmlDocument document;
        if (!document.LoadFile(CString(argv[2])) ||
            !document.SaveFile(CString(argv[3]), trelvo::access::DocumentFormat::Xmdx)) {
            std::cerr << document.GetLastError() << '\n';
            return 1;
        }
        return 0;
    }
    if (argc != 3) {
        std::cerr << "usage: sample_builder <sources> <output folder>\n";
        return 2;
    }
    const CString sources = FormatDirectory(argv[1]);
    const CString output = FormatDirectory(argv[2]);
    try {
        CreateDirectoryW(output);
        for (const CString& name : ListFiles(sources, u".txt")) {
            VrQdProjectLib::IBillProject project;
            BuildSample(project, sources, name);
            project.Save(output + GetFileBaseName(name) + VrQdProjectLib::kProjectFileExtension);
        }
    } catch (...) {
        std::cerr << trelvo::CurrentExceptionMessage() << '\n';
        return 1;
    }
    return 0;
}
