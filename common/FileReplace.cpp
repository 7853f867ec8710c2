#include "FileReplace.h"

#include "FileIdentity.h"
#include "OutputFile.h"

bool TFileReplace::Write(const std::string& path, std::string_view text) {
    TOutputFile file;
    return file.Open(path, TFileIdentity()) == TOutputFile::TOpened::Ready && file.Write(text);
}
