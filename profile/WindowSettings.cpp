#include "WindowSettings.h"

#include "Privatprofile.h"

#include <iterator>
#include <variant>

namespace {

using TField = std::variant<std::string TWindowSettings::*, bool TWindowSettings::*>;

enum class TWrite {
    Always,
    OnceSet,
    // By a setting's own write, when the user makes it.
    Apart,
};

struct TKey {
    const char* Name;
    TField Field;
    const char* Default;
    TWrite When;
    bool Pieces = false; // longer than the read limit, kept in pieces
};

// In the order the keys are written: a new key goes to the end of the section.
const TKey Keys[] = {
    {"EditX19", &TWindowSettings::InputText, "", TWrite::Always},
    {"EditX19Pfad", &TWindowSettings::InputBytes, "", TWrite::OnceSet, true},
    {"AnsichtZusammenfassen", &TWindowSettings::Squeeze, "0", TWrite::OnceSet},
    {"AnsichtZeichen", &TWindowSettings::Chars, "0", TWrite::OnceSet},
    {"AnsichtUngeschrieben", &TWindowSettings::Gaps, "0", TWrite::OnceSet},
    {"AnsichtWerte", &TWindowSettings::Values, "0", TWrite::OnceSet},
    {"AnsichtVerfolgen", &TWindowSettings::Follow, "0", TWrite::OnceSet},
    {"SpeichernWindows1252", &TWindowSettings::SaveWindows1252, "0", TWrite::OnceSet},
    {"Pruefsumme", &TWindowSettings::Checksum, "CRC-32", TWrite::Apart},
};

constexpr std::size_t ChecksumKey = std::size(Keys) - 1;

// A setting as the profile holds it; a flag is "1" when on, "0" when off.
std::string Text(const TWindowSettings& settings, const TField& field) {
    if (const auto* text = std::get_if<std::string TWindowSettings::*>(&field))
        return settings.**text;
    return settings.*std::get<bool TWindowSettings::*>(field) ? "1" : "0";
}

void SetText(TWindowSettings& settings, const TField& field, const std::string& text) {
    if (const auto* member = std::get_if<std::string TWindowSettings::*>(&field))
        settings.** member = text;
    else
        settings.*std::get<bool TWindowSettings::*>(field) = text == "1";
}

// A key the profile holds; no value the profile gives back is this one.
bool Held(const TPrivatProfile& profile, const char* key) {
    return profile.ReadString(key, "\x01") != "\x01";
}

} // namespace

TWindowSettings TWindowSettings::Read(const TPrivatProfile& profile) {
    TWindowSettings settings;
    for (const TKey& key : Keys)
        SetText(settings, key.Field,
                key.Pieces ? profile.ReadPieces(key.Name) : profile.ReadString(key.Name, key.Default));
    return settings;
}

bool TWindowSettings::Write(TPrivatProfile& profile) const {
    bool written = true;
    for (const TKey& key : Keys) {
        const std::string text = Text(*this, key.Field);
        if (key.When == TWrite::Always ||
            (key.When == TWrite::OnceSet && (text != key.Default || Held(profile, key.Name))))
            written =
                (key.Pieces ? profile.WritePieces(key.Name, text) : profile.WriteString(key.Name, text)) &&
                written;
    }
    return written;
}

void TWindowSettings::WriteChecksum(TPrivatProfile& profile, const std::string& text) {
    profile.WriteString(Keys[ChecksumKey].Name, text);
}

std::string TWindowSettings::ReadPicture(const TPrivatProfile& profile, const std::string& area) {
    return profile.ReadString("Bild" + area, "");
}

void TWindowSettings::WritePicture(TPrivatProfile& profile, const std::string& area,
                                   const std::string& text) {
    profile.WriteString("Bild" + area, text);
}
