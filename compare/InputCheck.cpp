/*
 * Finds out why a path cannot serve as an input file, going from its file status to a trial
 * opening, and words the answer.
 */
#include "InputCheck.h"

#include "FileSystemPath.h"
#include "InputFile.h"

#include <filesystem>
#include <system_error>

TInputCheck::TProblem TInputCheck::Check(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(TFileSystemPath::From(path), error);
    // Tested before the error code, because the status call may set that for a missing file too.
    if (path.empty() || status.type() == fs::file_type::not_found)
        return Missing;
    if (error)
        return Unreadable;
    if (status.type() == fs::file_type::directory)
        return Folder;
    if (status.type() != fs::file_type::regular)
        return NotRegular;
    // The status does not tell whether the file may be read, so only opening it decides.
    TInputFile file;
    return file.OpenRegular(path) ? None : Unreadable;
}

std::string TInputCheck::Text(TProblem problem) {
    switch (problem) {
    case None:
        return {};
    case Missing:
        return "no such file";
    case Folder:
        return "is a folder";
    case NotRegular:
        return "is not a regular file";
    case Unreadable:
        break;
    }
    return "cannot be read";
}
