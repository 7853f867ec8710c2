#pragma once

#include <string>

class TPrivatProfile;

// The window's settings as its profile keeps them, read once at the start and written once at the end by
// one table of keys. A key is written only once its setting differs from its default or the profile
// holds it already, so a profile that never had a setting stays as it was.
class TWindowSettings {
public:
    static constexpr const char* Section = "Mem";

    // EditX19: the input path as Windows-1252 text; written every time.
    std::string InputText;
    // EditX19Pfad: the path's bytes where the text above cannot hold them (InputPath.h), in pieces
    // where it is longer than the profile's read limit (Privatprofile.h).
    std::string InputBytes;
    // AnsichtZusammenfassen, AnsichtZeichen, AnsichtUngeschrieben: the view options of the menu.
    bool Squeeze = false;
    bool Chars = false;
    bool Gaps = false;
    // AnsichtWerte: the values at the cursor shown.
    bool Values = false;
    // AnsichtVerfolgen: following the file.
    bool Follow = false;
    // SpeichernWindows1252: the encoding the listing was last saved in.
    bool SaveWindows1252 = false;
    // Pruefsumme: a checksum preset's name or CRC parameters; written when a checksum is chosen
    // (WriteChecksum), not at the end.
    std::string Checksum = "CRC-32";

    static TWindowSettings Read(const TPrivatProfile& profile);
    // False when a key could not be written.
    bool Write(TPrivatProfile& profile) const;
    static void WriteChecksum(TPrivatProfile& profile, const std::string& text);
    // Bild<AREA>: the picture parameters of an area (or of a range, by its text), written when they are set
    // in the picture view; empty when the profile holds none.
    static std::string ReadPicture(const TPrivatProfile& profile, const std::string& area);
    static void WritePicture(TPrivatProfile& profile, const std::string& area, const std::string& text);
};
