/*
 * Writes a picture as lines of characters, one part after the other. For each part a title line is
 * built, then every pixel is looked up with At and turned into a cell; cells repeat across and
 * finished lines repeat down by the spec's scale.
 */
#include "PictureText.h"

#include "LineFormat.h"

namespace {

// Every cell of a picture has the same width, so columns stay aligned across gaps and unwritten
// bytes. At 8 bpp the value 0x3F gives "3F".
void AppendCell(std::string& line, const TPixelOrigin& origin, unsigned bpp) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    const unsigned width = bpp == 8 ? 2 : 1;
    if (!origin.Drawn)
        line.append(width, ' ');
    else if (!origin.Written)
        line.append(width, '-');
    else if (bpp == 1)
        line += origin.Value != 0 ? '#' : '.';
    else if (bpp == 8)
        line += {Digits[origin.Value >> 4], Digits[origin.Value & 0xF]};
    else
        line += Digits[origin.Value];
}

std::string Title(const TPicture& picture, std::size_t index) {
    const TPicturePart& part = picture.Parts()[index];
    std::string range;
    LineFormat::AppendAddress(range, part.First);
    range += '-';
    LineFormat::AppendAddress(range, part.First + static_cast<std::uint32_t>(part.Bytes.size() - 1));
    const unsigned scale = picture.Spec().Scale;
    // A part without an area name carries its range as Name; the comparison keeps the range from
    // being printed twice.
    return "= " + (part.Name == range ? range : part.Name + " " + range) + ", " +
           std::to_string(picture.PartWidth(index) * scale) + " x " +
           std::to_string(picture.PartHeight(index) * scale) + " pixels, " + picture.Spec().Text() + "\n";
}

} // namespace

std::string TPictureText::Text(const TPicture& picture) {
    const TPictureSpec& spec = picture.Spec();
    std::string text;
    std::string line;
    for (std::size_t index = 0; index < picture.Parts().size(); ++index) {
        text += Title(picture, index);
        const unsigned top = picture.PartTop(index);
        for (unsigned y = top; y < top + picture.PartHeight(index); ++y) {
            line.clear();
            for (unsigned x = 0; x < picture.PartWidth(index); ++x) {
                const std::size_t start = line.size();
                AppendCell(line, picture.At(x, y), spec.Bpp);
                const std::string cell = line.substr(start);
                for (unsigned s = 1; s < spec.Scale; ++s)
                    line += cell;
            }
            // In a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so
            // the whole line is erased.
            line.erase(line.find_last_not_of(' ') + 1);
            line += '\n';
            for (unsigned s = 0; s < spec.Scale; ++s)
                text += line;
        }
    }
    return text;
}
