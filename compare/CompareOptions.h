#pragma once

#include "ListingOptions.h"

#include <cstddef>

// How two files are compared: the listing options that both listings share,
// and the context lines of each hunk.
struct TCompareOptions {
    bool Dump = false;       // the "Dump anzeigen" flag, for the rows that take it
    TListingOptions Listing; // squeeze, characters, unwritten bytes: as in a listing
    std::size_t Context = 3;
};
