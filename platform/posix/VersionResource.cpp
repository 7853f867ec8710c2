/*
 * Reports no version resource for any file, leaving the texts untouched.
 */
#include "VersionResource.h"

bool TVersionResource::Read(const std::string&, std::size_t, const std::vector<std::string>&,
                            std::vector<std::u16string>&) {
    return false;
}
