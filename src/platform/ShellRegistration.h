#pragma once

#include <QString>

namespace platform {

// A document type to announce to the desktop: files with the extension open in the program.
struct DocumentTypeInfo {
    QString typeId;      // e.g. "tenfile"
    QString description; // e.g. "1099 File"
    QString extension;   // without the dot, e.g. "ten"
    QString programPath; // the executable that opens the files
};

// On Linux: a shared-mime-info type and a desktop entry under the user's data folder
// (XDG_DATA_HOME), then the desktop's caches refreshed when their tools are installed.
// On Windows: the keys under HKEY_CLASSES_ROOT. The program and the document path are
// quoted in the open command. True when every file or key was written.
bool RegisterDocumentType(const DocumentTypeInfo& info);

// The MIME type name used for a document type.
QString MimeTypeName(const DocumentTypeInfo& info);
// Where the two Linux files go.
QString MimePackagePath(const DocumentTypeInfo& info);
QString DesktopEntryPath(const DocumentTypeInfo& info);

} // namespace platform
