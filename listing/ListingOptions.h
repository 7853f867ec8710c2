#pragma once

// How the listing lines are written beyond the default lines (all off: today's lines, byte for byte).
//
//   TListingOptions options;
//   options.Chars = true;                 // dump lines gain the bytes as characters
//   ausgabe.SetOptions(options);          // TAusgabe and the TUser writing through it
//   ... list areas ...
//   ausgabe.Finish();                     // end of the listing: a squeezed run is closed
struct TListingOptions {
    // Dump lines: two blanks and the line's bytes as Windows-1252 characters; control
    // characters and the five unassigned codes as '.'.
    bool Chars = false;
    // Bytes that no record wrote: "--" in dumps (a blank beside them), and " (unwritten)"
    // after any table entry that covers one.
    bool Gaps = false;
    // Runs of lines alike but for their address (and a bus table's entry number):
    // the first line, then "* N more alike up to ADDRESS"; an area's last line is always written.
    bool Squeeze = false;
};
