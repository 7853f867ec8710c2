#pragma once

#include <QString>

// The captions of the form's area radio buttons by row of the area table, for
// the windows that name areas as the form does (the compare window's list).
class TAreaCaptions {
public:
    // Row 1 to 21; empty for any other.
    static QString Caption(int row);
};
